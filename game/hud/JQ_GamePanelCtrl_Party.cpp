/*
 * Keeps the party rows, bot revival, boss gauges and kick-vote messages of the game panel in step
 * with the units on the field. A member enters through ResetPartyMemberDATA, which fills a bot
 * slot and registers the unit id in m_vPartyMemberNo; its position there selects the row on the
 * damage board. Entry 0 belongs to the player, so bot slot i goes with entry i + 1. Bosses enter
 * through ResetUnitGaugeHP, which hands out gauges and the move buttons that MoveToBoss later
 * matches back to a unit. For a revival, NeedZiroCheck stores the selected bot and RivivalBotHP
 * reads it.
 */
#include <algorithm>
#include <cstdint>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/data/charts/JQ_BattleFieldData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/charts/JQ_UnitBaseData.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/net/packets/CS_KICKVOTESTART_ACK.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/pvp/JQ_KickVoteCtrl.h"
#include "game/pvp/JQ_RealTimeGaugeCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_RelationType.h"

namespace {

// The last units of a real-time raid, in the order they appear.
constexpr int kRaidPhase1 = 5003;
constexpr int kRaidPhase2 = 5002;
constexpr int kRaidPhase3 = 5001;
// Completes the third bar in ResetRealTimeRaidGauge, but has no bar of its own in
// ResetUnitGaugeHP.
constexpr int kRaidLastUnit = 10001;

// Gives 0 when the unit has no record or no chart row, an id that none of the raid cases matches.
// vUnit is used unchecked, so the caller must rule out null.
int UnitRowID(const Ref<JQ_UnitBase>& vUnit)
{
    auto vRecord = vUnit->a_vUnitBaseDB();
    auto vRow = vRecord ? vRecord->a_vUnitBaseData() : nullptr;
    return vRow ? vRow->a_iID() : 0;
}

} // namespace

// ---- Party ----

void JQ_GamePanelCtrl::ResetPartyMemberDATA(Ref<JQ_CharacterCtrl> vCHAR, bool isBot)
{
    if (!vCHAR) {
        return;
    }
    const std::string strNick = vCHAR->a_strNickName();
    // The first slot that is hidden, or that already carries the player's name, is taken. If it
    // stays -1, the member is neither shown nor registered.
    int iSlot = -1;
    for (int i = 0; i < static_cast<int>(m_vBotInfo.size()); ++i) {
        if (!hud::IsShown(m_vBotInfo[static_cast<std::size_t>(i)])) {
            iSlot = i;
            break;
        }
        // A returning player takes its old slot.
        auto vName = hud::At(m_vBotName, i);
        // Compares with the text on display, so the label has to hold the bare nickname. Bots skip
        // this test: two of the same name get two slots.
        if (!isBot && vName && vName->Text() == strNick) {
            iSlot = i;
            break;
        }
    }
    if (iSlot < 0) {
        return;
    }
    SetActive(m_vBotInfo[static_cast<std::size_t>(iSlot)], true);
    if (auto vIcon = hud::At(m_vBotIcon, iSlot)) {
        if (auto vRecord = vCHAR->a_vUnitBaseDB()) {
            vIcon->SetSpriteName(vRecord->a_strUIIcon());
        }
    }
    ResetFormatKEY(hud::At(m_vBotName, iSlot), "text_key_ui_format_val", {strNick});
    vCHAR->a_bCheckUnitUI(false);
    vCHAR->ResetUnitUI(hud::At(m_vBotHP, iSlot), nullptr, nullptr, nullptr);
    // Must come before the search below. It adds the id when it is missing, so the search is sure
    // to find an entry.
    SetPartyMemberUnitID(vCHAR->a_lUnitID());
    // The damage board counts the member on its row of the party list: the row names it
    // too, or its figures would stand beside an empty name.
    const auto found = std::find(m_vPartyMemberNo.begin(), m_vPartyMemberNo.end(), vCHAR->a_lUnitID());
    ResetFormatKEY(hud::At(m_vDamageBarCharName, static_cast<int>(found - m_vPartyMemberNo.begin())),
                   "text_key_ui_format_val", {strNick});
    // A member who comes back to a real-time raid shows again where it stood.
    if (m_eStageType == JQ_StageType::realtimeraid) {
        ShowPartyMember(vCHAR->a_lUnitID(), true);
    }
}

// Shows or hides a member's row but keeps its id in the list, so the position is still there for a
// return.
void JQ_GamePanelCtrl::ShowPartyMember(std::int64_t lUnitID, bool bShow)
{
    const auto found = std::find(m_vPartyMemberNo.begin(), m_vPartyMemberNo.end(), lUnitID);
    // The player's own row stays.
    if (found == m_vPartyMemberNo.end() || found == m_vPartyMemberNo.begin()) {
        return;
    }
    const int iIndex = static_cast<int>(found - m_vPartyMemberNo.begin());
    // Entry 2 of m_vPartyMemberNo, for example, is bot slot 1 but row 2 of the damage board.
    SetActive(hud::At(m_vBotInfo, iIndex - 1), bShow);
    SetActive(hud::At(m_vDamageBarCharName, iIndex), bShow);
    SetActive(hud::At(m_vDamageCalcLabel, iIndex), bShow);
    SetActive(hud::At(m_vDamageCalcPercentLabel, iIndex), bShow);
    // Whether share bars show at all is the board's own setting: a return leaves it.
    if (!bShow) {
        SetActive(hud::At(m_vDamageSlider, iIndex), false);
    }
}

// Registers an id once; a repeated call leaves the figures on the board alone. Order of arrival
// fixes the row, and other methods use the position as an index, so the player's own id has to
// come first and entries must not be reordered.
void JQ_GamePanelCtrl::SetPartyMemberUnitID(std::int64_t lUnitID)
{
    if (std::find(m_vPartyMemberNo.begin(), m_vPartyMemberNo.end(), lUnitID) == m_vPartyMemberNo.end()) {
        m_vPartyMemberNo.push_back(lUnitID);
        // A member who has not struck yet stands on the board at nothing.
        const int iIndex = static_cast<int>(m_vPartyMemberNo.size()) - 1;
        if (auto vLabel = hud::At(m_vDamageCalcLabel, iIndex)) {
            vLabel->SetText("0");
        }
        ResetFormatKEY(hud::At(m_vDamageCalcPercentLabel, iIndex), "text_key_ui_format_val_rate_bracket",
                       {0.0f});
    }
}

// Binds the member's gauge again and then sets the HP to its maximum, so the call refills the unit
// and is no mere redraw. An unregistered id or a missing gauge returns before the refill.
void JQ_GamePanelCtrl::ReCalcHPGauge(Ref<JQ_CharacterCtrl> vCHAR)
{
    if (!vCHAR) {
        return;
    }
    const auto found = std::find(m_vPartyMemberNo.begin(), m_vPartyMemberNo.end(), vCHAR->a_lUnitID());
    if (found == m_vPartyMemberNo.end()) {
        return;
    }
    auto vGauge = hud::At(m_vBotHP, static_cast<int>(found - m_vPartyMemberNo.begin()) - 1);
    if (!vGauge) {
        return;
    }
    vCHAR->a_bCheckUnitUI(false);
    vCHAR->ResetUnitUI(vGauge, nullptr, nullptr, nullptr);
    vCHAR->SetHP(vCHAR->a_iMaxHP());
}

// Takes the bot slot directly, so the unit need not be registered in m_vPartyMemberNo as it must
// be for ReCalcHPGauge.
void JQ_GamePanelCtrl::ResetBotUI(Ref<JQ_CharacterCtrl> vBOT, int iIndex)
{
    auto vGauge = hud::At(m_vBotHP, iIndex);
    if (!vBOT || !vGauge) {
        return;
    }
    vBOT->a_bCheckUnitUI(false);
    vBOT->ResetUnitUI(vGauge, nullptr, nullptr, nullptr);
    // The opponent's HP also shows in the first boss gauge.
    if (m_eStageType == JQ_StageType::arena || m_eStageType == JQ_StageType::duel) {
        ResetUnitGaugeHP(vBOT, vBOT->a_strNickName(), 0);
    }
}

// At most one icon stays on; an index outside the list, such as -1, switches them all off.
void JQ_GamePanelCtrl::ResetCharIcon(int iIndex)
{
    for (int i = 0; i < static_cast<int>(m_vCharacterIcons.size()); ++i) {
        SetActive(m_vCharacterIcons[static_cast<std::size_t>(i)], i == iIndex);
    }
}

// iSelect is the slot and iIndex the numeric value of a JQ_ClassType. Both are int, so a swap
// would go unnoticed by the compiler.
void JQ_GamePanelCtrl::ResetBotIcon(int iSelect, int iIndex)
{
    if (auto vIcon = hud::At(m_vBotIcon, iSelect)) {
        vIcon->SetSpriteName(JQ_UIBase::GetClassSprite(static_cast<JQ_ClassType>(iIndex)));
    }
}

void JQ_GamePanelCtrl::ResetBotName(int iSelect, const std::string& strName)
{
    if (auto vName = hud::At(m_vBotName, iSelect)) {
        vName->SetText(strName);
    }
    // Row 0 of the board is the player's, so the bot in slot 0 is named on row 1.
    if (auto vName = hud::At(m_vDamageBarCharName, iSelect + 1)) {
        vName->SetText(strName);
    }
}

void JQ_GamePanelCtrl::SetActiveBotInfo(int iIndex, bool bActive)
{
    SetActive(hud::At(m_vBotInfo, iIndex), bActive);
}

// ---- Bot revival ----

void JQ_GamePanelCtrl::BotRivivalUI()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vScreen || !vResMGR) {
        return;
    }
    const int iCount = static_cast<int>(vResMGR->a_vBOTs().size());
    for (int i = 0; i < iCount; ++i) {
        // A bot that the screen does not return leaves its button as it was.
        if (auto vBot = vScreen->GetBotChar(i)) {
            SetActive(hud::At(m_vBotRivivalButton, i), vBot->IsDie());
        }
    }
}

void JQ_GamePanelCtrl::OnClickBotResurrection(Ref<JQ_IndexCtrl> vCtrl)
{
    // A passed check has also stored the index in m_iCurrentSelectBot, which is how RivivalBotHP
    // knows the bot.
    if (!vCtrl || !NeedZiroCheck(vCtrl->a_iIndex())) {
        return;
    }
    if (auto vAccount = hud::Account()) {
        StartRoutine(vAccount->DoAPI_BOT_RIVIVAL(m_iNeedRivivalZiro));
    }
}

// Stores the selection even when the answer is false. The balance is tested before the bot, so a
// player who is short gets that message even if the bot is alive. A balance equal to the price
// passes.
bool JQ_GamePanelCtrl::NeedZiroCheck(int iSelect)
{
    m_iCurrentSelectBot = iSelect;
    auto vUI = JQ_UIBase::a_vCurrentUI();
    auto vAccount = hud::Account();
    if (!vUI || !vAccount) {
        return false;
    }
    if (vAccount->a_lZiro() < m_iNeedRivivalZiro) {
        vUI->SimpleMessageBox(engine::Localization::Get("text_key_error_ziro_shortage"));
        return false;
    }
    auto vScreen = vUI.As<JQ_UIBaseMMO>();
    auto vBot = vScreen ? vScreen->GetBotChar(iSelect) : nullptr;
    if (!vBot) {
        return false;
    }
    if (vBot->IsDie()) {
        return true;
    }
    vUI->MessageBox(JQ_MBType::OneButton, engine::Localization::Get("text_key_ui_char_have_hp"),
                    {"text_key_ui_ok"}, {{}}, false);
    return false;
}

void JQ_GamePanelCtrl::RivivalBotHP()
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vBot = vPlay ? vPlay->GetBotChar(m_iCurrentSelectBot) : nullptr;
    // Tested again here, so a repeated call for a bot that is already back does nothing and does
    // not raise its revival count.
    if (!vBot || !vBot->IsDie()) {
        return;
    }
    vBot->Revival(vBot->a_iRevival() + 1, nullptr);
    // The bot's own skills start ready again; the stick's buttons stay the player's.
    if (auto vRecord = vBot->a_vCharacterDB()) {
        for (const auto& vSkill : vRecord->GetActiveCharSLOTSKILLs()) {
            if (vSkill) {
                vSkill->ResetCoolTime();
                vSkill->ResetOverforceCoolTime();
            }
        }
    }
}

// ---- Bosses ----

void JQ_GamePanelCtrl::ResetUnitGaugeHP(Ref<JQ_UnitBase> vUnit, const std::string& strNameKEY, int iIndex)
{
    // m_iNoUnitGaugeHP is itself still an accepted index; the first one refused is one above it.
    if (!vUnit || iIndex > m_iNoUnitGaugeHP) {
        return;
    }
    // Indexes from m_iUseMoveToBossBTN up get a move button and share the gauges of the lower
    // ones: with a value of 2, index 3 ends on gauge 1. The value is also the divisor below, so it
    // must be above zero.
    if (iIndex >= m_iUseMoveToBossBTN) {
        // Every snapshot of a boss binds it again; a unit keeps the button it was given.
        if (!vUnit->a_vMoveToBossBTN()) {
            for (const auto& vButton : m_vMoveToBossBTNs) {
                // An inactive button counts as free, and switching it on marks it as taken. When
                // none is free the unit still gets its gauge.
                if (vButton && !vButton->IsActiveSelf()) {
                    vUnit->a_vMoveToBossBTN(vButton);
                    vButton->SetActive(true);
                    break;
                }
            }
        }
        iIndex %= m_iUseMoveToBossBTN;
    }
    auto vGauge = hud::At(m_vUnitGaugeHPs, iIndex);
    if (!vGauge) {
        return;
    }
    Ref<engine::Sprite> vGaugeSprite;
    if (m_eStageType == JQ_StageType::realtimeraid) {
        const int iRowID = UnitRowID(vUnit);
        // Runs before the unit is bound because it empties the bar of the current phase, the same
        // bar that is then handed to the unit as vGaugeSprite.
        ResetRealTimeRaidGauge(iRowID);
        switch (iRowID) {
        case kRaidPhase3:
            vGaugeSprite = hud::At(m_vRealTimeRaidGauges, 2);
            break;
        case kRaidPhase2:
            vGaugeSprite = hud::At(m_vRealTimeRaidGauges, 1);
            break;
        case kRaidPhase1:
            vGaugeSprite = hud::At(m_vRealTimeRaidGauges, 0);
            break;
        default:
            break;
        }
    }
    vUnit->a_bCheckUnitUI(false);
    vUnit->ResetUnitUI(vGauge, nullptr, nullptr, vGaugeSprite);
    vGauge->ResetNameKEY(strNameKEY);
    // Set on the unit itself, so it stays in force after this call returns.
    vUnit->a_bHideUnitUIOnDIE(true);
    m_strBossNameKey = strNameKEY;
}

void JQ_GamePanelCtrl::ResetUnitGauge(bool bActive)
{
    for (const auto& vGauge : m_vUnitGaugeHPs) {
        SetActive(vGauge, bActive);
    }
}

void JQ_GamePanelCtrl::ResetRealtimeGauge(Ref<JQ_CharacterCtrl> vChar)
{
    if (m_vRealTimeGaugeCtrl) {
        m_vRealTimeGaugeCtrl->ResetTargetINFO(vChar);
    }
}

// Draws the progress of the raid: a phase sets the bar before it to full and opens its own at
// zero. It touches just the pieces that change from the phase before, so a panel that starts at a
// later phase leaves the earlier icons and bars in whatever active state they had. An id outside
// the four cases merely shows the gauge object.
void JQ_GamePanelCtrl::ResetRealTimeRaidGauge(int iUnitID)
{
    if (!m_vStageData || m_vStageData->a_eType() != JQ_StageType::realtimeraid) {
        return;
    }
    SetActive(m_vRealTimeGauge, true);
    auto Icon = [this](int iIcon, int iColor, bool bShow) {
        auto vIcon = hud::At(m_vRealTimeRaidGaugeIcons, iIcon);
        if (!vIcon) {
            return;
        }
        // Passing false leaves the active state as it is; it does not hide the icon.
        if (bShow) {
            vIcon->SetActive(true);
        }
        auto vSprite = vIcon->GetComponent<engine::Sprite>();
        if (!vSprite) {
            return;
        }
        // A negative index stands for white, and one past the end of the colour list keeps the
        // present colour.
        if (iColor < 0) {
            vSprite->SetColor(glm::vec4(1.0f));
        } else if (static_cast<std::size_t>(iColor) < m_vRealTimeRaideIconColors.size()) {
            vSprite->SetColor(m_vRealTimeRaideIconColors[static_cast<std::size_t>(iColor)]);
        }
    };
    auto Bar = [this](int iBar, float fFill, bool bShow) {
        auto vBar = hud::At(m_vRealTimeRaidGauges, iBar);
        if (!vBar) {
            return;
        }
        if (bShow) {
            vBar->GetObject()->SetActive(true);
        }
        vBar->SetFillAmount(fFill);
    };
    constexpr int kWhite = -1;
    switch (iUnitID) {
    case kRaidPhase1:
        Icon(0, 1, true);
        Icon(1, 0, true);
        Bar(0, 0.0f, true);
        break;
    // Coming from the first phase, bar 0 jumps to 1.0 and bar 1 appears at 0.0. Icon 0 falls back
    // to colour 0, icon 1 takes colour 2 and icon 2 appears.
    case kRaidPhase2:
        Icon(0, 0, false);
        Icon(1, 2, false);
        Icon(2, 0, true);
        Bar(0, 1.0f, false);
        Bar(1, 0.0f, true);
        break;
    case kRaidPhase3:
        Icon(1, 0, false);
        Icon(2, 3, false);
        Icon(3, 0, true);
        Bar(1, 1.0f, false);
        Bar(2, 0.0f, true);
        break;
    // Ends the sequence: the third bar is filled and no further one opens.
    case kRaidLastUnit:
        Icon(2, 0, false);
        Icon(3, kWhite, false);
        Bar(2, 1.0f, false);
        break;
    default:
        break;
    }
}

// iIndex is the number of the button, not of a gauge or boss. ResetUnitGaugeHP gives a unit the
// first free button, so the two numbers need not agree and the boss is found by the button it
// holds. If no enemy in the list holds it, nothing moves.
void JQ_GamePanelCtrl::MoveToBoss(int iIndex)
{
    auto vButton = hud::At(m_vMoveToBossBTNs, iIndex);
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    auto vMain = vScreen ? vScreen->a_vMainChar() : nullptr;
    if (!vButton || !vMain) {
        return;
    }
    auto vEnemies =
        vScreen->GetUnitList<JQ_AnimatableUnit>(vMain, JQ_RelationType::enemy, nullptr, nullptr, 0, 0, true,
                                                true, true, true, false, false, false, -1.0f);
    if (!vEnemies) {
        return;
    }
    for (const auto& vUnit : *vEnemies) {
        if (vUnit && vUnit->a_vMoveToBossBTN() == vButton) {
            vScreen->MoveMAIN(vUnit);
            return;
        }
    }
}

// This handler and the four after it fix the button index, 0 to 4. A button with a higher index
// would need a handler of its own.
void JQ_GamePanelCtrl::OnMoveToBoss0()
{
    MoveToBoss(0);
}

void JQ_GamePanelCtrl::OnMoveToBoss1()
{
    MoveToBoss(1);
}

void JQ_GamePanelCtrl::OnMoveToBoss2()
{
    MoveToBoss(2);
}

void JQ_GamePanelCtrl::OnMoveToBoss3()
{
    MoveToBoss(3);
}

void JQ_GamePanelCtrl::OnMoveToBoss4()
{
    MoveToBoss(4);
}

// Moves nothing: it has the main character pick an auto target from where it stands. This happens
// just in the two auto modes tested below and while the network may be used.
void JQ_GamePanelCtrl::SetTargetPosition()
{
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    auto vMain = vScreen ? vScreen->a_vMainChar() : nullptr;
    auto vRecord = vMain ? vMain->a_vCharacterDB() : nullptr;
    if (!vRecord || !JQ_UIBase::a_bCanUseNET()) {
        return;
    }
    const auto eAuto = vRecord->a_eAutoType();
    if (eAuto == JQ_AutoPlayType::useactive || eAuto == JQ_AutoPlayType::onlybasic) {
        vMain->PickAutoTarget(vMain->GetObject()->Position());
    }
}

// ---- Kick vote ----

void JQ_GamePanelCtrl::StartKickVote(Shared<CS_KICKVOTESTART_ACK> vMSG)
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    // A btResult other than 0 starts no vote, and neither does a target that is not found among
    // the characters in play.
    if (!vMSG || vMSG->btResult != 0 || !vPlay) {
        return;
    }
    auto vTarget = vPlay->FindUNIT<JQ_CharacterCtrl>(JQ_UnitType::Char, vMSG->lTargetID);
    if (!vTarget) {
        return;
    }
    // The vote window is optional; the play screen starts its vote without it.
    if (m_vKickVoteCtrl) {
        m_vKickVoteCtrl->GetObject()->SetActive(true);
        m_vKickVoteCtrl->Init(vTarget->a_strNickName());
    }
    vPlay->StartKickVote();
}

void JQ_GamePanelCtrl::KickFailMessage(std::int64_t lTarget)
{
    if (!m_vKickFailMessage) {
        return;
    }
    if (auto vTween = m_vKickFailMessage->GetComponent<engine::TweenAlpha>()) {
        vTween->SetEnabled(true);
    }
    m_vKickFailMessage->SetActive(true);
    // The message is already on display at this point, so a target missing from the list merely
    // skips the reset below.
    auto vColumn = m_vBattlefieldPlayerListCtrl ? m_vBattlefieldPlayerListCtrl->a_vLComponentList() : nullptr;
    if (!vColumn) {
        return;
    }
    // The target is named by its unit id (the account serial).
    for (const auto& vRow : vColumn->a_vITEMs()) {
        auto vChar = vRow ? vRow->a_vITEM() : nullptr;
        if (!vChar || vChar->a_lUnitID() != lTarget) {
            continue;
        }
        auto vBattle = m_vStageData ? m_vStageData->a_vStageBattleFieldData() : nullptr;
        // Without battlefield data the time on the character stays as it was, but a_iKICKDEATH is
        // still set back to 0.
        if (vBattle) {
            vChar->a_fNOTATTACKTIME(vBattle->a_fNoActionTime());
        }
        vChar->a_iKICKDEATH(0);
        return;
    }
}
