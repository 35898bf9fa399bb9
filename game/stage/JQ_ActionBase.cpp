/*
 * Runs the steps of the stage script. Create picks the class for a row's kind and initializes it;
 * UpdateAction then counts its timers down, and Invoke starts it. Offline, Invoke goes straight to
 * DoAction; networked, it sends a message and pauses the action until OnCC_ACTION brings the
 * relayed start back. DoAction hands the action to its receiver and fires the triggers waiting for
 * it. The subclasses further down add parameter rules to CanInvoke and turn raw parameters into
 * checked values.
 */
#include "game/stage/JQ_ActionBase.h"

#include <cmath>

#include "game/foundation/JQ_TimeMGR.h"
#include "game/foundation/JQ_Util.h"
#include "game/net/packets/CC_ACTION.h"
#include "game/stage/JQ_ActionCutscene.h"
#include "game/stage/JQ_ActionDamageRate.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_ActionExit.h"
#include "game/stage/JQ_ActionReset.h"
#include "game/stage/JQ_ActionTutorial.h"
#include "game/stage/JQ_ActionUI.h"
#include "game/stage/JQ_ActionUnit.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "game/stage/JQ_TriggerType.h"

namespace {

// Params returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<int> kNoParams;

template <class T> Shared<JQ_ActionBase> Make()
{
    return Shared<T>::Make();
}

// The row's kind is cast from a raw byte without a check, so a value outside the table ends in the
// default branch, and Create returns null for it.
Shared<JQ_ActionBase> MakeOfType(JQ_ActionType eType)
{
    using T = JQ_ActionType;
    switch (eType) {
    case T::none:
        return Make<JQ_ActionNone>();
    case T::reset:
        return Make<JQ_ActionReset>();
    case T::damagerate:
        return Make<JQ_ActionDamageRate>();
    case T::exit:
        return Make<JQ_ActionExit>();
    case T::timer:
        return Make<JQ_ActionTimer>();
    case T::unit:
        return Make<JQ_ActionUnit>();
    case T::step:
        return Make<JQ_ActionStep>();
    case T::ui:
        return Make<JQ_ActionUI>();
    case T::camera:
        return Make<JQ_ActionCamera>();
    case T::sound:
        return Make<JQ_ActionSound>();
    case T::tutorial:
        return Make<JQ_ActionTutorial>();
    case T::cutscene:
        return Make<JQ_ActionCutscene>();
    default:
        return nullptr;
    }
}

Ref<JQ_PlayUI> HostUI()
{
    auto vGameMGR = JQ_GameMGR::a_inst();
    return vGameMGR ? vGameMGR->a_vHostUI() : nullptr;
}

} // namespace

Shared<JQ_ActionBase> JQ_ActionBase::Create(Shared<JQ_ActionData> vActionData, Ref<JQ_TriggerCtrl> vCtrl)
{
    if (!vActionData) {
        return nullptr;
    }
    auto vAction = MakeOfType(vActionData->a_eType());
    if (vAction) {
        vAction->Initialize(std::move(vActionData), std::move(vCtrl));
    }
    return vAction;
}

void JQ_ActionBase::Initialize(Shared<JQ_ActionData> vActionData, Ref<JQ_TriggerCtrl> vCtrl)
{
    m_vActionData = std::move(vActionData);
    m_vTriggerCtrl = std::move(vCtrl);
    // Must follow the assignment of the row, since the delays are read from it.
    ResetTIMERs();
}

void JQ_ActionBase::ResetTIMERs()
{
    // A delay counts only with its flag: a row with a loop delay of 5 but no auto-loop starts with
    // a loop timer of 0.
    const bool bAutoReset = m_vActionData && m_vActionData->a_bAutoReset();
    const bool bAutoLoop = m_vActionData && m_vActionData->a_bAutoLoop();
    m_fResetTimer = bAutoReset ? m_vActionData->a_fResetDelay() : 0.0f;
    m_fLoopTimer = bAutoLoop ? m_vActionData->a_fLoopDelay() : 0.0f;
    m_bPause = false;
}

const std::vector<int>& JQ_ActionBase::Params() const
{
    return m_vActionData ? m_vActionData->a_vParam() : kNoParams;
}

int JQ_ActionBase::ParamCount() const
{
    return static_cast<int>(Params().size());
}

bool JQ_ActionBase::CanInvoke(Ref<JQ_OBJBase> vHost)
{
    // The base rule ignores vHost and takes it for the sake of overrides.
    return !m_bPause && m_vActionData && HostUI() && !JQ_UIBase::a_bLockAction();
}

void JQ_ActionBase::Invoke(Ref<JQ_OBJBase> vHost)
{
    if (!CanInvoke(vHost)) {
        return;
    }
    if (!vHost) {
        vHost = HostUI();
    }
    // Without a live controller there is nothing to send through, so the action runs locally even
    // in a networked stage.
    auto vCtrl = m_vTriggerCtrl.TryLock();
    if (vCtrl && JQ_UIBase::a_bCanUseNET()) {
        // Done when the game room relays it back, on every machine alike.
        vCtrl->SendCC_ACTION(Self(), vHost);
        if (m_vActionData->a_bAutoLoop()) {
            m_fLoopTimer = m_vActionData->a_fLoopDelay();
        }
        // While paused, CanInvoke refuses, so the same start is not sent twice before the relay
        // returns. DoAction or ResetTIMERs lifts the pause.
        m_bPause = true;
        return;
    }
    DoAction(vHost);
}

void JQ_ActionBase::DoAction(Ref<JQ_OBJBase> vHost)
{
    auto vHostLive = vHost.TryLock();
    if (!vHostLive || !m_vActionData) {
        return;
    }
    // The receiver may reset this very action; hold it and its row until the end.
    auto vSelf = Self();
    auto vData = m_vActionData;
    // Ends the wait begun in Invoke before the receiver is looked up, so a missing receiver does
    // not leave the action paused.
    m_bPause = false;
    // A local action is carried out by the host itself, the others by the play UI. Either way the
    // receiver is told which host the event happened on.
    Ref<JQ_OBJBase> vReceiver = vData->a_bIsLocalAction() ? vHost : Ref<JQ_OBJBase>(HostUI());
    auto vReceiverLive = vReceiver.TryLock();
    if (!vReceiverLive) {
        return;
    }
    vReceiverLive->OnACTION(vSelf, vHost);
    // Read through vData, because m_vActionData may have changed during OnACTION.
    if (vData->a_bAutoLoop()) {
        m_fLoopTimer = vData->a_fLoopDelay();
    }
    // The chain goes on even when the receiver ignored the action.
    auto vTriggers = vData->GetTriggers(JQ_TriggerType::action);
    auto vGameMGR = JQ_GameMGR::a_inst();
    if (!vTriggers.empty() && vGameMGR) {
        vGameMGR->DoTRIGGER(vTriggers, vHost, vData->a_iID());
    }
}

bool JQ_ActionBase::UpdateAction(Ref<JQ_OBJBase> vHost)
{
    // Both timers stand still while a networked start is awaited or play is halted.
    if (m_bPause || !JQ_UIBase::a_bCanPlay()) {
        return false;
    }
    if (!m_vActionData) {
        return true;
    }
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    const float fDelta = vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
    // The reset timer goes first, so an action that expires in this frame finishes without a last
    // loop. With a loop delay of 2 and a reset delay of 5, it fires at about 2 and 4 seconds and
    // finishes at about 5.
    if (m_vActionData->a_bAutoReset()) {
        m_fResetTimer -= fDelta;
        if (m_fResetTimer <= 0.0f) {
            m_fResetTimer = 0.0f;
            return true;
        }
    }
    if (!m_vActionData->a_bAutoLoop()) {
        return false;
    }
    if (CanInvoke(vHost)) {
        m_fLoopTimer -= fDelta;
        if (m_fLoopTimer <= 0.0f) {
            // The loop timer is set back to the full delay in Invoke or DoAction; the overshoot of
            // this frame is not carried over.
            Invoke(vHost);
        }
    } else {
        // The wait starts over whenever the action may not run. A looping wiped spawn with a delay
        // of 10 therefore counts its 10 seconds from when its last unit is gone.
        m_fLoopTimer = m_vActionData->a_fLoopDelay();
    }
    return false;
}

Shared<CC_ACTION> JQ_ActionBase::ToCC_ACTION(Ref<JQ_OBJBase> vHost, bool bDeleted)
{
    auto vMSG = Shared<CC_ACTION>::Make();
    vMSG->m_bDeleted = bDeleted;
    // Returns before the seed is drawn, so a deletion does not advance the shared generator.
    if (bDeleted) {
        return vMSG;
    }
    if (auto vHostLive = vHost.TryLock()) {
        vMSG->m_btNetHostTYPE = static_cast<std::uint8_t>(vHostLive->a_eNetHostTYPE());
        vMSG->m_lNetHostID = vHostLive->a_lNetHostID();
    }
    // Every start draws once from the shared generator: peers count on it.
    vMSG->m_iSEED = JQ_Util::Random();
    return vMSG;
}

void JQ_ActionBase::OnCC_ACTION(Shared<CC_ACTION> vMSG, Ref<JQ_OBJBase> vHost, bool bDoAction)
{
    if (!vMSG) {
        return;
    }
    // Stored before DoAction, so the receiver already reads the relayed seed while it carries out
    // the action.
    m_iSEED = vMSG->m_iSEED;
    if (bDoAction) {
        DoAction(std::move(vHost));
    } else {
        ResetTIMERs();
    }
}

// Kinds.

bool JQ_ActionReset::CanInvoke(Ref<JQ_OBJBase> vHost)
{
    const auto eType = a_eResetType();
    return JQ_ActionBase::CanInvoke(vHost) && ParamCount() >= 1 &&
           (eType == JQ_ActionResetType::trigger || eType == JQ_ActionResetType::action);
}

// Checked before the cast: 0 gives trigger and 1 action, while -1, 2 or a missing parameter give
// count, which CanInvoke refuses.
JQ_ActionResetType JQ_ActionReset::a_eResetType() const
{
    const auto& vParam = Params();
    if (vParam.empty() || vParam[0] < 0 || vParam[0] >= static_cast<int>(JQ_ActionResetType::count)) {
        return JQ_ActionResetType::count;
    }
    return static_cast<JQ_ActionResetType>(vParam[0]);
}

bool JQ_ActionDamageRate::CanInvoke(Ref<JQ_OBJBase> vHost)
{
    return JQ_ActionBase::CanInvoke(vHost) && ParamCount() >= 1;
}

float JQ_ActionDamageRate::a_fDamageRate() const
{
    const auto& vParam = Params();
    // A parameter of 150 gives 1.5.
    return vParam.empty() ? 1.0f : static_cast<float>(vParam[0]) / 100.0f;
}

// Leaves out the sending branch of the base, so the action is neither relayed nor paused here.
void JQ_ActionExit::Invoke(Ref<JQ_OBJBase> vHost)
{
    if (!CanInvoke(vHost)) {
        return;
    }
    if (!vHost) {
        vHost = HostUI();
    }
    DoAction(vHost);
}

// For a spawn, p0 is the command, p1 the spawn kind, and the ids start at m_iSpawnParamIndex. Each
// command has its own minimum parameter count.
bool JQ_ActionUnit::CanInvoke(Ref<JQ_OBJBase> vHost)
{
    if (!JQ_ActionBase::CanInvoke(vHost)) {
        return false;
    }
    const int iCount = ParamCount();
    switch (a_eActionUnitType()) {
    case JQ_ActionUnitType::spawn: {
        if (iCount < 3) {
            return false;
        }
        if (a_eActionSpawnType() != JQ_ActionSpawnType::wiped) {
            return true;
        }
        auto vHostUI = HostUI().TryLock();
        if (!vHostUI) {
            return false;
        }
        // One living unit from any listed id is enough to hold the spawn back.
        for (int i = m_iSpawnParamIndex; i < iCount; ++i) {
            if (vHostUI->ExistsAliveUnit(Params()[i])) {
                return false;
            }
        }
        return true;
    }
    case JQ_ActionUnitType::remove:
        return iCount >= 1;
    case JQ_ActionUnitType::changeAI:
    case JQ_ActionUnitType::execSkill:
    case JQ_ActionUnitType::autohunt:
    case JQ_ActionUnitType::targetmove:
        return iCount >= 3;
    default:
        return false;
    }
}

JQ_ActionUnitType JQ_ActionUnit::a_eActionUnitType() const
{
    const auto& vParam = Params();
    // The bound includes none itself, which CanInvoke refuses just like the out-of-range values
    // mapped to it.
    if (vParam.empty() || vParam[0] < 0 || vParam[0] > static_cast<int>(JQ_ActionUnitType::none)) {
        return JQ_ActionUnitType::none;
    }
    return static_cast<JQ_ActionUnitType>(vParam[0]);
}

JQ_ActionSpawnType JQ_ActionUnit::a_eActionSpawnType() const
{
    const auto& vParam = Params();
    // p1 is a spawn kind only under the spawn command; for other commands the answer is count.
    if (a_eActionUnitType() != JQ_ActionUnitType::spawn || vParam.size() < 2 || vParam[1] < 0 ||
        vParam[1] >= static_cast<int>(JQ_ActionSpawnType::count)) {
        return JQ_ActionSpawnType::count;
    }
    return static_cast<JQ_ActionSpawnType>(vParam[1]);
}

bool JQ_ActionUI::CanInvoke(Ref<JQ_OBJBase> vHost)
{
    return JQ_ActionBase::CanInvoke(vHost) && ParamCount() >= 1;
}

int JQ_ActionUI::a_iUI() const
{
    const auto& vParam = Params();
    return vParam.empty() ? -1 : vParam[0];
}

// A paused action is not taken as finished for lack of a window, since a networked start has none
// until the relay returns. When the reset timer runs out, the window is closed along with the
// action.
bool JQ_ActionUI::UpdateAction(Ref<JQ_OBJBase> vHost)
{
    // Closed by the player, or never opened.
    if (!m_bPause && !m_vUI) {
        return true;
    }
    if (!JQ_ActionBase::UpdateAction(vHost)) {
        return false;
    }
    if (auto vCurrentUI = JQ_UIBase::a_vCurrentUI().TryLock()) {
        vCurrentUI->CloseUI(m_vUI);
    }
    return true;
}

bool JQ_ActionTutorial::CanInvoke(Ref<JQ_OBJBase> vHost)
{
    return JQ_ActionBase::CanInvoke(vHost) && ParamCount() >= m_iMinParam && Params()[0] <= 2;
}

JQ_TutorialStageType JQ_ActionTutorial::a_eTutorialStageType() const
{
    const auto& vParam = Params();
    if (vParam.empty() || vParam[0] < 0 || vParam[0] >= static_cast<int>(JQ_TutorialStageType::count)) {
        return JQ_TutorialStageType::count;
    }
    return static_cast<JQ_TutorialStageType>(vParam[0]);
}

int JQ_ActionTutorial::a_iMessageGroupID() const
{
    const auto& vParam = Params();
    return vParam.size() < 2 ? 0 : vParam[1];
}

bool JQ_ActionCutscene::CanInvoke(Ref<JQ_OBJBase> vHost)
{
    return JQ_ActionBase::CanInvoke(vHost) && ParamCount() >= 1;
}

JQ_ActionCutSceneType JQ_ActionCutscene::a_eActionCutSceneType() const
{
    const auto& vParam = Params();
    // skip is the last valid command, so 4 gives skip, while 5 or -1 falls back to stop.
    if (vParam.empty() || vParam[0] < 0 || vParam[0] > static_cast<int>(JQ_ActionCutSceneType::skip)) {
        return JQ_ActionCutSceneType::stop;
    }
    return static_cast<JQ_ActionCutSceneType>(vParam[0]);
}
