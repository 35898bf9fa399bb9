// What a unit shows over itself and on the HUD, its weapons, its mesh parts and its
// placement.
#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/render/LodGroup.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hud/JQ_DamageCtrl.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/hud/JQ_DynamicSpeechBubbleCtrl.h"
#include "game/hud/JQ_GamePanelCtrl.h"
#include "game/stage/JQ_PlayUI.h"
#include "game/ui/JQ_GaugeCtrl.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_CameraCtrl.h"
#include "game/units/JQ_CharacterCtrl.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_MaterialCtrl.h"
#include "game/units/JQ_MeshPackCtrl.h"
#include "game/units/JQ_MeshPartsCtrl.h"
#include "game/units/JQ_UnitBase.h"

namespace {

// These prefabs are used by MakeBillboard when the unit has no template of its own.
constexpr const char* kDamagePath = "Prefabs/UI/InGame/in_game_damage";
constexpr const char* kGaugePath = "Prefabs/UI/InGame/in_game_dynamic_gauge_base";
constexpr const char* kBubblePath = "Prefabs/UI/InGame/in_game_speech_bubble";
constexpr const char* kLevelKEY = "text_key_ui_format_level";

// Null when the current UI is of another type, so callers have to check before creating widgets.
Ref<JQ_UIBaseEx> CurrentUIEx()
{
    return JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>();
}

// The play scene when this unit is its main character.
Ref<JQ_PlayUI> PlaySceneOfMain(const Ref<JQ_UnitBase>& vUnit)
{
    auto vPlayUI = JQ_UIBase::a_vCurrentUI().As<JQ_PlayUI>();
    // The game panel is checked here as well, which lets callers use a_vGamePanel() on the result
    // without another test.
    if (!vPlayUI || !vPlayUI->a_vGamePanel() || !(vPlayUI->a_vMainChar() == vUnit)) {
        return nullptr;
    }
    return vPlayUI;
}

// A copy of the unit's own template, else of the resource; none without the widget.
template <class T>
Ref<T> MakeBillboard(const Ref<JQ_UIBaseEx>& vUI, const Ref<engine::Object>& vTemplate, const char* strPath)
{
    // vUI is used unchecked; the callers return early when there is none.
    auto vObj = vTemplate ? vUI->CreateFX(vTemplate) : vUI->CreateFX(std::string(strPath));
    if (!vObj) {
        return nullptr;
    }
    auto vCtrl = vObj->GetComponent<T>();
    if (!vCtrl) {
        // The copy already exists at this point and would stay behind without an owner if it were
        // not destroyed.
        engine::Object::Destroy(vObj);
        return nullptr;
    }
    return vCtrl;
}

// A span of zero or less gives 0 instead of a division by zero; 250 of 1000 gives 0.25. The result
// isn't limited to 1.
float Fraction(std::int64_t lValue, std::int64_t lSpan)
{
    return lSpan > 0 ? static_cast<float>(lValue) / static_cast<float>(lSpan) : 0.0f;
}

} // namespace

// ---- Attached widgets ----

void JQ_UnitBase::ResetUnitUI(Ref<JQ_GaugeCtrl> vGaugeHP, Ref<JQ_GaugeCtrl> vGaugeEXP,
                              Ref<engine::Label> vLevelUI, Ref<engine::Sprite> vGaugeSprite)
{
    // The widgets are stored first because the calls below draw into them.
    m_vGaugeHP = vGaugeHP;
    m_vGaugeEXP = vGaugeEXP;
    m_vLevelUI = vLevelUI;
    m_vGaugeSprite = vGaugeSprite;
    // Units without the distance check are shown at once. For the others CheckBoundUnitUI decides.
    if (!m_bCheckUnitUI) {
        EnableUnitUI(true, false);
    }
    InitGaugeEXP();
    InitGaugeHP();
    ResetLevelUI();
}

// One active widget is enough. The test looks at the widget's own flag, not at whether its parents
// are active.
bool JQ_UnitBase::IsUnitUIEnabled()
{
    return (m_vGaugeEXP && m_vGaugeEXP->GetObject()->IsActiveSelf()) ||
           (m_vGaugeHP && m_vGaugeHP->GetObject()->IsActiveSelf()) ||
           (m_vLevelUI && m_vLevelUI->GetObject()->IsActiveSelf());
}

void JQ_UnitBase::EnableUnitUI(bool bEnable, bool bDetach)
{
    if (m_vGaugeEXP) {
        m_vGaugeEXP->GetObject()->SetActive(bEnable);
    }
    if (m_vGaugeHP) {
        m_vGaugeHP->GetObject()->SetActive(bEnable);
    }
    if (m_vLevelUI) {
        m_vLevelUI->GetObject()->SetActive(bEnable);
    }
    // Widgets are released only while hiding; bDetach has no effect together with bEnable. The
    // gauge sprite is neither switched nor released here.
    if (!bEnable && bDetach) {
        m_vGaugeEXP = nullptr;
        m_vGaugeHP = nullptr;
        m_vLevelUI = nullptr;
    }
}

// Shows or hides the widgets by the distance to the unit the camera follows, not to the camera
// itself.
void JQ_UnitBase::CheckBoundUnitUI()
{
    if (!m_bCheckUnitUI || (!m_vGaugeEXP && !m_vGaugeHP && !m_vLevelUI)) {
        return;
    }
    auto vUI = CurrentUIEx();
    auto vCamera = vUI ? vUI->a_vCamera3D() : nullptr;
    auto vTarget = vCamera ? vCamera->a_vTarget() : nullptr;
    if (!vTarget) {
        return;
    }
    const glm::vec3 vDelta = GetObject()->Position() - vTarget->GetObject()->Position();
    // The squared distance is compared with squared borders, which saves the square root.
    const float fDistance2 = glm::dot(vDelta, vDelta);
    // Two borders a unit apart keep the widgets from flickering at the edge.
    if (IsUnitUIEnabled()) {
        // With an inner border of 20 and an outer one of 25, a unit at distance 22 keeps its
        // present state: shown widgets stay until 25, hidden ones return below 20. The inner
        // border must be the smaller one.
        if (fDistance2 > m_fOutBoundUI * m_fOutBoundUI) {
            EnableUnitUI(false, false);
        }
    } else if (fDistance2 < m_fInBoundUI * m_fInBoundUI) {
        EnableUnitUI(true, false);
    }
}

void JQ_UnitBase::DetachMoveToBossBTN()
{
    if (m_vMoveToBossBTN) {
        m_vMoveToBossBTN->SetActive(false);
        // Dropping the reference makes a second call do nothing.
        m_vMoveToBossBTN = nullptr;
    }
}

void JQ_UnitBase::ResetLevelUI()
{
    if (m_vLevelUI && m_vUnitBaseDB) {
        ResetFormatKEY(m_vLevelUI, kLevelKEY, {m_vUnitBaseDB->a_iLevel()});
    }
}

// InitValue sets the gauge directly, as after a level-up, where the fraction starts anew.
// UpdateGaugeEXP uses ResetValue for gains within a level.
void JQ_UnitBase::InitGaugeEXP()
{
    if (m_vGaugeEXP && m_vUnitBaseDB) {
        m_vGaugeEXP->InitValue(Fraction(m_vUnitBaseDB->a_lLevelEXP(), m_vUnitBaseDB->a_lMaxEXP()));
        // The game panel is refreshed only for the main character, and only along with the unit's
        // own gauge.
        if (auto vPlayUI = PlaySceneOfMain(SelfAs<JQ_UnitBase>())) {
            vPlayUI->a_vGamePanel()->UpdateExpValue(vPlayUI);
        }
    }
}

void JQ_UnitBase::UpdateGaugeEXP()
{
    if (m_vGaugeEXP && m_vUnitBaseDB) {
        m_vGaugeEXP->ResetValue(Fraction(m_vUnitBaseDB->a_lLevelEXP(), m_vUnitBaseDB->a_lMaxEXP()));
        if (auto vPlayUI = PlaySceneOfMain(SelfAs<JQ_UnitBase>())) {
            vPlayUI->a_vGamePanel()->UpdateExpValue(vPlayUI);
        }
    }
}

void JQ_UnitBase::InitGaugeHP()
{
    ShowHP(true);
}

void JQ_UnitBase::UpdateGaugeHP()
{
    ShowHP(false);
}

// Brings HP into its range and passes it to every display of this unit. bAtOnce chooses between
// setting the gauges directly and giving them a new value to show.
void JQ_UnitBase::ShowHP(bool bAtOnce)
{
    // The limit is written back to m_iHP, and SetHP relies on that. The inner max keeps the upper
    // bound from falling below 0, since std::clamp needs ordered bounds: a maximum of -5 leaves
    // only 0.
    m_iHP = std::clamp(m_iHP, 0, std::max(m_iMaxHP, 0));
    const float fValue = m_iMaxHP < 1 ? 0.0f : static_cast<float>(m_iHP) / static_cast<float>(m_iMaxHP);
    if (m_vGaugeHP) {
        m_vGaugeHP->ResetValueUI(m_iHP, m_iMaxHP);
        if (bAtOnce) {
            m_vGaugeHP->InitValue(fValue);
        } else {
            m_vGaugeHP->ResetValue(fValue);
        }
    }
    if (m_vGaugeSprite) {
        // The sprite covers the missing part: HP 30 of 120 gives a value of 0.25 and a fill of
        // 0.75.
        m_vGaugeSprite->SetFillAmount(1.0f - fValue);
    }
    if (m_vDynamicGaugeCtrl) {
        if (bAtOnce) {
            m_vDynamicGaugeCtrl->a_fInitializeValue(fValue);
        } else {
            m_vDynamicGaugeCtrl->a_fResetValue(fValue);
        }
    }
    if (auto vPlayUI = PlaySceneOfMain(SelfAs<JQ_UnitBase>())) {
        vPlayUI->a_vGamePanel()->UpdateHPValue(vPlayUI);
    }
}

// ---- Floating widgets ----

Ref<JQ_DamageCtrl> JQ_UnitBase::CreateDamageCtrl()
{
    auto vUI = CurrentUIEx();
    if (!vUI) {
        return nullptr;
    }
    // m_vDamageCtrl serves only as the template. Each call makes a new widget, which is handed to
    // the caller and not kept here.
    auto vCtrl =
        MakeBillboard<JQ_DamageCtrl>(vUI, m_vDamageCtrl ? m_vDamageCtrl->GetObject() : nullptr, kDamagePath);
    if (!vCtrl) {
        return nullptr;
    }
    auto vSelf = SelfAs<JQ_UnitBase>();
    vCtrl->ResetPosition(vSelf);
    if (vUI->a_v3DCameraHandle()) {
        vCtrl->a_vCamera(vUI->a_v3DCameraHandle());
    }
    // The widget is placed at the unit in either case, but is bound to it as host only if the unit
    // allows it.
    if (CanAttachDamageCtrl()) {
        vCtrl->a_vHostUnit(vSelf);
    }
    return vCtrl;
}

Ref<JQ_DynamicGaugeCtrl> JQ_UnitBase::CreateDynamicGaugeCtrl(JQ_RelationType eRelationType,
                                                             JQ_UnitType eUnitType)
{
    auto vUI = CurrentUIEx();
    if (!vUI) {
        return nullptr;
    }
    // An inactive template switches the gauge off for this model.
    if (m_vDynamicGaugeObject && !m_vDynamicGaugeObject->IsActiveSelf()) {
        return nullptr;
    }
    auto vGauge = MakeBillboard<JQ_DynamicGaugeCtrl>(vUI, m_vDynamicGaugeObject, kGaugePath);
    if (!vGauge) {
        return nullptr;
    }
    // The first gauge made is kept, and ShowHP updates that one. Further gauges are only returned.
    if (!m_vDynamicGaugeCtrl) {
        m_vDynamicGaugeCtrl = vGauge;
    }
    auto vSelf = SelfAs<JQ_UnitBase>();
    if (vUI->a_v3DCameraHandle()) {
        vGauge->a_vCamera(vUI->a_v3DCameraHandle());
    }
    vGauge->ResetPosition(vSelf);
    vGauge->a_vHostUnit(vSelf);
    vGauge->a_eUnitType(eUnitType);
    // Relations are passed on only in a network game; otherwise the gauge gets none.
    vGauge->a_eRelationType(JQ_UIBase::a_bCanUseNET() ? eRelationType : JQ_RelationType::none);
    // The gauge starts full, and UpdateGaugeHP at the end gives the kept one the real value.
    vGauge->a_fResetValue(1.0f);
    vGauge->a_fInitializeValue(1.0f);
    switch (m_eUnitTYPE) {
    case JQ_UnitType::Char:
        vGauge->a_strNickname(m_strNickName);
        break;
    case JQ_UnitType::Scene:
        // A scene unit's name is a text key, shown localised where one exists.
        vGauge->SetNameLabel(m_strUnitNameKEY);
        break;
    default:
        // Other unit types get an empty name.
        vGauge->a_strNickname(std::string());
        break;
    }
    UpdateGaugeHP();
    return vGauge;
}

Ref<JQ_DynamicSpeechBubbleCtrl> JQ_UnitBase::CreateSpeechBubbleCtrl()
{
    auto vUI = CurrentUIEx();
    if (!vUI) {
        return nullptr;
    }
    auto vBubble = MakeBillboard<JQ_DynamicSpeechBubbleCtrl>(vUI, m_vSpeechBubbleObject, kBubblePath);
    if (!vBubble) {
        return nullptr;
    }
    // As with the gauge, only the first bubble is kept in the member; the caller gets the new one
    // each time.
    if (!m_vSpeechBubbleCtrl) {
        m_vSpeechBubbleCtrl = vBubble;
    }
    auto vSelf = SelfAs<JQ_UnitBase>();
    if (vUI->a_v3DCameraHandle()) {
        vBubble->a_vCamera(vUI->a_v3DCameraHandle());
    }
    vBubble->ResetPosition(vSelf);
    vBubble->a_vHostUnit(vSelf);
    return vBubble;
}

// ---- Weapons ----

void JQ_UnitBase::ClearHitTable()
{
    // The table lists what the weapons have struck so far. A missing host or table simply means
    // there is nothing to clear.
    if (m_vColliderHost) {
        if (auto dicHIT = m_vColliderHost->a_dicHIT()) {
            dicHIT->clear();
        }
    }
}

void JQ_UnitBase::InitWeapon()
{
    // Weapons start with their colliders off and an empty hit table, so nothing is struck before
    // an attack switches them on.
    ClearHitTable();
    for (const auto& vWeapon : m_vWeapons) {
        if (vWeapon) {
            vWeapon->EnableCollider(false);
            vWeapon->a_bIsWeapon(true);
        }
    }
}

void JQ_UnitBase::EnableAllWeapon(bool bEnable)
{
    // m_bWeaponCollider blocks switching on only. Switching off must always go through, or a
    // collider could stay active after the flag is cleared.
    if (bEnable && !m_bWeaponCollider) {
        return;
    }
    ClearHitTable();
    for (const auto& vWeapon : m_vWeapons) {
        if (vWeapon) {
            vWeapon->EnableCollider(bEnable);
        }
    }
}

// Switches on one weapon and leaves the others as they are.
void JQ_UnitBase::EnableWeapon(int iWeapon)
{
    if (!m_bWeaponCollider) {
        return;
    }
    // An index outside the list is ignored, but the hit table is cleared all the same.
    if (iWeapon >= 0 && iWeapon < static_cast<int>(m_vWeapons.size())) {
        if (const auto& vWeapon = m_vWeapons[static_cast<std::size_t>(iWeapon)]) {
            vWeapon->EnableCollider(true);
        }
    }
    // A new swing may strike the same units again.
    ClearHitTable();
}

void JQ_UnitBase::DisableWeapon()
{
    EnableAllWeapon(false);
}

// Unlike DisableWeapon, this keeps the hit table, so units already struck stay listed.
void JQ_UnitBase::InActive_WeaponCollider()
{
    for (const auto& vWeapon : m_vWeapons) {
        if (vWeapon) {
            vWeapon->EnableCollider(false);
        }
    }
}

// ---- Meshes and scale ----

void JQ_UnitBase::ResetMeshPart(std::uint8_t btPartID, Ref<engine::Object> vMeshPackage,
                                std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    // The part ID is an index into m_vMeshParts. An ID beyond the list, an empty slot or a missing
    // package leaves the mesh unchanged.
    if (!vMeshPackage || btPartID >= m_vMeshParts.size()) {
        return;
    }
    const auto& vPart = m_vMeshParts[btPartID];
    if (!vPart) {
        return;
    }
    auto vPack = vMeshPackage->GetComponent<JQ_MeshPackCtrl>();
    // A skinned renderer takes precedence. Without one the plain renderer and filter are used, and
    // ResetMesh checks them and the pack for null.
    if (auto vSkinned = vPart->GetComponent<engine::SkinnedMeshRenderer>()) {
        ResetMesh(vSkinned, vPack, std::move(vMeshPartsCtrls));
        return;
    }
    ResetMesh(vPart->GetComponent<engine::MeshRenderer>(), vPart->GetComponent<engine::MeshFilter>(), vPack,
              std::move(vMeshPartsCtrls));
}

void JQ_UnitBase::ResetMeshPart(std::uint8_t btPartID, const std::string& strPath,
                                std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vPackage = vResMGR ? vResMGR->Load(strPath) : nullptr;
    // If loading fails, the part keeps its present mesh.
    if (vPackage) {
        ResetMeshPart(btPartID, vPackage, std::move(vMeshPartsCtrls));
    }
}

void JQ_UnitBase::ResetMesh(Ref<engine::MeshRenderer> vRenderer, Ref<engine::MeshFilter> vMesh,
                            Ref<JQ_MeshPackCtrl> vMeshPack,
                            std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    // All three are needed, and they are checked before any change, so a part never ends up with
    // new materials on its old mesh.
    if (!vRenderer || !vMesh || !vMeshPack) {
        return;
    }
    auto vMaterialCtrl = vRenderer->GetObject()->GetComponent<JQ_MaterialCtrl>();
    const auto& vPack = vMeshPack->a_vMeshPack();
    vRenderer->SetSharedMaterials(vPack.a_vMaterials());
    vMesh->SetSharedMesh(vMeshPack->a_vMesh());
    // Part effects are applied after the materials, which would otherwise replace what they set on
    // the renderer.
    for (const auto& vParts : vMeshPartsCtrls) {
        if (vParts) {
            vParts->ApplyFX(vRenderer);
        }
    }
    // Backup comes last so that it finds the new materials with the part effects already applied.
    if (vMaterialCtrl) {
        vMaterialCtrl->Backup();
    }
}

bool JQ_UnitBase::ResetMesh(Ref<engine::SkinnedMeshRenderer> vRenderer, Ref<JQ_MeshPackCtrl> vMeshPack,
                            std::vector<Ref<JQ_MeshPartsCtrl>> vMeshPartsCtrls)
{
    // False means that nothing was changed.
    if (!vRenderer || !vMeshPack) {
        return false;
    }
    auto vMaterialCtrl = vRenderer->GetObject()->GetComponent<JQ_MaterialCtrl>();
    const auto& vPack = vMeshPack->a_vMeshPack();
    vRenderer->SetSharedMaterials(vPack.a_vMaterials());
    vRenderer->SetSharedMesh(vMeshPack->a_vMesh());
    // The bounds come from the pack, because those of the former mesh need not fit the new one.
    vRenderer->SetLocalBounds(vPack.a_vBounds());
    // The former mesh's root bone and bones are dropped before the parts run, so anything ApplyFX
    // sets on the renderer is kept.
    vRenderer->SetRootBone(nullptr);
    vRenderer->SetBones({});
    for (const auto& vParts : vMeshPartsCtrls) {
        if (vParts) {
            vParts->ApplyFX(vRenderer);
        }
    }
    if (vMaterialCtrl) {
        vMaterialCtrl->Backup();
    }
    return true;
}

void JQ_UnitBase::ResetSCALE(float fScale)
{
    auto vLod = GetObject()->GetComponent<engine::LodGroup>();
    // Only the threshold of the first detail level is scaled with the unit; an object without
    // levels skips this.
    if (vLod && vLod->LevelCount() >= 1) {
        vLod->SetThreshold(0, vLod->Threshold(0) * fScale);
    }
    GetObject()->SetLocalScale(glm::vec3(fScale));
    ResetParticleSCALEs(fScale);
}

// ---- Position and facing ----

void JQ_UnitBase::ResetPOS(glm::vec3 vPOS)
{
    (m_vROOT ? m_vROOT : GetObject())->SetPosition(vPOS);
}

void JQ_UnitBase::ResetROT(glm::vec3 vROT)
{
    // The rotation goes to the object itself, even when m_vROOT is set and ResetPOS moves that
    // instead.
    GetObject()->SetEulerAngles(vROT);
}

// Moves the object itself, whereas ResetPOS moves m_vROOT if there is one.
void JQ_UnitBase::MoveTO(glm::vec3 vPOS)
{
    GetObject()->SetPosition(vPOS);
}

void JQ_UnitBase::LookAt(glm::vec3 vTarget)
{
    if (!CanLookAt()) {
        return;
    }
    const glm::vec3 vPOS = GetObject()->Position();
    glm::vec3 vDIR = vTarget - vPOS;
    // Dropping the height difference makes the unit turn about the vertical axis only, so it
    // doesn't tilt towards a higher or lower target.
    vDIR.y = 0.0f;
    // A target straight above or below leaves a direction of zero length, which gives no facing,
    // so the unit keeps its present one. The border is a squared length, about 0.0003 units.
    if (glm::dot(vDIR, vDIR) > 1e-7f) {
        GetObject()->LookAt(vPOS + vDIR);
    }
}
