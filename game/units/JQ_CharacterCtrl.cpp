/*
 * Dresses a character's model from its record, follows finished skills with linked ones, and
 * reports screen animations to the character screen. Dressing runs from ResetDB into ResetGEARs,
 * which settles the set's chemistry grade and the visible parts before gear goes on, with costumes
 * last. EquipGear and PrepareGradeFX keep the effect copies in two slot vectors, and a slot is
 * emptied before it is filled again. Skill chaining starts in OnEndSKILL, where DoLinkedSKILL
 * picks skill and target and passes them on through m_vAISkill, m_vTarget and ResetNetSKILL.
 */
#include "game/units/JQ_CharacterCtrl.h"

#include <algorithm>
#include <limits>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_ItemChemiData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_MeshPart.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_LinkedSkillSLOT.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/hub/JQ_CharacterUI.h"
#include "game/hud/JQ_DynamicGaugeCtrl.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_ElementCtrl.h"
#include "game/units/JQ_MaterialCtrl.h"
#include "game/units/JQ_MeshPartsCtrl.h"

// The two vectors of created effect objects are not listed, as they hold copies made while
// running. ResetAnimation needs METHOD_AS with its signature because the header also brings in the
// base class's overloads of that name.
ENGINE_DESCRIBE(JQ_CharacterCtrl, FIELD(m_vCharCapsuleCollider), FIELD(m_vChemiGradeFXs),
                FIELD(m_vCompleteChemiFXs), FIELD(m_vInCompleteChemiFXs), FIELD(m_vGradeFXs),
                METHOD(OnEnterCHAR), METHOD(OnExitCHAR), METHOD_AS(ResetAnimation, void()),
                METHOD(ResetAncintChar))

namespace {

constexpr int kGearPartCount = static_cast<int>(JQ_EquipPart::count);
constexpr int kMeshPartCount = static_cast<int>(JQ_MeshPart::count);
constexpr int kCostumePartCount = static_cast<int>(JQ_CostumePart::count);
// Both ends are inclusive, so CheckCompleteChemi asks for rows 1 to 18; a row added to the chart
// beyond 18 is not read until this bound is raised.
constexpr int kChemiRowFirst = 1;
constexpr int kChemiRowLast = 18;

// Empty entries are allowed. The objects are only deactivated, not destroyed, so ResetChemiFXs can
// switch one of them on again.
void SwitchOffAll(const std::vector<Ref<engine::Object>>& vOBJs)
{
    for (const auto& vOBJ : vOBJs) {
        if (vOBJ) {
            vOBJ->SetActive(false);
        }
    }
}

} // namespace

// The slot vectors get their full size here because PrepareGradeFX and ClearGradeFX turn away an
// index beyond the size and do not grow them. Left empty, they would give no grade effects at all.
JQ_CharacterCtrl::JQ_CharacterCtrl() : m_vChemiGradeOBJs(kGearPartCount), m_vGradeOBJs(kGearPartCount) {}

// ---- Relation and play ----

JQ_RelationType JQ_CharacterCtrl::GetRelationType()
{
    return m_eRelationType;
}

JQ_RelationType JQ_CharacterCtrl::a_eRelationType() const
{
    return m_eRelationType;
}

// The value is stored with or without a gauge, so both getters are right at once; a gauge attached
// later gets nothing from this call.
void JQ_CharacterCtrl::a_eRelationType(JQ_RelationType eType)
{
    m_eRelationType = eType;
    if (m_vDynamicGaugeCtrl) {
        m_vDynamicGaugeCtrl->a_eRelationType(eType);
    }
}

int JQ_CharacterCtrl::a_iAdvRate() const
{
    return 100;
}

// ResetGEARs() takes no argument and fetches the unit's own record, so the base call that receives
// vDB has to come first.
void JQ_CharacterCtrl::ResetDB(Shared<JQ_UnitBaseDB> vDB, Shared<JQ_SpawnData> vSpawn, glm::vec3 vBasePOS,
                               glm::vec3 vPOS, glm::vec3 vROT, int iSpawnAnimID, int iSpawnBlend)
{
    JQ_MoveableUnit::ResetDB(vDB, vSpawn, vBasePOS, vPOS, vROT, iSpawnAnimID, iSpawnBlend);
    ResetGEARs();
}

// A linked skill is queued only when the base accepts the end of the skill; on false nothing is
// chained and the caller sees the refusal.
bool JQ_CharacterCtrl::OnEndSKILL()
{
    if (!JQ_MoveableUnit::OnEndSKILL()) {
        return false;
    }
    DoLinkedSKILL();
    return true;
}

// Three skill groups have a linked slot in the record. Another group, a missing skill or a missing
// record gives none, which DoLinkedSKILL takes as nothing to chain.
Shared<JQ_SkillBase> JQ_CharacterCtrl::GetLinkedSkill(Shared<JQ_SkillBase> vSkill)
{
    auto vRecord = a_vCharacterDB();
    if (!vSkill || !vRecord) {
        return nullptr;
    }
    switch (vSkill->GetSkillGROUP()) {
    case JQ_SkillGroup::TakeDown:
        return vRecord->GetLinkedSkill(JQ_LinkedSkillSLOT::Linkedskill_Takedown);
    case JQ_SkillGroup::AirBorne:
        return vRecord->GetLinkedSkill(JQ_LinkedSkillSLOT::Linkedskill_Airborne);
    case JQ_SkillGroup::Stun:
        return vRecord->GetLinkedSkill(JQ_LinkedSkillSLOT::Linkedskill_Stun);
    default:
        return nullptr;
    }
}

void JQ_CharacterCtrl::DoLinkedSKILL()
{
    auto vSkill = GetLinkedSkill(m_vActiveSkill);
    if (!vSkill) {
        return;
    }
    // The linked skill keeps the active target unless the skill or NeedReTARGET asks for a new
    // search.
    Ref<JQ_AnimatableUnit> vTarget = m_vActiveTarget;
    if (vSkill->IsReTARGET() || NeedReTARGET(vSkill)) {
        // A dead active target is put in the exception map under its unit id, which the search
        // receives; a living one is left out of the map and may be picked again.
        auto dicEXCEPT = Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>>::Make();
        if (m_vActiveTarget && m_vActiveTarget->IsDie()) {
            dicEXCEPT->insert_or_assign(m_vActiveTarget->a_iID(), m_vActiveTarget);
        }
        const auto vTargets = vSkill->PickTargets<JQ_AnimatableUnit>(
            JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>(), SelfAs<JQ_AnimatableUnit>(), GetObject()->Position(),
            glm::vec3(0.0f), 0.0f, GetSeekRange(), false, dicEXCEPT);
        if (vTargets.empty()) {
            return;
        }
        // A skill that asks for a new target takes the last, lowest-scored one.
        vTarget = vSkill->IsReTARGET() ? vTargets.back() : vTargets.front();
    }
    // These members are written only after every early return, so a search without result leaves
    // the previous target and chosen skill untouched. ResetNetSKILL comes last, when both are in
    // place.
    m_vTarget = vTarget;
    m_vAISkill = vSkill;
    ResetNetSKILL();
}

// While the base has no state to report, the active animation state stands in, so callers see
// m_iAnimNone only if that one is none too.
int JQ_CharacterCtrl::GetCurrentAnimState()
{
    const int iState = JQ_MoveableUnit::GetCurrentAnimState();
    return iState == m_iAnimNone ? m_iActiveAnimState : iState;
}

// The base version is not called, so its reaction to death does not run for a character.
void JQ_CharacterCtrl::OnDEAD() {}

// ---- Screens ----

void JQ_CharacterCtrl::OnEnterCHAR()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_CharacterUI>()) {
        vUI->OnEnterCHAR();
    }
}

void JQ_CharacterCtrl::OnExitCHAR()
{
    if (auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_CharacterUI>()) {
        vUI->OnExitCHAR(SelfAs<JQ_CharacterCtrl>());
    }
}

// The stored state is compared, not the argument, and before the base handles the change. The
// screen is therefore told about the state held until now, not about the one coming in.
void JQ_CharacterCtrl::OnChangeLazeAnimState(int iLazeAnimState)
{
    if (m_iLazeAnimState == m_iAnimUIExit) {
        OnExitCHAR();
    } else if (m_iLazeAnimState == m_iAnimUIEnter) {
        OnEnterCHAR();
    }
    JQ_MoveableUnit::OnChangeLazeAnimState(iLazeAnimState);
}

void JQ_CharacterCtrl::ResetAnimation()
{
    SetEnabled(false);
}

// The ray has no length limit, and a character without a pick collider is never hit.
bool JQ_CharacterCtrl::HitTest(const engine::Ray& vRay)
{
    if (!m_vCharCapsuleCollider) {
        return false;
    }
    return m_vCharCapsuleCollider->Raycast(vRay, std::numeric_limits<float>::infinity()).has_value();
}

// The callback is taken by value, so the coroutine holds its own reference while it is suspended
// until the end of the frame.
engine::Routine JQ_CharacterCtrl::InitCharInfor(Shared<Callback> vDelegate)
{
    co_await engine::EndOfFrame{};
    if (vDelegate) {
        ExecDelegate(vDelegate);
    }
}

// ---- Dressing ----

void JQ_CharacterCtrl::ResetGEARs()
{
    ResetGEARs(a_vCharacterDB());
}

// The order matters: EquipGear needs the chemistry grade and skips parts that ResetHideMesh has
// switched off, and a costume must come after the gear to replace its mesh. Without a record the
// present look stays as it is.
void JQ_CharacterCtrl::ResetGEARs(Shared<JQ_CharacterDB> vRecord)
{
    if (!vRecord) {
        return;
    }
    const JQ_ItemGradeType eChemiGrade = ResetChemiFXs(vRecord);
    ResetHideMesh(vRecord);
    for (int iPart = 0; iPart < kMeshPartCount; ++iPart) {
        EquipGear(vRecord->GetGearItem(static_cast<JQ_MeshPart>(iPart)), eChemiGrade, vRecord);
    }
    // The weapon always ends with the effect and the mesh of its own grade.
    if (auto vWeapon = vRecord->GetGearItem(JQ_EquipPart::weapon)) {
        // This is a second pass for the weapon with its own grade in place of the set's. If the
        // set's lowest grade is below imperishability but the weapon has that grade, only this
        // pass can choose the second mesh pack outside the ancient force screen. Effects do not
        // pile up, since PrepareGradeFX clears the slot first.
        EquipGear(vWeapon, vWeapon->a_eGrade(), vRecord);
    }
    for (int iPart = 0; iPart < kCostumePartCount; ++iPart) {
        EquipCostume(vRecord->GetCostumeItem(static_cast<JQ_CostumePart>(iPart)));
    }
}

// Missing gear, item data, record or mesh parts end the call without a change, so ResetGEARs can
// pass empty gear slots straight in.
void JQ_CharacterCtrl::EquipGear(Shared<JQ_GearItem> vGear, JQ_ItemGradeType eChemiGrade,
                                 Shared<JQ_CharacterDB> vRecord)
{
    if (!vRecord) {
        vRecord = a_vCharacterDB();
    }
    if (!vGear || !vRecord || !vGear->a_vItemData() || m_vMeshParts.empty()) {
        return;
    }
    const auto& vRow = vGear->a_vItemData();
    const int iMeshPart = static_cast<int>(vRow->a_eMeshPartID());
    auto vPartOBJ = At(m_vMeshParts, iMeshPart);
    // A hidden part gets neither effects nor a mesh, so visibility has to be settled before this
    // call.
    if (!vPartOBJ || !vPartOBJ->IsActiveSelf()) {
        return;
    }
    // One item can carry two effects at once: one for the grade passed in and one for its own
    // grade, each in its own slot vector.
    auto vChemiOBJ = PrepareGradeFX(m_vChemiGradeOBJs, m_vChemiGradeFXs, eChemiGrade, vGear, vRecord);
    auto vGradeOBJ = PrepareGradeFX(m_vGradeOBJs, m_vGradeFXs, vGear->a_eGrade(), vGear, vRecord);
    // An entry is none when no effect was created or when the effect has no mesh parts control.
    std::vector<Ref<JQ_MeshPartsCtrl>> vControls{
        vChemiOBJ ? vChemiOBJ->GetComponent<JQ_MeshPartsCtrl>() : nullptr,
        vGradeOBJ ? vGradeOBJ->GetComponent<JQ_MeshPartsCtrl>() : nullptr};

    std::string strPath = vRow->a_strMeshPack();
    // The second pack is for weapons that name one. The ancient force screen always shows it;
    // elsewhere the passed grade must be imperishability, the set group's ancient must be
    // liberated, and the record's item check must pass.
    if (!vRow->a_strMeshPack2().empty() && vRow->a_eEquipPartID() == JQ_EquipPart::weapon) {
        bool bAlternative = static_cast<bool>(JQ_UIBase::a_vCurrentUI().As<JQ_AncientForceUI>());
        if (!bAlternative && eChemiGrade == JQ_ItemGradeType::imperishability) {
            auto vAncient = vRecord->GetAncientByGroupID(vRow->a_iSetGroup());
            bAlternative = vAncient && vAncient->a_bLiberate() && vRecord->AncientForceItemCheck(vRecord);
        }
        if (bAlternative) {
            strPath = vRow->a_strMeshPack2();
        }
    }
    ResetMeshPart(static_cast<std::uint8_t>(iMeshPart), strPath, vControls);
}

Ref<engine::Object> JQ_CharacterCtrl::PrepareGradeFX(std::vector<Ref<engine::Object>>& vOBJs,
                                                     const std::vector<Ref<engine::Object>>& vFXs,
                                                     JQ_ItemGradeType eGrade, Shared<JQ_GearItem> vItem,
                                                     Shared<JQ_CharacterDB> vRecord)
{
    if (!vItem || !vItem->a_vItemData()) {
        return nullptr;
    }
    const auto& vRow = vItem->a_vItemData();
    const int iEquipPart = static_cast<int>(vRow->a_eEquipPartID());
    if (iEquipPart >= static_cast<int>(vOBJs.size())) {
        return nullptr;
    }
    // The old copy goes before the new template is looked up, so a grade without a template ends
    // with an empty slot, not with the former effect.
    ClearGradeFX(vOBJs, iEquipPart);

    auto vPartOBJ = At(m_vMeshParts, static_cast<int>(vRow->a_eMeshPartID()));
    auto vTemplate = At(vFXs, static_cast<int>(eGrade));
    if (!vPartOBJ || !vTemplate) {
        return nullptr;
    }
    // A template with an element control only serves as a selector: the effect for the item's
    // element takes its place, and an element without one yields no effect.
    if (auto vElementCtrl = vTemplate->GetComponent<JQ_ElementCtrl>()) {
        vTemplate = vElementCtrl->GetElementFX(vItem->GetElementType(true, vRecord));
        if (!vTemplate) {
            return nullptr;
        }
    }
    auto vCopy = engine::Object::Instantiate(vTemplate, vPartOBJ, false);
    // The slot holds the copy, not the template, so ClearGradeFX destroys only what was created
    // here.
    vOBJs[static_cast<std::size_t>(iEquipPart)] = vCopy;
    return vCopy;
}

void JQ_CharacterCtrl::ClearGradeFX(std::vector<Ref<engine::Object>>& vOBJs, int iPart)
{
    if (iPart < 0 || iPart >= static_cast<int>(vOBJs.size())) {
        return;
    }
    auto& vOBJ = vOBJs[static_cast<std::size_t>(iPart)];
    if (vOBJ) {
        engine::Object::Destroy(vOBJ);
    }
    // vOBJ is a reference into the vector, so this empties the slot itself and a second call finds
    // nothing to destroy.
    vOBJ = nullptr;
}

void JQ_CharacterCtrl::EquipCostume(Shared<JQ_CostumeItem> vCostume)
{
    if (!vCostume || !vCostume->a_vCostumeItemData() || m_vMeshParts.empty()) {
        return;
    }
    const auto& vRow = vCostume->a_vCostumeItemData();
    const int iPart = static_cast<int>(vRow->a_eMeshPartID());
    auto vPartOBJ = At(m_vMeshParts, iPart);
    if (!vPartOBJ) {
        return;
    }
    ClearGradeFX(m_vChemiGradeOBJs, iPart);
    ClearGradeFX(m_vGradeOBJs, iPart);
    // Unlike gear, a costume brings back a part that ResetHideMesh switched off.
    if (!vPartOBJ->IsActiveSelf()) {
        vPartOBJ->SetActive(true);
    }
    ResetMeshPart(static_cast<std::uint8_t>(iPart), vRow->a_strMeshPack(), {});
}

// Visibility is set both ways, so a part hidden for an earlier record returns when the new one
// does not hide it. Without a record all existing parts are shown.
void JQ_CharacterCtrl::ResetHideMesh(Shared<JQ_CharacterDB> vRecord)
{
    for (int iPart = 0; iPart < kMeshPartCount; ++iPart) {
        if (auto vPartOBJ = At(m_vMeshParts, iPart)) {
            vPartOBJ->SetActive(!vRecord || !vRecord->CheckHideMesh(static_cast<JQ_MeshPart>(iPart)));
        }
    }
}

// Both effect lists are switched off first, so each early return leaves no set effect showing. The
// grade returned is the lowest in the set: one weaker part pulls down the chemistry grade of all.
JQ_ItemGradeType JQ_CharacterCtrl::ResetChemiFXs(Shared<JQ_CharacterDB> vRecord)
{
    SwitchOffAll(m_vCompleteChemiFXs);
    SwitchOffAll(m_vInCompleteChemiFXs);
    if (!vRecord) {
        return JQ_ItemGradeType::none;
    }
    JQ_ElementType eSetElement = JQ_ElementType::None;
    JQ_ItemGradeType eLowest = JQ_ItemGradeType::imperishability;
    for (int iPart = 0; iPart < kGearPartCount; ++iPart) {
        auto vItem = vRecord->GetGearItem(static_cast<JQ_EquipPart>(iPart));
        // One empty gear slot is enough to leave the set without a grade.
        if (!vItem || !vItem->a_vItemData()) {
            return JQ_ItemGradeType::none;
        }
        // Leading parts without an element are accepted; a later one breaks the set.
        const JQ_ElementType eElement = vItem->GetElementType(true, vRecord);
        if (eSetElement == JQ_ElementType::None && eElement != JQ_ElementType::None) {
            eSetElement = eElement;
        }
        // With X as some element, the order None, X, X passes and makes X the set element, while
        // X, None fails at the second part because None differs from X.
        if (eElement != eSetElement) {
            return JQ_ItemGradeType::none;
        }
        eLowest = std::min(eLowest, vItem->a_eGrade());
    }
    auto vComplete = At(m_vCompleteChemiFXs, static_cast<int>(eSetElement));
    auto vInComplete = At(m_vInCompleteChemiFXs, static_cast<int>(eSetElement));
    // One of the two is switched on only if both exist for the element. The grade is returned
    // either way, even for an incomplete set.
    if (vComplete && vInComplete) {
        (CheckCompleteChemi(vRecord, eSetElement) ? vComplete : vInComplete)->SetActive(true);
    }
    return eLowest;
}

bool JQ_CharacterCtrl::CheckCompleteChemi(Shared<JQ_CharacterDB> vRecord, JQ_ElementType eElement)
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    if (!vRecord || !vChartMGR) {
        return false;
    }
    // Part numbers come from chart rows, so they are checked before the cast to the enum; one out
    // of range counts as no item.
    auto ItemAt = [&](int iPart) -> Shared<JQ_GearItem> {
        if (iPart < 0 || iPart >= kGearPartCount) {
            return nullptr;
        }
        return vRecord->GetGearItem(static_cast<JQ_EquipPart>(iPart));
    };
    for (int iID = kChemiRowFirst; iID <= kChemiRowLast; ++iID) {
        auto vRow = vChartMGR->GetData<JQ_ItemChemiData>(JQ_ChartType::ItemChemi, iID);
        if (!vRow) {
            continue;
        }
        auto vOne = ItemAt(vRow->a_iPartOne());
        auto vTwo = ItemAt(vRow->a_iPartTwo());
        // A pair lacking an item is skipped, but an item without data fails the whole check.
        // ResetChemiFXs calls this only after finding an item with data in each slot, so from
        // there the skip concerns part numbers out of range.
        if (!vOne || !vTwo) {
            continue;
        }
        if (!vOne->a_vItemData() || !vTwo->a_vItemData()) {
            return false;
        }
        // Set groups are compared within a pair only: pairs of groups 7 and 7 and of 9 and 9 both
        // pass, while a pair of 7 and 9 fails.
        if (vOne->GetElementType(true, vRecord) != eElement ||
            vTwo->GetElementType(true, vRecord) != eElement ||
            vOne->a_vItemData()->a_iSetGroup() != vTwo->a_vItemData()->a_iSetGroup()) {
            return false;
        }
    }
    // Reached when no row objected, which includes a chart where all the rows asked for are
    // missing.
    return true;
}

// Entry 0 is skipped, not switched on, so it keeps whatever visibility it had.
void JQ_CharacterCtrl::ResetAncintChar()
{
    for (std::size_t i = 1; i < m_vMeshParts.size(); ++i) {
        if (m_vMeshParts[i]) {
            m_vMeshParts[i]->SetActive(false);
        }
    }
    SwitchOffAll(m_vCompleteChemiFXs);
    SwitchOffAll(m_vInCompleteChemiFXs);
    ResetRenderer();
}

void JQ_CharacterCtrl::ResetRenderer()
{
    auto vWeapon = At(m_vMeshParts, static_cast<int>(JQ_MeshPart::weapon));
    auto vUI = JQ_UIBase::a_vCurrentUI().As<JQ_AncientForceUI>();
    // The weapon is handed over only on the ancient force screen and only while
    // AncientLiberateCheck is false; otherwise its materials stay untouched.
    if (!vWeapon || !vUI || vUI->AncientLiberateCheck()) {
        return;
    }
    auto vMaterialCtrl = vUI->a_vWaeponMaterialCtrls();
    if (!vMaterialCtrl) {
        return;
    }
    vMaterialCtrl->ResetRenderer(vWeapon->GetComponentInChildren<engine::SkinnedMeshRenderer>(true));
    vMaterialCtrl->ResetMaterials(0);
}
