/*
 * Fills one row of a personal ranking and opens the details of the member it shows. ResetCTRL
 * stores the member's data and redraws rank, class icon and labels from it. The two Try methods
 * send the same user info request but differ in the callback: one shows the reply on the guild
 * screen, the other on the square screen. Replies arrive later, so each callback looks up the
 * screen, account and guild again and does nothing if one is gone. The stored data supplies the
 * name in both cases.
 */
#include "game/social/JQ_PersonalRankItemCtrl.h"

#include <string>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_GuildChartDataMgr.h"
#include "game/guild/JQ_GuildPositionData.h"
#include "game/guild/JQ_GuildTerriRankMemberData.h"
#include "game/guild/JQ_GuildUI.h"
#include "game/guild/JQ_GuildWarResultCtrl.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_UIBase.h"

// clang-format off
ENGINE_DESCRIBE(JQ_PersonalRankItemCtrl,
    FIELD(m_vRankTop3Icon), FIELD(m_vRankLessThan3Label), FIELD(m_vClassICON), FIELD(m_vLevel),
    FIELD(m_vPosition), FIELD(m_vNickName), FIELD(m_vBattlePoint), FIELD(m_vTerritoryCount),
    FIELD(m_vPlunderCount),
    METHOD(TryLastWeekPersonalRankDetailInfo), METHOD(TryGuildDetailInfo),
    METHOD(OnLastWeekPersonalRankUserDetailInfoResponse), METHOD(OnUserDetailInfoResponse))
// clang-format on

namespace {

constexpr const char* kValueFormat = "text_key_ui_format_val";
constexpr const char* kTimesFormat = "text_key_format_times";

} // namespace

void JQ_PersonalRankItemCtrl::ResetCTRL(Shared<JQ_GuildTerriRankMemberData> vDATA)
{
    // The data must be stored before the three resets, which all read it. With null data each of
    // them returns at once, and the row keeps what it showed before.
    m_vDATA = std::move(vDATA);
    ResetRanking();
    ResetClassIcon();
    ResetInfoLabel();
}

void JQ_PersonalRankItemCtrl::ResetRanking()
{
    if (!m_vDATA) {
        return;
    }
    // Both rank widgets are hidden first so that a reused row shows just one: going from rank 2 to
    // rank 7 must take the icon away before the number appears.
    SetActive(m_vRankTop3Icon, false);
    SetActive(m_vRankLessThan3Label, false);
    const int iRank = m_vDATA->a_iRanking();
    // Rank 0 shows a dash instead of a number. Ranks 1 to 3 use an icon, so rank 2 picks the
    // sprite "rank_2", and rank 4 is the first one written as a number.
    if (iRank == 0) {
        SetActive(m_vRankLessThan3Label, true);
        ResetFormatKEY(m_vRankLessThan3Label, kValueFormat, {std::string("-")});
    } else if (iRank < 4) {
        SetActive(m_vRankTop3Icon, true);
        if (auto vIcon = m_vRankTop3Icon.TryLock()) {
            vIcon->SetSpriteName("rank_" + std::to_string(iRank));
        }
    } else {
        SetActive(m_vRankLessThan3Label, true);
        ResetFormatKEY(m_vRankLessThan3Label, kValueFormat, {iRank});
    }
}

void JQ_PersonalRankItemCtrl::ResetClassIcon()
{
    if (!m_vDATA) {
        return;
    }
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    auto vClass = vCharts ? vCharts->GetData<JQ_ClassData>(JQ_ChartType::Class,
                                                           static_cast<int>(m_vDATA->a_eClassType()))
                          : nullptr;
    // The icon name is read from a character object built from the class row, so one is created
    // here just for that. If the class has no row, the old sprite stays.
    auto vDB = vClass ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClass) : nullptr;
    if (auto vIcon = m_vClassICON.TryLock(); vIcon && vDB) {
        vIcon->SetSpriteName(vDB->a_strUIIcon());
    }
}

void JQ_PersonalRankItemCtrl::ResetInfoLabel()
{
    if (!m_vDATA) {
        return;
    }
    // The data holds experience, not a level, so the level is looked up from it. Without a
    // matching level row the label is left alone.
    if (auto vLevel = JQ_LevelData::ExpToLevelData(m_vDATA->a_lExp())) {
        ResetFormatKEY(m_vLevel, "text_key_ui_format_level", {vLevel->a_iLevel()});
    }
    const auto& dicPositions = JQ_GuildChartDataMgr::m_dicGuildPositionDATA;
    // A position may be absent from the table or have an empty entry; the label keeps its earlier
    // text in both cases.
    if (const auto it = dicPositions.find(m_vDATA->a_eMemberPosition());
        it != dicPositions.end() && it->second) {
        ResetLocalizeKEY(m_vPosition, it->second->a_strPositionNameKey());
    }
    // An empty nickname does not clear the label; it keeps the text it had.
    if (!m_vDATA->a_strNickName().empty()) {
        ResetFormatKEY(m_vNickName, kValueFormat, {m_vDATA->a_strNickName()});
    }
    // A score below 1 is shown as a dash, while the two counts further down are written even when
    // they are 0.
    if (m_vDATA->a_iTerriPoint() >= 1) {
        ResetFormatKEY(m_vBattlePoint, "text_key_format_score", {m_vDATA->a_iTerriPoint()});
    } else {
        ResetFormatKEY(m_vBattlePoint, kValueFormat, {std::string("-")});
    }
    ResetFormatKEY(m_vTerritoryCount, kTimesFormat, {m_vDATA->a_iTerritoryCount()});
    ResetFormatKEY(m_vPlunderCount, kTimesFormat, {m_vDATA->a_iPlunderCount()});
}

void JQ_PersonalRankItemCtrl::TryLastWeekPersonalRankDetailInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The player's own row sends no request here; TryGuildDetailInfo has no such check and also
    // asks for the player's own details.
    if (!m_vDATA || !vAccount || m_vDATA->a_lAccNo() == vAccount->a_lSerialNO()) {
        return;
    }
    // The request is a routine run by this component, and the reply comes through the callback.
    // The account number is sent together with the member's game DB number.
    StartRoutine(vAccount->DoAPI_GUILD_LOAD_USERINFO(
        m_vDATA->a_btGameDB(), m_vDATA->a_lAccNo(),
        ENGINE_CALLBACK(SelfAs<JQ_PersonalRankItemCtrl>(), JQ_PersonalRankItemCtrl,
                        OnLastWeekPersonalRankUserDetailInfoResponse)));
}

void JQ_PersonalRankItemCtrl::TryGuildDetailInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!m_vDATA || !vAccount) {
        return;
    }
    StartRoutine(vAccount->DoAPI_GUILD_LOAD_USERINFO(m_vDATA->a_btGameDB(), m_vDATA->a_lAccNo(),
                                                     ENGINE_CALLBACK(SelfAs<JQ_PersonalRankItemCtrl>(),
                                                                     JQ_PersonalRankItemCtrl,
                                                                     OnUserDetailInfoResponse)));
}

void JQ_PersonalRankItemCtrl::OnLastWeekPersonalRankUserDetailInfoResponse(
    std::int64_t lExp, JQ_ClassType eClass, std::vector<Shared<JQ_GearItem>> vGEARs,
    std::vector<Shared<JQ_CharSkillBase>> vSKILLs, std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
    std::vector<Shared<JQ_AncientForce>> vANCIENTs, JQ_GearSetType eGearSet)
{
    // The cast gives nothing when another screen has become current since the request, and the
    // reply is then dropped.
    auto vGuildUI = JQ_UIBase::a_vCurrentUI().As<JQ_GuildUI>();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // The conditional yields a temporary handle, and binding it to a const reference keeps it
    // alive until the end of the function.
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vGuildUI || !vGuild || !m_vDATA) {
        return;
    }
    // Guild name and symbol come from the player's own guild, not from the member's data, so a
    // player without a guild gets no details window.
    vGuildUI->DoUserInfomationBEGIN(m_vDATA->a_lAccNo(), lExp, eGearSet, eClass, std::move(vGEARs),
                                    std::move(vSKILLs), std::move(vCOSTUMEs), std::move(vANCIENTs),
                                    m_vDATA->a_strNickName(), vGuild->a_strGuildName(),
                                    vGuild->a_iSymbolID());
}

void JQ_PersonalRankItemCtrl::OnUserDetailInfoResponse(std::int64_t lExp, JQ_ClassType eClass,
                                                       std::vector<Shared<JQ_GearItem>> vGEARs,
                                                       std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                                       std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                                       std::vector<Shared<JQ_AncientForce>> vANCIENTs,
                                                       JQ_GearSetType eGearSet)
{
    // This reply is meant for the square screen, so it is dropped on any other, the guild screen
    // included.
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const auto& vGuild = vAccount ? vAccount->a_vGuild() : nullptr;
    if (!vHub || !vGuild || !m_vDATA) {
        return;
    }
    // The guild war popup is optional: its object is passed along when it exists, and null
    // otherwise.
    const auto& vWarPopup = vHub->a_vGuildWarPopupCTRL();
    vHub->ShowUserInfo(std::move(vGEARs), std::move(vSKILLs), std::move(vCOSTUMEs), std::move(vANCIENTs),
                       lExp, m_vDATA->a_strNickName(), vGuild->a_strGuildName(), vGuild->a_iSymbolID(),
                       eGearSet, eClass, JQ_MenuStyle::PersonalRank, true,
                       vWarPopup ? vWarPopup->GetObject() : nullptr);
}
