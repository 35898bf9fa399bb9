// The arena and duel views of the result window and the keeping of a broken win streak.
#include <cstdint>
#include <cstdlib>

#include "engine/core/NumberText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/ScrollView.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_ArenaLeagueType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_MissionConditionType.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_ResultCtrl.h"
#include "game/inventory/JQ_MaterialBoxItemCtrl.h"
#include "game/missions/JQ_MissionMGR.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

using eArenaGroups = JQ_ResultCtrl::eArenaGroups;
using ePauseGroups = JQ_ResultCtrl::ePauseGroups;

// Path of the prefab for one reward row. ActiveArenaUI writes the potion count into it only if the
// created object carries a JQ_MaterialBoxItemCtrl.
constexpr const char* kArenaRewardRow = "Prefabs/UI/Common/ui_material_item_small";
// The odin price of keeping a broken win streak.
constexpr std::int64_t kWinMaintainPrice = 100;
// Honour from this balance up is shown in thousands.
constexpr std::int64_t kHonourWholeMAX = 999'999;
// Serves twice in the play time: it splits seconds from minutes, and it also caps the minutes
// shown at 59.
constexpr std::int64_t kSecondsPerMinute = 60;
// Points added for each win of a streak after the first, so the first win alone earns no bonus.
constexpr int kStreakBonusStep = 5;

// The arena rows of the shop; none without the tab.
const JQ_ShopMGR::ShopList* ArenaRows()
{
    auto vShop = JQ_ShopMGR::a_inst();
    if (!vShop) {
        return nullptr;
    }
    // The lookup uses find because a missing tab must give null. The pointer returned owns
    // nothing, so the callers walk the rows at once and do not keep it.
    const auto& dicShop = vShop->a_dicShop();
    const auto it = dicShop.find(JQ_ShopTabType::Arena);
    return it != dicShop.end() ? &it->second : nullptr;
}

// The rewards of this fight: the potion count and the honour of the last counting rows.
struct ArenaReward {
    // Both numbers stay zero when the shop, the tab or a matching row is missing, so the window
    // then shows a reward of nothing instead of failing.
    int iCount = 0;
    int iHonour = 0;
};

// Picks the rows by the currency the fight was entered with and multiplies their counts by iRate.
// Rows are not added up: a later potion or FamePoint row with the same price type replaces the
// earlier one.
ArenaReward ReadArenaReward(JQ_ShopPriceType ePrice, int iRate)
{
    ArenaReward vReward;
    const auto* vRows = ArenaRows();
    if (!vRows) {
        return vReward;
    }
    for (const auto& vRow : *vRows) {
        auto vData = vRow ? vRow->a_vShopData() : nullptr;
        // Empty rows and rows without shop data are passed over, as are rows sold for the other
        // currency. Without the price test the key and odin rewards would overwrite each other.
        if (!vData || vData->a_ePriceType() != ePrice) {
            continue;
        }
        if (vData->a_eGoodsType() == JQ_ShopGoodsType::potion) {
            // With a row count of 5, a rate of 2 gives 10 and a rate of 1 leaves 5.
            vReward.iCount = vData->a_iCount() * iRate;
        } else if (vData->a_eGoodsType() == JQ_ShopGoodsType::FamePoint) {
            vReward.iHonour = vData->a_iCount() * iRate;
        }
    }
    return vReward;
}

// The record of the fighting character: the unit's, else the account's selected one.
Shared<JQ_CharacterDB> ArenaCharacter(const Ref<JQ_CharacterCtrl>& vMainChar)
{
    // ActiveArenaUI and OnSuccessiveWinMaintain both take the record from here, so the arena
    // points shown and the points later raised belong to the same character.
    if (auto vDB = vMainChar ? vMainChar->a_vCharacterDB() : nullptr) {
        return vDB;
    }
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    return vAccount ? vAccount->GetCharacterDB() : nullptr;
}

// Gives the price of the first arena row with this price type, whatever goods it sells. Zero means
// that no such row was found, so a caller cannot tell it from a free fight.
int ArenaPrice(JQ_ShopPriceType ePrice)
{
    if (const auto* vRows = ArenaRows()) {
        for (const auto& vRow : *vRows) {
            auto vData = vRow ? vRow->a_vShopData() : nullptr;
            if (vData && vData->a_ePriceType() == ePrice) {
                return vData->a_iPriceValue();
            }
        }
    }
    return 0;
}

} // namespace

// First half of the arena result: it clears the window, keeps the fight's data and sends the
// outcome. The numbers are drawn later by ArenaResult, which takes the server's answer.
void JQ_ResultCtrl::ResetArenaResult(Ref<JQ_CharacterCtrl> vMainChar, bool bSuccess)
{
    // Without its groups the window cannot show a result, and the early return also means that no
    // result is sent from here.
    if (m_vSuccessGroups.empty() || m_vDeathGroups.empty() || m_vFailGroups.empty()) {
        return;
    }
    ResetAllGroups();
    TurnOffUIs(m_vArenaInActiveGroups);
    // The character and the stage data must be in place before the request starts, because
    // ActiveArenaUI draws nothing when either is missing.
    m_vMainChar = std::move(vMainChar);
    // Remembers the outcome seen on this device, so that ArenaResult can compare it with the
    // server's.
    m_bSuccess = bSuccess;
    m_vStageData = FindCurrentStageData();
    ArenaRequestReset(bSuccess ? 1 : 0);
}

void JQ_ResultCtrl::ArenaRequestReset(std::uint8_t bWin)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = vAccount ? vAccount->GetCharacterDB() : nullptr;
    // Without an account or a selected character there are no serial numbers to send, so no
    // request starts and the groups stay as ResetArenaResult left them.
    if (!vDB) {
        return;
    }
    StartRoutine(vAccount->DoAPI_1VS1ARENA_REULT(vAccount->a_lSerialNO(), vDB->a_lSerialNO(),
                                                 vDB->a_iArenaSerialNo(), bWin, nullptr));
}

void JQ_ResultCtrl::ArenaResult(JQ_ArenaLeagueType eLeagueType, int iWinCount, int iGainPoint,
                                int iGainTotalPoint, int iPoint, bool bArenaResultWin)
{
    // The server decides the fight; a win it does not confirm is told to the player.
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // The message appears only when this device saw a win and the server did not. A loss on both
    // sides, or a confirmed win, goes straight to the drawing.
    if (!bArenaResultWin && m_bSuccess && vUI) {
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_areana_net_error"),
                        {"text_key_ui_ok"}, {{}}, false);
    }
    // The server's outcome is passed on, not m_bSuccess, so an unconfirmed win is drawn and
    // rewarded as a loss.
    ActiveArenaUI(bArenaResultWin, eLeagueType, iWinCount, iGainPoint, iGainTotalPoint, iPoint);
}

// Draws the whole arena view in one pass. Each call also reports the win count to the missions and
// adds another reward row, so calling it again is more than a redraw.
void JQ_ResultCtrl::ActiveArenaUI(bool bSuccess, JQ_ArenaLeagueType eLeagueType, int iWinCount,
                                  int iGainPoint, int iGainTotalPoint, int iPoint)
{
    if (!m_vStageData || !m_vMainChar) {
        return;
    }
    // A win doubles the potion and honour rewards read from the shop. A loss still pays them once.
    const int iRate = bSuccess ? 2 : 1;
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (vResMGR) {
        vResMGR->ClearBOTs();
    }
    auto vPlay = GetPlayUI();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    // The timer is cut to whole seconds, and a missing play scene or panel counts as zero.
    const std::int64_t lRunning = vPanel ? engine::TruncToLong(vPanel->a_fTimer()) : 0;
    // Finds the label on a group's own object and gives null when the group is missing, which
    // spares each use below its own check.
    auto ArenaLabel = [this](eArenaGroups eGroup) {
        auto vGroup = GetArenaUI(eGroup);
        return vGroup ? vGroup->GetComponent<engine::Label>() : nullptr;
    };

    // Each value label shows beside its title; the template keeps them hidden until then.
    ShowObject(GetArenaUI(eArenaGroups::title_set), true);
    ShowObject(GetArenaUI(eArenaGroups::title_label), true);
    ResetFormatKEY(ArenaLabel(eArenaGroups::title_label), "text_key_ui_format_val",
                   {engine::Localization::Get(m_vStageData->a_strNameKey())});
    // Kept for OnWinMaintainOK, which names the restored streak after the player has paid.
    m_iArenaSuccessiveWinCount = iWinCount;
    ShowObject(GetArenaUI(bSuccess ? eArenaGroups::win_text : eArenaGroups::lose_text), true);

    // The flag must be read before ResetArenaRetryPrice runs further down, because that call sets
    // it anew for the next fight. Read afterwards, it could pick the rewards of the wrong
    // currency.
    const bool bPremium = vResMGR && vResMGR->a_bArenaPremiumStart();
    const auto vReward =
        ReadArenaReward(bPremium ? JQ_ShopPriceType::ziro : JQ_ShopPriceType::arenakey, iRate);

    ShowObject(GetArenaUI(eArenaGroups::reward_honor_point_title), true);
    ShowObject(GetArenaUI(eArenaGroups::reward_honor_value), true);
    const std::int64_t lFame =
        vAccount ? static_cast<std::int32_t>(vAccount->GetResources(JQ_ResourceType::fame)) : 0;
    // The label shows the account's honour with this fight's reward added on top, not the reward
    // alone: 1,200 held and 40 won reads as 1,240.
    const std::int64_t lHonour = lFame + vReward.iHonour;
    if (lFame <= kHonourWholeMAX) {
        ResetFormatKEY(ArenaLabel(eArenaGroups::reward_honor_value), "text_key_ui_format_wealth", {lHonour});
    } else {
        ResetFormatKEY(ArenaLabel(eArenaGroups::reward_honor_value), "text_key_format_damge_unit",
                       {lHonour / 1000});
    }

    // Only a lost streak of two or more can be bought back. A loss with a count of 1, like any
    // win, gets the disabled button instead.
    const bool bCanKeepStreak = !bSuccess && iWinCount >= 2;
    ShowObject(GetArenaUI(bCanKeepStreak ? eArenaGroups::btt_continue_successive_win_enable
                                         : eArenaGroups::btt_continue_successive_win_disable),
               true);
    // The offer names what it charges before it is taken.
    if (auto vKeep = GetArenaUI(eArenaGroups::btt_continue_successive_win_enable); vKeep && bCanKeepStreak) {
        // The label shows the same constant that OnSuccessiveWinMaintain sends, so the price
        // offered and the price requested cannot drift apart.
        auto vPrice = vKeep->Find("Price");
        ResetFormatKEY(vPrice ? vPrice->GetComponent<engine::Label>() : nullptr,
                       "text_key_ui_format_magnification_val", {kWinMaintainPrice});
    }
    ShowObject(GetArenaUI(eArenaGroups::btt_exit), true);
    ResetArenaRetryPrice();

    // The bonus grows with the wins after the first: a fourth win in a row gives 3 * 5 = 15
    // points, and a first win gives 0. A loss has no bonus.
    const int iStreakBonus = bSuccess ? std::abs(iWinCount - 1) * kStreakBonusStep : 0;
    ShowObject(GetArenaUI(eArenaGroups::successive_win_score_title), true);
    ShowObject(GetArenaUI(eArenaGroups::successive_win_score_value), true);
    ShowObject(GetArenaUI(eArenaGroups::total_point_title), true);
    ShowObject(GetArenaUI(eArenaGroups::total_point_value), true);
    ResetFormatKEY(ArenaLabel(eArenaGroups::total_point_value), "text_key_ui_format_val", {iStreakBonus});
    ShowObject(GetArenaUI(eArenaGroups::running_time_title), true);
    ShowObject(GetArenaUI(eArenaGroups::runing_time_value), true);
    // 125 seconds are shown as 2 minutes and 5 seconds.
    ResetFormatKEY(ArenaLabel(eArenaGroups::runing_time_value), "text_key_ui_playtime_value",
                   {lRunning / kSecondsPerMinute % kSecondsPerMinute, lRunning % kSecondsPerMinute});
    ShowObject(GetArenaUI(eArenaGroups::successive_win_point_title), true);
    ShowObject(GetArenaUI(eArenaGroups::successive_win_point_label), true);
    ResetFormatKEY(ArenaLabel(eArenaGroups::successive_win_point_label), "text_key_ui_format_val",
                   {vReward.iCount});
    // A single win is not called a streak, so the bundle and its titles need a count of at least
    // 2.
    if (iWinCount >= 2) {
        ShowObject(GetArenaUI(eArenaGroups::successive_bundle), true);
        if (bSuccess) {
            ShowObject(GetArenaUI(eArenaGroups::successive_ing_title), true);
            ResetFormatKEY(ArenaLabel(eArenaGroups::successive_ing_title), "text_key_ui_successive_ing",
                           {iWinCount});
        } else {
            // After a loss the server's win count is the streak the loss broke, the one
            // the keep-streak button restores.
            ShowObject(GetArenaUI(eArenaGroups::successive_break_title), true);
            ResetFormatKEY(ArenaLabel(eArenaGroups::successive_break_title), "text_key_ui_successive_break",
                           {iWinCount});
        }
    }
    ShowObject(m_vDecoBack, true);
    ShowObject(m_vTopDecoBack, true);
    ShowObject(m_vRankDecoBack, true);
    const auto iLeague = static_cast<int>(eLeagueType);
    // The league's number is used as an offset from tier_bronze, so the tier groups must stand in
    // the same order as the leagues. The range check keeps any other value from lighting an
    // unrelated group.
    if (iLeague >= static_cast<int>(JQ_ArenaLeagueType::Bronze) &&
        iLeague <= static_cast<int>(JQ_ArenaLeagueType::Master)) {
        ShowObject(
            GetArenaUI(static_cast<eArenaGroups>(static_cast<int>(eArenaGroups::tier_bronze) + iLeague)),
            true);
    }

    // The points count once the player keeps the streak or fights again.
    m_iSaveRewardPoint = iGainPoint + iStreakBonus;
    auto vDB = ArenaCharacter(m_vMainChar);
    // The total already includes this fight's points, although the record itself is raised only
    // later. With 300 on record, 20 gained and a bonus of 15, the label reads 335.
    ResetFormatKEY(ArenaLabel(eArenaGroups::successive_win_score_value), "text_key_ui_format_val",
                   {iGainPoint + iStreakBonus + (vDB ? vDB->a_iArenaPoint() : 0)});
    if (auto vMission = JQ_MissionMGR::a_inst()) {
        vMission->AddMissionValue(JQ_MissionConditionType::arena_winstreak, iWinCount);
        vMission->ProgressMission();
    }

    ShowObject(m_vGetItemView ? m_vGetItemView->GetObject() : nullptr, true);
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        auto vObject = vUI->AddDynamicUI(kArenaRewardRow, vUI->a_vPopupUIs());
        if (auto vRow = vObject ? vObject->GetComponent<JQ_MaterialBoxItemCtrl>() : nullptr) {
            vRow->ResetArenaITEM(vReward.iCount);
        }
    }
}

// Offers the next fight in one currency and records that choice. The button, icon and price are
// only switched on here, so an offer shown earlier must be hidden before this is called.
void JQ_ResultCtrl::ResetArenaRetryPrice()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vResMGR || !vAccount) {
        return;
    }
    // Without arena keys the next fight is offered for odin.
    const bool bOdin = vAccount->GetResources(JQ_ResourceType::arena_key) <= 0 ||
                       vResMGR->a_eArenaPremiumType() == JQ_ShopPriceType::ziro;
    const int iPrice = ArenaPrice(bOdin ? JQ_ShopPriceType::ziro : JQ_ShopPriceType::arenakey);
    // A player short of odin gets no retry button, and the premium flag keeps its old value. A
    // balance equal to the price is enough.
    if (bOdin && vAccount->a_lZiro() < iPrice) {
        return;
    }
    ShowObject(GetArenaUI(eArenaGroups::btt_retry_arena_enable), true);
    ShowObject(GetArenaUI(bOdin ? eArenaGroups::retry_price_icon_ziro : eArenaGroups::retry_price_icon_key),
               true);
    auto vPrice = GetArenaUI(eArenaGroups::retry_price_value);
    ResetFormatKEY(vPrice ? vPrice->GetComponent<engine::Label>() : nullptr,
                   "text_key_ui_format_magnification_val", {iPrice});
    // ActiveArenaUI reads this flag to choose the rewards, so it has to match the currency offered
    // here.
    vResMGR->a_bArenaPremiumStart(bOdin);
}

void JQ_ResultCtrl::OnSuccessiveWinMaintain()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vDB = ArenaCharacter(m_vMainChar);
    // Checked before the request starts, so nothing is asked of the server when the points would
    // have no record to go to.
    if (!vAccount || !vDB) {
        return;
    }
    StartRoutine(vAccount->DoAPI_1VS1ARENA_WIN_MAINTAIN(vAccount->a_lSerialNO(), vDB->a_iArenaSerialNo(),
                                                        kWinMaintainPrice));
    // The fight's points count once per window, however often the streak is paid for or
    // the arena retried.
    if (!m_bSaveRewardPointCheck) {
        m_bSaveRewardPointCheck = true;
        vDB->a_iArenaPoint(vDB->a_iArenaPoint() + m_iSaveRewardPoint);
    }
}

// Turns the offer into its result: the enabled button gives way to the disabled one, so the same
// streak is not offered twice, and the restored title replaces the broken one.
void JQ_ResultCtrl::OnWinMaintainOK()
{
    ShowObject(GetArenaUI(eArenaGroups::btt_continue_successive_win_enable), false);
    ShowObject(GetArenaUI(eArenaGroups::btt_continue_successive_win_disable), true);
    ShowObject(GetArenaUI(eArenaGroups::successive_break_title), false);
    auto vRestore = GetArenaUI(eArenaGroups::successive_restore_title);
    ShowObject(vRestore, true);
    ResetFormatKEY(vRestore ? vRestore->GetComponent<engine::Label>() : nullptr,
                   "text_key_ui_successive_restore", {m_iArenaSuccessiveWinCount});
}

// Serves both the pause and the end of a duel. With bPause set, bWin is ignored and no outcome is
// shown.
void JQ_ResultCtrl::ResetDuelResult(bool bWin, bool bPause)
{
    // The last group is left out here because only a finished duel hides it, further down. The
    // check for an empty list is needed, since stepping back from the end of one is undefined.
    if (!m_vDuelPauseGroups.empty()) {
        TurnOffUIs({m_vDuelPauseGroups.begin(), m_vDuelPauseGroups.end() - 1});
    }
    m_vStageData = FindCurrentStageData();
    ResetTitle();
    ResetPlayTime();
    // A duel pays nothing: of the stage view only its play time stays, with no level,
    // gains, grade box or reward list beside the outcome.
    ShowObject(GetArenaInActiveUI(eArenaInActiveGroup::level_progress), false);
    ShowObject(GetArenaInActiveUI(eArenaInActiveGroup::item_group_box), false);
    ShowObject(GetArenaInActiveUI(eArenaInActiveGroup::rank_group), false);
    ShowGainLabels(false);
    ShowLabel(GetLabels(eLabelGroups::merit_title), false);
    ShowLabel(GetLabels(eLabelGroups::reward_label), false);
    ShowObject(m_vRankDecoBack, false);
    // A paused duel gets the resume button and stops here, before the win or lose text and with
    // the last pause group untouched.
    if (bPause) {
        ShowObject(GetPauseUI(ePauseGroups::btt_resume), true);
        return;
    }
    ShowObject(GetArenaUI(bWin ? eArenaGroups::win_text : eArenaGroups::lose_text), true);
    if (!m_vDuelPauseGroups.empty()) {
        ShowObject(m_vDuelPauseGroups.back(), false);
    }
    // The duel view has no menu of its own: without the exit the player could not
    // leave the finished fight.
    ShowObject(GetPauseUI(ePauseGroups::btt_exit), true);
}
