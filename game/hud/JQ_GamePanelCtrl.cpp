/*
 * Sets up the in-stage panel for a stage type and passes its button presses on to the main
 * character, the current screen or the room. InitStageInfo stores m_eStageType, which the
 * auto-play, consecutive-explore and potion methods test later, so it has to run before them. The
 * chosen auto-play type is kept in the resource manager and copied into the character record,
 * while the consecutive flag belongs to JQ_GameMGR. Whether the location is fixed is read from a
 * widget's visibility. A fixed location and a chosen target exclude each other, which this panel
 * and the player-list line arrange together.
 */
#include "game/hud/JQ_GamePanelCtrl.h"

#include <cstdint>

#include "engine/core/DateTime.h"
#include "engine/core/NumberText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ResourceType.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_ResourceData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_AutoPlayType.h"
#include "game/data/model/JQ_ItemBase.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/guild/JQ_Guild.h"
#include "game/guild/JQ_TerritoryConfig.h"
#include "game/hub/JQ_StageCtrl.h"
#include "game/hub/JQ_SubjugatePlayerListCtrl.h"
#include "game/hud/JQ_AutoPlayButtonType.h"
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/hud/JQ_PotionCtrl.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/pvp/JQ_BattleFieldTeamGaugeCtrl.h"
#include "game/pvp/JQ_BattlefieldPlayerListCtrl.h"
#include "game/pvp/JQ_KickVoteCtrl.h"
#include "game/pvp/JQ_RealTimeGaugeCtrl.h"
#include "game/social/JQ_ChatPreViewCtrl.h"
#include "game/stage/JQ_CutsceneCtrl.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerType.h"
#include "game/stage/JQ_TutorialMGR.h"
#include "game/ui/JQ_AutoUpdateMsgType.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/ui/JQ_IndexCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_GamePanelCtrl, FIELD(m_vCharEXP), FIELD(m_vCharHP), FIELD(m_vCharHPValue),
                FIELD(m_vCharEXPValue), FIELD(m_vRealTimeGaugeCtrl), FIELD(m_vBackButtonObj),
                FIELD(m_vCharLevel), FIELD(m_vUnitGaugeHPs), FIELD(m_vMoveToBossBTNs), FIELD(m_vTimer),
                FIELD(m_vSingleTimer), FIELD(m_vCharacterIcons), FIELD(m_vAutoPlay),
                FIELD(m_vPlayerListButtons), FIELD(m_vBattlefieldPlayerListCtrl),
                FIELD(m_vSubjugatePlayerListCtrl), FIELD(m_vCutsceneCtrl), FIELD(m_vTPS),
                FIELD(m_vTightenEFFECTs), FIELD(m_vTimeLeftColor), FIELD(m_vTimeLeftTimeCtrl),
                FIELD(m_vPauseButton), FIELD(m_vArenaExitButton), FIELD(m_vBotInfo), FIELD(m_vBotHP),
                FIELD(m_vBotName), FIELD(m_vBotIcon), FIELD(m_vBotHPValue), FIELD(m_vRaidHostObject),
                FIELD(m_vPlayerPointLabel), FIELD(m_vDamageBarCharName), FIELD(m_vDamageCalcLabel),
                FIELD(m_vDamageCalcPercentLabel), FIELD(m_vDamageCalcTitleLabel), FIELD(m_vDamageSlider),
                FIELD(m_vBotRivivalButton), FIELD(m_vConsecutivelyState), FIELD(m_vGainResource),
                FIELD(m_vCurrentGainItemLabel), FIELD(m_vBotGradeObject), FIELD(m_vArenaBotGrade),
                FIELD(m_vArenaMatchingState), FIELD(m_vChatPreView), FIELD(m_vBuffIcon),
                FIELD(m_vBattleFieldTeamGaugeCtrl), FIELD(m_vKickVoteCtrl), FIELD(m_vKickFailMessage),
                FIELD(m_vFixLocations), FIELD(m_vWorldLocalLabel), FIELD(m_vWorldLocalDisplay),
                FIELD(m_vWorldLocal), FIELD(m_vBuffUI), FIELD(m_vPlunderSprite), FIELD(m_vPlunderLabel),
                FIELD(m_vReinforceChest), FIELD(m_vRealTimeGauge), FIELD(m_vRealTimeRaidGaugeIcons),
                FIELD(m_vRealTimeRaidGauges), FIELD(m_vRealTimeRaideIconColors), FIELD(m_vPotionCtrl),
                FIELD(m_vAdPointObj), FIELD(m_vAdPointAmountLabel), FIELD(m_vAdPointChargeTimeLabel),
                METHOD(DoChangeChannel), METHOD(OnSwitchAutoPlay), METHOD(OnSwitchFixLocation),
                METHOD(CancelConseutively), METHOD(OffConsecutively), METHOD(OnChangeChannel),
                METHOD(ClickChatIcon), METHOD(PopupGamePause), METHOD(OnExitArenaScene),
                METHOD(OnClickArenaBackButton), METHOD(OpenPopupPause), METHOD(OnClickBotResurrection),
                METHOD(OnMoveToBoss0), METHOD(OnMoveToBoss1), METHOD(OnMoveToBoss2), METHOD(OnMoveToBoss3),
                METHOD(OnMoveToBoss4), METHOD(SetTargetPosition), METHOD(OnClickReinforceChest),
                METHOD(OnOpenBattleFieldPlayerList), METHOD(OnOpenSubjugatePlayerList), METHOD(ResetBotIcon),
                METHOD(ResetBotName), METHOD(SetActiveBotInfo))

// ---- Set-up ----

void JQ_GamePanelCtrl::InitStageResult(Shared<JQ_StageData> vStageData)
{
    m_vStageData = std::move(vStageData);
    // The count-down starts from the first entry of the stage's time limits; without stage data it
    // starts at 0.
    m_fTimeLeft = m_vStageData ? m_vStageData->a_vTimeLimit()[0] : 0.0f;
    m_eCurrentResult = JQ_StageResult::None;
    // The item counter starts at 0 out of the stage's drop maximum, so a maximum of 20 gives the
    // pair 0 and 20.
    ResetFormatKEY(hud::At(m_vCurrentGainItemLabel, 1), "text_key_ui_format_val_per_val_short",
                   {0, m_vStageData ? m_vStageData->a_iDropMAX() : 0});
}

void JQ_GamePanelCtrl::InitPlayerListButton(JQ_StageType eType)
{
    // Everything is hidden first, so each case below only has to show what its stage type needs.
    for (const auto& vButton : m_vPlayerListButtons) {
        SetActive(vButton, false);
    }
    SetActive(m_vSubjugatePlayerListCtrl, false);
    SetActive(m_vBattlefieldPlayerListCtrl, false);
    switch (eType) {
    case JQ_StageType::subjugate:
        SetActive(hud::At(m_vPlayerListButtons, 0), true);
        SetActive(m_vSubjugatePlayerListCtrl, true);
        // Shown before the player opens it, so it needs its field's name now.
        if (m_vSubjugatePlayerListCtrl) {
            m_vSubjugatePlayerListCtrl->ResetSubjugatePlayerList();
        }
        break;
    case JQ_StageType::battlefield:
        SetActive(hud::At(m_vPlayerListButtons, 1), true);
        SetActive(m_vBattlefieldPlayerListCtrl, true);
        if (m_vBattleFieldTeamGaugeCtrl) {
            // The gauge is initialised here but stays hidden; showing it is left to a later step.
            SetActive(m_vBattleFieldTeamGaugeCtrl, false);
            m_vBattleFieldTeamGaugeCtrl->Init();
        }
        break;
    case JQ_StageType::raid:
    case JQ_StageType::realtimeraid:
    case JQ_StageType::territory:
        // Territory stages share the damage bar name with the raids but do not show the raid host
        // object.
        if (eType != JQ_StageType::territory) {
            SetActive(m_vRaidHostObject, true);
        }
        if (auto vName = hud::At(m_vDamageBarCharName, 0)) {
            if (auto vAccount = hud::Account()) {
                vName->SetText(vAccount->a_strNickName());
            }
        }
        break;
    case JQ_StageType::plunder: {
        // Plunder stages reuse the battlefield's button and player list.
        SetActive(hud::At(m_vPlayerListButtons, 1), true);
        SetActive(m_vBattlefieldPlayerListCtrl, true);
        auto vAccount = hud::Account();
        // For an account without a guild the scoreboard is left as it is.
        if (auto vGuild = vAccount ? vAccount->a_vGuild() : nullptr) {
            ResetPlunderScoreboard(vGuild->a_iPlunderRank(), vGuild->a_iPlunderPoint());
        }
        auto vResMGR = JQ_ResMGR::a_inst();
        if (auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>(); vPlay && vResMGR) {
            vPlay->AllyGuildCoreTimer(vResMGR->a_iMyGuildCoreTime());
        }
        break;
    }
    default:
        break;
    }
}

void JQ_GamePanelCtrl::InitStageInfo(Shared<JQ_StageData> vData)
{
    if (!vData) {
        return;
    }
    // Kept for SetStageAutoHuntCheck, SetConsecutivelyCheck and UsingPotionResponse, which all
    // decide by it.
    m_eStageType = vData->a_eType();
    // Hidden for all stages and shown again only for subjugation. Its visibility also switches the
    // per-frame work in UpdateAdventurePoint on and off.
    SetActive(m_vAdPointObj, false);
    auto vGuildName = GetPlunderLabel(JQ_PlunderLabel::plunder_guild_name);
    switch (m_eStageType) {
    case JQ_StageType::plunder: {
        auto vAccountMGR = JQ_AccountMGR::a_inst();
        if (auto vConfig = vAccountMGR ? vAccountMGR->a_vTerritoryConfig() : nullptr) {
            if (vGuildName) {
                SetActive(vGuildName, true);
                vGuildName->SetText(vConfig->a_strPlunderAttackGuild());
            }
        }
        // Returns instead of breaking, because the line after the switch would hide the guild name
        // that was just shown.
        return;
    }
    case JQ_StageType::subjugate:
        SetActive(m_vAdPointObj, true);
        return;
    case JQ_StageType::battlefield:
        if (m_vBattlefieldPlayerListCtrl) {
            // The player's own damage line starts at zero, so no figure from an earlier battle
            // remains.
            m_vBattlefieldPlayerListCtrl->ResetCalcDamageLabel(0.0f, JQ_BattleFieldPlayerType::self, 0);
        }
        break;
    default:
        break;
    }
    SetActive(vGuildName, false);
}

void JQ_GamePanelCtrl::InitAutoPlayButton(JQ_StageType eType, bool bShow)
{
    auto vChar = hud::CurrentChar();
    if (!vChar) {
        return;
    }
    if (bShow) {
        auto vResMGR = JQ_ResMGR::a_inst();
        // The character record takes the type last stored in the resource manager, or none if
        // there is no manager.
        vChar->a_eAutoType(vResMGR ? vResMGR->a_eAutoPlayType() : JQ_AutoPlayType::none);
        // Buttons are ordered by the value of JQ_AutoPlayType, so the one whose index equals the
        // record's type is shown and the others are hidden.
        for (int i = 0; i < static_cast<int>(m_vAutoPlay.size()); ++i) {
            SetActive(m_vAutoPlay[i], i == static_cast<int>(vChar->a_eAutoType()));
        }
        return;
    }
    // Only the character record is reset. The resource manager keeps the player's choice for the
    // next stage that shows the buttons.
    vChar->a_eAutoType(JQ_AutoPlayType::none);
    for (const auto& vButton : m_vAutoPlay) {
        SetActive(vButton, false);
    }
}

void JQ_GamePanelCtrl::InitFixLocationButton(JQ_StageType eStageType)
{
    // Entry 0 stands for a fixed location and entry 1 for a free one. Hiding both and showing at
    // most entry 1 makes the stage start unfixed.
    SetActive(hud::At(m_vFixLocations, 0), false);
    SetActive(hud::At(m_vFixLocations, 1), false);
    if (eStageType == JQ_StageType::subjugate || eStageType == JQ_StageType::battlefield) {
        SetActive(hud::At(m_vFixLocations, 1), true);
    }
}

void JQ_GamePanelCtrl::InitPauseButton(JQ_StageType eType)
{
    // The arena swaps the pause button for the exit button; without a pause button the exit button
    // is not touched either.
    if (!m_vPauseButton) {
        return;
    }
    const bool bArena = eType == JQ_StageType::arena;
    m_vPauseButton->SetActive(!bArena);
    SetActive(m_vArenaExitButton, bArena);
}

void JQ_GamePanelCtrl::InitAutoSetting(bool bShow)
{
    // Both checks act on mission stages only, so m_eStageType must be current when this runs.
    SetStageAutoHuntCheck(bShow);
    SetConsecutivelyCheck();
}

void JQ_GamePanelCtrl::InitChannelDisplay(JQ_StageType eStageType)
{
    if (!m_vWorldLocalDisplay) {
        return;
    }
    // Only subjugation and battlefield stages show their channel; on the others the display is
    // switched off.
    if (eStageType != JQ_StageType::subjugate && eStageType != JQ_StageType::battlefield) {
        m_vWorldLocalDisplay->SetActive(false);
        return;
    }
    m_vWorldLocalDisplay->SetActive(true);
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetwork = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vHost = vNetwork ? vNetwork->GetHost(GROUP_TYPE::GAME_ROOM) : nullptr;
    if (vHost && m_vWorldLocalLabel) {
        // The remainder keeps the last five decimal digits of the group ID: 1200017 shows as 17.
        ResetFormatKEY(m_vWorldLocalLabel, "text_key_ui_world_local_format", {vHost->a_iGroupID() % 100000});
    }
}

void JQ_GamePanelCtrl::InitArenaSetting(Shared<JQ_CoreLevelData> vRating)
{
    // Without a rating nothing changes, and the resource label stays visible too.
    if (!vRating) {
        return;
    }
    ShowGainResourceLabel(false);
    SetActive(m_vBotGradeObject, true);
    // The rating code is read as an item grade to pick the text colour; the name is localized
    // before it goes into the format.
    ResetFormatKEY(m_vArenaBotGrade, "text_key_format_rating_level_incolor",
                   {JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(vRating->a_iRatingCode())),
                    engine::Localization::Get(vRating->a_strRatingKEY()), vRating->a_iRatingLevel()});
    // The text says whether the opponent is live or computer-run, judged by whether the network
    // can be used.
    ResetLocalizeKEY(m_vArenaMatchingState, JQ_UIBase::a_bCanUseNET() ? "text_key_ui_arena_matching_live"
                                                                      : "text_key_ui_arena_matching_ai");
}

// ---- Adventure points ----

void JQ_GamePanelCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    // Runs each frame so that the charge count-down keeps moving.
    UpdateAdventurePoint();
}

void JQ_GamePanelCtrl::UpdateAdventurePoint()
{
    // Being active in the hierarchy is what counts, so a hidden parent stops the work as well.
    if (!m_vAdPointObj || !m_vAdPointObj->IsActiveInHierarchy()) {
        return;
    }
    auto vRow = JQ_ResourceData::GetData(JQ_ResourceType::adv_point);
    // A cap or charge time below 1 means there is no charging to show, and both labels keep their
    // text.
    if (!vRow || vRow->a_iCountMAX() < 1 || vRow->a_iChargeTime() < 1) {
        return;
    }
    auto vAccount = hud::Account();
    if (!vAccount) {
        return;
    }
    const int iCap = vRow->a_iCountMAX();
    const std::int64_t lHave = vAccount->GetResources(JQ_ResourceType::adv_point);
    // From one million on, the amount is shown in whole thousands with another format: 1234567
    // becomes 1234, while 999999 is still written in full.
    if (lHave < 1000000) {
        ResetFormatKEY(m_vAdPointAmountLabel, "text_key_ui_format_val_per_val", {lHave, iCap});
    } else {
        ResetFormatKEY(m_vAdPointAmountLabel, "text_key_ui_format_val_tween", {lHave / 1000, iCap});
    }
    // At or above the cap nothing is left to charge, so the word for the maximum replaces the
    // count-down.
    if (lHave >= iCap) {
        ResetFormatKEY(m_vAdPointChargeTimeLabel, "text_key_ui_format_val",
                       {engine::Localization::Get("text_key_ui_max")});
        return;
    }
    // Without a stored charge time there is nothing to count down to.
    const auto dtCharge = vAccount->GetResourceChargeTime(JQ_ResourceType::adv_point);
    if (dtCharge == engine::DateTime::MaxValue()) {
        if (m_vAdPointChargeTimeLabel) {
            m_vAdPointChargeTimeLabel->SetText({});
        }
        return;
    }
    // Elapsed time is measured on the server's clock, and the chart's charge time is in minutes.
    // With 5 minutes and 100 seconds elapsed, 300 - 100 leaves 200 seconds, shown as 3 and 20.
    const double dElapsed = (vAccount->GetServerDateNow() - dtCharge).TotalSeconds();
    const double dRemain = static_cast<double>(vRow->a_iChargeTime()) * 60.0 - dElapsed;
    const auto iSecs = engine::TruncToLong(dRemain);
    // From one hour on, only whole hours show: 7300 seconds give "2h". Below that come minutes and
    // seconds, so 3599 gives 59 and 59.
    if (dRemain >= 3600.0) {
        ResetFormatKEY(m_vAdPointChargeTimeLabel, "text_key_ui_format_val",
                       {std::to_string(iSecs / 3600) + "h"});
    } else {
        ResetFormatKEY(m_vAdPointChargeTimeLabel, "text_key_ui_format_time", {iSecs / 60, iSecs % 60});
    }
}

// ---- Auto play and consecutive explore ----

void JQ_GamePanelCtrl::OnSwitchAutoPlay(JQ_AutoPlayType eType)
{
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    auto vMain = vScreen ? vScreen->a_vMainChar() : nullptr;
    auto vChar = vMain ? vMain->a_vCharacterDB() : nullptr;
    if (!vChar) {
        return;
    }
    // The record and the resource manager change together; otherwise InitAutoPlayButton would put
    // the old type back into the record on the next stage.
    vChar->a_eAutoType(eType);
    if (auto vResMGR = JQ_ResMGR::a_inst()) {
        vResMGR->a_eAutoPlayType(eType);
    }
    // The unit's state carries the auto flag to the peers.
    vMain->SendCC_UNIT(false, true);
}

void JQ_GamePanelCtrl::SetStageAutoHuntCheck(bool bShow)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    // Auto play is switched on only for a consecutive run of missions, and only if no type is
    // chosen yet, so a type the player picked is kept.
    if (m_eStageType != JQ_StageType::mission || !bShow || !vResMGR ||
        vResMGR->a_eAutoPlayType() != JQ_AutoPlayType::none || !JQ_GameMGR::a_bConsecutivelyFlag()) {
        return;
    }
    OnSwitchAutoPlay(JQ_AutoPlayType::useactive);
    // Button 1 has to carry the type that was just switched on, and it is then the only one of the
    // three left visible.
    if (auto vButton = hud::At(m_vAutoPlay, 1)) {
        if (auto vType = vButton->GetComponent<JQ_AutoPlayButtonType>()) {
            vType->a_Type(JQ_AutoPlayType::useactive);
        }
    }
    SetActive(hud::At(m_vAutoPlay, 1), true);
    SetActive(hud::At(m_vAutoPlay, 0), false);
    SetActive(hud::At(m_vAutoPlay, 2), false);
}

void JQ_GamePanelCtrl::SetConsecutivelyCheck()
{
    if (m_eStageType != JQ_StageType::mission) {
        return;
    }
    // The marks follow the global flag both ways, so they are also hidden when no consecutive run
    // is on.
    for (const auto& vMark : m_vConsecutivelyState) {
        SetActive(vMark, JQ_GameMGR::a_bConsecutivelyFlag());
    }
}

void JQ_GamePanelCtrl::CancelConseutively()
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vUI) {
        return;
    }
    // Only the first answer has a callback; the second is left empty, so declining changes
    // nothing.
    vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_ask_cancel_consecutively"),
                    {"text_key_ui_ok", "text_key_ui_cancel"},
                    {{ENGINE_CALLBACK(SelfAs<JQ_GamePanelCtrl>(), JQ_GamePanelCtrl, OffConsecutively)}, {}},
                    true);
}

void JQ_GamePanelCtrl::OffConsecutively()
{
    for (const auto& vMark : m_vConsecutivelyState) {
        SetActive(vMark, false);
    }
    JQ_GameMGR::a_bConsecutivelyFlag(false);
    auto vUI = JQ_UIBase::a_vCurrentUI();
    // An automatic update that is already under way moves on to its after-completion state; None
    // stays None, so ending the run does not start one.
    if (vUI && vUI->a_eAutoUpdate() != JQ_AutoUpdateMsgType::None) {
        vUI->a_eAutoUpdate(JQ_AutoUpdateMsgType::After_Completion_Progress);
    }
}

// ---- Fixed location ----

void JQ_GamePanelCtrl::OnSwitchFixLocation(Ref<engine::Object> vSelf, Ref<engine::Object> vTarget)
{
    auto vScreen = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseMMO>();
    auto vMain = vScreen ? vScreen->a_vMainChar() : nullptr;
    if (!vMain) {
        return;
    }
    // Both objects are flipped, so they stay opposite as long as they started that way. If either
    // is missing, the state stays and is merely applied again below.
    if (vSelf && vTarget) {
        vSelf->SetActive(!vSelf->IsActiveSelf());
        vTarget->SetActive(!vTarget->IsActiveSelf());
    }
    // Read after the flip, so this is the new state: false means the player has just left the
    // fixed location.
    if (!a_IsFixedLocation()) {
        vMain->OnDestroyFixLocation();
        return;
    }
    // A chosen target would keep the character moving, so the pursuit is ended before the location
    // is fixed. SetTarget(false) clears only the mark and the unit's flag, hence the screen's
    // target is cleared here.
    if (auto vRow = vScreen->a_vTargetCharCtrl()) {
        vRow->SetTarget(false);
        vScreen->a_vTargetCharCtrl(nullptr);
        vScreen->MoveMAIN(vMain);
    }
    vMain->OnEntryFixLocation();
    vScreen->SendCC_FIXLOCATION(0);
}

void JQ_GamePanelCtrl::CancelFixLocation()
{
    // The guard matters because the switch is a toggle: without it, picking a target while free
    // would fix the location.
    if (a_IsFixedLocation()) {
        OnSwitchFixLocation(hud::At(m_vFixLocations, 0), hud::At(m_vFixLocations, 1));
    }
}

// ---- Pause, arena back and exit ----

void JQ_GamePanelCtrl::OpenPopupPause()
{
    // Works only while the cutscene controller is active in the scene; at other times the press
    // does nothing.
    if (!m_vCutsceneCtrl || !m_vCutsceneCtrl->GetObject()->IsActiveInHierarchy()) {
        return;
    }
    if (auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>()) {
        // Until the tutorial stage has been cleared the press is refused, and the cutscene
        // controller is not executed.
        if (!vPlay->a_AlreadyTutorialStageClear()) {
            if (auto vTutorial = JQ_TutorialMGR::a_inst()) {
                vTutorial->DenyBackButton(nullptr);
            }
            return;
        }
        // The main character is locked before the cutscene controller executes.
        vPlay->LockMainCharCutscene();
    }
    m_vCutsceneCtrl->Execute();
}

void JQ_GamePanelCtrl::PopupGamePause()
{
    if (auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>()) {
        vPlay->ResetResultWindow(false, true, true, false);
    }
}

void JQ_GamePanelCtrl::OnClickArenaBackButton()
{
    for (int i = 0; i < 2; ++i) {
        if (auto vButton = hud::At(m_vBackButtonObj, i)) {
            // Each press flips both objects, so a second press restores the state before the
            // first.
            vButton->SetActive(!vButton->IsActiveSelf());
        }
    }
}

void JQ_GamePanelCtrl::OnExitArenaScene()
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (!vPlay) {
        return;
    }
    // In a networked arena only the give-up message is sent from here, and the local end trigger
    // is not fired.
    if (JQ_UIBase::a_bCanUseNET()) {
        if (auto vMain = vPlay->a_vMainChar()) {
            vMain->SendCC_ARENAGIVEUP();
        }
        return;
    }
    // Without the network the match ends locally. The defeat is recorded before the trigger, so
    // whatever handles the end finds the result already set.
    vPlay->a_bPvpWinFlag(false);
    if (auto vGameMGR = JQ_GameMGR::a_inst()) {
        vGameMGR->DoTRIGGER(JQ_TriggerType::endpvp, SelfAs<JQ_GamePanelCtrl>());
    }
}

// ---- Channel, chat and potions ----

void JQ_GamePanelCtrl::OnChangeChannel()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OpenChannelPopup();
    }
}

void JQ_GamePanelCtrl::DoChangeChannel(int iMapID)
{
    // An ID of zero or below names no map and is ignored.
    if (iMapID <= 0 || !m_vWorldLocal) {
        return;
    }
    // The target stage has to be set before LoadScene is called on the same object.
    m_vWorldLocal->a_iStageID(iMapID);
    m_vWorldLocal->LoadScene();
}

void JQ_GamePanelCtrl::ClickChatIcon()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->OpenChattingCTRL();
    }
}

void JQ_GamePanelCtrl::UsingPotionResponse()
{
    if (!m_vPotionCtrl || !m_vPotionCtrl->GetObject()->IsActiveInHierarchy()) {
        return;
    }
    // Only a positive result goes on to saving; zero or less ends the call without a message.
    if (m_vPotionCtrl->UsingPotionResponse() <= 0) {
        return;
    }
    // The saved record carries the potion count.
    if (m_eStageType == JQ_StageType::subjugate || m_eStageType == JQ_StageType::battlefield ||
        m_eStageType == JQ_StageType::realtimeraid) {
        // Other stage types send nothing from here, even after a potion was used.
        SendPacket_Reward(JQ_SendResourceType::Resource, 0);
    }
}

// ---- Properties ----

bool JQ_GamePanelCtrl::a_IsFixedLocation() const
{
    // No separate flag is kept: showing or hiding entry 0 is what changes the mode, so other code
    // must not toggle it for looks alone.
    return hud::IsShown(hud::At(m_vFixLocations, 0));
}

Ref<engine::Label> JQ_GamePanelCtrl::a_vPlunderBuff() const
{
    return GetPlunderLabel(JQ_PlunderLabel::plunder_buff);
}

Ref<engine::Object> JQ_GamePanelCtrl::GetTimePerStar(eTimePerStar eType) const
{
    // In this getter and the two below, the enum value is the index, so the template lists must
    // keep the order of their enums.
    return hud::At(m_vTPS, static_cast<int>(eType));
}

Ref<engine::Sprite> JQ_GamePanelCtrl::GetPlunderSprite(JQ_PlunderSprite eType) const
{
    return hud::At(m_vPlunderSprite, static_cast<int>(eType));
}

Ref<engine::Label> JQ_GamePanelCtrl::GetPlunderLabel(JQ_PlunderLabel eType) const
{
    return hud::At(m_vPlunderLabel, static_cast<int>(eType));
}
