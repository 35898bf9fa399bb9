/*
 * Runs the introduction before an arena fight: it fills in the player, looks for the opponent at
 * short intervals, then counts down and restarts the timer. OnCreate starts the search routine,
 * which hands the found character to ResetTargetInfo, and that starts the count. Meanwhile OnFrame
 * keeps the stage's controls locked on each frame. m_vTarget links these parts: it is empty until
 * the opponent's record is there, and ResetGameUI uses it for the gauge and for holding a bot.
 */
#include "game/pvp/JQ_ArenaReadyCtrl.h"

#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ClassType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_LevelData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_ArenaReadyCtrl, FIELD(m_vMyNameLabel), FIELD(m_vMyLevelLabel), FIELD(m_vMyFaceSprite),
                FIELD(m_vTargetNameLabel), FIELD(m_vTargetLevelLabel), FIELD(m_vTargetFaceSprite),
                FIELD(m_vCountScale), FIELD(m_vCountFade), FIELD(m_vBackFade), FIELD(m_vAILabel),
                FIELD(m_vTitle), FIELD(m_vNumber), FIELD(m_vTimerCtrl), FIELD(m_fMaxTime),
                METHOD(EnableJoystickCollider))

namespace {

// How often the scene is asked for the opponent.
constexpr float kPickInterval = 0.3f;

// The class row's ID is used directly as the enum value, so the chart's IDs and JQ_ClassType must
// agree. A missing record or row gives none.
JQ_ClassType ClassOf(const Shared<JQ_CharacterDB>& vDB)
{
    const auto& vClass = vDB ? vDB->a_vClassData() : nullptr;
    return vClass ? static_cast<JQ_ClassType>(vClass->a_iID()) : JQ_ClassType::none;
}

} // namespace

void JQ_ArenaReadyCtrl::OnCreate()
{
    JQ_Component::OnCreate();
    // Key input is a global switch: it is turned off here and back on in OnDestroy, and the two
    // must stay paired.
    JQ_JoystickCtrl::a_bEnableKeyINPUT(false);
    // No index equals -1, so all number marks are hidden.
    ResetNumber(-1);
    ResetMyInfo();
    ResetStateLabel();
    StartRoutine(OnStartPickTarget());
}

void JQ_ArenaReadyCtrl::OnDestroy()
{
    JQ_Component::OnDestroy();
    JQ_JoystickCtrl::a_bEnableKeyINPUT(true);
}

void JQ_ArenaReadyCtrl::OnFrame()
{
    // Repeated each frame, so a control unlocked elsewhere is locked again while this component
    // lives. After EnableJoystickCollider the component must therefore go, or the next frame
    // undoes the unlock.
    ResetGameUI(false);
}

void JQ_ArenaReadyCtrl::EnableJoystickCollider()
{
    ResetGameUI(true);
}

void JQ_ArenaReadyCtrl::ResetNumber(int iSelect)
{
    for (std::size_t i = 0; i < m_vNumber.size(); ++i) {
        SetActive(m_vNumber[i], static_cast<int>(i) == iSelect);
    }
}

void JQ_ArenaReadyCtrl::ResetMyInfo()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vAccount) {
        return;
    }
    if (m_vMyNameLabel) {
        m_vMyNameLabel->SetText(vAccount->a_strNickName());
    }
    auto vDB = JQ_GlobalChartMGR::CurrentCharacter();
    ResetFace(m_vMyFaceSprite, ClassOf(vDB));
    ResetFormatKEY(m_vMyLevelLabel, "text_key_ui_format_level", {GetLevel(vDB ? vDB->a_lEXP() : 0)});
}

void JQ_ArenaReadyCtrl::ResetStateLabel()
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    if (!vPlay) {
        return;
    }
    const bool bNet = vPlay->a_bUseNET();
    SetActive(m_vAILabel, !bNet);
    SetActive(m_vTitle, bNet);
    if (m_vTargetNameLabel) {
        // A placeholder that stands until ResetTargetInfo writes the opponent's name.
        m_vTargetNameLabel->SetText(engine::Localization::Get("text_key_ui_waitting"));
    }
}

// Asks repeatedly until an opponent with a record is found, with no limit on tries. It ends
// without a result once the current screen is no longer a JQ_PlayUI.
engine::Routine JQ_ArenaReadyCtrl::OnStartPickTarget()
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    const std::int64_t lMyID = vAccount ? vAccount->a_lSerialNO() : 0;
    if (!JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>()) {
        co_return;
    }
    float fElapsed = 0.0f;
    while (true) {
        // Adds up frame times until 0.3 seconds have passed. With frames of 0.125 seconds the
        // third one reaches 0.375 and ends the wait; the surplus is dropped.
        while (fElapsed < kPickInterval) {
            co_await engine::NextFrame();
            fElapsed += engine::Time::Delta();
        }
        fElapsed = 0.0f;
        // Fetched anew on each try, because the screen can change while the routine waits.
        auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
        if (!vPlay) {
            co_return;
        }
        // An opponent whose record has not come in yet is asked for again.
        auto vTarget = vPlay->GetArenaReadyChar(lMyID);
        if (vTarget && vTarget->a_vCharacterDB()) {
            m_vTarget = vTarget;
            ResetTargetInfo(vTarget);
            co_return;
        }
    }
}

// Each call with a valid record starts another count-down, so it should run once per opponent; two
// counts at a time would both write m_iTime.
void JQ_ArenaReadyCtrl::ResetTargetInfo(Ref<JQ_CharacterCtrl> vTarget)
{
    auto vDB = vTarget ? vTarget->a_vCharacterDB() : nullptr;
    if (!vDB) {
        return;
    }
    if (m_vTargetNameLabel) {
        m_vTargetNameLabel->SetText(vTarget->a_strNickName());
    }
    if (m_vTargetFaceSprite) {
        m_vTargetFaceSprite->GetObject()->SetActive(true);
    }
    ResetFace(m_vTargetFaceSprite, ClassOf(vDB));
    ResetFormatKEY(m_vTargetLevelLabel, "text_key_ui_format_level", {GetLevel(vDB->a_lEXP())});
    StartRoutine(OnStartCount());
}

// Counts whole seconds down from the truncated maximum. A maximum of 0 or less skips the loop and
// goes straight to the ending.
engine::Routine JQ_ArenaReadyCtrl::OnStartCount()
{
    const float fMax = m_fMaxTime;
    const int iWhole = static_cast<int>(fMax);
    float fElapsed = 0.0f;
    m_iTime = iWhole;
    while (fElapsed < fMax) {
        fElapsed += engine::Time::Delta();
        const int iLeft = iWhole - static_cast<int>(fElapsed);
        // True when a whole second has passed, and the mark shown is the old m_iTime. With a
        // maximum of 3, passing 1 second gives iLeft 2 and shows mark 3; passing 2 seconds gives 1
        // and shows mark 2.
        if (iLeft != m_iTime) {
            ResetTween();
            ResetNumber(m_iTime);
            m_iTime = iLeft;
        }
        co_await engine::NextFrame();
    }
    ResetTween();
    // Mark 0 is the closing sign of the count, so m_vNumber needs it at its first position.
    ResetNumber(0);
    if (m_vBackFade) {
        m_vBackFade->SetEnabled(true);
    }
    if (m_vTimerCtrl) {
        m_vTimerCtrl->ResetTimer();
    }
}

int JQ_ArenaReadyCtrl::GetLevel(std::int64_t lExp)
{
    auto vRow = JQ_LevelData::ExpToLevelData(lExp);
    // Experience without a level row counts as level 1.
    return vRow ? vRow->a_iLevel() : 1;
}

void JQ_ArenaReadyCtrl::ResetFace(Ref<engine::Sprite> vSprite, JQ_ClassType eClass)
{
    if (vSprite) {
        vSprite->SetSpriteName(JQ_UIBase::GetClassSprite(eClass));
    }
}

// Both tweens are rewound before playing, so they run in full for every number.
void JQ_ArenaReadyCtrl::ResetTween()
{
    if (m_vCountScale) {
        m_vCountScale->ResetToBeginning();
        m_vCountScale->PlayForward();
    }
    if (m_vCountFade) {
        m_vCountFade->ResetToBeginning();
        m_vCountFade->PlayForward();
    }
}

void JQ_ArenaReadyCtrl::ResetGameUI(bool bActive)
{
    auto vPlay = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    auto vPanel = vPlay ? vPlay->a_vGamePanel() : nullptr;
    if (!vPanel) {
        return;
    }
    // Despite the method's name, true is passed to unlock the controls and false to lock them.
    vPlay->LockGameUIs(bActive);
    vPanel->ResetUnitGauge(false);
    if (bActive) {
        vPanel->ResetRealtimeGauge(m_vTarget);
    }
    // Without a network opponent the target is given itself as its destination, on each frame
    // through OnFrame and once more at the unlock.
    if (!vPlay->a_bUseNET() && m_vTarget) {
        m_vTarget->RunTO(m_vTarget);
    }
}
