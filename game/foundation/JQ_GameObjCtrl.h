#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class AudioSource;
class PlayTween;
} // namespace engine

class JQ_MaterialCtrl;

// Lets buttons, animation events, tweens and timers act on their own object by name:
// show, hide and destroy it, play its tweens and sounds, switch its materials, free an
// effect from its parent and ask before signing out.
class JQ_GameObjCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GameObjCtrl, JQ_SimpleComp)
public:
    virtual void EnableObject(bool bEnable);
    void Enable();
    void Disable();
    void Destroy();
    // Destroys the object through the current screen, which forgets its pause entry.
    void DestroyUI();
    void ResetTransform();
    void ResetPanelAlphaToZero();

    void PlayAudio(Ref<engine::AudioSource> vAudio);
    void PlayTween(Ref<engine::PlayTween> vCtrl, bool bForward);
    void PlayTweenForward();
    void PlayTweenBackward();

    // The singular forms act on this object's material control, the plural ones on
    // every control in the object and below it.
    void ChangeMaterial(int iSetID);
    void ChangeMaterials(int iSetID);
    void BackupMaterial();
    void BackupMaterials();
    void RestoreMaterial();
    void RestoreMaterials();
    // Changes to the preset, then keeps it as the state to restore.
    void ReplaceMaterial(int iSetID);
    void ReplaceMaterials(int iSetID);
    void ChangeRendererMaterial(Ref<JQ_MaterialCtrl> vCtrl, int iSetID);
    void ChangeRendererMaterials(std::vector<Ref<JQ_MaterialCtrl>> vCtrls, int iSetID);
    void BackupRendererMaterial(Ref<JQ_MaterialCtrl> vCtrl);
    void BackupRendererMaterials(std::vector<Ref<JQ_MaterialCtrl>> vCtrls);
    void RestoreRendererMaterial(Ref<JQ_MaterialCtrl> vCtrl);
    void RestoreRendererMaterials(std::vector<Ref<JQ_MaterialCtrl>> vCtrls);

    // Moves the object, keeping its world placement, under the 3D root of the current
    // screen, or to the top of the scene without one.
    void FreeFX();

    void Signout();
    void SignoutCheck();

private:
    std::vector<Ref<JQ_MaterialCtrl>> AllMaterialCtrls() const;
};
