/*
 * Drives a whole account load against the scripted server. SetUp builds a prompt screen from a
 * template, makes a fresh account and scripts a good reply for each call in m_dicGood; AnswerFirst
 * puts other replies ahead of a good one. StartLoad then starts the road, and RunAnswering turns
 * frames while typing a name into new prompts. The account's handlers note what loaded in
 * m_vLoaded or open a retry box, and Loaded, CallsSince and Target let a test read what happened.
 */
#include "tests/unit/api/LoadRoadFixture.h"

#include "engine/core/Text.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/TemplateReader.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_JSONCtrl.h"

ENGINE_DESCRIBE(JQ_TestLoadAccount, METHOD(OnAPI_GUILD_LOAD), METHOD(OnAPI_BEFOREHAND_LOAD_FRIEND),
                METHOD(OnAPI_LOAD_MAIL), METHOD(OnAPI_LOAD_COSTUME), METHOD(OnAPI_LOAD_CHAT_GROUP))
ENGINE_DESCRIBE(JQ_TestPromptScreen)

using STEP = JQ_AccountCtrl::STEP;

// Shared end of the handlers below. A reply counts as good only if it is there, came without error
// and has result 0; a missing "result" reads as -1 and so fails.
void JQ_TestLoadAccount::Answer(const std::string& strName, const Shared<engine::Json>& vRESULT, bool bERROR,
                                bool bUpdateBox)
{
    if (vRESULT && !bERROR && JQ_JSONCtrl::GetINT(*vRESULT, "result", -1) == 0) {
        m_vLoaded.push_back(strName);
        a_eSTEP(STEP::Completed);
        return;
    }
    const std::string strMSG = engine::Localization::Get("text_key_error_connect");
    // Guild and friends retry by way of the begin-update step; mail, costume and chat retry the
    // step the account is on when the reply fails.
    if (bUpdateBox) {
        RetryUPDATE(strMSG, STEP::API_BEGIN_UPDATE, nullptr);
    } else {
        RetryLOAD_UI(strMSG, a_eSTEP());
    }
}

void JQ_TestLoadAccount::OnAPI_GUILD_LOAD(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR,
                                          Shared<engine::Callback> vDelegate)
{
    Answer("guild", vRESULT, bERROR, true);
}

void JQ_TestLoadAccount::OnAPI_BEFOREHAND_LOAD_FRIEND(Shared<engine::Json> vRESULT, bool bERROR,
                                                      std::string strERROR)
{
    Answer("friends", vRESULT, bERROR, true);
}

void JQ_TestLoadAccount::OnAPI_LOAD_MAIL(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    Answer("mail", vRESULT, bERROR, false);
}

void JQ_TestLoadAccount::OnAPI_LOAD_COSTUME(Shared<engine::Json> vRESULT, bool bERROR, std::string strERROR)
{
    Answer("costume", vRESULT, bERROR, false);
}

void JQ_TestLoadAccount::OnAPI_LOAD_CHAT_GROUP(Shared<engine::Json> vRESULT, bool bERROR,
                                               std::string strERROR)
{
    Answer("chat", vRESULT, bERROR, false);
}

// Takes the road before touching the step, then awaits the two loads one after the other, so the
// costume call does not start until the account load has ended.
engine::Routine JQ_TestLoadAccount::ReloadInOwnRoad()
{
    co_await TakeRoad();
    a_eSTEP(STEP::API_RELOAD_DATA);
    co_await LoadFromAPI(STEP::API_LOAD_ACCOUNT, nullptr, {});
    co_await LoadFromAPI(STEP::API_LOAD_COSTUME, nullptr, {});
    // Lowered before "reloaded" is noted, so a test that sees the note finds the process flag
    // already down.
    a_bAPIProcess(false);
    m_vLoaded.push_back("reloaded");
}

UIObject JQ_TestPromptScreen::EditBox(const std::string& strMSG, const std::string& strKEY,
                                      Shared<Callback> vEventOK)
{
    auto vPrompt = engine::Object::Create("popup_editbox", a_vPopupUIs());
    auto vInput = engine::Object::Create("Input", vPrompt)->AddComponent<engine::Label>();
    // The label goes into the callback's slot 0, which is how OK gets at the text typed later.
    // vEventOK must not be null.
    vEventOK->SetSlot(0, vInput);
    m_vPrompts.push_back({strMSG, strKEY, vEventOK, vPrompt, vInput});
    return vPrompt;
}

// Answers the newest prompt, so at least one must have been opened.
void JQ_TestPromptScreen::Answer(const std::string& strText)
{
    auto& vPrompt = m_vPrompts.back();
    // The text has to be in the label before OK is invoked, since the callback is handed the label
    // and not the text.
    vPrompt.vInput->SetText(strText);
    vPrompt.vOK->Invoke();
    // The prompt closes itself once OK has run.
    vPrompt.vPrompt->SetActive(false);
}

namespace solvane::testing {

namespace {

constexpr const char* kPromptScreen = R"({"name": "Screen", "components": [{"class": "JQ_TestPromptScreen",
    "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
    "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})";

} // namespace

void LoadRoadTest::SetUp()
{
    ApiTest::SetUp();
    auto vData = engine::Json::Parse(kPromptScreen);
    ASSERT_TRUE(vData.Ok()) << vData.error;
    engine::TemplateReader vReader(nullptr);
    auto vTemplate = vReader.ReadTemplate(vData.tree, "Screen");
    ASSERT_TRUE(vTemplate.Ok()) << vTemplate.Error();
    // Kept so that SetUpScreenAgain can make further screens without parsing again.
    m_vScreenTemplate = vTemplate.Value();
    SetUpScreenAgain();
    ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), m_vScreen);

    NewAccount();
    // Read before the replies are built, because jq_load_acc must answer with this very device ID.
    m_strDevice = engine::DeviceId::Instance().Get();

    m_dicGood = {
        {"jq_login", Tables({{Row({{"Game DB", "7"},
                                   {"Serial No", "42"},
                                   {"Now", "2026-12-28 12:00:00"},
                                   {"Game IP", "127.0.0.1"},
                                   {"Port", "9100"},
                                   {"PassDays", "3"},
                                   {"VIP", "1"}})}})},
        {"jq_load_nick", Tables({{Row({{"Result", "0"}, {"Nick Name", "Aria"}})}})},
        {"jq_save_nick", ReplyBody(0, 0)},
        {"jq_load_acc", Tables({{Row({{"Device ID", m_strDevice},
                                      {"API Version", "5"},
                                      {"Slot Index", "3"},
                                      {"File Version", "99"}})}})},
        {"jq_chg_device", ReplyBody(0, 0)},
        {"jq_load_data",
         Tables({{Row({{"Table Type", "2"}})},
                 {Row({{"Type", "1"}, {"Count", "500"}}), Row({{"Type", "201"}, {"Count", "7"}})}})},
        {"jq_guild_load", ReplyBody(0, 0)},
        {"jq_load_shop", Tables({{Row({{"Result", "0"}})}, {}})},
        {"jq_load_mail", ReplyBody(0, 0)},
        {"jq_load_costume", ReplyBody(0, 0)},
        {"jq_load_chat_group", ReplyBody(0, 0)},
        {"jq_beforehand_load_firend", ReplyBody(0, 0)},
        {"jq_begin_update", ReplyBody(0, 0)},
        {"jq_delete_account", ReplyBody(0, 0)},
    };
    for (const auto& [strCall, strReply] : m_dicGood) {
        m_vServer->Answer(strCall, {strReply});
    }
}

// Points both handles at the new screen. The one before it is not destroyed here.
void LoadRoadTest::SetUpScreenAgain()
{
    auto vScreen = engine::Object::Instantiate(Ref<engine::Object>(m_vScreenTemplate));
    m_vPromptScreen = vScreen->GetComponent<JQ_TestPromptScreen>();
    m_vScreen = m_vPromptScreen;
}

// Account and listener are made and destroyed as a pair, so one null check covers both. A new
// listener also means Loaded() starts out false again.
void LoadRoadTest::NewAccount()
{
    if (m_vAccount) {
        engine::Object::Destroy(m_vAccount->GetObject());
        engine::Object::Destroy(m_vDone->GetObject());
    }
    m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_TestLoadAccount>();
    m_vDone = engine::Object::Create("Listener")->AddComponent<JQ_TestTagListener>();
}

// The good reply goes last: given one dropped reply, the call is dropped once and then succeeds. A
// call with no entry in m_dicGood makes at() throw.
void LoadRoadTest::AnswerFirst(const std::string& strCall, std::vector<std::string> vAnswers)
{
    vAnswers.push_back(m_dicGood.at(strCall));
    m_vServer->Answer(strCall, std::move(vAnswers));
}

void LoadRoadTest::StartLoad()
{
    m_vAccount->StartRoutine(m_vAccount->Load(ENGINE_CALLBACK(m_vDone, JQ_TestTagListener, Done, "loaded")));
}

// Also stops when a box opens, so true does not mean fDone held; the caller must check which it
// was. Prompts already open at the start are not answered.
bool LoadRoadTest::RunAnswering(const std::function<bool()>& fDone, const std::string& strName)
{
    std::size_t iAnswered = m_vPromptScreen->m_vPrompts.size();
    return RunUntil([&] {
        if (m_vPromptScreen->m_vPrompts.size() > iAnswered) {
            // Counted before answering, so a prompt that OK itself opens is seen as new on the
            // next turn: with the count at 1, a second prompt makes 2 > 1.
            iAnswered = m_vPromptScreen->m_vPrompts.size();
            m_vPromptScreen->Answer(strName);
        }
        return fDone() || !OpenBoxes().empty();
    });
}

bool LoadRoadTest::Loaded() const
{
    return std::find(m_vDone->m_vDone.begin(), m_vDone->m_vDone.end(), "loaded") != m_vDone->m_vDone.end();
}

std::vector<std::string> LoadRoadTest::CallsSince(std::size_t iMark) const
{
    const auto vCalls = m_vServer->Calls();
    // A mark past the end is cut to the size and gives an empty list; mark 3 of 5 calls gives the
    // last two.
    return {vCalls.begin() + static_cast<std::ptrdiff_t>(std::min(iMark, vCalls.size())), vCalls.end()};
}

std::string LoadRoadTest::Target(const std::string& strCall, int iNth) const
{
    for (const auto& vRequest : m_vServer->Requests()) {
        // iNth counts from zero and drops only on a matching call, as the name is tested first.
        // With iNth 1 the first match lowers it to 0 and the second is returned; with too few
        // matches the result is empty.
        if (CallWord(vRequest.target) == strCall && iNth-- == 0) {
            return vRequest.target;
        }
    }
    return {};
}

} // namespace solvane::testing
