/*
 * Plays a cutscene from a template and holds the game paused meanwhile. Execute ends any earlier
 * run, makes the new object, runs the start callbacks, registers the hold and then plays. Each
 * ending comes back through OnFinish, which destroys the object and lifts the hold. m_vCutscene
 * links the two halves: it is set by Instantiate and cleared by OnFinish.
 */
#include "game/stage/JQ_CutsceneCtrl.h"

#include "engine/animation/Cutscene.h"
#include "engine/scene/Object.h"
#include "game/net/JQ_UIBaseMMO.h"
#include "game/stage/JQ_CutscenePopupCtrl.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_CutsceneCtrl, FIELD(m_eParentType), FIELD(m_vOnExecute), FIELD(m_vOnFinish),
                FIELD(m_vOnAwake), FIELD(m_vCutsceneOBJ), FIELD(m_vPopupOBJ), FIELD(m_vParentOBJ),
                FIELD(m_iParentUnitID), FIELD(m_bUseAnimEvent), METHOD(OnFinish), METHOD(OpenPopup),
                METHOD(ClosePopup), METHOD(Execute), METHOD(ExecCutscene), METHOD(ResetUseAnimEvent),
                METHOD(ReleaseCutscene))

void JQ_CutsceneCtrl::OnCreate()
{
    JQ_PauseCtrl::OnCreate();
    ExecDelegates(m_vOnAwake);
}

void JQ_CutsceneCtrl::OnDestroy()
{
    // A control that goes while its cutscene plays must not leave play held.
    if (m_vCutscene) {
        // Only the hold is lifted on this path; the finish callbacks do not run.
        JQ_UIBase::RemovePauseCtrl(SelfAs<JQ_PauseCtrl>());
    }
    JQ_PauseCtrl::OnDestroy();
}

void JQ_CutsceneCtrl::Execute()
{
    // Stopping raises the finished notice at once; the flag keeps its callbacks quiet.
    m_bBeginEXEC = true;
    ReleaseCutscene();
    m_bBeginEXEC = false;

    auto vCutscene = Instantiate();
    if (!vCutscene) {
        return;
    }
    // By now m_vCutscene is set but not yet playing, so a start callback that calls
    // ReleaseCutscene takes the branch that calls OnFinish directly.
    ExecDelegates(m_vOnExecute);
    JQ_UIBase::AddPauseCtrl(SelfAs<JQ_PauseCtrl>());
    vCutscene->Play();
}

Ref<engine::Cutscene> JQ_CutsceneCtrl::Instantiate()
{
    if (!m_vCutsceneOBJ) {
        return nullptr;
    }
    const bool bNetwork = JQ_UIBase::a_bCanUseNET();
    // Only the flag for the current mode counts: with the network usable and m_bUseOnNetwork false
    // the result is null, even if m_bUseOnSingle is true.
    if (bNetwork ? !m_bUseOnNetwork : !m_bUseOnSingle) {
        return nullptr;
    }
    auto vOBJ = engine::Object::Instantiate(m_vCutsceneOBJ, ChooseParent(), false);
    if (!vOBJ) {
        return nullptr;
    }
    auto vCutscene = vOBJ->GetComponent<engine::Cutscene>();
    if (!vCutscene) {
        // The copy already exists in the scene, so it has to be destroyed here or it would stay
        // behind with nothing referring to it.
        engine::Object::Destroy(vOBJ);
        return nullptr;
    }
    // The callback is given by name, matching the METHOD(OnFinish) entry in the description above;
    // a rename has to change both.
    vCutscene->AddFinishedCallback(CreateEventDelegate(Self(), "OnFinish"));
    m_vCutscene = vCutscene;
    return vCutscene;
}

Ref<engine::Object> JQ_CutsceneCtrl::ChooseParent() const
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    Ref<engine::Object> vParent;
    switch (m_eParentType) {
    case PARENT_TYPE::MainCamera:
        if (auto vEx = vUI.As<JQ_UIBaseEx>(); vEx && vEx->a_vCamera3D()) {
            vParent = vEx->a_vCamera3D()->GetObject();
        }
        break;
    case PARENT_TYPE::MainChar:
        // The main character needs the MMO screen, while the camera, unit and 3D root cases need
        // only JQ_UIBaseEx.
        if (auto vMMO = vUI.As<JQ_UIBaseMMO>(); vMMO && vMMO->a_vMainChar()) {
            vParent = vMMO->a_vMainChar()->GetObject();
        }
        break;
    case PARENT_TYPE::Unit:
        if (auto vEx = vUI.As<JQ_UIBaseEx>()) {
            if (auto vUnit = vEx->FindUnit<JQ_UnitBase>(m_iParentUnitID)) {
                vParent = vUnit->GetObject();
            }
        }
        break;
    case PARENT_TYPE::Root3D:
        if (auto vEx = vUI.As<JQ_UIBaseEx>()) {
            vParent = vEx->a_vRoot3D();
        }
        break;
    case PARENT_TYPE::Object:
        vParent = m_vParentOBJ;
        break;
    case PARENT_TYPE::None:
        break;
    }
    return vParent ? vParent : GetObject();
}

void JQ_CutsceneCtrl::OnFinish()
{
    if (m_vCutscene) {
        engine::Object::Destroy(m_vCutscene->GetObject());
    }
    // Cleared before the finish callbacks run: a callback that calls Execute then finds nothing to
    // release, and its new cutscene is not wiped afterwards.
    m_vCutscene = nullptr;
    JQ_UIBase::RemovePauseCtrl(SelfAs<JQ_PauseCtrl>());
    if (!m_bBeginEXEC) {
        ExecDelegates(m_vOnFinish);
    }
}

void JQ_CutsceneCtrl::OpenPopup()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>();
    if (!m_vPopupOBJ || !vUI) {
        return;
    }
    auto vOBJ = engine::Object::Instantiate(m_vPopupOBJ);
    if (!vOBJ) {
        return;
    }
    auto vPopup = vOBJ->GetComponent<JQ_CutscenePopupCtrl>();
    if (!vPopup) {
        engine::Object::Destroy(vOBJ);
        return;
    }
    // The popup gets its control before it is added to the screen, so its skip button has a
    // cutscene to end from the start.
    vPopup->ResetCutsceneCtrl(SelfAs<JQ_CutsceneCtrl>());
    m_vPopupCtrl = vPopup;
    // The popup root is preferred; a screen without one takes the popup under its UI root.
    vUI->AddDynamicUI(vOBJ, vUI->a_vPopupUIs() ? vUI->a_vPopupUIs() : vUI->a_vRootUI(), {});
}

void JQ_CutsceneCtrl::ClosePopup()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>();
    if (m_vPopupCtrl && vUI) {
        vUI->CloseUI(m_vPopupCtrl->GetObject());
    }
}

void JQ_CutsceneCtrl::ExecCutscene(Ref<engine::Object> vCutsceneOBJ)
{
    if (!m_bUseAnimEvent) {
        return;
    }
    // The template is replaced for good, so a later plain Execute plays this one too.
    m_vCutsceneOBJ = vCutsceneOBJ;
    Execute();
}

void JQ_CutsceneCtrl::ResetUseAnimEvent(bool bUseAnimEvent)
{
    m_bUseAnimEvent = bUseAnimEvent;
}

void JQ_CutsceneCtrl::ReleaseCutscene()
{
    // The local reference keeps its value when Stop leads to OnFinish, which clears the member in
    // the middle of the call.
    if (auto vCutscene = m_vCutscene) {
        if (vCutscene->IsPlaying()) {
            vCutscene->Stop();
        } else {
            // Made but not playing: end it the same way a stop would.
            OnFinish();
        }
    }
}
