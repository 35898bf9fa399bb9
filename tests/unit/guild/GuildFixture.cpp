/*
 * Builds the world that guild screen tests run in, and the small helpers they share. SetUp loads
 * the texts and templates, creates the managers, the account with its guild and position, and the
 * table of position rights, and spawns the screen last, once everything it may look up exists. The
 * account, network and screen are test doubles that note calls, notices and boxes in lists, so a
 * test acts on the screen, reads those lists and answers by running the stored callbacks. Records
 * are partly filled through FromJSON, so their field keys are exercised too.
 */
#include "tests/unit/guild/GuildFixture.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildMember.h"
#include "game/guild/JQ_GuildMemberPositionType.h"
#include "game/guild/JQ_GuildPersonalInfomation.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "tests/support/ChartRows.h"

ENGINE_DESCRIBE(JQ_GuildTestAccount)
ENGINE_DESCRIBE(JQ_GuildTestNetworkCtrl)
ENGINE_DESCRIBE(JQ_GuildTestUI)

namespace solvane::testing {

namespace {

// A CSV table with a header row. The wealth format contains a comma, so its value stands in
// quotes; without them the row would split into three columns.
constexpr const char* kTexts = "KEY,English\n"
                               "text_key_ui_format_val,{0}\n"
                               "text_key_ui_format_level,Lv.{0}\n"
                               "text_key_ui_format_val_per_val,{0}/{1}\n"
                               "text_key_ui_format_wealth,\"{0:#,0}\"\n"
                               "text_key_guild_position_member,Member\n"
                               "text_key_guild_position_elder,Elder\n"
                               "text_key_guild_position_subowner,Deputy\n"
                               "text_key_guild_position_owner,Leader\n"
                               "text_key_Login_current,Online\n"
                               "text_key_Logout_day,{0} d\n"
                               "text_key_Logout_hour,{0} h\n"
                               "text_key_Logout_minute,{0} min\n"
                               "text_key_minute_under,moments ago\n"
                               "text_key_ui_format_ask_guild_succeed_owner,Take over {0}?\n";

// "#" refers to the root itself and "#Popups" to its child, under which the test screen creates
// the object for each message box.
constexpr const char* kScreen = R"({"name": "guild", "components": [{"class": "JQ_GuildTestUI",
  "fields": {"m_vRootUI": "#", "m_vPopupUIs": "#Popups"}}], "children": [{"name": "Popups"}]})";

// A position row: which of accept, position, ban and setting it may do.
Shared<JQ_GuildPositionData> PositionRow(int iPosition, const char* strKEY, const char* strAuthority)
{
    // strAuthority must hold at least four characters, one '0' or '1' for each right in the order
    // below. "1110" grants accepting, changing positions and banning but not the guild settings.
    // The row ID is the position code plus one, so member 0 becomes row 1 and owner 255 becomes
    // row 256.
    return ReadChartRow<JQ_GuildPositionData>({{"iID", std::to_string(iPosition + 1)},
                                               {"btPositionCode", std::to_string(iPosition)},
                                               {"strGuildMemberPositionKEY", strKEY},
                                               {"btCanAcceptOrRefuse", std::string(1, strAuthority[0])},
                                               {"btCanPositionChange", std::string(1, strAuthority[1])},
                                               {"btCanMemberBan", std::string(1, strAuthority[2])},
                                               {"btCanGuildSetting", std::string(1, strAuthority[3])}});
}

engine::Json JsonOf(const std::vector<std::pair<std::string, std::string>>& vPairs)
{
    auto vNode = engine::Json::Object();
    for (const auto& [strKey, strValue] : vPairs) {
        JQ_JSONCtrl::SetData(vNode, strKey, strValue);
    }
    return vNode;
}

} // namespace

void GuildTest::SetUp()
{
    UiTest::SetUp();
    ASSERT_TRUE(engine::Localization::Load(kTexts).Ok());
    auto vTemplates = MoreTemplates();
    // Added to the templates of the derived test, so a single UseTemplates call covers both.
    vTemplates.push_back({"Prefabs/Test/guild", kScreen});
    UseTemplates(vTemplates);

    auto vManagers = engine::Object::Create("Managers");
    m_vNet = vManagers->AddComponent<JQ_GuildTestNetworkCtrl>();
    vManagers->AddComponent<JQ_ResMGR>();
    // Checks that the resource manager hands out the test network controller; otherwise notices
    // would go past the list that Notices() reads.
    ASSERT_TRUE(JQ_ResMGR::a_inst()->a_vNetworkCtrl() == m_vNet);

    auto vGlobal = engine::Object::Create("Global");
    m_vAccount = vGlobal->AddComponent<JQ_GuildTestAccount>();
    vGlobal->AddComponent<JQ_GlobalChartMGR>();
    m_vAccount->a_lSerialNO(kMe);
    m_vAccount->a_strNickName("Ann");
    m_vAccount->a_vGuild(MakeGuild("Oak Hall", 5));
    // Uses m_vAccount, so the account must exist by now.
    SetMyPosition(JQ_GuildMemberPositionType::owner);

    // The sample content's positions: the elder accepts, the deputy also sets positions
    // and expels, the leader does everything.
    JQ_GuildChartDataMgr::ClearGuildData();
    auto& dicPositions = JQ_GuildChartDataMgr::m_dicGuildPositionDATA;
    dicPositions[JQ_GuildMemberPositionType::member] =
        PositionRow(0, "text_key_guild_position_member", "0000");
    dicPositions[JQ_GuildMemberPositionType::elder] =
        PositionRow(100, "text_key_guild_position_elder", "1000");
    dicPositions[JQ_GuildMemberPositionType::subowner] =
        PositionRow(200, "text_key_guild_position_subowner", "1110");
    dicPositions[JQ_GuildMemberPositionType::owner] =
        PositionRow(255, "text_key_guild_position_owner", "1111");

    m_vUI = Spawn("Prefabs/Test/guild")->GetComponent<JQ_GuildTestUI>();
    Frames(1);
    // Code under test reaches the screen through the current UI, so the fixture stops here if
    // another screen, or none, holds that place.
    ASSERT_TRUE(JQ_UIBase::a_vCurrentUI() == m_vUI);
}

Shared<JQ_Guild> GuildTest::MakeGuild(const std::string& strName, int iSkillPoints)
{
    auto vGuild = Shared<JQ_Guild>::Make();
    vGuild->FromJSON(JsonOf({{JQ_Guild::m_strGuildNameKEY, strName},
                             {JQ_Guild::m_strSkillPointKEY, std::to_string(iSkillPoints)}}));
    return vGuild;
}

Shared<JQ_GuildMember> GuildTest::MakeMember(std::int64_t lID, const std::string& strName,
                                             JQ_GuildMemberPositionType ePosition, int iLoginSeconds)
{
    auto vMember = Shared<JQ_GuildMember>::Make();
    vMember->a_lMemberID(lID);
    vMember->a_strMemberName(strName);
    vMember->a_eMemberPosition(ePosition);
    vMember->a_btGameDB(1);
    vMember->a_iLoginTime(iLoginSeconds);
    return vMember;
}

void GuildTest::SetMyPosition(JQ_GuildMemberPositionType ePosition)
{
    // Puts a new record in place of the old one instead of changing it, so a test can call this
    // again to switch its rights midway. The grade goes in as a number: owner becomes "255".
    auto vInfo = Shared<JQ_GuildPersonalInfomation>::Make();
    vInfo->FromJSON(
        JsonOf({{JQ_GuildPersonalInfomation::m_strMyGradeKEY, std::to_string(static_cast<int>(ePosition))},
                {JQ_GuildPersonalInfomation::m_strGuildNOKEY, std::to_string(kGuildNo)}}));
    m_vAccount->a_vGuildPersonalInfo(vInfo);
}

void GuildTest::PressYes(std::size_t k)
{
    // Plays the press of the first button. at() throws if box k or its first callback list doesn't
    // exist, so a box that didn't open fails the test; null entries in the list are skipped.
    for (const auto& vCallback : Boxes().at(k).vDelegates.at(0)) {
        if (vCallback) {
            vCallback->Invoke();
        }
    }
}

std::string GuildTest::TextOf(const engine::Ref<engine::Object>& vRoot, const std::string& strPath)
{
    auto vOBJ = vRoot->Find(strPath);
    auto vLabel = vOBJ ? vOBJ->GetComponent<engine::Label>() : nullptr;
    // A missing label gives a marker with its path rather than an empty string, so it can't pass
    // for a label without text.
    return vLabel ? vLabel->Text() : "<no label " + strPath + ">";
}

bool GuildTest::Shown(const engine::Ref<engine::Object>& vRoot, const std::string& strPath)
{
    auto vOBJ = vRoot->Find(strPath);
    // Looks at the object's own flag, not at its parents', and counts a missing object as not
    // shown.
    return vOBJ && vOBJ->IsActiveSelf();
}

} // namespace solvane::testing
