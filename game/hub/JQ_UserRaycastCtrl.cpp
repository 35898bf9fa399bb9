/*
 * Routes touches on the hub's background: presses and drags go to the stick, while a tap becomes a
 * ray that looks for a character. Initialize has to supply the stick and the hub first; where one
 * is null, the work that needs it is skipped. The handlers share m_isRightDrag: set when a drag
 * starts, it lets OnDrag pass movement on and keeps OnRelease from taking the gesture for a tap,
 * until OnDragEnd or a press without a state clears it.
 */
#include "game/hub/JQ_UserRaycastCtrl.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/widgets/InputCamera.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/hub/JQ_SquareUI.h"
#include "game/hud/JQ_JoystickCtrl.h"
#include "game/social/JQ_ChampionSculptureCtrl.h"
#include "game/ui/JQ_MenuStyle.h"
#include "game/ui/JQ_TopMenuCtrl.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_UserRaycastCtrl, FIELD(m_vRight), METHOD(OnRelease), METHOD(ReleaseDIR),
                METHOD_AS(OnPress, void()), METHOD_AS(OnPress, void(bool)))

void JQ_UserRaycastCtrl::OnCreate()
{
    // Stays enabled, unlike other simple components: touches reach enabled handlers
    // only. The object's active state is what switches the area on and off.
    JQ_CompBase::OnCreate();
}

void JQ_UserRaycastCtrl::Initialize(Ref<JQ_JoystickCtrl> vCTRL, Ref<JQ_SquareUI> vSquare)
{
    m_vSquareUI = vSquare;
    if (!vCTRL || !vSquare) {
        // Drops a stick from an earlier call too, so later presses and drags reach nothing.
        m_vJoyStickCtrl = nullptr;
        a_bEnable(false);
        return;
    }
    m_vJoyStickCtrl = vCTRL;
}

bool JQ_UserRaycastCtrl::a_bEnable() const
{
    return GetObject()->IsActiveSelf();
}

void JQ_UserRaycastCtrl::a_bEnable(bool bEnable)
{
    GetObject()->SetActive(bEnable);
}

void JQ_UserRaycastCtrl::OnPress(bool bPressed)
{
    if (m_vJoyStickCtrl && a_bEnable()) {
        m_vJoyStickCtrl->OnPress(bPressed);
    }
}

void JQ_UserRaycastCtrl::OnPress()
{
    m_isRightDrag = false;
}

void JQ_UserRaycastCtrl::OnDragStart()
{
    m_isRightDrag = true;
    if (m_vSquareUI) {
        // The true given here is matched by a false in OnDragEnd and in ReleaseDIR.
        m_vSquareUI->ResetTweenGroupUI(true);
    }
}

void JQ_UserRaycastCtrl::OnDrag(glm::vec2 vDelta)
{
    if (m_vJoyStickCtrl && m_isRightDrag && a_bEnable()) {
        m_vJoyStickCtrl->OnDrag(vDelta);
    }
}

void JQ_UserRaycastCtrl::OnDragEnd()
{
    m_isRightDrag = false;
    if (m_vSquareUI) {
        m_vSquareUI->ResetTweenGroupUI(false);
    }
}

void JQ_UserRaycastCtrl::ReleaseDIR()
{
    if (!m_vJoyStickCtrl) {
        return;
    }
    if (m_vSquareUI) {
        m_vSquareUI->ResetTweenGroupUI(false);
    }
    m_vJoyStickCtrl->ReleaseDIR();
}

void JQ_UserRaycastCtrl::OnRelease()
{
    if (!a_bEnable() || m_isRightDrag || !m_vSquareUI) {
        return;
    }
    const glm::vec2 vPOS = engine::InputCamera::LastTouchPosition();
    auto vTopMenu = m_vSquareUI->a_vTopMenu();
    // Taps count only while the top menu is in its Lobby style.
    if (!vTopMenu || vTopMenu->a_eMenuType() != JQ_MenuStyle::Lobby) {
        return;
    }
    auto vCameraCtrl = m_vSquareUI->a_vCamera3D();
    auto vCamera = vCameraCtrl ? vCameraCtrl->GetObject()->GetComponentInChildren<engine::Camera>() : nullptr;
    if (!vCamera) {
        return;
    }
    const engine::Ray vRay = vCamera->ScreenPointToRay(vPOS);
    // The statue answers its own tap, whoever stands behind it.
    if (auto vStatue = m_vSquareUI->a_vChampionCTRL(); vStatue && vStatue->HitTest(vRay)) {
        return;
    }
    auto vMainChar = m_vSquareUI->a_vMainChar();
    const auto vCHARs = m_vSquareUI->a_vDicCHARs();
    for (const auto& [lUnitID, vCHAR] : vCHARs) {
        // The player's own character is passed over, so it cannot block the tap on someone else
        // along the same ray.
        if (!vCHAR || vCHAR == vMainChar || !vCHAR->HitTest(vRay)) {
            continue;
        }
        if (vMainChar) {
            auto vSkill = vMainChar->a_vAISkill();
            if (vSkill && vSkill->IsMoveSKILL()) {
                m_vSquareUI->MoveMAIN(nullptr);
            }
        }
        m_vSquareUI->CallUserinfoFunc(vCHAR);
        // Ends the search at the first hit, so one tap opens at most one player's information.
        return;
    }
}
