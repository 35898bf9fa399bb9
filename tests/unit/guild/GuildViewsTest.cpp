// The guild scene's choice of view, the two views' frame switching and popup windows,
// the honor gauge, and the notice board's paging, writing and rows.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/device/Input.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildBaseView.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildGradeData.h"
#include "game/guild/JQ_GuildInfoPopupCtrl.h"
#include "game/guild/JQ_GuildInnerFrameKind.h"
#include "game/guild/JQ_GuildInviteMgrCtrl.h"
#include "game/guild/JQ_GuildListBase.h"
#include "game/guild/JQ_GuildListDATA.h"
#include "game/guild/JQ_GuildMemberMgrCtrl.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildNotice.h"
#include "game/guild/JQ_GuildNoticeAction.h"
#include "game/guild/JQ_GuildNoticeInnerFrame.h"
#include "game/guild/JQ_GuildNoticeItemCtrl.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildRecruitRegionData.h"
#include "game/guild/JQ_GuildRecruitTypeData.h"
#include "game/guild/JQ_GuildSettingMgrCtrl.h"
#include "game/guild/JQ_GuildSignupRequestMgrCtrl.h"
#include "game/guild/JQ_GuildSkillMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryInviteMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryMemberMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryRewardMgrCtrl.h"
#include "game/guild/JQ_GuildTerritoryTargetSettingCtrl.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/guild/JQ_GuildViewInnerFrameBase.h"
#include "tests/support/ChartRows.h"
#include "tests/support/UiTest.h"

// A frame that counts how the views treat it.
class JQ_GuildViewTestFrame : public JQ_GuildViewInnerFrameBase {
    // The templates below name this class in their component lists and references, so the class
    // name here and the strings in the JSON have to stay the same.
    ENGINE_CLASS(JQ_GuildViewTestFrame, JQ_GuildViewInnerFrameBase)
public:
    void ResetInnerFrame(Ref<JQ_GuildBaseView> vParentView) override
    {
        // The base call stays in because the frame's parent view is read back later: the no-guild
        // test expects a_vParentView() to be the view that showed the frame.
        JQ_GuildViewInnerFrameBase::ResetInnerFrame(vParentView);
        ++m_iResets;
    }
    // Counts without calling the base. The two views differ here: the member view ends the frame
    // it leaves in OnInnerFrameChange, while the no-guild view does not.
    void EndInnerFrame() override { ++m_iEnds; }
    int m_iResets = 0;
    int m_iEnds = 0;
};

// Notes the notice and member calls instead of sending them.
class JQ_GuildViewTestAccount : public JQ_AccountCtrl {
    ENGINE_CLASS(JQ_GuildViewTestAccount, JQ_AccountCtrl)
public:
    // One captured save: the notice as the board filled it in, the action asked for (Entry for
    // writing, Remove for deleting) and the callback. The account never invokes that callback, so
    // whatever a test sees after a save happened without a server answer.
    struct Save {
        Shared<JQ_GuildNotice> vNotice;
        JQ_GuildNoticeAction eAction;
        Shared<engine::Callback> vCallback;
    };
    engine::Routine DoAPI_LOAD_GUILD_NOTICE(int iRequestNo, Shared<engine::Callback> vResult) override
    {
        // The load stays unanswered until a test calls AnswerLoad with its index, so a test can
        // look at the board between the request and the reply. The co_return that follows is what
        // makes this body a coroutine.
        m_vLoads.push_back({iRequestNo, std::move(vResult)});
        co_return;
    }
    engine::Routine DoAPI_SAVE_GUILD_NOTICE(Shared<JQ_GuildNotice> vNotice, JQ_GuildNoticeAction eAction,
                                            Shared<engine::Callback> vResult) override
    {
        m_vSaves.push_back({std::move(vNotice), eAction, std::move(vResult)});
        co_return;
    }
    engine::Routine DoAPI_GUILD_LOAD_MEMBER(int iGuildNo, std::int64_t lAccountNo, int iGuildHonor,
                                            Shared<engine::Callback> vResult,
                                            Shared<engine::Callback> vSkills) override
    {
        // Both callbacks are dropped, so a caller never hears back. The three numbers are widened
        // to 64 bits and kept in parameter order, which is the order the popup test compares:
        // guild number, account number, honor.
        m_vMemberLoads.push_back({iGuildNo, lAccountNo, iGuildHonor});
        co_return;
    }
    // The first half of each pair is the number the board asked from, the second the callback that
    // delivers the page. Entries stay in the order of the calls, so index k is the k-th load since
    // the list was last cleared.
    std::vector<std::pair<int, Shared<engine::Callback>>> m_vLoads;
    std::vector<std::vector<std::int64_t>> m_vMemberLoads;
    std::vector<Save> m_vSaves;
};

// The guild screen without its start (no guild load); boxes are noted.
class JQ_GuildViewTestUI : public JQ_GuildUI {
    ENGINE_CLASS(JQ_GuildViewTestUI, JQ_GuildUI)
public:
    UIObject MessageBox(JQ_MBType eType, const std::string& strMSG, std::vector<std::string> vKEYs,
                        std::vector<CallbackList> vDelegates, bool bTimer) override
    {
        // Only the text is kept. The button delegates are not run, so a test that wants the effect
        // of a confirmation has to call the confirmed method itself, as the delete test does.
        m_vBoxes.push_back(strMSG);
        return nullptr;
    }
    std::vector<std::string> m_vBoxes;

protected:
    // The empty override keeps the base start from running. The tests call InitView themselves
    // once the guild and the remembered frame are set up.
    void OnStart() override {}
};

// The three descriptions stand at file scope, outside the test namespaces, next to the classes
// they describe.
ENGINE_DESCRIBE(JQ_GuildViewTestFrame)
ENGINE_DESCRIBE(JQ_GuildViewTestAccount)
ENGINE_DESCRIBE(JQ_GuildViewTestUI)

namespace solvane::testing {
namespace {

using Kind = JQ_GuildInnerFrameKind;
using Position = JQ_GuildMemberPositionType;

// The player's own account number. Notice() defaults to author 7, so a notice belongs to the
// player only when a test passes kMe.
constexpr std::int64_t kMe = 500;
constexpr int kFirstPage = JQ_GuildNoticeInnerFrame::kFirstPageNo;

// A header row, then one key and its English text per line. The tests compare finished strings, so
// changing a text here changes expectations below: a fill of 0.5 goes through {0:0.0}% and is
// expected as "50.0%". Keys must be spelled as the game code looks them up, odd spellings
// included.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_rank_last_page,Last page\n"
                               "text_key_ui_rank_first_page,First page\n"
                               "text_key_ui_guildnotice_wrining_001,Write both\n"
                               "text_key_ui_format_guild_merit_value,{0:0.0}%\n"
                               "text_key_ui_format_before_of_day,{0} d ago\n"
                               "text_key_ui_format_before_of_hour,{0} h ago\n"
                               "text_key_ui_format_before_of_minute,{0} min ago\n"
                               "text_key_minute_under,Just now\n"
                               "text_key_ui_recruit_level,Level {0} and up\n"
                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                               "text_key_ui_guild_grade,Grade {0}\n"
                               "text_key_guild_region_1,North\n"
                               "text_key_guild_recruit_type_1,By request\n";

// The order of both arrays matters. Frame 0 goes with Management, 1 with Notice and 2 with Battle,
// and the toggle at the same index is the one switched on with it. The gauge sprite is of the
// Filled type because the honor test reads its fill amount.
constexpr const char* kMemberView = R"({"name": "member", "components": [{"class": "JQ_GuildBaseViewJoinOk",
  "fields": {"m_vTab": ["#T0:Toggle", "#T1:Toggle", "#T2:Toggle", "#T3:Toggle"],
             "m_vInnerFrames": ["#F0:JQ_GuildViewTestFrame", "#F1:JQ_GuildViewTestFrame",
                                "#F2:JQ_GuildViewTestFrame", "#F3:JQ_GuildViewTestFrame"],
             "m_vGuildExpLabel": "#Exp:Label", "m_vGuildExpGauge": "#Gauge:Sprite"}}],
  "children": [{"name": "F0", "components": [{"class": "JQ_GuildViewTestFrame"}]},
    {"name": "F1", "components": [{"class": "JQ_GuildViewTestFrame"}]},
    {"name": "F2", "components": [{"class": "JQ_GuildViewTestFrame"}]},
    {"name": "F3", "components": [{"class": "JQ_GuildViewTestFrame"}]},
    {"name": "T0", "components": [{"class": "Toggle"}]}, {"name": "T1", "components": [{"class": "Toggle"}]},
    {"name": "T2", "components": [{"class": "Toggle"}]}, {"name": "T3", "components": [{"class": "Toggle"}]},
    {"name": "Exp", "components": [{"class": "Label"}]},
    {"name": "Gauge", "components": [{"class": "Sprite", "fields": {"m_type": "Filled"}}]}]})";

// Two frames and no tabs: index 0 is the search frame and index 1 the create frame. Swapping them
// would swap the kinds that OnInnerFrameChange reports.
constexpr const char* kNoGuildView = R"({"name": "noguild", "components": [{"class": "JQ_GuildBaseViewJoinNo",
  "fields": {"m_vInnerFrames": ["#F0:JQ_GuildViewTestFrame", "#F1:JQ_GuildViewTestFrame"]}}],
  "children": [{"name": "F0", "components": [{"class": "JQ_GuildViewTestFrame"}]},
    {"name": "F1", "components": [{"class": "JQ_GuildViewTestFrame"}]}]})";

// The Write panel starts inactive, so the writing test can tell that ResetEntryType opened it.
// Check carries both the sprite and the collider, so two fields point to the same object. Mark is
// not referenced by a field; the test passes it in.
constexpr const char* kBoard = R"({"name": "board", "components": [{"class": "JQ_GuildNoticeInnerFrame",
  "fields": {"m_vNoticeTable": "#Table:Table", "m_vEntryTypeCheckBox": "#Write/Check:Sprite",
             "m_vEntryCollider": "#Write/Check:TouchCollider", "m_vTitleInput": "#Write/Title:TextInput",
             "m_vBodyInput": "#Write/Body:TextInput"}}],
  "children": [{"name": "Table", "components": [{"class": "Table"}]},
    {"name": "Write", "active": false, "components": [{"class": "JQ_GameObjCtrl"}], "children": [
      {"name": "Check", "components": [{"class": "Sprite"}, {"class": "TouchCollider"}],
       "children": [{"name": "Mark", "components": [{"class": "Sprite"}]}]},
      {"name": "Title", "components": [{"class": "TextInput"}]},
      {"name": "Body", "components": [{"class": "TextInput"}]}]}]})";

// The label positions carry the meaning: 0 name, 1 recruit level, 2 recruit type, 3 grade, 4
// region, 5 member count. The popup test reads them by these indexes and does not check label 6.
constexpr const char* kInfoPopup = R"({"name": "info", "components": [{"class": "JQ_GuildInfoPopupCtrl",
  "fields": {"m_vLabels": ["#L0:Label", "#L1:Label", "#L2:Label", "#L3:Label", "#L4:Label", "#L5:Label", "#L6:Label"]}}],
  "children": [{"name": "L0", "components": [{"class": "Label"}]}, {"name": "L1", "components": [{"class": "Label"}]},
    {"name": "L2", "components": [{"class": "Label"}]}, {"name": "L3", "components": [{"class": "Label"}]},
    {"name": "L4", "components": [{"class": "Label"}]}, {"name": "L5", "components": [{"class": "Label"}]},
    {"name": "L6", "components": [{"class": "Label"}]}]})";

// The labels are listed as type, title, writer, time and body. The reference to Delete names no
// component, as the button is a bare object whose active state is what the delete test looks at.
constexpr const char* kNoticeRow = R"({"name": "row", "components": [{"class": "JQ_GuildNoticeItemCtrl",
  "fields": {"m_vCloseBtn": "#Delete", "m_vLABELs": ["#Type:Label", "#Title:Label", "#Writer:Label",
                                                      "#Time:Label", "#Body:Label"]}}],
  "children": [{"name": "Type", "components": [{"class": "Label"}]},
    {"name": "Title", "components": [{"class": "Label"}]}, {"name": "Writer", "components": [{"class": "Label"}]},
    {"name": "Time", "components": [{"class": "Label"}]}, {"name": "Body", "components": [{"class": "Label"}]},
    {"name": "Delete"}]})";

// A view's template as a child of the screen: its references start at the screen.
std::string ViewChild(std::string strJson, const std::string& strName)
{
    // Each hit is the opening quote of a reference, so i + 2 is the place just after the # sign.
    // For the view named Member, "#F0:JQ_GuildViewTestFrame" becomes
    // "#Member/F0:JQ_GuildViewTestFrame". The search resumes at the inserted text, which holds no
    // quote followed by #, so no reference is prefixed twice.
    for (std::size_t i = strJson.find("\"#"); i != std::string::npos; i = strJson.find("\"#", i + 2)) {
        strJson.insert(i + 2, strName + "/");
    }
    // The first name in the text is the root's, because both view templates start with it; a
    // template that listed its children first would have a child renamed instead. The pattern is 9
    // characters long, which is where the 9 in the offsets comes from.
    const auto iName = strJson.find("\"name\": \"");
    const auto iEnd = strJson.find('"', iName + 9);
    // Replaces what stands between the two quotes, so "member" becomes "Member". The name must
    // equal the prefix put into the references above, or they would point at an object that does
    // not exist.
    return strJson.replace(iName + 9, iEnd - iName - 9, strName);
}

// The screen with both views, the no-guild one first.
std::string ScreenTemplate()
{
    // The raw string stops after the comma behind MemberWindow, so the two views are appended as
    // further children before the closing brackets. MemberWindow has no active flag set to false;
    // the back key test relies on it being open at the start.
    return R"({"name": "guild", "components": [{"class": "JQ_GuildViewTestUI", "fields": {"m_vRootUI": "#",
      "m_vPopupUIs": "#Popups", "m_vBackLoader": "#Back:JQ_SceneLoader",
      "m_vGuildMemberMgrCTRL": "#MemberWindow:JQ_GuildMemberMgrCtrl",
      "m_vGuildBaseViews": ["#NoGuild:JQ_GuildBaseViewJoinNo", "#Member:JQ_GuildBaseViewJoinOk"]}}],
      "children": [{"name": "Popups"}, {"name": "Back", "components": [{"class": "JQ_SceneLoader"}]},
        {"name": "MemberWindow", "components": [{"class": "JQ_GuildMemberMgrCtrl"}]}, )" +
           ViewChild(kNoGuildView, "NoGuild") + ", " + ViewChild(kMemberView, "Member") + "]}";
}

// Builds the node that the FromJSON methods read. Callers pass numbers already turned into text,
// for example "42" for a guild number.
engine::Json JsonOf(const std::vector<std::pair<std::string, std::string>>& vPairs)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vPairs) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

// Grade rows of ids 1 up, each needing the honor given.
void LoadGrades(const std::vector<int>& vHonors)
{
    // The grade list is static and shared with the code under test, so it is emptied first. That
    // lets one test load several lists in turn, an empty one included.
    auto& vGrades = JQ_GuildChartDataMgr::m_vGuildGradeDATA;
    vGrades.clear();
    for (std::size_t i = 0; i < vHonors.size(); ++i) {
        // Ids count from 1 while the index counts from 0: for {0, 100, 300} the row at index 1
        // becomes grade 2, needing 100 honor. Honors have to be given in rising order to form a
        // sensible ladder.
        vGrades.push_back(ReadChartRow<JQ_GuildGradeData>(
            {{"iID", std::to_string(i + 1)}, {"iHonor", std::to_string(vHonors[i])}}));
    }
}

class GuildViewsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // The texts are loaded before the screen is spawned. A failed ASSERT leaves only SetUp,
        // and with a fatal failure there GoogleTest skips the test body but still runs TearDown.
        ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
        // The templates have to be registered before the Spawn call below. The notice row is
        // registered under the path constant that the board itself uses, so that the board finds
        // this small row when it fills its table.
        UseTemplates({{"Prefabs/Test/guild", ScreenTemplate()},
                      {"Prefabs/Test/member_view", kMemberView},
                      {"Prefabs/Test/noguild_view", kNoGuildView},
                      {"Prefabs/Test/board", kBoard},
                      {"Prefabs/Test/info", kInfoPopup},
                      {JQ_GuildNoticeInnerFrame::m_strNoticeItem, kNoticeRow}});
        engine::Object::Create("Managers")->AddComponent<JQ_ResMGR>();
        auto vGlobal = engine::Object::Create("Global");
        m_vAccount = vGlobal->AddComponent<JQ_GuildViewTestAccount>();
        vGlobal->AddComponent<JQ_GlobalChartMGR>();
        // These two values are what a written notice is expected to carry as author number and
        // writer name.
        m_vAccount->a_lSerialNO(kMe);
        m_vAccount->a_strNickName("Ann");
        // Guild data is static and could still hold what another test left, so it is cleared
        // before the screen is created as well as in TearDown.
        JQ_GuildChartDataMgr::ClearGuildData();
        m_vUI = Spawn("Prefabs/Test/guild")->GetComponent<JQ_GuildViewTestUI>();
        Frames(1);
        // The box checks read m_vUI->m_vBoxes, so this screen must be the current one before a
        // test starts; otherwise messages sent to the current screen would land elsewhere.
        ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vUI);
    }
    void TearDown() override
    {
        // Clears the static guild data before the base fixture is torn down, so the grades and
        // recruit rows of one test do not decide the result of the next.
        JQ_GuildChartDataMgr::ClearGuildData();
        UiTest::TearDown();
    }

    void JoinGuild(int iHonor, Position ePosition)
    {
        // Honor lives in the guild object and the position in the personal information, so both
        // are replaced together. A test may call this again to go on with another position, as the
        // writing and delete tests do in their loops.
        auto vGuild = Shared<JQ_Guild>::Make();
        vGuild->FromJSON(JsonOf(
            {{JQ_Guild::m_strGuildNameKEY, "Oak Hall"}, {JQ_Guild::m_strHonorKEY, std::to_string(iHonor)}}));
        m_vAccount->a_vGuild(vGuild);
        auto vInfo = Shared<JQ_GuildPersonalInfomation>::Make();
        vInfo->FromJSON(JsonOf(
            {{JQ_GuildPersonalInfomation::m_strMyGradeKEY, std::to_string(static_cast<int>(ePosition))},
             {JQ_GuildPersonalInfomation::m_strGuildNOKEY, "42"}}));
        m_vAccount->a_vGuildPersonalInfo(vInfo);
    }

    // This overload shares its name with the base fixture's Frames(int), which lets frames pass. A
    // name declared in a class hides the base's, so the using declaration after it is needed for
    // calls such as Frames(1) to compile.
    static std::vector<Ref<JQ_GuildViewTestFrame>> Frames(const Ref<JQ_GuildBaseView>& vView, int iCount)
    {
        std::vector<Ref<JQ_GuildViewTestFrame>> vFrames;
        for (int i = 0; i < iCount; ++i) {
            // Looks the frames up by object name, so the index in the result equals the number
            // after F and also the position in the view's m_vInnerFrames.
            vFrames.push_back(
                vView->GetObject()->Find("F" + std::to_string(i))->GetComponent<JQ_GuildViewTestFrame>());
        }
        return vFrames;
    }
    using UiTest::Frames;

    // Resets with nine empty window references, which is enough for tests that care about frames
    // and tabs. The view opens on the kind set through a_eInnerFrame, so set that first.
    static void Reset(const Ref<JQ_GuildBaseView>& vView)
    {
        vView->ResetView({}, {}, {}, {}, {}, {}, {}, {}, {});
    }

    // The title is derived from the sequence number, and the time and body are left unset because
    // no test here reads them from a row.
    static Shared<JQ_GuildNotice> Notice(int iSeqNo, JQ_GuildNoticeType eType, std::int64_t lAuthor = 7)
    {
        auto vNotice = Shared<JQ_GuildNotice>::Make();
        vNotice->a_iSeqNo(iSeqNo);
        vNotice->a_eType(eType);
        vNotice->a_lAccNo(lAuthor);
        vNotice->a_strTitle("Title " + std::to_string(iSeqNo));
        vNotice->a_strWriterName("Bo");
        return vNotice;
    }
    static std::vector<Shared<JQ_GuildNotice>> Normals(int iFirst, int iCount)
    {
        std::vector<Shared<JQ_GuildNotice>> vList;
        for (int i = 0; i < iCount; ++i) {
            // Numbers run downward, newest first: Normals(90, 7) gives 90 to 84. The last one is
            // what the board should ask from for the next page.
            vList.push_back(Notice(iFirst - i, JQ_GuildNoticeType::Normal));
        }
        return vList;
    }

    // Answers load k with these notices (an empty list is the server's empty table).
    void AnswerLoad(std::size_t k, std::vector<Shared<JQ_GuildNotice>> vNotices)
    {
        // The reply is a list of values, each holding a shared notice. It goes into slot 1 of the
        // callback, the slot the board reads its page from, before the callback is invoked.
        auto vList = Shared<engine::Value::List>::Make();
        for (auto& vNotice : vNotices) {
            vList->push_back(engine::Value(vNotice));
        }
        // at() throws when load k was never sent, so a missing request shows up as a failed test
        // rather than as a read past the end.
        auto& vCallback = m_vAccount->m_vLoads.at(k).second;
        vCallback->SetSlot(1, engine::Value(vList));
        vCallback->Invoke();
        // Gives the board a few frames to replace its rows before a test counts them.
        Frames(3);
    }

    Ref<JQ_GuildNoticeInnerFrame> OpenBoard()
    {
        auto vBoard = Spawn("Prefabs/Test/board")->GetComponent<JQ_GuildNoticeInnerFrame>();
        // The board needs a parent view. It is kept in m_vHost so that a test can reset the same
        // board a second time with the same parent.
        m_vHost = Spawn("Prefabs/Test/member_view")->GetComponent<JQ_GuildBaseViewJoinOk>();
        // Resetting the frame is what sends the first load, so after OpenBoard there is one more
        // entry in m_vLoads, still unanswered.
        vBoard->ResetInnerFrame(m_vHost);
        return vBoard;
    }
    static std::size_t Rows(const Ref<JQ_GuildNoticeInnerFrame>& vBoard)
    {
        // Counts the row objects under the table, announcements included: a page of one
        // announcement and seven normal notices gives 8.
        return vBoard->GetObject()->Find("Table")->Children().size();
    }

    Ref<JQ_GuildViewTestAccount> m_vAccount;
    Ref<JQ_GuildViewTestUI> m_vUI;
    // Empty until OpenBoard is called.
    Ref<JQ_GuildBaseViewJoinOk> m_vHost;
};

// ---- Choosing the view ----

TEST(GuildViewChoice, FollowsTheRequestedFrameAndTheGuild)
{
    // eRequest is the frame asked for and eShow the frame remembered as the one the scene was
    // entered for. The last three fields are the expected choice.
    struct Case {
        Kind eRequest;
        bool bHasGuild;
        Kind eShow;
        bool bChange;
        bool bMemberView;
        Kind eKind;
    };
    // The guild alone decides the view. The frame depends on whether the request fits it: Search
    // without a guild, or Management with one, yields eShow, while a request meant for the other
    // view yields that view's default, Search without a guild and Management with one. So Create
    // with a guild gives Management, and Ranking without one gives Search.
    const Case vCases[] = {
        // From the hub: the search frame without a guild, management with one.
        {Kind::Search, false, Kind::Search, true, false, Kind::Search},
        {Kind::Search, true, Kind::Search, true, true, Kind::Management},
        {Kind::Create, true, Kind::Battle, true, true, Kind::Management},
        // Left the guild after coming through the territory entry: the no-guild view
        // is told Battle, which it turns into its search frame.
        {Kind::Search, false, Kind::Battle, true, false, Kind::Battle},
        // A join or creation while open: the frame the scene was entered for.
        {Kind::Management, true, Kind::Battle, true, true, Kind::Battle},
        {Kind::Management, true, Kind::Search, true, true, Kind::Search},
        {Kind::Battle, false, Kind::Battle, true, false, Kind::Search},
        {Kind::Ranking, false, Kind::Search, true, false, Kind::Search},
        // Kinds that name no view keep the one shown.
        {Kind::Notice, true, Kind::Search, false, false, Kind::Search},
        {Kind::InnerFrameNone, false, Kind::Search, false, false, Kind::Search},
    };
    for (const auto& c : vCases) {
        SCOPED_TRACE(static_cast<int>(c.eRequest));
        const auto vChoice = JQ_GuildUI::ChooseView(c.eRequest, c.bHasGuild, c.eShow);
        EXPECT_EQ(vChoice.bChange, c.bChange);
        // When nothing changes, the view and kind of the choice carry no meaning, so the last two
        // values of those rows are fillers and are not compared.
        if (c.bChange) {
            EXPECT_EQ(vChoice.bMemberView, c.bMemberView);
            EXPECT_EQ(vChoice.eKind, c.eKind);
        }
    }
}

TEST_F(GuildViewsTest, InitViewShowsOneViewOnItsFrame)
{
    auto vRoot = m_vUI->GetObject();
    auto vNoGuild = vRoot->Find("NoGuild")->GetComponent<JQ_GuildBaseViewJoinNo>();
    auto vMember = vRoot->Find("Member")->GetComponent<JQ_GuildBaseViewJoinOk>();
    ASSERT_EQ(m_vUI->a_vGuildBaseViews().size(), 2u);

    // Entered through the territory entry without a guild: the search frame.
    JQ_GuildChartDataMgr::m_eShowInnerFrame = Kind::Battle;
    // Battle belongs to the member view, so with no guild the choice falls to the no-guild view
    // and its search frame.
    m_vUI->InitView(Kind::Battle);
    EXPECT_TRUE(m_vUI->a_vCurrView() == vNoGuild);
    EXPECT_TRUE(vNoGuild->GetObject()->IsActiveSelf());
    EXPECT_FALSE(vMember->GetObject()->IsActiveSelf());
    EXPECT_EQ(vNoGuild->a_eInnerFrame(), Kind::Search);

    // Joined while open: the member view on the frame the scene was entered for.
    JoinGuild(0, Position::member);
    // The request is Management, but the remembered frame is still Battle, so Battle wins. It is
    // the third frame, hence index 2 below.
    m_vUI->InitView(Kind::Management);
    EXPECT_TRUE(m_vUI->a_vCurrView() == vMember);
    EXPECT_FALSE(vNoGuild->GetObject()->IsActiveSelf());
    EXPECT_TRUE(vMember->GetObject()->IsActiveSelf());
    EXPECT_EQ(vMember->a_eInnerFrame(), Kind::Battle);
    EXPECT_TRUE(vMember->a_vCurrInnerFrame() == Frames(vMember, 4)[2]);

    // A notice kind keeps the view.
    m_vUI->InitView(Kind::Notice);
    EXPECT_TRUE(m_vUI->a_vCurrView() == vMember);
    // The remembered frame is static and would outlive this test, so it is put back to Search.
    JQ_GuildChartDataMgr::m_eShowInnerFrame = Kind::Search;
}

// ---- The two views ----

TEST_F(GuildViewsTest, NoGuildViewAlwaysOpensOnSearch)
{
    auto vView = Spawn("Prefabs/Test/noguild_view")->GetComponent<JQ_GuildBaseViewJoinNo>();
    auto vFrames = Frames(vView, 2);
    // Create is tried too, although this view has a frame for it: a reset goes back to Search even
    // then. This is what makes it harmless for ChooseView to hand this view Battle.
    for (const Kind eKind : {Kind::Create, Kind::Battle, Kind::InnerFrameNone}) {
        vView->a_eInnerFrame(eKind);
        Reset(vView);
        EXPECT_EQ(vView->a_eInnerFrame(), Kind::Search);
        EXPECT_TRUE(vView->a_vCurrInnerFrame() == vFrames[0]);
        EXPECT_TRUE(vFrames[0]->GetObject()->IsActiveSelf());
        EXPECT_FALSE(vFrames[1]->GetObject()->IsActiveSelf());
    }
    // The kind follows from the frame's position in m_vInnerFrames: index 1 becomes Create. The
    // switch also hides the old frame and passes the view to the new one as its parent.
    vView->OnInnerFrameChange(vFrames[1]);
    EXPECT_EQ(vView->a_eInnerFrame(), Kind::Create);
    EXPECT_FALSE(vFrames[0]->GetObject()->IsActiveSelf());
    EXPECT_TRUE(vFrames[1]->a_vParentView() == vView);
    // This view never tells a frame it is left.
    EXPECT_EQ(vFrames[0]->m_iEnds, 0);
}

TEST_F(GuildViewsTest, MemberViewSwitchesFramesAndTabs)
{
    auto vView = Spawn("Prefabs/Test/member_view")->GetComponent<JQ_GuildBaseViewJoinOk>();
    auto vFrames = Frames(vView, 4);
    auto Tab = [&](int i) {
        return vView->GetObject()->Find("T" + std::to_string(i))->GetComponent<engine::Toggle>();
    };

    // Search is not a frame of this view, so the reset falls back to Management, which is frame 0
    // with tab 0.
    vView->a_eInnerFrame(Kind::Search);
    Reset(vView);
    EXPECT_EQ(vView->a_eInnerFrame(), Kind::Management);
    EXPECT_TRUE(Tab(0)->Value());

    vView->a_eInnerFrame(Kind::Battle);
    Reset(vView);
    EXPECT_TRUE(vView->a_vCurrInnerFrame() == vFrames[2]);
    EXPECT_TRUE(Tab(2)->Value());
    EXPECT_FALSE(Tab(0)->Value());
    EXPECT_FALSE(vFrames[0]->GetObject()->IsActiveSelf());
    // ResetView forgets the frame without ending it.
    EXPECT_EQ(vFrames[0]->m_iEnds, 0);

    // Unlike a reset, a switch ends the frame being left: frame 2 is told once. The tab follows
    // the frame, so toggle 1 goes on and toggle 2 off.
    vView->OnInnerFrameChange(vFrames[1]);
    EXPECT_EQ(vView->a_eInnerFrame(), Kind::Notice);
    EXPECT_EQ(vFrames[2]->m_iEnds, 1);
    EXPECT_TRUE(Tab(1)->Value());
    EXPECT_FALSE(Tab(2)->Value());

    // The frame shown again changes nothing.
    const int iResets = vFrames[1]->m_iResets;
    vView->OnInnerFrameChange(vFrames[1]);
    vView->OnInnerFrameChange(nullptr);
    EXPECT_EQ(vFrames[1]->m_iResets, iResets);
    EXPECT_EQ(vFrames[1]->m_iEnds, 0);
}

TEST_F(GuildViewsTest, ResetViewHidesThePopupWindowsOnlyWhenAllNineExist)
{
    auto vView = Spawn("Prefabs/Test/member_view")->GetComponent<JQ_GuildBaseViewJoinOk>();
    // The argument is a null pointer used only for its type: T is the pointed-to class, and the
    // pointer is never dereferenced. Each window gets its own object, so the active state of one
    // says nothing about another.
    auto Make = [](auto* pTag) {
        using T = std::remove_pointer_t<decltype(pTag)>;
        return Ref<T>(engine::Object::Create("Window")->AddComponent<T>());
    };
    auto vSignup = Make(static_cast<JQ_GuildSignupRequestMgrCtrl*>(nullptr));
    auto vSetting = Make(static_cast<JQ_GuildSettingMgrCtrl*>(nullptr));
    auto vSkill = Make(static_cast<JQ_GuildSkillMgrCtrl*>(nullptr));
    auto vInvite = Make(static_cast<JQ_GuildInviteMgrCtrl*>(nullptr));
    auto vMember = Make(static_cast<JQ_GuildMemberMgrCtrl*>(nullptr));
    auto vReward = Make(static_cast<JQ_GuildTerritoryRewardMgrCtrl*>(nullptr));
    auto vTerriInvite = Make(static_cast<JQ_GuildTerritoryInviteMgrCtrl*>(nullptr));
    auto vTarget = Make(static_cast<JQ_GuildTerritoryTargetSettingCtrl*>(nullptr));
    auto vTerriMember = Make(static_cast<JQ_GuildTerritoryMemberMgrCtrl*>(nullptr));

    // Eight windows and a null ninth. None is hidden, yet the references are still stored, as the
    // skill window shows.
    vView->ResetView(vSignup, vSetting, vSkill, vInvite, vMember, vReward, vTerriInvite, vTarget, nullptr);
    EXPECT_TRUE(vSignup->GetObject()->IsActiveSelf());
    EXPECT_TRUE(vView->a_vGuildSkillCTRL() == vSkill);

    vView->ResetView(vSignup, vSetting, vSkill, vInvite, vMember, vReward, vTerriInvite, vTarget,
                     vTerriMember);
    // Eight of the nine are listed. The reward window is left out because the reset keeps it
    // active, which is checked after the loop.
    for (const auto& vWindow :
         {vSignup->GetObject(), vSetting->GetObject(), vSkill->GetObject(), vInvite->GetObject(),
          vMember->GetObject(), vTerriInvite->GetObject(), vTarget->GetObject(), vTerriMember->GetObject()}) {
        EXPECT_FALSE(vWindow->IsActiveSelf());
    }
    EXPECT_TRUE(vReward->GetObject()->IsActiveSelf());
}

// ---- The back key ----

TEST_F(GuildViewsTest, BackKeyClosesTheMemberWindowBeforeTheInformationPopup)
{
    auto vWindow = m_vUI->GetObject()->Find("MemberWindow");
    auto vInfo = Spawn("Prefabs/Test/info")->GetComponent<JQ_GuildInfoPopupCtrl>();
    // The popup is spawned apart from the screen, so the screen has to be given it before the back
    // key can reach it.
    m_vUI->a_vGuildInfoCTRL(vInfo);
    // Press and release each get a frame of their own. Without the release, the second call would
    // find the key still held down instead of newly pressed.
    auto PressBack = [this] {
        engine::Input::PushKey("escape", true);
        Frames(1);
        engine::Input::PushKey("escape", false);
        Frames(1);
    };
    PressBack();
    // One press closes one thing: the window is hidden while the popup lives on. The second press
    // finds the window closed and goes on to the popup.
    EXPECT_FALSE(vWindow->IsActiveSelf());
    EXPECT_TRUE(vInfo);
    PressBack();
    // The popup is destroyed and not merely hidden, so the test's reference and the screen's own
    // both turn empty.
    EXPECT_FALSE(vInfo);
    EXPECT_FALSE(m_vUI->a_vGuildInfoCTRL());
}

// ---- The honor gauge ----

TEST_F(GuildViewsTest, HonorGaugeFillsTowardTheNextGrade)
{
    // Ten grades, so that the step from grade 9 to grade 10 and the values past the last row can
    // both be checked.
    LoadGrades({0, 100, 300, 600, 1000, 1500, 2100, 2800, 3600, 4500});
    struct Case {
        int iHonor;
        float fFill;
    };
    // Grade 2 (100) over the third row's 300; grade 9 over the tenth's 4500; from
    // grade 10 on the divisor is the grade itself, so the gauge is full.
    for (const auto& c :
         {Case{150, 0.5f}, Case{0, 0.0f}, Case{3600, 0.8f}, Case{4500, 1.0f}, Case{99999, 1.0f}}) {
        SCOPED_TRACE(c.iHonor);
        // The fill is honor divided by what the next grade needs, counted from zero and not from
        // the current grade. With 150 honor that is 150 / 300 = 0.5, not 50 / 200. For 99999 the
        // quotient is far above 1 and the result is held at 1.
        EXPECT_FLOAT_EQ(JQ_GuildBaseViewJoinOk::GuildExpFill(c.iHonor), c.fFill);
    }

    // The same 150 honor now goes the whole way: the view reads it from the account's guild on
    // reset and sets both the sprite and the label. The label shows the fill times 100.
    JoinGuild(150, Position::member);
    auto vView = Spawn("Prefabs/Test/member_view")->GetComponent<JQ_GuildBaseViewJoinOk>();
    vView->a_eInnerFrame(Kind::Management);
    Reset(vView);
    auto vRoot = vView->GetObject();
    EXPECT_FLOAT_EQ(vRoot->Find("Gauge")->GetComponent<engine::Sprite>()->FillAmount(), 0.5f);
    EXPECT_EQ(vRoot->Find("Exp")->GetComponent<engine::Label>()->Text(), "50.0%");
}

TEST_F(GuildViewsTest, HonorGaugeIsFullPastAShortGradeList)
{
    // Five grades: the top one has no row after it to read.
    LoadGrades({0, 100, 300, 600, 1000});
    // 1200 is past the fifth and last row's 1000, so the gauge is full without a next row. 700
    // lies in grade 4 and is measured against grade 5: 700 / 1000 = 0.7.
    EXPECT_FLOAT_EQ(JQ_GuildBaseViewJoinOk::GuildExpFill(1200), 1.0f);
    EXPECT_FLOAT_EQ(JQ_GuildBaseViewJoinOk::GuildExpFill(700), 0.7f);
    LoadGrades({});
    // With no grades at all there is nothing to divide by, and the gauge counts as full.
    EXPECT_FLOAT_EQ(JQ_GuildBaseViewJoinOk::GuildExpFill(50), 1.0f);
}

// ---- The notice board ----

TEST_F(GuildViewsTest, NoticePagingWalksByTheLastNormalNotice)
{
    JoinGuild(0, Position::member);
    auto vBoard = OpenBoard();
    auto& vLoads = m_vAccount->m_vLoads;
    // Opening the board sends exactly one load, for the first page.
    ASSERT_EQ(vLoads.size(), 1u);
    EXPECT_EQ(vLoads[0].first, kFirstPage);

    // An announcement heads the page and does not move the paging.
    auto vFirst = Normals(90, 7);
    // The announcement has the highest number and stands first. If paging counted it like the
    // others, the row count and the number asked for next would no longer line up with the normal
    // notices.
    vFirst.insert(vFirst.begin(), Notice(95, JQ_GuildNoticeType::Notice));
    AnswerLoad(0, vFirst);
    EXPECT_EQ(Rows(vBoard), 8u);

    vBoard->DoTryNextPage();
    ASSERT_EQ(vLoads.size(), 2u);
    // The seven normal notices run from 90 to 84, so the next page is asked from 84 and the reply
    // goes on with 83.
    EXPECT_EQ(vLoads[1].first, 84);
    AnswerLoad(1, Normals(83, 7));
    EXPECT_EQ(Rows(vBoard), 7u);
    // The page stack now holds the first page and the one reached from 84. Its top is the page on
    // show, and going back pops it.
    EXPECT_EQ(vBoard->a_vPage().size(), 2u);

    // Past the end: the rows stay, the pushed page goes, the box says so.
    vBoard->DoTryNextPage();
    ASSERT_EQ(vLoads.size(), 3u);
    // 83 to 77 is again a full page, so the board cannot know that it is the last one and has to
    // ask.
    EXPECT_EQ(vLoads[2].first, 77);
    AnswerLoad(2, {});
    EXPECT_EQ(Rows(vBoard), 7u);
    EXPECT_EQ(vBoard->a_vPage().size(), 2u);
    EXPECT_EQ(m_vUI->m_vBoxes, std::vector<std::string>{"Last page"});

    vBoard->DoTryPrevPage();
    ASSERT_EQ(vLoads.size(), 4u);
    // Going back pops 84 and loads what is then on top, the first page. The stack shrinks at once,
    // without waiting for the reply, which this test never gives.
    EXPECT_EQ(vLoads[3].first, kFirstPage);
    EXPECT_EQ(vBoard->a_vPage().size(), 1u);
    // With one page left on the stack there is nothing to go back to, so a box appears and no load
    // is sent.
    vBoard->DoTryPrevPage();
    EXPECT_EQ(vLoads.size(), 4u);
    EXPECT_EQ(m_vUI->m_vBoxes.back(), "First page");
}

TEST_F(GuildViewsTest, AShortPageHasNoNextAndAnEmptyFirstPageSaysNothing)
{
    JoinGuild(0, Position::member);
    auto vBoard = OpenBoard();
    AnswerLoad(0, {});
    // An empty reply to the first page means an empty board, not a walk past the end, so the "Last
    // page" box must not appear.
    EXPECT_TRUE(m_vUI->m_vBoxes.empty());
    vBoard->ResetInnerFrame(m_vHost);
    // Six normal notices, one fewer than the pages that led on in the paging test. The board takes
    // this for the last page and refuses without asking the server, so the number of loads stays
    // at 2.
    AnswerLoad(1, Normals(50, 6));
    vBoard->DoTryNextPage();
    EXPECT_EQ(m_vAccount->m_vLoads.size(), 2u);
    EXPECT_EQ(m_vUI->m_vBoxes, std::vector<std::string>{"Last page"});
}

TEST_F(GuildViewsTest, WritingGivesMembersNormalNoticesAndResetsThePaging)
{
    struct Case {
        Position ePosition;
        JQ_GuildNoticeType eWritten;
        bool bBoxTouchable;
    };
    // An elder counts as an ordinary member here: the type box cannot be touched and the notice is
    // written as Normal. A subowner may use the box and gets the type ticked.
    for (const auto& c : {Case{Position::elder, JQ_GuildNoticeType::Normal, false},
                          Case{Position::subowner, JQ_GuildNoticeType::Notice, true}}) {
        SCOPED_TRACE(static_cast<int>(c.ePosition));
        JoinGuild(0, c.ePosition);
        // The account is shared by both passes, so the saves of the first must go before the
        // second expects exactly one.
        m_vAccount->m_vSaves.clear();
        auto vBoard = OpenBoard();
        auto vRoot = vBoard->GetObject();
        auto vPanel = vRoot->Find("Write")->GetComponent<JQ_GameObjCtrl>();
        auto vMark = vRoot->Find("Write/Check/Mark")->GetComponent<engine::Sprite>();
        // Opens the panel and sets the collider of the type box by the player's position, so
        // JoinGuild has to come first.
        vBoard->ResetEntryType(vPanel, vMark);
        EXPECT_TRUE(vPanel->GetObject()->IsActiveSelf());
        EXPECT_EQ(vRoot->Find("Write/Check")->GetComponent<engine::TouchCollider>()->IsEnabled(),
                  c.bBoxTouchable);

        // The box ticked whatever the position: a member's notice stays normal.
        vBoard->DoNoticeTypeSwitch(vMark);
        EXPECT_EQ(vBoard->a_eNoticeType(), JQ_GuildNoticeType::Notice);
        vRoot->Find("Write/Title")->GetComponent<engine::TextInput>()->SetValue("Hello");
        vBoard->OnClickNoticeEntry(vPanel);
        // With a title but no body the entry is refused: a box is shown and nothing is sent.
        EXPECT_TRUE(m_vAccount->m_vSaves.empty());
        EXPECT_EQ(m_vUI->m_vBoxes.back(), "Write both");

        vRoot->Find("Write/Body")->GetComponent<engine::TextInput>()->SetValue("Two\nlines");
        vBoard->OnClickNoticeEntry(vPanel);
        ASSERT_EQ(m_vAccount->m_vSaves.size(), 1u);
        const auto& vSave = m_vAccount->m_vSaves[0];
        EXPECT_EQ(vSave.eAction, JQ_GuildNoticeAction::Entry);
        EXPECT_EQ(vSave.vNotice->a_eType(), c.eWritten);
        EXPECT_EQ(vSave.vNotice->a_lAccNo(), kMe);
        EXPECT_EQ(vSave.vNotice->a_strWriterName(), "Ann");
        // The line break typed into the body must reach the save unchanged.
        EXPECT_EQ(vSave.vNotice->a_strBody(), "Two\nlines");
        // The save callback is never invoked, so the closed panel and the paging set back to the
        // first page come from the click itself, not from a reply.
        EXPECT_FALSE(vPanel->GetObject()->IsActiveSelf());
        EXPECT_EQ(vBoard->a_vPage().size(), 1u);
        EXPECT_EQ(vBoard->a_iCurrentPageNo(), kFirstPage);
    }
}

TEST_F(GuildViewsTest, DeleteButtonOnOwnNoticesAndForTheLeader)
{
    for (const Position ePosition : {Position::elder, Position::owner}) {
        SCOPED_TRACE(static_cast<int>(ePosition));
        JoinGuild(0, ePosition);
        // Clears the loads of the previous pass, so that index 0 in AnswerLoad is the request of
        // the board just opened.
        m_vAccount->m_vLoads.clear();
        m_vAccount->m_vSaves.clear();
        auto vBoard = OpenBoard();
        // One notice by the player and one by account 7. Rows appear in the order of the reply, so
        // row 0 is the player's own.
        AnswerLoad(0, {Notice(2, JQ_GuildNoticeType::Normal, kMe), Notice(1, JQ_GuildNoticeType::Normal, 7)});
        const auto vRows = vBoard->GetObject()->Find("Table")->Children();
        ASSERT_EQ(vRows.size(), 2u);
        EXPECT_TRUE(vRows[0]->Find("Delete")->IsActiveSelf());
        // The foreign notice shows the button only in the owner pass; the player's own shows it in
        // both.
        EXPECT_EQ(vRows[1]->Find("Delete")->IsActiveSelf(), ePosition == Position::owner);

        // Confirming runs the board's removal of that notice.
        vRows[1]->GetComponent<JQ_GuildNoticeItemCtrl>()->DoDeleteNotice();
        ASSERT_EQ(m_vAccount->m_vSaves.size(), 1u);
        EXPECT_EQ(m_vAccount->m_vSaves[0].eAction, JQ_GuildNoticeAction::Remove);
        // Sequence number 1 belongs to the second row, which shows that the row hands over its own
        // notice and not the first on the page.
        EXPECT_EQ(m_vAccount->m_vSaves[0].vNotice->a_iSeqNo(), 1);
    }
}

// ---- The information popup ----

TEST_F(GuildViewsTest, InformationPopupKeepsALabelWhoseRecruitValueHasNoRow)
{
    using Condition = JQ_GuildRecruitCondition;
    auto& dicRecruit = JQ_GuildChartDataMgr::m_dicRecruitConditionDATA;
    // Recruit values are positions in these lists, counted from 0, and not ids. Value 1 therefore
    // picks the second row, with id 2 and level 10.
    dicRecruit[Condition::Recruit_Level] = {
        ReadChartRow<JQ_GuildRecruitLevelData>({{"iID", "1"}, {"iLevel", "1"}}),
        ReadChartRow<JQ_GuildRecruitLevelData>({{"iID", "2"}, {"iLevel", "10"}})};
    dicRecruit[Condition::Recruit_Type] = {
        ReadChartRow<JQ_GuildRecruitTypeData>(
            {{"iID", "1"}, {"strNameKEY", "text_key_guild_recruit_type_1"}}),
        ReadChartRow<JQ_GuildRecruitTypeData>(
            {{"iID", "2"}, {"strNameKEY", "text_key_guild_recruit_type_1"}})};
    dicRecruit[Condition::Recruit_Region] = {ReadChartRow<JQ_GuildRecruitRegionData>(
        {{"iID", "1"}, {"strResionNameKey", "text_key_guild_region_1"}})};
    // The upper number of the member count label, shown as "2/30".
    JQ_GuildChartDataMgr::m_dicBasicDATA[JQ_GuildBasicType::MaxinumMember] = 30;
    // Two grades, so that the 1200 honor of the row below reaches grade 2.
    LoadGrades({0, 1000});

    // Only the level and region vary; the type stays at 1, which has a row in its list.
    auto Row = [](const char* strLevel, const char* strRegion) {
        auto vRow = Shared<JQ_GuildListDATA>::Make();
        vRow->FromJSON(JsonOf({{std::string(JQ_GuildListBase::m_strGuildNoKEY), "42"},
                               {std::string(JQ_GuildListBase::m_strNameKEY), "Oak Hall"},
                               {std::string(JQ_GuildListBase::m_strHonorKEY), "1200"},
                               {std::string(JQ_GuildListDATA::m_strRecruitLevelKEY), strLevel},
                               {std::string(JQ_GuildListDATA::m_strRecruitTypeKEY), "1"},
                               {std::string(JQ_GuildListDATA::m_strRegionKEY), strRegion},
                               {std::string(JQ_GuildListDATA::m_strMemberCountKEY), "2"}}));
        return vRow;
    };
    auto vPopup = Spawn("Prefabs/Test/info")->GetComponent<JQ_GuildInfoPopupCtrl>();
    auto Text = [&](int i) {
        return vPopup->GetObject()->Find("L" + std::to_string(i))->GetComponent<engine::Label>()->Text();
    };
    vPopup->ResetCTRL(Row("1", "0"));
    EXPECT_EQ(Text(0), "Oak Hall");
    EXPECT_EQ(Text(1), "Level 10 and up");
    EXPECT_EQ(Text(2), "By request");
    EXPECT_EQ(Text(3), "Grade 2");
    EXPECT_EQ(Text(4), "North");
    EXPECT_EQ(Text(5), "2/30");
    ASSERT_EQ(m_vAccount->m_vMemberLoads.size(), 1u);
    // The popup asks for the guild's members with the guild number, account number 0 and the honor
    // from the list row.
    EXPECT_EQ(m_vAccount->m_vMemberLoads[0], (std::vector<std::int64_t>{42, 0, 1200}));

    // Positions past the lists (a server may send any): those labels keep their text.
    vPopup->ResetCTRL(Row("7", "3"));
    EXPECT_EQ(Text(1), "Level 10 and up");
    EXPECT_EQ(Text(4), "North");

    vPopup->ResetCTRL(nullptr);
    EXPECT_FALSE(vPopup->GetObject()->IsActiveSelf());
    // Two resets with a row sent one member load each, the out-of-range one included. The null
    // reset hid the popup and sent none.
    EXPECT_EQ(m_vAccount->m_vMemberLoads.size(), 2u);
}

TEST(GuildNoticeAge, CountsWholeDaysHoursAndMinutes)
{
    // lSeconds is the age of the notice; strKEY and iValue are the text key and the number meant
    // for its {0}.
    struct Case {
        std::int64_t lSeconds;
        std::string strKEY;
        int iValue;
    };
    // The largest unit that fits is used and the rest is dropped: 90 seconds is 1 minute, and 25
    // hours is 1 day. Exactly 3600 seconds already counts as an hour. Below a minute the value is
    // 0, and a negative age, as when the clocks disagree, is treated the same way.
    for (const auto& c :
         {Case{90, "text_key_ui_format_before_of_minute", 1}, Case{59, "text_key_minute_under", 0},
          Case{-5, "text_key_minute_under", 0}, Case{3600, "text_key_ui_format_before_of_hour", 1},
          Case{25 * 3600, "text_key_ui_format_before_of_day", 1}}) {
        SCOPED_TRACE(c.lSeconds);
        const auto vAge = JQ_GuildNoticeItemCtrl::NoticeAge(c.lSeconds);
        EXPECT_EQ(vAge.strKEY, c.strKEY);
        EXPECT_EQ(vAge.iValue, c.iValue);
    }
}

} // namespace
} // namespace solvane::testing
