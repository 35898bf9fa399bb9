/*
 * Runs the arena screen from opening to closing, though hiding it is left to the close delegates.
 * InitRequestArenaDATA clears the state and shows the object; SetRankList then redraws the panel,
 * adds the players to m_vRanks and selects the league tab. m_vRanks holds the data of both lists
 * while m_vRankingITEMs holds only the rows of the shown tab, so a tab change rebuilds rows
 * without a new request. The fee mode lives in JQ_ResMGR, and UseZiro combines it with the key
 * count to choose start button and price. OnFrame runs the two countdowns.
 */
#include "game/pvp/JQ_ArenaPrepareCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_1vs1ArenaRewardData.h"
#include "game/data/charts/JQ_ArenaRewardType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/foundation/JQ_ExplanatinTYPE.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/pvp/JQ_ArenaRankITEMINFO.h"
#include "game/pvp/JQ_ArenaRankListItemCtrl.h"
#include "game/pvp/JQ_ArenaRewardCtrl.h"
#include "game/shop/JQ_ShopBase.h"
#include "game/shop/JQ_ShopData.h"
#include "game/shop/JQ_ShopGoodsType.h"
#include "game/shop/JQ_ShopMGR.h"
#include "game/shop/JQ_ShopPriceType.h"
#include "game/shop/JQ_ShopTabType.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/stage/JQ_TutorialTYPE.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_MessageBoxCtrl.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

// Fields and methods are described here by name, so renaming one in the class means renaming it
// here too.
ENGINE_DESCRIBE(JQ_ArenaPrepareCtrl, FIELD(m_iMapID), FIELD(m_vStageCtrl), FIELD(m_vNpcTalks),
                FIELD(m_vLabels), FIELD(m_vNpcTalkNextCursor), FIELD(m_vTabs), FIELD(m_vRewardTypeIcons),
                FIELD(m_vArenaRankListParentTransform), FIELD(m_vArenaRankPanel), FIELD(m_vArenaRankView),
                FIELD(m_vArenaRankGrid), FIELD(m_vArenaRankEmptyNote), FIELD(m_vFixedRewardIcons),
                FIELD(m_vWeeklyRewardGauge), FIELD(m_vWeeklyRewardEffect), FIELD(m_vWeeklyRewardCollider),
                FIELD(m_vTierIcons), FIELD(m_vButtons), FIELD(m_vStartZiroPrice), FIELD(m_vMatchWait),
                FIELD(m_vRankingRefreshTimeLabel), FIELD(m_vPremiumBattleCheck), FIELD(m_vTierNameKEYs),
                METHOD(OnClose), METHOD(OnClickPremiumBattle), METHOD(AcceptPremiumBattle),
                METHOD(NextNpcTalk), METHOD(OnClick_ArenaInfo), METHOD(OnWeeklyRewarLook),
                METHOD(OnLeagueRankTab), METHOD(OnAllRankTab), METHOD(OnStartUseKEY), METHOD(OnStartUseZiro),
                METHOD(CancelArenaMatch), METHOD(ResetArenaMatchingUI), METHOD(RequestArenaMatch),
                METHOD(ArenaStart), METHOD(Refresh), METHOD(EntryLeagueRanking), METHOD(EntryAllRankingList))

namespace {

// Seven days of 86400 seconds, the full length of the weekly reward gauge.
constexpr float kRewardWeekSeconds = 604800.0f;
// Fame from this amount on is shown in thousands instead of in full.
constexpr std::int64_t kFameUnitFrom = 1000000;
constexpr int kArenaDoNotSeeAgainCheck = 3;
// Where the list's scroll view rests with nothing scrolled.
constexpr glm::vec3 kRankViewStart{0.0f, -17.0f, 0.0f};

// Count gives 2, one past the end of m_vRanks, so callers must rule it out before indexing.
std::size_t Index(JQ_ArenaPrepareCtrl::JQ_RankTabKind eKind)
{
    return static_cast<std::size_t>(eKind);
}

} // namespace

JQ_ArenaPrepareCtrl::JQ_ArenaPrepareCtrl()
    : m_vTierNameKEYs{"text_key_tier_bronze",  "text_key_tier_silver",   "text_key_tier_gold",
                      "text_key_tier_diamond", "text_key_tier_platinum", "text_key_tier_legend",
                      "text_key_tier_master"}
{
}

// Null until InitRequestArenaDATA has been given a character, so each caller checks the result
// before drawing from it.
Shared<JQ_CharacterDB> JQ_ArenaPrepareCtrl::MainCharDB() const
{
    return m_vMainchar ? m_vMainchar->a_vCharacterDB() : nullptr;
}

// The enum value is the position in m_vLabels, so the order of the label list has to follow
// JQ_ArenaPrepareLabels.
Ref<engine::Label> JQ_ArenaPrepareCtrl::GetLabel(JQ_ArenaPrepareLabels eLabel) const
{
    return At(m_vLabels, eLabel);
}

const std::vector<Shared<JQ_ArenaRankITEMINFO>>& JQ_ArenaPrepareCtrl::a_vRanks(JQ_RankTabKind eKind) const
{
    // The result is a reference, so the answer for Count must outlive the call; a static empty
    // list does.
    static const std::vector<Shared<JQ_ArenaRankITEMINFO>> vNone;
    return eKind == JQ_RankTabKind::Count ? vNone : m_vRanks[Index(eKind)];
}

// ---- Opening and closing ----

void JQ_ArenaPrepareCtrl::InitRequestArenaDATA(Ref<JQ_CharacterCtrl> vMainChar, Shared<Callback> vDelegate)
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OnEnableUICamera();
    }
    // Delegates of an earlier opening go first, so that closing runs only the one given now. With
    // a null delegate the list stays empty, and OnClose then does no more than close a pending
    // box.
    m_vCloseDelegates.clear();
    if (vDelegate) {
        m_vCloseDelegates.push_back(std::move(vDelegate));
    }
    for (auto& vList : m_vRanks) {
        vList.clear();
    }
    m_vMainchar = std::move(vMainChar);
    // Count means that no tab is chosen, which makes the next SelectRankTab draw its list
    // whichever tab was open last time.
    m_eRankTabKind = JQ_RankTabKind::Count;
    auto vResMGR = JQ_ResMGR::a_inst();
    SetActive(m_vPremiumBattleCheck, vResMGR && vResMGR->a_eArenaPremiumType() == JQ_ShopPriceType::ziro);
    ResetPriceCheck();

    // Both tutorial fields are cleared before ChoiceTutorial, so whatever is set through the
    // tutorial hooks during that call is kept.
    m_isTutorial = false;
    m_vTutorialEnd = nullptr;
    if (auto vTutorialMGR = JQ_TutorialMGR::a_inst()) {
        vTutorialMGR->ChoiceTutorial(JQ_TutorialTYPE::Prepare_Arena);
    }
    GetObject()->SetActive(true);

    // The explanation opens by itself only while its flag is unset. The flag is set and saved
    // right after, so later openings skip it.
    if (vResMGR && !vResMGR->a_CheckArenaExplanation()) {
        OnClick_ArenaInfo();
        vResMGR->a_CheckArenaExplanation(true);
        vResMGR->SaveCheckExplanation(JQ_ExplanatinTYPE::Arena);
    }
}

void JQ_ArenaPrepareCtrl::OnClose()
{
    // One press closes one layer: if a message box or the reward popup was open, the screen itself
    // stays until the next press.
    if (JQ_UIBase::CloseOpenUI(m_vRequestMsgUI)) {
        return;
    }
    if (m_vCloseDelegates.empty()) {
        return;
    }
    // A search cannot go on behind a closed screen: its countdown stands still there.
    CancelHiddenSearch();
    // Loops over a copy, because a delegate that opens the screen again would clear
    // m_vCloseDelegates in the middle of the loop.
    const auto vDelegates = m_vCloseDelegates;
    for (const auto& vDelegate : vDelegates) {
        if (vDelegate) {
            vDelegate->Invoke();
        }
    }
    // The rank data is dropped with the screen. SetRankList appends to these lists, so entries
    // left here would show up twice after the next load.
    m_eRankTabKind = JQ_RankTabKind::Count;
    for (auto& vList : m_vRanks) {
        vList.clear();
    }
    ClearItem();
}

void JQ_ArenaPrepareCtrl::OnDisable()
{
    // Covers the screen being hidden by some way other than OnClose, such as a parent object being
    // switched off.
    CancelHiddenSearch();
}

void JQ_ArenaPrepareCtrl::OnFrame()
{
    if (m_fMatchWatingTime > 0.0f) {
        // Stops at exactly 0, which keeps a countdown that has run out apart from the initial -1.
        // With 0.01 seconds left and a frame of 0.03 the result is 0, not -0.02.
        m_fMatchWatingTime = std::max(0.0f, m_fMatchWatingTime - engine::Time::Delta());
    }
    // Comes after the subtraction, so the queue is checked against this frame's remaining time.
    UpdateWaitingQueue();
    if (m_fRankingRefreshTime > 0.0f) {
        m_fRankingRefreshTime = std::max(0.0f, m_fRankingRefreshTime - engine::Time::Delta());
    }
    UpdateRankingRefreshTime();
}

// ---- The information panel ----

void JQ_ArenaPrepareCtrl::ResetArenaPrepare()
{
    auto vDB = MainCharDB();
    if (!vDB) {
        return;
    }
    const auto eLeague = vDB->a_eArenaleague();
    const std::string strTierKEY = JQ_ArenaRewardCtrl::TierNameKEY(m_vTierNameKEYs, eLeague);
    // A league the screen does not know keeps the tier label as it was.
    if (!strTierKEY.empty()) {
        ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::TierName), "text_key_ui_format_val",
                       {engine::Localization::Get(strTierKEY)});
    }
    // The league's number is the icon's position, so m_vTierIcons must follow the order of the
    // league enum. A league with no icon at its number switches them all off.
    for (std::size_t i = 0; i < m_vTierIcons.size(); ++i) {
        SetActive(m_vTierIcons[i], static_cast<int>(i) == static_cast<int>(eLeague));
    }
    ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::TotalBattlePointValue), "text_key_ui_format_val",
                   {vDB->a_iArenaPoint()});
    // Entries 0 and 1 fill the win and lose text, and entry 2 is the consecutive value further
    // down.
    const auto& iRecord = vDB->a_iArenaRecord();
    ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::RecordValue), "text_key_ui_format_win_lose",
                   {iRecord[0], iRecord[1]});
    ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::ConsecutiveValue), "text_key_ui_format_val", {iRecord[2]});

    // Each redraw starts the talk again from its first line, with the cursor back on if there are
    // lines at all.
    m_iCurrentNpcTalkIndex = 0;
    SetActive(m_vNpcTalkNextCursor, !m_vNpcTalks.empty());
    if (!m_vNpcTalks.empty()) {
        ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::NpcTalk), "text_key_ui_format_val",
                       {engine::Localization::Get(m_vNpcTalks[0])});
    }

    // A character without an average rating leaves the battle rate label untouched.
    if (const auto& vRating = vDB->a_vAverageRating()) {
        ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::BattleRate), "text_key_format_rating_level_incolor",
                       {JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(vRating->a_iRatingCode())),
                        engine::Localization::Get(vRating->a_strRatingKEY()), vRating->a_iRatingLevel()});
    }
    if (auto vAccount = JQ_GlobalChartMGR::CurrentAccount()) {
        const std::int64_t lFame = vAccount->a_lFame();
        // 999999 is shown in full, while 2500999 goes to the unit format as 2500, the division
        // dropping the rest.
        if (lFame < kFameUnitFrom) {
            ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::Fame), "text_key_ui_format_wealth", {lFame});
        } else {
            ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::Fame), "text_key_format_damge_unit",
                           {lFame / 1000});
        }
    }
    ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::Rank), "text_key_ui_format_val", {vDB->a_iArenaRanking()});

    // The weekly value, the fixed rewards, the gauge and the price each have their own method,
    // because some of them are also redrawn alone, for example after a change of fee mode.
    ResetRewardValue();
    ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::RewardRemainTime), "text_key_remain_time",
                   {JQ_ArenaRewardCtrl::RemainTimeText(vDB->a_fArenaRewardRemainTime())});
    ResetFixedRewardData();
    ResetWeeklyReward();
    ResetPriceCheck();
}

void JQ_ArenaPrepareCtrl::ResetRewardValue()
{
    auto vDB = MainCharDB();
    if (!vDB) {
        return;
    }
    // The chart is narrowed to the character's league first, and the reward grade then picks a row
    // within it.
    const auto vRows = JQ_1vs1ArenaRewardData::GetDATA(vDB->a_eArenaleague());
    if (vRows.empty()) {
        return;
    }
    // Grade g names row g - 1; grade 0 the tenth row. A grade past the rows shows nothing new.
    const int iGrade = static_cast<int>(vDB->a_eArenaRewardGrade());
    const auto vRow = At(vRows, iGrade >= 1 ? iGrade - 1 : 9);
    if (!vRow) {
        return;
    }
    std::int64_t lValue = 0;
    // Icon 0 stands for gold and icon 1 for ziro. Each branch switches the other icon off, since
    // the previous draw may have left it on.
    if (vRow->a_eRewardType() == JQ_ArenaRewardType::Ziro) {
        lValue = vRow->a_iRewardZiro();
        SetActive(At(m_vRewardTypeIcons, 1), true);
        SetActive(At(m_vRewardTypeIcons, 0), false);
    } else if (vRow->a_eRewardType() == JQ_ArenaRewardType::Gold) {
        lValue = vRow->a_iRewardGold();
        SetActive(At(m_vRewardTypeIcons, 0), true);
        SetActive(At(m_vRewardTypeIcons, 1), false);
    }
    ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::RewardValue), "text_key_ui_format_wealth", {lValue});
}

void JQ_ArenaPrepareCtrl::ResetFixedRewardData()
{
    auto vShopMGR = JQ_ShopMGR::a_inst();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vShopMGR || !vResMGR) {
        return;
    }
    const auto& dicShop = vShopMGR->a_dicShop();
    // The tab is tested with contains first, because at() throws for a missing key. While the shop
    // has no arena rows the reward labels keep their old text.
    if (!dicShop.contains(JQ_ShopTabType::Arena) || dicShop.at(JQ_ShopTabType::Arena).empty()) {
        return;
    }
    const auto ePriceType = vResMGR->a_eArenaPremiumType();
    for (const auto& vEntry : dicShop.at(JQ_ShopTabType::Arena)) {
        const auto& vRow = vEntry ? vEntry->a_vShopData() : nullptr;
        // The arena tab can hold rows for both fee modes. Only those priced in the current mode
        // count, which is why AcceptPremiumBattle has to call this method again.
        if (!vRow || vRow->a_ePriceType() != ePriceType) {
            continue;
        }
        // The Count values are placeholders: a goods type without a case goes on to the next row,
        // so they do not reach the lists below. If two rows have the same goods type, the later
        // one is what stays on screen.
        JQ_ArenaRewardIcon eIcon = JQ_ArenaRewardIcon::Count;
        JQ_ArenaPrepareLabels eLabel = JQ_ArenaPrepareLabels::Count;
        switch (vRow->a_eGoodsType()) {
        case JQ_ShopGoodsType::potion:
            eIcon = JQ_ArenaRewardIcon::Potion;
            eLabel = JQ_ArenaPrepareLabels::FixedRewardPotion;
            break;
        case JQ_ShopGoodsType::FamePoint:
            eIcon = JQ_ArenaRewardIcon::FamePoint;
            eLabel = JQ_ArenaPrepareLabels::FixedRewardFamePoint;
            break;
        case JQ_ShopGoodsType::ArenaPoint:
            eIcon = JQ_ArenaRewardIcon::BattlePoint;
            eLabel = JQ_ArenaPrepareLabels::FixedRewardArenaPoint;
            break;
        default:
            continue;
        }
        if (auto vIcon = At(m_vFixedRewardIcons, eIcon)) {
            vIcon->SetSpriteName(vRow->a_strIcon());
        }
        ResetFormatKEY(GetLabel(eLabel), "text_key_ui_format_wealth", {vRow->a_iCount()});
    }
    ResetFormatKEY(GetLabel(JQ_ArenaPrepareLabels::PremiumZiroCost), "text_key_ui_format_magnification_val",
                   {JQ_FormulaData::GetArenaPlay_ZiroPrice()});
}

void JQ_ArenaPrepareCtrl::ResetWeeklyReward()
{
    auto vDB = MainCharDB();
    if (!vDB) {
        return;
    }
    const float fRemain = vDB->a_fArenaRewardRemainTime();
    const bool bRunning = fRemain > 0.0f;
    if (m_vWeeklyRewardGauge) {
        // The gauge fills as the week passes: with 151200 seconds left it stands at 1 - 0.25 =
        // 0.75. At zero or below it is full, the effect shows and the collider is off.
        m_vWeeklyRewardGauge->SetFillAmount(bRunning ? 1.0f - fRemain / kRewardWeekSeconds : 1.0f);
    }
    SetActive(m_vWeeklyRewardEffect, !bRunning);
    if (m_vWeeklyRewardCollider) {
        m_vWeeklyRewardCollider->SetEnabled(bRunning);
    }
}

bool JQ_ArenaPrepareCtrl::UseZiro() const
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    auto vResMGR = JQ_ResMGR::a_inst();
    // A missing account counts as having no key. With 3 keys the result depends on the mode:
    // arenakey gives false, ziro gives true. With 0 keys it is true in either mode.
    const bool bNoKey = !vAccount || vAccount->GetResources(JQ_ResourceType::arena_key) <= 0;
    return bNoKey || !vResMGR || vResMGR->a_eArenaPremiumType() != JQ_ShopPriceType::arenakey;
}

void JQ_ArenaPrepareCtrl::ResetPriceCheck()
{
    // Button 0 starts with a key and button 1 with ziro, so at most one of them shows at a time.
    // The choice has to be made again whenever the mode, the key count or m_bSearching changes.
    const bool bZiro = UseZiro();
    // While a search runs only its Cancel shows, without the start buttons' price.
    SetActive(At(m_vButtons, 0), !m_bSearching && !bZiro);
    SetActive(At(m_vButtons, 1), !m_bSearching && bZiro);
    SetActive(m_vStartZiroPrice, !m_bSearching);
    auto vKeyRow = JQ_ResourceData::GetData(JQ_ResourceType::arena_key);
    if (!vKeyRow) {
        return;
    }
    // The price follows the same test as the buttons, so the number shown belongs to the button
    // beside it.
    const int iPrice = bZiro ? JQ_FormulaData::GetArenaPlay_ZiroPrice() : vKeyRow->a_iCostCount();
    ResetFormatKEY(m_vStartZiroPrice, "text_key_ui_format_magnification_val", {iPrice});
}

void JQ_ArenaPrepareCtrl::OnClickPremiumBattle()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    // Works as a toggle. Turning the mode off takes effect at once; turning it on goes through the
    // warning first, unless the player has chosen not to see it again.
    if (vResMGR->a_eArenaPremiumType() == JQ_ShopPriceType::ziro) {
        AcceptPremiumBattle(false);
        return;
    }
    if (vResMGR->a_bArenaDoNotSeeAgain()) {
        AcceptPremiumBattle(true);
        return;
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // The mode changes only when this callback runs, so closing the box in another way leaves it
    // as it was.
    auto vAccept = ENGINE_CALLBACK(Self(), JQ_ArenaPrepareCtrl, AcceptPremiumBattle, true);
    // Kept in m_vRequestMsgUI so that OnClose closes the box before the screen.
    m_vRequestMsgUI =
        vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_premium_battle_warning"),
                        {"text_key_ui_ok", "text_key_ui_cancel"}, {{vAccept}, {}}, false);
    if (auto vBox = m_vRequestMsgUI ? m_vRequestMsgUI->GetComponent<JQ_MessageBoxCtrl>() : nullptr) {
        vBox->EnableDoNotSeeAgain(kArenaDoNotSeeAgainCheck);
    }
}

void JQ_ArenaPrepareCtrl::AcceptPremiumBattle(bool bAccept)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    // The mode must be set before the rest: SaveLocalConfig follows it so that the choice can be
    // stored, and both redraws below read it. Turning premium off without a key still leaves the
    // ziro button showing, since UseZiro stays true.
    vResMGR->a_eArenaPremiumType(bAccept ? JQ_ShopPriceType::ziro : JQ_ShopPriceType::arenakey);
    SetActive(m_vPremiumBattleCheck, bAccept);
    vResMGR->SaveLocalConfig(JQ_ResMGR::a_iBundleVersion());
    ResetFixedRewardData();
    ResetPriceCheck();
}

void JQ_ArenaPrepareCtrl::NextNpcTalk()
{
    if (m_vNpcTalks.empty()) {
        return;
    }
    const int iLast = static_cast<int>(m_vNpcTalks.size()) - 1;
    // The index stops at the last line. With three lines it goes 0, 1, 2, and the cursor goes out
    // on reaching 2; with a single line the first call already hides it.
    m_iCurrentNpcTalkIndex = std::min(m_iCurrentNpcTalkIndex + 1, iLast);
    ResetFormatKEY(
        GetLabel(JQ_ArenaPrepareLabels::NpcTalk), "text_key_ui_format_val",
        {engine::Localization::Get(m_vNpcTalks[static_cast<std::size_t>(m_iCurrentNpcTalkIndex)])});
    if (m_iCurrentNpcTalkIndex >= iLast) {
        SetActive(m_vNpcTalkNextCursor, false);
    }
}

void JQ_ArenaPrepareCtrl::OnClick_ArenaInfo()
{
    // The address is itself a localized text, so each language can lead to its own page.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OpenURL(engine::Localization::Get(m_strInfoKEY), {});
    }
}

void JQ_ArenaPrepareCtrl::OnWeeklyRewarLook()
{
    // The popup needs the hub's popup parent, so under another current UI nothing opens.
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    auto vDB = MainCharDB();
    if (!vHub) {
        return;
    }
    auto vPopup = vHub->AddDynamicUI(m_strRewardPopupUI, vHub->a_vPopupUIs(), {});
    if (!vPopup) {
        return;
    }
    // Stored before the component is looked up, so OnClose can close the popup even if it could
    // not be filled.
    m_vRequestMsgUI = vPopup;
    auto vReward = vPopup->GetComponent<JQ_ArenaRewardCtrl>();
    if (!vReward || !vDB) {
        return;
    }
    vReward->a_fRewardRemainTime(vDB->a_fArenaRewardRemainTime());
    vReward->ResetWeeklyRewardCtrl(vDB->a_eArenaleague());
}

void JQ_ArenaPrepareCtrl::OnStartMelee(Ref<JQ_StageCtrl> vStageCTRL, int iStageID)
{
    // LoadScene takes no stage number, so the id is set on the stage controller first. An id of 0
    // or less loads nothing.
    if (iStageID > 0 && vStageCTRL) {
        vStageCTRL->a_iStageID(iStageID);
        vStageCTRL->LoadScene();
    }
}

// ---- The rank lists ----

engine::Routine JQ_ArenaPrepareCtrl::SetRankList(std::vector<Shared<JQ_ArenaRankITEMINFO>> vLeagueRank,
                                                 std::vector<Shared<JQ_ArenaRankITEMINFO>> vAllRank,
                                                 float fRankRefreshTime)
{
    // Taken before the first wait, so that after each one the loop can tell whether this object
    // still exists. The lists are passed by value for a similar reason: the coroutine keeps its
    // own copies while the caller moves on.
    auto vSelf = SelfAs<JQ_ArenaPrepareCtrl>();
    m_fRankingRefreshTime = fRankRefreshTime;
    // Redraws the panel from the character given to InitRequestArenaDATA, which therefore has to
    // run first.
    ResetArenaPrepare();
    auto& vLeague = m_vRanks[Index(JQ_RankTabKind::League)];
    auto& vAll = m_vRanks[Index(JQ_RankTabKind::All)];
    vLeague.insert(vLeague.end(), vLeagueRank.begin(), vLeagueRank.end());
    vAll.insert(vAll.end(), vAllRank.begin(), vAllRank.end());
    // SelectRankTab ignores the tab that is already chosen, so without this reset a new load would
    // not be drawn while the league tab is open.
    m_eRankTabKind = JQ_RankTabKind::Count;
    SelectRankTab(JQ_RankTabKind::League);

    // One call after another; the sequence ends once the screen is hidden.
    std::vector<Shared<JQ_ArenaRankITEMINFO>> vAsk = vLeagueRank;
    // The loop runs over a separate list because OnClose can clear m_vRanks during a wait. A
    // player in both lists is asked for twice.
    vAsk.insert(vAsk.end(), vAllRank.begin(), vAllRank.end());
    for (const auto& vInfo : vAsk) {
        auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
        // Checked again before each request, with vSelf first, because GetObject() may not be
        // called on an object that is gone.
        if (!vSelf || !GetObject()->IsActiveInHierarchy() || !vAccount) {
            co_return;
        }
        if (!vInfo) {
            continue;
        }
        co_await vAccount->DoAPI_ARENA_LOAD_CHARBASE(std::to_string(vInfo->a_btGameDB()), vInfo->a_lCharNo(),
                                                     nullptr);
    }
}

void JQ_ArenaPrepareCtrl::SetINFO(std::int64_t lAccNo, std::int64_t lCharNo, std::int64_t lExp,
                                  JQ_ClassType eClassType)
{
    // A player can stand in both lists, so both are searched and updated. The row is redrawn only
    // for the tab on screen; the other tab picks up the new values when EntryItem builds it.
    for (const auto eKind : {JQ_RankTabKind::League, JQ_RankTabKind::All}) {
        const auto& vList = m_vRanks[Index(eKind)];
        auto vFound =
            std::find_if(vList.begin(), vList.end(), [&](const Shared<JQ_ArenaRankITEMINFO>& vInfo) {
                return vInfo && vInfo->a_lAccountNo() == lAccNo && vInfo->a_lCharNo() == lCharNo;
            });
        if (vFound == vList.end()) {
            continue;
        }
        (*vFound)->a_lExp(lExp);
        (*vFound)->a_eClassType(eClassType);
        if (m_eRankTabKind == eKind) {
            UpdateEntryItem(*vFound);
        }
    }
}

void JQ_ArenaPrepareCtrl::UpdateEntryItem(const Shared<JQ_ArenaRankITEMINFO>& vInfo)
{
    if (!vInfo) {
        return;
    }
    for (const auto& vRow : m_vRankingITEMs) {
        const auto& vShown = vRow ? vRow->a_vInfoDATA() : nullptr;
        // Rows are matched by account and character number, not by pointer, so the entry passed in
        // need not be the object the row was built from.
        if (vShown && vShown->a_lAccountNo() == vInfo->a_lAccountNo() &&
            vShown->a_lCharNo() == vInfo->a_lCharNo()) {
            vRow->ResetITEM(vInfo);
            return;
        }
    }
}

void JQ_ArenaPrepareCtrl::OnLeagueRankTab()
{
    SelectRankTab(JQ_RankTabKind::League);
}

void JQ_ArenaPrepareCtrl::OnAllRankTab()
{
    SelectRankTab(JQ_RankTabKind::All);
}

void JQ_ArenaPrepareCtrl::SelectRankTab(JQ_RankTabKind eKind)
{
    if (eKind == m_eRankTabKind) {
        return;
    }
    // Set before EntryItem, which reads it to choose the list. The old rows are cleared in
    // between, or both tabs' rows would pile up under one parent.
    m_eRankTabKind = eKind;
    ClearItem();
    if (eKind == JQ_RankTabKind::Count) {
        return;
    }
    SetActive(At(m_vTabs, 0), eKind == JQ_RankTabKind::League);
    SetActive(At(m_vTabs, 1), eKind == JQ_RankTabKind::All);
    EntryItem();
}

void JQ_ArenaPrepareCtrl::EntryItem()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI || m_eRankTabKind == JQ_RankTabKind::Count) {
        return;
    }
    const auto& vList = m_vRanks[Index(m_eRankTabKind)];
    // The note depends on real entries: a list holding only nulls counts as empty, just as the
    // loop below makes no rows for it.
    SetActive(m_vArenaRankEmptyNote,
              std::none_of(vList.begin(), vList.end(), [](const auto& vInfo) { return vInfo != nullptr; }));
    for (const auto& vInfo : vList) {
        if (!vInfo) {
            continue;
        }
        auto vRowObj = vUI->AddDynamicUI(m_strRankItemUI, m_vArenaRankListParentTransform, {});
        if (!vRowObj) {
            continue;
        }
        vRowObj->SetName(std::to_string(vInfo->a_iRank()));
        if (auto vRow = vRowObj->GetComponent<JQ_ArenaRankListItemCtrl>()) {
            // Rows are remembered so that ClearItem can destroy them and UpdateEntryItem can find
            // them.
            m_vRankingITEMs.push_back(vRow);
            vRow->ResetITEM(vInfo);
        }
    }
    if (m_vArenaRankGrid) {
        m_vArenaRankGrid->RepositionLater();
    }
}

void JQ_ArenaPrepareCtrl::ClearItem()
{
    // Drops a layout still pending from EntryItem before its rows are destroyed.
    if (m_vArenaRankGrid) {
        m_vArenaRankGrid->CancelReposition();
    }
    auto vUI = JQ_UIBase::a_vCurrentUI();
    for (const auto& vRow : m_vRankingITEMs) {
        if (vRow && vUI) {
            vUI->DestroyUI(vRow->GetObject());
        }
    }
    m_vRankingITEMs.clear();
    SetActive(m_vArenaRankEmptyNote, false);
    if (m_vArenaRankView) {
        // View position and clip offset go back together; otherwise a list opened after scrolling
        // would start part of the way down.
        m_vArenaRankView->GetObject()->SetLocalPosition(kRankViewStart);
    }
    if (m_vArenaRankPanel) {
        m_vArenaRankPanel->SetClipOffset({0.0f, 0.0f});
    }
    if (m_vArenaRankView) {
        m_vArenaRankView->ResetPosition();
    }
}

void JQ_ArenaPrepareCtrl::UpdateRankingRefreshTime()
{
    if (!m_vRankingRefreshTimeLabel) {
        return;
    }
    // Whole seconds only: 125.9 becomes 125 and is shown as 2 and 5.
    const auto iSeconds = static_cast<int>(std::max(0.0f, m_fRankingRefreshTime));
    ResetFormatKEY(m_vRankingRefreshTimeLabel, "text_key_ui_ranking_refresh_time_format",
                   {iSeconds / 60 % 60, iSeconds % 60});
}

void JQ_ArenaPrepareCtrl::ShowDetailInfo(std::vector<Shared<JQ_GearItem>> vGEARs,
                                         std::vector<Shared<JQ_CharSkillBase>> vSKILLs,
                                         std::vector<Shared<JQ_CostumeItem>> vCOSTUMEs,
                                         std::vector<Shared<JQ_AncientForce>> vANCIENTs, std::int64_t lExp,
                                         JQ_GearSetType eGearSet, JQ_ClassType eClassType,
                                         std::string strGuildName, int iGuildSymbolID)
{
    auto vHub = JQ_UIBase::a_vCurrentUI().As<JQ_SquareUI>();
    if (!vHub) {
        return;
    }
    // The arguments carry no player name, so it is taken from the row marked as waiting for
    // details. The mark is removed at once so that the next answer does not pick the same row;
    // with no marked row the name stays empty.
    std::string strName;
    for (const auto& vRow : m_vRankingITEMs) {
        if (vRow && vRow->isDetailShow()) {
            strName = vRow->nickname();
            vRow->isDetailShow(false);
            break;
        }
    }
    vHub->ShowUserInfo(std::move(vGEARs), std::move(vSKILLs), std::move(vCOSTUMEs), std::move(vANCIENTs),
                       lExp, std::move(strName), std::move(strGuildName), iGuildSymbolID, eGearSet,
                       eClassType, JQ_MenuStyle::ArenaUserDetialInfo, true, GetObject());
}
