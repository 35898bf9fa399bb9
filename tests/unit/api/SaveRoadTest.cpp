/*
 * Runs whole account saves against a scripted server and checks which calls go out, what they
 * carry and how a failure is settled. The fixture fills an account from stored rows and scripts a
 * good answer for the calls of a save, so a test replaces just the answers it is about before it
 * starts the save. The save runs as a routine on the current screen while frames pass, until the
 * listener has counted its end callback or a question box holds it. The tests then compare the
 * server's call list with the expected order, and read the account's flags and the reload steps it
 * noted.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/DeviceId.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateReader.h"
#include "engine/widgets/InputCamera.h"
#include "game/api/core/JQ_APICtrl.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/foundation/JQ_Components.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_CharacterUI.h"
#include "tests/unit/api/AccountRoadFixture.h"

namespace {

using STEP = JQ_AccountCtrl::STEP;

// An account whose reload stands in for the load road: it notes the steps it was
// entered at and ends at once.
class JQ_SaveTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_SaveTestAccount, JQ_AccountCtrl)
public:
    // The override sends nothing, so the server's call list holds the save's own calls alone. The
    // Completed step that a test reads after a good save is the one set here.
    engine::Routine LoadFromAPI(STEP eSTEP, UIObject vWaitUI, ValueList vPARAMs) override
    {
        m_vReloads.push_back(eSTEP);
        a_eSTEP(STEP::Completed);
        co_return;
    }

    // A save that goes through leaves two entries, the account step and then the costume step; an
    // abandoned one leaves none. Tests that save repeatedly on one account clear it between
    // rounds.
    std::vector<STEP> m_vReloads;
};

// Counts the end callbacks of saves. Ignored, dismissed and offline saves call back as well, so
// the count says that a save ended, not that it was committed.
class JQ_SaveTestListener : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SaveTestListener, JQ_SimpleComp)
public:
    void Done() { ++m_iDone; }
    int m_iDone = 0;
};

} // namespace

ENGINE_DESCRIBE(JQ_SaveTestAccount)
ENGINE_DESCRIBE(JQ_SaveTestListener, METHOD(Done))

namespace {

using solvane::testing::B64;
using solvane::testing::QueryValue;
using solvane::testing::ReplyBody;
using solvane::testing::ScriptedServer;
using solvane::testing::StoredRows;
using solvane::testing::UploadTable;

using Fields = std::map<std::string, std::string>;

// A table reply: one single reply per element of "DATA".
std::string TableReply(const std::vector<int>& vResults)
{
    // The outer result is 0 whatever the elements say: {0, -2, 0} gives a reply that succeeds as a
    // whole with a refusal as its second element. An empty list gives an empty "DATA".
    std::string strBody = R"({"result": ")" + B64(0) + R"(", "DATA": [)";
    for (std::size_t i = 0; i < vResults.size(); ++i) {
        strBody += (i == 0 ? "" : ", ") + ReplyBody(0, vResults[i]);
    }
    return strBody + "]}";
}

// Takes the values as the text they have in the row, without decoding. The map sorts by key, so
// two rows compare equal whatever the order of their members.
Fields FieldsOf(const engine::Json& vRow)
{
    Fields vFields;
    for (const auto& [strKey, vValue] : vRow.Members()) {
        vFields[strKey] = vValue.Text();
    }
    return vFields;
}

// The road's own keys of an upload row, followed by the record's form.
Fields Expected(std::int64_t lLeading, const engine::Json& vRecord, const Fields& vAdded = {})
{
    // Later assignments win: the record's own form comes first, then the common keys, then vAdded.
    // Expected(303, {}, {{"v5", "5"}}) gives v2 as the device, v3 as "77", v4 as "303" and v5 as
    // "5".
    Fields vFields = FieldsOf(vRecord);
    vFields["v2"] = engine::DeviceId::Instance().Get();
    // The serial number that SetUp gives the account; the two must change together.
    vFields["v3"] = "77";
    vFields["v4"] = std::to_string(lLeading);
    for (const auto& [strKey, strValue] : vAdded) {
        vFields[strKey] = strValue;
    }
    return vFields;
}

// Keeps the table's row order, so comparing the result also checks the order in which the rows are
// sent.
std::vector<Fields> Rows(const engine::Json& vTable)
{
    std::vector<Fields> vRows;
    for (const auto& vRow : vTable.Items()) {
        vRows.push_back(FieldsOf(vRow));
    }
    return vRows;
}

// The order matters twice: a plain save must match it exactly, and the retry test looks up the
// failed call here to work out what has to follow. The device change call is not in it, because it
// is sent only after a takeover is accepted.
const std::vector<std::string> kWholeSave = {
    "jq_begin_save", "jq_save_acc",   "jq_save_resource", "jq_save_char",
    "jq_save_item",  "jq_save_stage", "jq_save_skill",    "jq_commit_save",
};

class SaveRoadTest : public solvane::testing::AccountRoadTest {
protected:
    // Gives the tables uneven contents on purpose: two items for slot 0 and one for slot 1, a
    // stage for slot 1 only and skills for slot 0 only. A row sent under the wrong character
    // therefore shows up in the comparison.
    void SetUp() override
    {
        AccountRoadTest::SetUp();
        m_vAccount = engine::Object::Create("Account")->AddComponent<JQ_SaveTestAccount>();
        m_vListener = engine::Object::Create("Listener")->AddComponent<JQ_SaveTestListener>();
        m_vAccount->a_lSerialNO(77);
        ASSERT_TRUE(m_vAccount->LoadCHARs(
            StoredRows({{{"Slot Index", "0"}, {"Class ID", "1"}, {"Serial No", "11"}},
                        {{"Slot Index", "1"}, {"Class ID", "2"}, {"Serial No", "12"}}})));
        // Covers each pattern of gear sets the upload has to tell apart: 501 in sets 0 and 2, 502
        // in none, and 503 in set 1 of the other character.
        ASSERT_TRUE(m_vAccount->LoadITEMs(
            StoredRows({{{"Slot Index", "0"},
                         {"Item ID", "100"},
                         {"GUID", "501"},
                         {"Gear SET0", "1"},
                         {"Gear SET1", "0"},
                         {"Gear SET2", "1"}},
                        {{"Slot Index", "0"}, {"Item ID", "100"}, {"GUID", "502"}},
                        {{"Slot Index", "1"}, {"Item ID", "100"}, {"GUID", "503"}, {"Gear SET1", "1"}}})));
        ASSERT_TRUE(m_vAccount->LoadSTAGEs(StoredRows({{{"Slot Index", "1"}, {"Stage ID", "10101"}}})));
        ASSERT_TRUE(m_vAccount->LoadSKILLs(StoredRows(
            {{{"Slot Index", "0"},
              {"Skill ID", std::to_string(solvane::testing::iFirstSkillID)},
              {"IsEquip", "1"}},
             {{"Slot Index", "0"}, {"Skill ID", std::to_string(solvane::testing::iSecondSkillID)}}})));
        // Gold is the only resource set here. The daily key is left to the save, which the first
        // test expects to add a row for it.
        m_vAccount->SetResources(JQ_ResourceType::gold, 500);
        m_vAccount->a_eInventoryIconType(JQ_InventoryIconType::small);
        AnswerAll();
    }

    // Loops call this again before each round, to wipe out the failure scripted for the round
    // before.
    void AnswerAll()
    {
        for (const auto& strCall : {"jq_begin_save", "jq_chg_device", "jq_save_acc", "jq_commit_save"}) {
            m_vServer->Answer(strCall, {ReplyBody(0, 0)});
        }
        for (const auto& strCall :
             {"jq_save_resource", "jq_save_char", "jq_save_item", "jq_save_stage", "jq_save_skill"}) {
            // Two good elements serve every table, although the item table has three rows and the
            // stage table one. The element count does not have to match the rows sent.
            m_vServer->Answer(strCall, {TableReply({0, 0})});
        }
    }

    // A save as the screens start it, on the current screen.
    void StartSave()
    {
        // Uses m_vScreen as it is at this moment, so a test that swaps the screen must do so
        // before calling this.
        m_vScreen->StartRoutine(m_vAccount->Save(ENGINE_CALLBACK(m_vListener, JQ_SaveTestListener, Done)));
    }

    // iDone is the total since SetUp, not the number for this round, which is why loops pass
    // ++iDone. The test is for equality, so a count that has gone past it does not pass.
    bool RunUntilDone(int iDone)
    {
        return RunUntil([&] { return m_vListener->m_iDone == iDone; });
    }

    // The calls from the iFrom-th on.
    std::vector<std::string> CallsFrom(std::size_t iFrom) const
    {
        const auto vCalls = m_vServer->Calls();
        // The clamp turns a start beyond the end into an empty list instead of an iterator out of
        // range.
        return {vCalls.begin() + static_cast<std::ptrdiff_t>(std::min(iFrom, vCalls.size())), vCalls.end()};
    }

    Ref<JQ_SaveTestAccount> m_vAccount;
    Ref<JQ_SaveTestListener> m_vListener;
};

TEST_F(SaveRoadTest, AWholeSaveSendsEveryTableInOrderCommitsAndReloads)
{
    StartSave();
    ASSERT_TRUE(RunUntilDone(1));
    EXPECT_EQ(m_vServer->Calls(), kWholeSave);
    EXPECT_EQ(m_vAccount->m_vReloads, (std::vector<STEP>{STEP::API_LOAD_ACCOUNT, STEP::API_LOAD_COSTUME}))
        << "the costumes come back after the reload";
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    EXPECT_TRUE(m_vAccount->a_bDBSync());
    EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Completed);

    const auto vRequests = m_vServer->Requests();
    ASSERT_EQ(vRequests.size(), kWholeSave.size());
    const std::string strDevice = engine::DeviceId::Instance().Get();
    // The opening and closing calls carry only the common query, so their whole target can be
    // compared.
    for (const std::size_t i : {0u, 7u}) {
        EXPECT_EQ(vRequests[i].target,
                  "/function/" + kWholeSave[i] + ".html?TOKEN=&strDeviceID=" + strDevice + "&lAccNo=77");
    }
    const std::string strAccount = vRequests[1].target;
    const std::string strPrefix = "/function/jq_save_acc.html?TOKEN=&strDeviceID=" + strDevice +
                                  "&lAccNo=77&btIconMode=1&btSlotID=0&lVerFILE=";
    // The version differs from run to run, so the target is compared up to it and the rest only
    // has to read as a positive number.
    ASSERT_EQ(strAccount.substr(0, strPrefix.size()), strPrefix);
    EXPECT_GT(std::stoll(strAccount.substr(strPrefix.size())), 0)
        << "the version is the server clock in ticks";

    // Resources: the missing daily key is completed from its chart row, in the account too.
    EXPECT_EQ(Rows(UploadTable(vRequests[2].target)),
              (std::vector<Fields>{Expected(1, engine::Json::Object(), {{"v5", "500"}}),
                                   Expected(303, engine::Json::Object(), {{"v5", "5"}})}));
    EXPECT_EQ(m_vAccount->GetResources(JQ_ResourceType::daily_key), 5);
    EXPECT_EQ(QueryValue(vRequests[2].target, "TOKEN"), "");

    auto vFirst = m_vAccount->GetCharDB(0);
    auto vSecond = m_vAccount->GetCharDB(1);
    EXPECT_EQ(Rows(UploadTable(vRequests[3].target)),
              (std::vector<Fields>{Expected(0, vFirst->ToAPI()), Expected(1, vSecond->ToAPI())}));

    // Items: worn in gear sets 0 and 2, in none, in set 1 of the other character.
    const auto& vFirstItems = vFirst->a_vITEMs();
    const auto& vSecondItems = vSecond->a_vITEMs();
    ASSERT_EQ(vFirstItems.size(), 2u);
    ASSERT_EQ(vSecondItems.size(), 1u);
    // v13, v14 and v15 are the flags of gear sets 0, 1 and 2. Item 501, worn in sets 0 and 2, must
    // give 1, 0, 1. An unworn item sends zeros instead of leaving the keys out.
    EXPECT_EQ(Rows(UploadTable(vRequests[4].target)),
              (std::vector<Fields>{
                  Expected(0, vFirstItems[0]->ToAPI(), {{"v13", "1"}, {"v14", "0"}, {"v15", "1"}}),
                  Expected(0, vFirstItems[1]->ToAPI(), {{"v13", "0"}, {"v14", "0"}, {"v15", "0"}}),
                  Expected(1, vSecondItems[0]->ToAPI(), {{"v13", "0"}, {"v14", "1"}, {"v15", "0"}})}));

    ASSERT_EQ(vSecond->a_dicSTAGEs().size(), 1u);
    // The first character has no stages and adds no row, so the single row leads with slot 1.
    EXPECT_EQ(Rows(UploadTable(vRequests[5].target)),
              (std::vector<Fields>{Expected(1, vSecond->a_dicSTAGEs().begin()->second->ToAPI())}));

    std::vector<Fields> vSkills;
    // Expected rows are built by walking the account's own map, which makes its order the required
    // row order. Only the first skill was loaded as equipped, so it alone gets v7 as "1".
    for (const auto& [iID, vSkill] : vFirst->a_dicSKILLs()) {
        vSkills.push_back(
            Expected(0, vSkill->ToAPI(), {{"v7", iID == solvane::testing::iFirstSkillID ? "1" : "0"}}));
    }
    ASSERT_EQ(vSkills.size(), 2u);
    EXPECT_EQ(Rows(UploadTable(vRequests[6].target)), vSkills);
}

TEST_F(SaveRoadTest, TablesWithoutRowsAreSkipped)
{
    // Loading an empty table replaces the stage from SetUp, which leaves no character with a stage
    // to send.
    ASSERT_TRUE(m_vAccount->LoadSTAGEs(StoredRows({})));
    StartSave();
    ASSERT_TRUE(RunUntilDone(1));
    auto vExpected = kWholeSave;
    std::erase(vExpected, "jq_save_stage");
    EXPECT_EQ(m_vServer->Calls(), vExpected);
}

TEST_F(SaveRoadTest, AFailedStepOffersRetryOrIgnore)
{
    struct Case {
        const char* strCall;
        std::string strFailure;
    };
    // The codes are picked per call, since others lead elsewhere: -2 at the begin and -3 at the
    // commit open the takeover question, and -1 at the commit counts as committed. The rest are a
    // dropped transfer, one refused element among good ones, an empty table, and bodies that
    // cannot be read or lack their result rows.
    const std::vector<Case> vCases = {
        {"jq_begin_save", ReplyBody(0, -1)},
        {"jq_save_acc", ReplyBody(0, -2)},
        {"jq_save_char", ScriptedServer::kDrop},
        {"jq_save_item", TableReply({0, -2, 0})},
        {"jq_save_stage", R"({"result": ")" + B64(0) + R"(", "DATA": []})"},
        {"jq_save_skill", "not json"},
        {"jq_commit_save", ReplyBody(0, -2)},
        {"jq_commit_save", R"({"result": ")" + B64(0) + R"("})"},
        {"jq_save_acc", R"({"result": "%%", "table0": []})"},
    };
    enum class Answer { Retry, Ignore, Dismiss };
    int iDone = 0;
    for (const auto eAnswer : {Answer::Retry, Answer::Ignore, Answer::Dismiss}) {
        for (const auto& vCase : vCases) {
            SCOPED_TRACE(std::string(vCase.strCall) + " answered " + vCase.strFailure + ", " +
                         std::to_string(static_cast<int>(eAnswer)));
            AnswerAll();
            // jq_save_acc shares the prefix of the table calls but takes a single reply, so it has
            // to be excluded by name.
            const bool bTable = std::string(vCase.strCall) != "jq_save_acc" &&
                                std::string(vCase.strCall).starts_with("jq_save_");
            // The second answer is for the retry. In the other rounds it goes unused, and
            // AnswerAll replaces it.
            m_vServer->Answer(vCase.strCall, {vCase.strFailure, bTable ? TableReply({0}) : ReplyBody(0, 0)});
            // Set to true first, so that a false value after an ignored save can only come from
            // this round.
            m_vAccount->a_bDBSync(true);
            m_vAccount->m_vReloads.clear();
            // Input is switched off beforehand, so finding it on below proves that the save
            // switched it on before asking.
            m_vScreen->OnDisableUICamera();
            const auto iFrom = m_vServer->Calls().size();
            StartSave();
            ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
            EXPECT_TRUE(m_vScreen->a_vUICamera()->IsEnabled()) << "input is on before the box";
            EXPECT_EQ(m_vAccount->a_eSTEP(), STEP::Wait);
            Frames(10);
            EXPECT_EQ(m_vListener->m_iDone, iDone) << "the box holds the save";

            // Taken while the box is open, so it ends with the failed call. It is the base for
            // both outcomes below.
            const auto vFailed = CallsFrom(iFrom);
            if (eAnswer == Answer::Dismiss) {
                // Destroying the box without pressing a button must end the save just as the
                // ignore button does.
                engine::Object::Destroy(OpenBoxes()[0]);
            } else {
                PressTwo(OpenBoxes()[0], eAnswer == Answer::Retry ? 1 : 2);
            }
            ASSERT_TRUE(RunUntilDone(++iDone));
            EXPECT_FALSE(m_vAccount->a_bAPIProcess());
            const auto vCalls = CallsFrom(iFrom);
            if (eAnswer == Answer::Retry) {
                // The failed call again, then the rest of the save.
                auto vExpected = vFailed;
                const auto iAt = std::find(kWholeSave.begin(), kWholeSave.end(), vCase.strCall);
                // For a failure at jq_save_item, vFailed holds the first five calls and four more
                // are added, from jq_save_item to the commit. That makes nine, with the failed
                // call in twice and no earlier call repeated.
                vExpected.insert(vExpected.end(), iAt, kWholeSave.end());
                EXPECT_EQ(vCalls, vExpected);
                EXPECT_TRUE(m_vAccount->a_bDBSync());
                EXPECT_EQ(m_vAccount->m_vReloads.size(), 2u);
            } else {
                EXPECT_EQ(vCalls, vFailed) << "nothing more is sent";
                EXPECT_EQ(vCalls.back(), vCase.strCall);
                EXPECT_FALSE(m_vAccount->a_bDBSync()) << "an abandoned save leaves the account out of step";
                EXPECT_TRUE(m_vAccount->m_vReloads.empty());
            }
            Frames(1);
            EXPECT_TRUE(OpenBoxes().empty());
        }
    }
}

TEST_F(SaveRoadTest, ARetriedTableSendsTheSameText)
{
    m_vServer->Answer("jq_save_resource", {TableReply({0, -2, 0}), TableReply({0, 0})});
    StartSave();
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    // Changes the gold while the box is open. If the retry built its rows afresh, the second text
    // would carry 900 and differ from the first.
    m_vAccount->SetResources(JQ_ResourceType::gold, 900);
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntilDone(1));
    std::vector<std::string> vTexts;
    for (const auto& vRequest : m_vServer->Requests()) {
        if (solvane::testing::CallWord(vRequest.target) == "jq_save_resource") {
            vTexts.push_back(QueryValue(vRequest.target, "DATA"));
        }
    }
    ASSERT_EQ(vTexts.size(), 2u);
    EXPECT_EQ(vTexts[0], vTexts[1]);
}

TEST_F(SaveRoadTest, AnotherDevicesAccountIsTakenOverOrTheSaveIgnored)
{
    struct Case {
        const char* strCall;
        int iResult;
        std::vector<std::string> vAfterContinue;
    };
    // A takeover at the begin goes straight on to the account call without a second begin, whereas
    // one at the commit has to send the commit again.
    const std::vector<Case> vCases = {
        {"jq_begin_save", -2, {"jq_chg_device", "jq_save_acc"}},
        {"jq_commit_save", -3, {"jq_chg_device", "jq_commit_save"}},
    };
    int iDone = 0;
    for (const bool bContinue : {true, false}) {
        for (const auto& vCase : vCases) {
            SCOPED_TRACE(std::string(vCase.strCall) + (bContinue ? ", continued" : ", ignored"));
            AnswerAll();
            m_vServer->Answer(vCase.strCall, {ReplyBody(0, vCase.iResult), ReplyBody(0, 0)});
            m_vAccount->a_bDBSync(true);
            StartSave();
            ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
            // Counts the calls made before the button is pressed, so vAfter holds only what the
            // answer set off. When ignored, not even the device change may be sent.
            const auto iHeld = m_vServer->Calls().size();
            PressTwo(OpenBoxes()[0], bContinue ? 1 : 2);
            ASSERT_TRUE(RunUntilDone(++iDone));
            const auto vAfter = CallsFrom(iHeld);
            if (bContinue) {
                ASSERT_GE(vAfter.size(), 2u);
                EXPECT_EQ(std::vector<std::string>(vAfter.begin(), vAfter.begin() + 2), vCase.vAfterContinue);
                EXPECT_EQ(vAfter.back(), "jq_commit_save");
                EXPECT_TRUE(m_vAccount->a_bDBSync());
            } else {
                EXPECT_TRUE(vAfter.empty());
                EXPECT_FALSE(m_vAccount->a_bDBSync());
            }
        }
    }
}

TEST_F(SaveRoadTest, CommitRefusalsOtherThanTheListedOnesCountAsCommitted)
{
    for (const int iResult : {-1, 3}) {
        SCOPED_TRACE(iResult);
        m_vServer->Answer("jq_commit_save", {ReplyBody(0, iResult)});
        // Without this the second round would find the first round's reloads, and the wait below
        // could end before its save has run.
        m_vAccount->m_vReloads.clear();
        StartSave();
        ASSERT_TRUE(
            RunUntil([&] { return !m_vAccount->m_vReloads.empty() && !m_vAccount->a_bAPIProcess(); }));
        EXPECT_TRUE(OpenBoxes().empty());
    }
    EXPECT_EQ(m_vListener->m_iDone, 2);
}

TEST_F(SaveRoadTest, OfflineSendsNothingAndStillFinishes)
{
    JQ_ResMGR::a_inst()->a_bOFFLINE(true);
    StartSave();
    ASSERT_TRUE(RunUntilDone(1));
    EXPECT_TRUE(m_vServer->Calls().empty());
    EXPECT_FALSE(m_vAccount->a_bAPIProcess());
    // The flag sits on a shared instance and not on this test's account, so it is set back for the
    // tests that follow.
    JQ_ResMGR::a_inst()->a_bOFFLINE(false);
}

TEST_F(SaveRoadTest, TheSaveOutlivesTheScreenThatStartedIt)
{
    m_vServer->Answer("jq_save_acc", {ScriptedServer::kHold});
    StartSave();
    // Two calls mean that the begin was answered and the account call is now held by the server,
    // so the screen goes away in the middle of a transfer.
    ASSERT_TRUE(RunUntil([&] { return m_vServer->Calls().size() == 2; }));
    engine::Object::Destroy(m_vScreen->GetObject());
    Frames(1);
    SpawnScreen();
    // Scripted before the release, so that the call sent again from the new box gets a good
    // answer.
    m_vServer->Answer("jq_save_acc", {ReplyBody(0, 0)});
    m_vServer->Release();
    // The held reply is lost: the retry box of the new screen sends it again.
    ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
    PressTwo(OpenBoxes()[0], 1);
    ASSERT_TRUE(RunUntil([&] { return !m_vAccount->a_bAPIProcess(); }));
    EXPECT_EQ(m_vServer->Calls().back(), "jq_commit_save");
    EXPECT_EQ(m_vAccount->m_vReloads.size(), 2u);
}

TEST_F(SaveRoadTest, ATransferFailureOnTheCharacterScreenReleasesItsBackButton)
{
    auto vData = engine::Json::Parse(R"({"name": "Screen", "components": [{"class": "JQ_CharacterUI",
        "fields": {"m_vRootUI": "#Root", "m_vPopupUIs": "#Popups", "m_vUICamera": "#Root:InputCamera"}}],
        "children": [{"name": "Root", "components": [{"class": "InputCamera"}]}, {"name": "Popups"}]})");
    ASSERT_TRUE(vData.Ok()) << vData.error;
    engine::TemplateReader vReader(nullptr);
    auto vTemplate = vReader.ReadTemplate(vData.tree, "Screen");
    ASSERT_TRUE(vTemplate.Ok()) << vTemplate.Error();
    // The old screen goes first, and a frame passes, so that the character screen becomes the
    // current one, as asserted below.
    engine::Object::Destroy(m_vScreen->GetObject());
    Frames(1);
    auto vCharacterUI =
        engine::Object::Instantiate(Ref<engine::Object>(vTemplate.Value()))->GetComponent<JQ_CharacterUI>();
    ASSERT_EQ(JQ_UIBase::a_vCurrentUI(), vCharacterUI.As<JQ_UIBase>());
    // StartSave runs on m_vScreen, so the save now starts on the character screen.
    m_vScreen = vCharacterUI.As<JQ_UIBase>();

    struct Case {
        std::string strFailure;
        bool bReleased;
    };
    int iDone = 0;
    // Both failures open the box, but only the dropped transfer clears the back button flag; a
    // refusal the server did send leaves it set.
    for (const auto& vCase : {Case{ScriptedServer::kDrop, true}, Case{ReplyBody(0, -1), false}}) {
        SCOPED_TRACE(vCase.strFailure);
        m_vServer->Answer("jq_save_acc", {vCase.strFailure});
        // Set again in each round, because the dropped transfer before it has cleared the flag.
        vCharacterUI->a_bBackBtnCheck(true);
        StartSave();
        ASSERT_TRUE(RunUntil([&] { return OpenBoxes().size() == 1; }));
        EXPECT_EQ(vCharacterUI->a_bBackBtnCheck(), !vCase.bReleased);
        PressTwo(OpenBoxes()[0], 2);
        ASSERT_TRUE(RunUntilDone(++iDone));
    }
}

} // namespace
