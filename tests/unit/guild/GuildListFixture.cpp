/*
 * Lets guild screens run with no server behind them. SetUp loads the texts, registers the
 * templates, puts the account and the chart manager on one object, spawns the screen and fills the
 * guild tables. What the screens do is then read from two lists, the account's m_vCalls and the
 * screen's m_vMessages. The account keeps each callback without invoking it, so a test plays the
 * server by calling a response method itself. The guild tables are reached through static
 * functions of JQ_GuildChartDataMgr and outlast a fixture object, which is why both
 * LoadGuildTables and TearDown clear them.
 */
#include "tests/unit/guild/GuildListFixture.h"

#include "engine/core/Json.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_ChartDB.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/guild/JQ_GuildBasicData.h"
#include "game/guild/JQ_GuildBasicType.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildRecruitCondition.h"
#include "game/guild/JQ_GuildRecruitLevelData.h"
#include "game/guild/JQ_GuildRecruitRegionData.h"
#include "game/guild/JQ_GuildRecruitTypeData.h"
#include "tests/support/ChartRows.h"

ENGINE_DESCRIBE(JQ_GuildListTestAccount)
ENGINE_DESCRIBE(JQ_GuildListTestScreen)

engine::Routine JQ_GuildListTestAccount::DoAPI_GUILD_RECOMMEND(Shared<engine::Callback> vResultDelegate)
{
    // The fields go in the order name, numbers, text, callback. The callback is stored and not
    // invoked, so no answer comes back from this call.
    m_vCalls.push_back({"recommend", {}, {}, vResultDelegate});
    // The co_return is what makes this body a coroutine that yields an engine::Routine; the
    // overrides below end the same way.
    co_return;
}

engine::Routine JQ_GuildListTestAccount::DoAPI_GUILD_SEARCH(std::string strGuildName,
                                                            Shared<engine::Callback> vResultDelegate)
{
    // The searched name goes into strText, because vValues holds numbers only.
    m_vCalls.push_back({"search", {}, strGuildName, vResultDelegate});
    co_return;
}

engine::Routine JQ_GuildListTestAccount::DoAPI_GUILD_LOAD_INVITE(Shared<engine::Callback> vResultDelegate)
{
    m_vCalls.push_back({"load_invite", {}, {}, vResultDelegate});
    co_return;
}

engine::Routine JQ_GuildListTestAccount::DoAPI_GUILD_SAVE_INVITE(std::uint8_t btAction, int iGuildNo,
                                                                 Shared<engine::Callback> vResultDelegate)
{
    // Action first, then guild number: the tests see {1, 4} for a join request to guild 4 and {0,
    // 3} for cancelling the one to guild 3.
    m_vCalls.push_back({"save_invite", {btAction, iGuildNo}, {}, vResultDelegate});
    co_return;
}

engine::Routine JQ_GuildListTestAccount::DoAPI_CREATE_GUILD(int iGold, std::string strGuildName,
                                                            JQ_GuildType eGuildType, int iSymbol,
                                                            int iCountry, std::uint8_t btRecruitType,
                                                            std::uint8_t btRecruitLevel)
{
    // This call takes no result delegate, so vCallback is null here and a test must not
    // dereference it. The guild name sits in strText, apart from its place in the parameter list,
    // and the six numbers keep the order of the parameters. The guild type is stored as its
    // integer value.
    m_vCalls.push_back(
        {"create",
         {iGold, static_cast<int>(eGuildType), iSymbol, iCountry, btRecruitType, btRecruitLevel},
         strGuildName,
         nullptr});
    co_return;
}

engine::Routine JQ_GuildListTestAccount::DoAPI_GUILD_LOAD_ASK(int iGuildNo,
                                                              Shared<engine::Callback> vResultDelegate)
{
    m_vCalls.push_back({"ask", {iGuildNo}, {}, vResultDelegate});
    co_return;
}

engine::Routine JQ_GuildListTestAccount::DoAPI_GUILD_LOAD_RANK(int iPage,
                                                               Shared<engine::Callback> vResultDelegate)
{
    m_vCalls.push_back({"rank", {iPage}, {}, vResultDelegate});
    co_return;
}

engine::Routine JQ_GuildListTestAccount::DoAPI_GUILD_SAVE_MEMBER(std::uint8_t btAction, int iGuildNo,
                                                                 std::int64_t lAccNo, std::uint8_t btGrade,
                                                                 int iSkillID,
                                                                 Shared<engine::Callback> vResultDelegate)
{
    // The account number is 64 bits wide, and vValues holds std::int64_t so that it fits without
    // narrowing. A leader who dissolves guild 5 shows up as {3, 5, 7, 0, 0}: action, guild,
    // account, grade and skill.
    m_vCalls.push_back({"save_member", {btAction, iGuildNo, lAccNo, btGrade, iSkillID}, {}, vResultDelegate});
    co_return;
}

// Returns copies, so the result is a snapshot: a test that triggers another call has to ask again
// to see it. The copies still share their callback objects with m_vCalls. A name that was not
// recorded gives an empty vector, which is how tests show that a check held a call back.
std::vector<JQ_GuildListTestCall> JQ_GuildListTestAccount::Calls(const std::string& strName) const
{
    std::vector<JQ_GuildListTestCall> vFound;
    for (const auto& vCall : m_vCalls) {
        if (vCall.strName == strName) {
            vFound.push_back(vCall);
        }
    }
    return vFound;
}

UIObject JQ_GuildListTestScreen::MessageBox(JQ_MBType eType, const std::string& strMSG,
                                            std::vector<std::string> vKEYs,
                                            std::vector<CallbackList> vDelegates, bool bTimer)
{
    // Only the text is kept. The keys, delegates and timer are dropped, so no button of a box is
    // pressed and whatever waits on a choice does not run.
    m_vMessages.push_back(strMSG);
    // The caller gets a real object back, so code that goes on to use the returned box has
    // something to work with.
    return engine::Object::Create("Box", m_vPopupUIs);
}

namespace solvane::testing {
namespace {

// The Popups child has to stay, since m_vPopupUIs is bound to it and MessageBox uses that field
// for its boxes.
constexpr const char* kScreen = R"({"name": "screen", "components": [{"class": "JQ_GuildListTestScreen",
  "fields": {"m_vRootUI": "#", "m_vPopupUIs": "#Popups"}}], "children": [{"name": "Popups"}]})";

// A guild row with the parts the tests read.
constexpr const char* kListItem = R"({"name": "ui_guild_list_item", "components": [
  {"class": "TouchCollider"},
  {"class": "JQ_GuildListItemCtrl", "fields": {"m_vSelectCollider": "#:TouchCollider",
    "m_vItemObjects": ["#Top3Above", "#Top3Below", "#Grade", null, null, "#Name", "#Counter", "#Marit",
                       "#Cancel", "#Request", "#Impossible", "#JoinNow", "#Info", "#Invite"],
    "m_vItemLabels": ["#Top3Below:Label", "#Grade:Label", "#Name:Label", "#Counter:Label", "#Marit:Label"]}}],
  "children": [
    {"name": "Top3Above", "components": [{"class": "Sprite"}]}, {"name": "Top3Below", "components": [{"class": "Label"}]},
    {"name": "Grade", "components": [{"class": "Label"}]}, {"name": "Name", "components": [{"class": "Label"}]},
    {"name": "Counter", "components": [{"class": "Label"}]}, {"name": "Marit", "components": [{"class": "Label"}]},
    {"name": "Cancel"}, {"name": "Request"}, {"name": "Impossible"}, {"name": "JoinNow"}, {"name": "Info"},
    {"name": "Invite"}]})";

// This row has no children and no bound fields. A test can count such rows by name but has no
// label in them to read.
constexpr const char* kPlayerItem =
    R"({"name": "ui_guild_playerlist_item", "components": [{"class": "JQ_GuildPlayerListItemCtrl"}]})";

constexpr const char* kSymbolItem = R"({"name": "ui_guild_symbol_item", "components": [
  {"class": "JQ_GuildSymbolItemCtrl", "fields": {"m_vSprite": "#Picture:Sprite", "m_vColor": "#Swatch:Sprite"}}],
  "children": [{"name": "Picture", "components": [{"class": "Sprite"}]},
               {"name": "Swatch", "components": [{"class": "Sprite"}]}]})";

// The tests compare finished sentences, so changing a text here changes expected values there:
// "clear {0} to join" with "Green Road" becomes "clear Green Road to join". Each row needs its own
// line end because the literals join into one string. The wealth format is quoted since it
// contains a comma, which would otherwise split the column.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_ui_ok,OK\n"
                               "text_key_guild_name_over_len,name length\n"
                               "text_key_ui_guild_create_require,clear {0} first\n"
                               "text_key_ui_guild_join_require,clear {0} to join\n"
                               "text_key_ui_guild_join_condition_001,{0} needs level {1}\n"
                               "text_key_ui_rank_first_page,first page\n"
                               "text_key_ui_rank_last_page,last page\n"
                               "text_key_ui_ranking_refresh_time_format3,{0}h{1}m{2}s\n"
                               "text_key_ui_guild_secede,leave\n"
                               "text_key_ui_guild_destroy,dissolve\n"
                               "text_key_ui_guild_dont_secede,the leader stays\n"
                               "text_key_region_a,Anywhere\n"
                               "text_key_region_b,North\n"
                               "text_key_region_c,South\n"
                               "text_key_type_0,Open\n"
                               "text_key_type_1,By request\n"
                               "text_key_type_2,Invite only\n"
                               "text_key_stage_join,Green Road\n"
                               "text_key_stage_create,Old Bridge\n";

// Keys each row by its own ID, so the order of the input does not matter. If two rows share an ID
// the later one wins, and an empty input gives an empty map. The rows must not be null, as each is
// dereferenced for its ID.
JQ_GuildChartDataMgr::RowMap Rows(const std::vector<Shared<JQ_ChartData>>& vRows)
{
    JQ_GuildChartDataMgr::RowMap dicRows;
    for (const auto& vRow : vRows) {
        dicRows.insert_or_assign(vRow->a_iID(), vRow);
    }
    return dicRows;
}

} // namespace

// A failed ASSERT in here keeps the test body from running, while TearDown still runs. The order
// matters: templates have to be registered before Spawn asks for one by path, and the account must
// exist before its name and number are set.
void GuildListScreenTest::SetUp()
{
    UiTest::SetUp();
    ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
    Templates vTemplates{{"Prefabs/Test/screen", kScreen},
                         {"Prefabs/UI/Guild/ui_guild_list_item", kListItem},
                         {"Prefabs/UI/Guild/ui_guild_playerlist_item", kPlayerItem},
                         {"Prefabs/UI/Guild/ui_guild_symbol_item", kSymbolItem}};
    // The call reaches the override of the derived test because the object is fully constructed by
    // the time SetUp runs; from a constructor it would give the empty default. The returned list
    // is a temporary that lives as long as the loop, so its entries can be moved out.
    for (auto& vEntry : ScreenTemplates()) {
        vTemplates.push_back(std::move(vEntry));
    }
    UseTemplates(vTemplates);
    auto vGlobal = engine::Object::Create("Global");
    m_vAccount = vGlobal->AddComponent<JQ_GuildListTestAccount>();
    vGlobal->AddComponent<JQ_GlobalChartMGR>();
    ASSERT_TRUE(JQ_GlobalChartMGR::a_inst());
    m_vAccount->a_strNickName("Ann");
    // This number comes back as the third value of a recorded save_member call.
    m_vAccount->a_lSerialNO(7);
    m_vScreen = Spawn("Prefabs/Test/screen")->GetComponent<JQ_GuildListTestScreen>();
    LoadGuildTables();
    // The screen gets one frame before the check below, which requires it to be the current UI.
    // Tests read their messages from m_vScreen, so a different current screen would make those
    // lists meaningless.
    Frames(1);
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vScreen);
}

void GuildListScreenTest::TearDown()
{
    // Cleared before the base class takes its world down, so the next test does not start with
    // these rows.
    JQ_GuildChartDataMgr::ClearGuildData();
    UiTest::TearDown();
}

void GuildListScreenTest::LoadGuildTables()
{
    // Starting from empty tables keeps a repeated call from mixing its rows with older ones.
    JQ_GuildChartDataMgr::ClearGuildData();
    // Two of these values can be seen in the tests: ID 1 gives the 30 in a row's "5/30" member
    // counter, and ID 9 gives the 60 in the description limit "3/60". IDs 3 and 4 name the stages
    // that AddRequiredStages creates, so both places use the same constants.
    JQ_GuildChartDataMgr::ArrangeBasicData(Rows({
        ReadChartRow<JQ_GuildBasicData>({{"iID", "1"}, {"iData", "30"}}),
        ReadChartRow<JQ_GuildBasicData>({{"iID", "2"}, {"iData", "100000"}}),
        ReadChartRow<JQ_GuildBasicData>({{"iID", "3"}, {"iData", std::to_string(kJoinStage)}}),
        ReadChartRow<JQ_GuildBasicData>({{"iID", "4"}, {"iData", std::to_string(kCreateStage)}}),
        ReadChartRow<JQ_GuildBasicData>({{"iID", "7"}, {"iData", "12"}}),
        ReadChartRow<JQ_GuildBasicData>({{"iID", "9"}, {"iData", "60"}}),
    }));
    // Guilds refer to these rows by position counted from 0, not by ID. A guild with region 1
    // therefore shows the row with ID 2, "North".
    JQ_GuildChartDataMgr::ArrangeRecruitConditionData(
        JQ_GuildRecruitCondition::Recruit_Region,
        Rows({ReadChartRow<JQ_GuildRecruitRegionData>(
                  {{"iID", "1"}, {"strResionNameKey", "text_key_region_a"}}),
              ReadChartRow<JQ_GuildRecruitRegionData>(
                  {{"iID", "2"}, {"strResionNameKey", "text_key_region_b"}}),
              ReadChartRow<JQ_GuildRecruitRegionData>(
                  {{"iID", "3"}, {"strResionNameKey", "text_key_region_c"}})}));
    // Position 0 asks for level 1 and position 1 for level 10. Tests use positions 7 and 9 as
    // unknown ones, so adding rows up to there would change what they check.
    JQ_GuildChartDataMgr::ArrangeRecruitConditionData(
        JQ_GuildRecruitCondition::Recruit_Level,
        Rows({ReadChartRow<JQ_GuildRecruitLevelData>({{"iID", "1"}, {"iLevel", "1"}}),
              ReadChartRow<JQ_GuildRecruitLevelData>({{"iID", "2"}, {"iLevel", "10"}})}));
    JQ_GuildChartDataMgr::ArrangeRecruitConditionData(
        JQ_GuildRecruitCondition::Recruit_Type,
        Rows({ReadChartRow<JQ_GuildRecruitTypeData>(
                  {{"iID", "1"}, {"btType", "0"}, {"strNameKEY", "text_key_type_0"}}),
              ReadChartRow<JQ_GuildRecruitTypeData>(
                  {{"iID", "2"}, {"btType", "1"}, {"strNameKEY", "text_key_type_1"}}),
              ReadChartRow<JQ_GuildRecruitTypeData>(
                  {{"iID", "3"}, {"btType", "2"}, {"strNameKEY", "text_key_type_2"}})}));
}

// Call this at the start of a test, before a row checks its stage. The chart rows go in first,
// then a character of class 1 is loaded into slot 0 and selected, and last its stage records are
// set. An ASSERT that fails here leaves only this helper, not the calling test.
void GuildListScreenTest::AddRequiredStages(bool bCleared)
{
    PushChartRow(JQ_ChartType::Class, ReadChartRow<JQ_ClassData>({{"iID", "1"}}));
    PushChartRow(JQ_ChartType::Stage, ReadChartRow<JQ_StageData>({{"iID", std::to_string(kJoinStage)},
                                                                  {"strNameKey", "text_key_stage_join"}}));
    PushChartRow(JQ_ChartType::Stage, ReadChartRow<JQ_StageData>({{"iID", std::to_string(kCreateStage)},
                                                                  {"strNameKey", "text_key_stage_create"}}));
    auto vCHARs = engine::Json::Array();
    auto vChar = engine::Json::Object();
    JQ_JSONCtrl::SetData(vChar, "Slot Index", "0");
    JQ_JSONCtrl::SetData(vChar, "Class ID", "1");
    JQ_JSONCtrl::SetData(vChar, "Serial No", "11");
    vCHARs.Add(std::move(vChar));
    ASSERT_TRUE(m_vAccount->LoadCHARs(vCHARs));
    ASSERT_TRUE(m_vAccount->ResetSlotIndex(0));
    auto vCharDB = m_vAccount->GetCharacterDB();
    ASSERT_TRUE(vCharDB);
    // Both stages get a record either way. An uncleared stage is thus one with a Failed result,
    // not one without a record.
    const auto eResult = bCleared ? JQ_StageResult::Good : JQ_StageResult::Failed;
    for (const int iStage : {kJoinStage, kCreateStage}) {
        auto vRecord = vCharDB->GetStageDB(iStage);
        ASSERT_TRUE(vRecord) << iStage;
        vRecord->a_eResult(eResult);
    }
}

std::string GuildListScreenTest::Text(const Ref<engine::Object>& vRoot, const std::string& strChild)
{
    auto vChild = vRoot ? vRoot->Find(strChild) : nullptr;
    auto vLabel = vChild ? vChild->GetComponent<engine::Label>() : nullptr;
    return vLabel ? vLabel->Text() : std::string("<none>");
}

// Looks at the child's own active flag only; a hidden parent does not change the answer. A missing
// child also gives false, so a false result alone does not prove that the child exists.
bool GuildListScreenTest::Shown(const Ref<engine::Object>& vRoot, const std::string& strChild)
{
    auto vChild = vRoot ? vRoot->Find(strChild) : nullptr;
    return vChild && vChild->IsActiveSelf();
}

} // namespace solvane::testing
