/*
 * Builds the world the guild war tests run in and records what the code under test tries to do in
 * it. The account notes each war request with its callback, so a test plays the reply itself by
 * invoking that callback or by calling the response handler. The network control hands out two
 * recording sessions, and the screen keeps the text of its message boxes. SetUp wires these
 * together in a fixed order, and TearDown resets the state that lives outside the scene. The
 * remaining helpers make guild and rank data through the same FromJSON path that replies use, and
 * read labels back.
 */
#include "tests/unit/guild/GuildWarFixture.h"

#include "engine/core/Json.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPlunderDailyRankData.h"
#include "game/guild/JQ_GuildWarState.h"
#include "tests/support/ChartRows.h"

ENGINE_DESCRIBE(JQ_GuildWarTestAccount)
ENGINE_DESCRIBE(JQ_GuildWarTestNetworkCtrl)
ENGINE_DESCRIBE(JQ_GuildWarTestScreen)

engine::Routine JQ_GuildWarTestAccount::DoAPI_GUILD_LOAD_MEMBER(int iGuildNo, std::int64_t lAccountNo,
                                                                int iGuildHonor, Shared<Callback> vResult,
                                                                Shared<Callback> vSkills)
{
    // Values are stored in parameter order, which is what tests compare against. vSkills is not
    // kept, so a test can only answer this call through vResult.
    m_vCalls.push_back({"load_member", {iGuildNo, lAccountNo, iGuildHonor}, std::move(vResult)});
    co_return;
}

engine::Routine JQ_GuildWarTestAccount::DoAPI_GUILD_LOAD_TERRITORYINFO(Shared<Callback> vResult,
                                                                       std::uint8_t btType)
{
    m_vCalls.push_back({"territory_info", {btType}, std::move(vResult)});
    co_return;
}

engine::Routine JQ_GuildWarTestAccount::DoAPI_GUILD_LOAD_TERRITORYRANK(std::uint8_t btTerritoryID, int iPage,
                                                                       Shared<Callback> vResult)
{
    m_vCalls.push_back({"territory_rank", {btTerritoryID, iPage}, std::move(vResult)});
    co_return;
}

engine::Routine JQ_GuildWarTestAccount::DoAPI_PLUNDER_DAILY_RANK(std::int64_t lSerialNO, std::uint8_t btType,
                                                                 Shared<Callback> vResult)
{
    m_vCalls.push_back({"daily_rank", {lSerialNO, btType}, std::move(vResult)});
    co_return;
}

// The flags widen to numbers in the record: a call with (130101, false, true) is noted as {130101,
// 0, 1}. The callback is held and not run, so nothing finishes until a test invokes it.
engine::Routine JQ_GuildWarTestAccount::DoAPI_GUILD_PLUNDER_START(int iStageID, bool bZiro, bool bAttack,
                                                                  Shared<Callback> onFinish)
{
    m_vCalls.push_back({"plunder_start", {iStageID, bZiro, bAttack}, std::move(onFinish)});
    co_return;
}

engine::Routine JQ_GuildWarTestAccount::DoAPI_PLUNDERPOINT_EXCHANGE(Shared<Callback> vResponse)
{
    m_vCalls.push_back({"exchange", {}, std::move(vResponse)});
    co_return;
}

// Returns copies in the order the calls were made, or an empty vector if the name was never
// recorded. A copy stays usable when later requests grow m_vCalls, so a test may hold on to a call
// and invoke its callback later.
std::vector<JQ_GuildWarTestCall> JQ_GuildWarTestAccount::Calls(const std::string& strName) const
{
    std::vector<JQ_GuildWarTestCall> vFound;
    for (const auto& vCall : m_vCalls) {
        if (vCall.strName == strName) {
            vFound.push_back(vCall);
        }
    }
    return vFound;
}

// Only the two chat groups are replaced by recording sessions; a request for another group still
// reaches the base class.
Shared<JQ_Session> JQ_GuildWarTestNetworkCtrl::GetHost(GROUP_TYPE eType)
{
    switch (eType) {
    case GROUP_TYPE::CHAT_GUILD:
        return m_vGuildChat;
    case GROUP_TYPE::CHAT_CHANNEL:
        return m_vChatChannel;
    default:
        return JQ_NetworkCtrl::GetHost(eType);
    }
}

// Keeps only the message. The buttons and delegates are dropped, so no choice in a box is ever
// made here, but callers still get a real object placed under the popup root.
UIObject JQ_GuildWarTestScreen::MessageBox(JQ_MBType eType, const std::string& strMSG,
                                           std::vector<std::string> vKEYs,
                                           std::vector<CallbackList> vDelegates, bool bTimer)
{
    m_vMessages.push_back(strMSG);
    return engine::Object::Create("Box", m_vPopupUIs);
}

namespace solvane::testing {
namespace {

// "#" refers to the screen object itself and "#Popups" to its child, which MessageBox needs as the
// parent of its boxes.
constexpr const char* kScreen = R"({"name": "screen", "components": [{"class": "JQ_GuildWarTestScreen",
  "fields": {"m_vRootUI": "#", "m_vPopupUIs": "#Popups"}}], "children": [{"name": "Popups"}]})";

// A CSV table: the wealth format is quoted because its pattern holds a comma. The gap text takes
// its arguments in reverse, so position 2 as {0} and 500 points as {1} read "500 behind 2".
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_format_team,Team {0}\n"
                               "text_key_ui_ok,OK\n"
                               "text_key_ui_rank_first_page,first page\n"
                               "text_key_ui_rank_last_page,last page\n"
                               "text_key_ui_format_plunder_member_count,{0} vs {1}\n"
                               "text_key_ui_format_territory_myguild_rank,rank {0}\n"
                               "text_key_ui_territory_upper_guild_gap,{1} behind {0}\n"
                               "text_key_ui_format_territory_point,points {0}\n"
                               "text_key_ui_territory_top1,first\n"
                               "text_key_ui_format_weekly_reward_time,{0}d{1}h{2}m\n"
                               "text_key_guild_area_category_001,Occupation\n"
                               "text_key_guild_area_category_003,Plunder score\n"
                               "text_key_ui_terripoint_exchange_explain,{0} for {1}\n"
                               "text_key_ui_guild_plunder_no_rival,no rival\n"
                               "text_key_stage_plunder,Ravine\n";

// Together with the overload below, this lets strings and numbers be passed to SetData in one
// form, with numbers as decimal text.
std::string Text(const std::string& strValue)
{
    return strValue;
}

std::string Text(std::int64_t lValue)
{
    return std::to_string(lValue);
}

} // namespace

// The order matters: texts and templates must be loaded before the screen is spawned, and the
// account must exist before its serial number is set or SetGuild is called.
void GuildWarTest::SetUp()
{
    UiTest::SetUp();
    ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
    // A derived fixture adds its own prefabs through this virtual call, so they are registered
    // before its SetUp goes on to spawn them.
    auto vTemplates = MoreTemplates();
    vTemplates.push_back({"Prefabs/Test/screen", kScreen});
    UseTemplates(vTemplates);
    auto vManagers = engine::Object::Create("Managers");
    m_vNet = vManagers->AddComponent<JQ_GuildWarTestNetworkCtrl>();
    vManagers->AddComponent<JQ_ResMGR>();
    vManagers->AddComponent<JQ_AccountMGR>();
    m_vNet->m_vGuildChat->OnLogin(1, 0);
    m_vNet->m_vChatChannel->OnLogin(1, 0);
    auto vGlobal = engine::Object::Create("Global");
    m_vAccount = vGlobal->AddComponent<JQ_GuildWarTestAccount>();
    vGlobal->AddComponent<JQ_GlobalChartMGR>();
    m_vAccount->a_lSerialNO(kMe);
    m_vScreen = Spawn("Prefabs/Test/screen")->GetComponent<JQ_GuildWarTestScreen>();
    // This state is set on the class and not on the account object, so it would carry over into
    // the next test if TearDown did not reset it.
    JQ_AccountCtrl::a_eWarState(JQ_GuildWarState::Plunder);
    Frames(1);
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vScreen);
    ASSERT_TRUE(JQ_AccountMGR::a_inst());
}

// The war state and the guild chart data are reached through static calls, so they are reset here
// by hand before the base fixture takes down the rest.
void GuildWarTest::TearDown()
{
    JQ_AccountCtrl::a_eWarState(JQ_GuildWarState::Nothing);
    JQ_GuildChartDataMgr::ClearGuildData();
    UiTest::TearDown();
}

// Replaces both the guild and the personal info, so a test can call it again to switch guilds
// midway. The number is kGuildNo whatever the name: "Oak Hall" and "High Keep" are both guild 42,
// and only name, team and position differ.
void GuildWarTest::SetGuild(const std::string& strName, int iTeam, int iPosition)
{
    auto vGuild = Shared<JQ_Guild>::Make();
    auto vRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vRow, JQ_Guild::m_strGuildNameKEY, Text(strName));
    vGuild->FromJSON(vRow);
    vGuild->a_iTeam(iTeam);
    m_vAccount->a_vGuild(vGuild);
    auto vPersonal = Shared<JQ_GuildPersonalInfomation>::Make();
    auto vPersonalRow = engine::Json::Object();
    JQ_JSONCtrl::SetData(vPersonalRow, JQ_GuildPersonalInfomation::m_strGuildNOKEY, Text(kGuildNo));
    JQ_JSONCtrl::SetData(vPersonalRow, JQ_GuildPersonalInfomation::m_strMyGradeKEY, Text(iPosition));
    vPersonal->FromJSON(vPersonalRow);
    m_vAccount->a_vGuildPersonalInfo(vPersonal);
}

Shared<JQ_GuildPlunderDailyRankData> GuildWarTest::Row(int iGuildNo, const std::string& strName, int iTeam,
                                                       int iLeagueRank, int iDemote)
{
    auto vNode = engine::Json::Object();
    JQ_JSONCtrl::SetData(vNode, "GuildNo", Text(iGuildNo));
    JQ_JSONCtrl::SetData(vNode, "GuildName", Text(strName));
    JQ_JSONCtrl::SetData(vNode, "Team", Text(iTeam));
    JQ_JSONCtrl::SetData(vNode, "LeagueRank", Text(iLeagueRank));
    JQ_JSONCtrl::SetData(vNode, "Demote", Text(iDemote));
    auto vRow = Shared<JQ_GuildPlunderDailyRankData>::Make();
    vRow->FromJSON(vNode);
    return vRow;
}

// Tests that need the stage row to be absent simply leave this call out; SetUp does not add it.
void GuildWarTest::AddPlunderStage()
{
    PushChartRow(JQ_ChartType::Stage, ReadChartRow<JQ_StageData>({{"iID", std::to_string(kPlunderStage)},
                                                                  {"strNameKey", "text_key_stage_plunder"}}));
}

std::string GuildWarTest::TextOf(const Ref<engine::Object>& vRoot, const std::string& strPath)
{
    auto vChild = vRoot ? vRoot->Find(strPath) : nullptr;
    auto vLabel = vChild ? vChild->GetComponent<engine::Label>() : nullptr;
    return vLabel ? vLabel->Text() : std::string("<none>");
}

// A missing object counts as not shown, so a false result does not prove that the path exists.
bool GuildWarTest::Shown(const Ref<engine::Object>& vRoot, const std::string& strPath)
{
    auto vChild = vRoot ? vRoot->Find(strPath) : nullptr;
    return vChild && vChild->IsActiveSelf();
}

} // namespace solvane::testing
