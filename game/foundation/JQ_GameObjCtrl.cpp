/*
 * Wraps small actions on the component's own object as methods that a button, tween or timer can
 * call. A missing panel, tween, sound or material control is skipped without an error, so one
 * component can serve objects built differently. The material methods come in two layers: the
 * object-level ones look up the controls and hand them to the Renderer ones, which call
 * JQ_MaterialCtrl. Signing out takes two steps, with a message box between Signout and
 * SignoutCheck.
 */
#include "game/foundation/JQ_GameObjCtrl.h"

#include "engine/audio/AudioSource.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PlayTween.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_MaterialCtrl.h"

ENGINE_DESCRIBE(JQ_GameObjCtrl, METHOD(EnableObject), METHOD(Enable), METHOD(Disable), METHOD(Destroy),
                METHOD(DestroyUI), METHOD(ResetTransform), METHOD(ResetPanelAlphaToZero), METHOD(PlayAudio),
                METHOD(PlayTween), METHOD(PlayTweenForward), METHOD(PlayTweenBackward),
                METHOD(ChangeMaterial), METHOD(ChangeMaterials), METHOD(BackupMaterial),
                METHOD(BackupMaterials), METHOD(RestoreMaterial), METHOD(RestoreMaterials),
                METHOD(ReplaceMaterial), METHOD(ReplaceMaterials), METHOD(ChangeRendererMaterial),
                METHOD(ChangeRendererMaterials), METHOD(BackupRendererMaterial),
                METHOD(BackupRendererMaterials), METHOD(RestoreRendererMaterial),
                METHOD(RestoreRendererMaterials), METHOD(FreeFX), METHOD(Signout), METHOD(SignoutCheck))

// The object.

void JQ_GameObjCtrl::EnableObject(bool bEnable)
{
    // Enable and Disable both come through here, so an override of this virtual method changes
    // them too.
    GetObject()->SetActive(bEnable);
}

void JQ_GameObjCtrl::Enable()
{
    EnableObject(true);
}

void JQ_GameObjCtrl::Disable()
{
    EnableObject(false);
}

void JQ_GameObjCtrl::Destroy()
{
    // Goes straight to the engine, without involving the current screen as DestroyUI does.
    engine::Object::Destroy(GetObject());
}

void JQ_GameObjCtrl::DestroyUI()
{
    // With no current screen the object is not destroyed.
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI()) {
        vCurrent->DestroyUI(GetObject());
    }
}

void JQ_GameObjCtrl::ResetTransform()
{
    auto vObject = GetObject();
    // glm takes w first, so this is the identity rotation. All three values are relative to the
    // parent, which stays the same.
    vObject->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    vObject->SetLocalPosition(glm::vec3(0.0f));
    vObject->SetLocalScale(glm::vec3(1.0f));
}

void JQ_GameObjCtrl::ResetPanelAlphaToZero()
{
    // Looks at this object alone, not at panels below it.
    if (auto vPanel = GetObject()->GetComponent<engine::Panel>()) {
        vPanel->SetAlpha(0.0f);
    }
}

void JQ_GameObjCtrl::FreeFX()
{
    // A screen that is not a JQ_UIBaseEx gives an empty reference here, and the null parent then
    // moves the object to the top of the scene.
    auto vRoot3D = JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>();
    GetObject()->SetParent(vRoot3D ? vRoot3D->a_vRoot3D() : nullptr, true);
}

// Sounds and tweens.

void JQ_GameObjCtrl::PlayAudio(Ref<engine::AudioSource> vAudio)
{
    if (vAudio) {
        vAudio->Play();
    }
}

void JQ_GameObjCtrl::PlayTween(Ref<engine::PlayTween> vCtrl, bool bForward)
{
    if (vCtrl) {
        vCtrl->Play(bForward);
    }
}

void JQ_GameObjCtrl::PlayTweenForward()
{
    PlayTween(GetObject()->GetComponent<engine::PlayTween>(), true);
}

void JQ_GameObjCtrl::PlayTweenBackward()
{
    PlayTween(GetObject()->GetComponent<engine::PlayTween>(), false);
}

// Materials.

std::vector<Ref<JQ_MaterialCtrl>> JQ_GameObjCtrl::AllMaterialCtrls() const
{
    // The true includes hidden objects, so a part that is switched off still has its materials
    // changed, backed up or restored with the rest.
    return GetObject()->GetComponentsInChildren<JQ_MaterialCtrl>(true);
}

void JQ_GameObjCtrl::ChangeMaterial(int iSetID)
{
    // An object without a material control yields an empty reference, which the called method
    // skips.
    ChangeRendererMaterial(GetObject()->GetComponent<JQ_MaterialCtrl>(), iSetID);
}

void JQ_GameObjCtrl::ChangeMaterials(int iSetID)
{
    ChangeRendererMaterials(AllMaterialCtrls(), iSetID);
}

void JQ_GameObjCtrl::BackupMaterial()
{
    BackupRendererMaterial(GetObject()->GetComponent<JQ_MaterialCtrl>());
}

void JQ_GameObjCtrl::BackupMaterials()
{
    BackupRendererMaterials(AllMaterialCtrls());
}

void JQ_GameObjCtrl::RestoreMaterial()
{
    RestoreRendererMaterial(GetObject()->GetComponent<JQ_MaterialCtrl>());
}

void JQ_GameObjCtrl::RestoreMaterials()
{
    RestoreRendererMaterials(AllMaterialCtrls());
}

void JQ_GameObjCtrl::ReplaceMaterial(int iSetID)
{
    // The change has to come first: the backup then holds the new set, and a later restore returns
    // to it. In the other order a restore would bring back the old materials.
    ChangeMaterial(iSetID);
    BackupMaterial();
}

void JQ_GameObjCtrl::ReplaceMaterials(int iSetID)
{
    ChangeMaterials(iSetID);
    BackupMaterials();
}

void JQ_GameObjCtrl::ChangeRendererMaterial(Ref<JQ_MaterialCtrl> vCtrl, int iSetID)
{
    if (vCtrl) {
        vCtrl->ResetMaterials(iSetID);
    }
}

void JQ_GameObjCtrl::ChangeRendererMaterials(std::vector<Ref<JQ_MaterialCtrl>> vCtrls, int iSetID)
{
    // Empty entries are skipped one by one, so a gap in the list does not stop the rest.
    for (const auto& vCtrl : vCtrls) {
        ChangeRendererMaterial(vCtrl, iSetID);
    }
}

void JQ_GameObjCtrl::BackupRendererMaterial(Ref<JQ_MaterialCtrl> vCtrl)
{
    if (vCtrl) {
        vCtrl->Backup();
    }
}

void JQ_GameObjCtrl::BackupRendererMaterials(std::vector<Ref<JQ_MaterialCtrl>> vCtrls)
{
    for (const auto& vCtrl : vCtrls) {
        BackupRendererMaterial(vCtrl);
    }
}

void JQ_GameObjCtrl::RestoreRendererMaterial(Ref<JQ_MaterialCtrl> vCtrl)
{
    if (vCtrl) {
        vCtrl->Restore();
    }
}

void JQ_GameObjCtrl::RestoreRendererMaterials(std::vector<Ref<JQ_MaterialCtrl>> vCtrls)
{
    for (const auto& vCtrl : vCtrls) {
        RestoreRendererMaterial(vCtrl);
    }
}

// Signing out.

void JQ_GameObjCtrl::Signout()
{
    auto vCurrent = JQ_UIBase::a_vCurrentUI();
    if (!vCurrent) {
        return;
    }
    // The second, empty callback list belongs to the cancel button, so cancelling signs nobody
    // out; ok leads to SignoutCheck.
    vCurrent->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_logout_check"),
                         {"text_key_ui_ok", "text_key_ui_cancel"},
                         {{ENGINE_CALLBACK(SelfAs<JQ_GameObjCtrl>(), JQ_GameObjCtrl, SignoutCheck)}, {}},
                         false);
}

void JQ_GameObjCtrl::SignoutCheck()
{
    // Signs out with no question of its own, so a caller that wants confirmation has to go through
    // Signout.
    if (auto vAccountMGR = JQ_AccountMGR::a_inst()) {
        vAccountMGR->SignoutFirebase();
    }
}
