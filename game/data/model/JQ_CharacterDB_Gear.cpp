/*
 * Keeps what a character wears and which skills it can use: gear and costumes for each gear set,
 * one element costume per set, a skill dictionary, and normal and linked skill slots. Gear and
 * costumes lie in flat arrays; the index helpers turn a set and a part into a position, or -1,
 * which has to be tested before indexing. Overloads without a set argument work on m_eGearSetID.
 * EquipGEAR and ReleaseGEAR recompute the item stats of the set they change. The ancient skill
 * slot depends on worn gear, and AncientActiveCheck decides whether it is filled or emptied.
 */
#include "engine/core/NumberText.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/costume/JQ_CostumePart.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_MeshPart.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_EquipType.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_ItemSkill.h"
#include "game/data/model/JQ_LinkedSkillSLOT.h"
#include "game/data/model/JQ_SkillGroup.h"
#include "game/data/model/JQ_SkillSLOT.h"
#include "game/skills/JQ_AncientForce.h"

namespace {

// Lets the mesh, equip and costume part enums share index helpers that take a plain int.
template <class E> int PartOf(E ePart)
{
    return static_cast<int>(ePart);
}

// A group whose skills the new-skill checks leave to the ancient screens.
bool IsAncientGroup(JQ_SkillGroup eGroup)
{
    return eGroup == JQ_SkillGroup::Active_Ancient || eGroup == JQ_SkillGroup::Passive_Ancient_1 ||
           eGroup == JQ_SkillGroup::Passive_Ancient_2;
}

} // namespace

// Looks in the gear set first and falls back to the class's own gear for that mesh when the part
// is empty or the index is invalid. The mesh number doubles as the equip part number in the first
// lookup, so the two enums have to agree on the parts they share.
Shared<JQ_GearItem> JQ_CharacterDB::GetGearItem(JQ_MeshPart ePart, JQ_GearSetType eGearSetID)
{
    const int iIndex = GetGearIndex(eGearSetID, PartOf(ePart));
    if (iIndex >= 0 && m_vGEARs[static_cast<std::size_t>(iIndex)]) {
        return m_vGEARs[static_cast<std::size_t>(iIndex)];
    }
    const auto iMesh = static_cast<std::size_t>(ePart);
    if (!m_vClassData || iMesh >= m_vClassData->a_vGEARs().size()) {
        return nullptr;
    }
    return m_vClassData->a_vGEARs()[iMesh];
}

Shared<JQ_GearItem> JQ_CharacterDB::GetGearItem(JQ_MeshPart ePart)
{
    return GetGearItem(ePart, m_eGearSetID);
}

// Has no class fallback, unlike the mesh overload: null means nothing is worn there or the index
// is invalid. The stat totals and the ancient checks use this overload, so class gear never counts
// as worn.
Shared<JQ_GearItem> JQ_CharacterDB::GetGearItem(JQ_EquipPart ePart, JQ_GearSetType eGearSetID)
{
    const int iIndex = GetGearIndex(eGearSetID, PartOf(ePart));
    return iIndex >= 0 ? m_vGEARs[static_cast<std::size_t>(iIndex)] : nullptr;
}

Shared<JQ_GearItem> JQ_CharacterDB::GetGearItem(JQ_EquipPart ePart)
{
    return GetGearItem(ePart, m_eGearSetID);
}

// The item's own data picks the part, and whatever was there is replaced. A null item is ignored,
// so emptying a part takes ReleaseGEAR.
void JQ_CharacterDB::EquipGEAR(const Shared<JQ_GearItem>& vGEAR, JQ_GearSetType eGearSetID)
{
    if (!vGEAR || !vGEAR->a_vItemData()) {
        return;
    }
    const int iIndex = GetGearIndex(eGearSetID, PartOf(vGEAR->a_vItemData()->a_eEquipPartID()));
    if (iIndex < 0) {
        return;
    }
    m_vGEARs[static_cast<std::size_t>(iIndex)] = vGEAR;
    // Item totals are cached per set and would keep the previous item's values without this call.
    UpdateItemSTATs(eGearSetID);
}

void JQ_CharacterDB::EquipGEAR(const Shared<JQ_GearItem>& vGEAR)
{
    EquipGEAR(vGEAR, m_eGearSetID);
}

// Puts the same shared item into each set; EquipGEAR refreshes the totals of each set in turn.
void JQ_CharacterDB::EquipGearAll(const Shared<JQ_GearItem>& vGEAR)
{
    for (int g = 0; g < m_iGearSetCount; ++g) {
        EquipGEAR(vGEAR, static_cast<JQ_GearSetType>(g));
    }
}

void JQ_CharacterDB::ReleaseGEAR(JQ_EquipPart ePart, JQ_GearSetType eGearSetID)
{
    const int iIndex = GetGearIndex(eGearSetID, PartOf(ePart));
    if (iIndex < 0) {
        return;
    }
    auto& vEntry = m_vGEARs[static_cast<std::size_t>(iIndex)];
    // This has to run while the entry still holds the weapon, because a_bEquip is read from it.
    // The two-argument EquipSkill is needed here, since the one-argument overload ignores null and
    // would leave the slot filled.
    if (ePart == JQ_EquipPart::weapon && vEntry && vEntry->a_bEquip() == JQ_EquipType::currentslot) {
        EquipSkill(nullptr, JQ_SkillSLOT::ancient_Active);
    }
    vEntry = nullptr;
    UpdateItemSTATs(eGearSetID);
}

void JQ_CharacterDB::ReleaseGEAR(JQ_EquipPart ePart)
{
    ReleaseGEAR(ePart, m_eGearSetID);
}

bool JQ_CharacterDB::IsEquipped(const Shared<JQ_GearItem>& vGEAR, JQ_GearSetType eGearSetID)
{
    if (!vGEAR || !vGEAR->a_vItemData()) {
        return false;
    }
    const int iIndex = GetGearIndex(eGearSetID, PartOf(vGEAR->a_vItemData()->a_eEquipPartID()));
    return iIndex >= 0 && m_vGEARs[static_cast<std::size_t>(iIndex)] == vGEAR;
}

bool JQ_CharacterDB::IsEquipped(const Shared<JQ_GearItem>& vGEAR)
{
    return IsEquipped(vGEAR, m_eGearSetID);
}

void JQ_CharacterDB::AncitenWaeponClear()
{
    // Position 0 is set 0, part 0 in the layout of GetGearIndex, whichever set is active.
    m_vGEARs[0] = nullptr;
}

Shared<JQ_CostumeItem> JQ_CharacterDB::GetCostumeItem(JQ_CostumePart ePart, JQ_GearSetType eGearSetID)
{
    const int iIndex = GetCostumeIndex(eGearSetID, PartOf(ePart));
    return iIndex >= 0 ? m_vCOSTUMEs[static_cast<std::size_t>(iIndex)] : nullptr;
}

Shared<JQ_CostumeItem> JQ_CharacterDB::GetCostumeItem(JQ_CostumePart ePart)
{
    return GetCostumeItem(ePart, m_eGearSetID);
}

// Stores the costume under the part named in its data. No stat update follows, because
// UpdateCostumeSTATs sums m_dicSelectCOSTUMEs and does not read this array.
void JQ_CharacterDB::EquipCOSTUME(const Shared<JQ_CostumeItem>& vCOSTUME, JQ_GearSetType eGearSetID)
{
    if (!vCOSTUME || !vCOSTUME->a_vCostumeItemData()) {
        return;
    }
    const int iIndex =
        GetCostumeIndex(eGearSetID, PartOf(vCOSTUME->a_vCostumeItemData()->a_eCostumePartID()));
    if (iIndex >= 0) {
        m_vCOSTUMEs[static_cast<std::size_t>(iIndex)] = vCOSTUME;
    }
}

void JQ_CharacterDB::EquipCOSTUME(const Shared<JQ_CostumeItem>& vCOSTUME)
{
    EquipCOSTUME(vCOSTUME, m_eGearSetID);
}

void JQ_CharacterDB::ReleaseCOSTUME(JQ_CostumePart ePart, JQ_GearSetType eGearSetID)
{
    const int iIndex = GetCostumeIndex(eGearSetID, PartOf(ePart));
    if (iIndex >= 0) {
        m_vCOSTUMEs[static_cast<std::size_t>(iIndex)] = nullptr;
    }
}

void JQ_CharacterDB::ReleaseCOSTUME(JQ_CostumePart ePart)
{
    ReleaseCOSTUME(ePart, m_eGearSetID);
}

// Asks only whether this costume is already worn in the active set. Null, or a costume without
// data, gives true, so a true result does not mean that EquipCOSTUME will store anything.
bool JQ_CharacterDB::canEquipCostume(const Shared<JQ_CostumeItem>& vITEM)
{
    if (!vITEM || !vITEM->a_vCostumeItemData()) {
        return true;
    }
    return GetCostumeItem(vITEM->a_vCostumeItemData()->a_eCostumePartID()) != vITEM;
}

bool JQ_CharacterDB::IsCostumeEquipped(const Shared<JQ_CostumeItem>& vCOSTUME, JQ_GearSetType eGearSetID)
{
    if (!vCOSTUME || !vCOSTUME->a_vCostumeItemData()) {
        return false;
    }
    return GetCostumeItem(vCOSTUME->a_vCostumeItemData()->a_eCostumePartID(), eGearSetID) == vCOSTUME;
}

bool JQ_CharacterDB::IsCostumeEquipped(const Shared<JQ_CostumeItem>& vCOSTUME)
{
    return IsCostumeEquipped(vCOSTUME, m_eGearSetID);
}

// There is one element costume per set, so the set number alone is the index and no part is
// involved. Null is ignored; ReleaseElementCOSTUME empties the slot, for the active set only.
void JQ_CharacterDB::EquipElementCOSTUME(const Shared<JQ_CostumeItem>& vCOSTUME, JQ_GearSetType eGearSetID)
{
    const auto iSet = static_cast<std::size_t>(eGearSetID);
    if (vCOSTUME && iSet < m_vEquipElementCOSTUMEs.size()) {
        m_vEquipElementCOSTUMEs[iSet] = vCOSTUME;
    }
}

void JQ_CharacterDB::EquipElementCOSTUME(const Shared<JQ_CostumeItem>& vCOSTUME)
{
    EquipElementCOSTUME(vCOSTUME, m_eGearSetID);
}

void JQ_CharacterDB::ReleaseElementCOSTUME()
{
    const auto iSet = static_cast<std::size_t>(m_eGearSetID);
    if (iSet < m_vEquipElementCOSTUMEs.size()) {
        m_vEquipElementCOSTUMEs[iSet] = nullptr;
    }
}

// A mesh is hidden as soon as one worn costume flags it. A costume whose flag list is too short
// for this mesh number does not hide it.
bool JQ_CharacterDB::CheckHideMesh(JQ_MeshPart ePart, JQ_GearSetType eGearSetID)
{
    const auto iMesh = static_cast<std::size_t>(ePart);
    for (int p = 0; p < m_iCostumePartCount; ++p) {
        auto vCostume = GetCostumeItem(static_cast<JQ_CostumePart>(p), eGearSetID);
        auto vRow = vCostume ? vCostume->a_vCostumeItemData() : nullptr;
        if (vRow && iMesh < vRow->a_vHideMesh().size() && vRow->a_vHideMesh()[iMesh]) {
            return true;
        }
    }
    return false;
}

bool JQ_CharacterDB::CheckHideMesh(JQ_MeshPart ePart)
{
    return CheckHideMesh(ePart, m_eGearSetID);
}

// Returns false for a skill without data, and for an ID already present unless bOverwrite is set.
bool JQ_CharacterDB::AddSKILL(const Shared<JQ_CharSkillBase>& vSKILL, bool bOverwrite)
{
    if (!vSKILL || !vSKILL->a_vCharSkillData()) {
        return false;
    }
    const int iID = vSKILL->a_iID();
    if (m_dicSKILLs.contains(iID)) {
        if (!bOverwrite) {
            return false;
        }
        // The old entry goes first so that the insert below finds the ID free.
        m_dicSKILLs.erase(iID);
    }
    m_dicSKILLs.insert(iID, vSKILL);
    AddSeriesSKILLs(vSKILL, bOverwrite);
    return true;
}

// Picks the slot from the skill's group and depends on the numeric order of JQ_SkillGroup: groups
// up to Stun use their own number as the slot, and those up to Linked_Stun are linked skills. Of
// the later groups only Active_Ancient has a slot; the rest are ignored. Null does nothing here.
void JQ_CharacterDB::EquipSkill(const Shared<JQ_CharSkillBase>& vSkill)
{
    auto vRow = vSkill ? vSkill->a_vCharSkillData() : nullptr;
    if (!vRow) {
        return;
    }
    const auto eGroup = vRow->a_eGroup();
    const int iGroup = static_cast<int>(eGroup);
    if (iGroup <= static_cast<int>(JQ_SkillGroup::Stun)) {
        EquipSkill(vSkill, static_cast<JQ_SkillSLOT>(iGroup));
    } else if (iGroup <= static_cast<int>(JQ_SkillGroup::Linked_Stun)) {
        // Linked slots start again from 0, hence the shift: a group numbered 5 in this range goes
        // to linked slot 1.
        EquipLinkedSkill(vSkill, static_cast<JQ_LinkedSkillSLOT>(iGroup - 4));
    } else if (eGroup == JQ_SkillGroup::Active_Ancient) {
        EquipSkill(vSkill, JQ_SkillSLOT::ancient_Active);
    }
}

// Null is stored like any other value, which is how a slot is emptied. An out-of-range slot is
// ignored.
void JQ_CharacterDB::EquipSkill(const Shared<JQ_CharSkillBase>& vSkill, JQ_SkillSLOT eSlot)
{
    const auto iSlot = static_cast<std::size_t>(eSlot);
    if (iSlot < m_vSkillSLOTs.size()) {
        m_vSkillSLOTs[iSlot] = vSkill;
    }
}

void JQ_CharacterDB::EquipLinkedSkill(const Shared<JQ_CharSkillBase>& vSkill, JQ_LinkedSkillSLOT eSlot)
{
    const auto iSlot = static_cast<std::size_t>(eSlot);
    if (iSlot < m_vLinkedskillSLOTs.size()) {
        m_vLinkedskillSLOTs[iSlot] = vSkill;
    }
}

// The base class answers only for slots outside the array; an empty slot inside it gives null with
// no further lookup.
Shared<JQ_SkillBase> JQ_CharacterDB::GetSKILL(JQ_SkillSLOT eSlot)
{
    const auto iSlot = static_cast<std::size_t>(eSlot);
    return iSlot < m_vSkillSLOTs.size() ? Shared<JQ_SkillBase>(m_vSkillSLOTs[iSlot])
                                        : JQ_UnitBaseDB::GetSKILL(eSlot);
}

Shared<JQ_SkillBase> JQ_CharacterDB::GetLinkedSkill(JQ_LinkedSkillSLOT eSlot)
{
    const auto iSlot = static_cast<std::size_t>(eSlot);
    return iSlot < m_vLinkedskillSLOTs.size() ? Shared<JQ_SkillBase>(m_vLinkedskillSLOTs[iSlot]) : nullptr;
}

// Copies the slots in slot order, empty ones included, so callers have to expect null entries.
JQ_UnitBaseDB::SkillList JQ_CharacterDB::GetActiveSKILLs()
{
    return SkillList(m_vSkillSLOTs.begin(), m_vSkillSLOTs.end());
}

JQ_CharacterDB::CharSkillList JQ_CharacterDB::GetActiveCharSLOTSKILLs()
{
    return CharSkillList(m_vSkillSLOTs.begin(), m_vSkillSLOTs.end());
}

JQ_UnitBaseDB::SkillList JQ_CharacterDB::GetAutoSKILLs()
{
    if (m_eAutoType == JQ_AutoPlayType::onlybasic) {
        // The list has exactly one entry here, and it is null when no basic attack is equipped.
        return SkillList{m_vSkillSLOTs[static_cast<std::size_t>(JQ_SkillSLOT::basic_attack)]};
    }
    return GetActiveSKILLs();
}

// Searches the skill dictionary first, then the item skill of the active set's weapon, then the
// base class. A null dictionary entry counts as not found and lets the search go on.
Shared<JQ_SkillBase> JQ_CharacterDB::FindSKILL(int iID)
{
    auto vFound = m_dicSKILLs.find(iID);
    if (vFound != m_dicSKILLs.end() && vFound->second) {
        return vFound->second;
    }
    auto vWeapon = GetGearItem(JQ_EquipPart::weapon);
    if (vWeapon && vWeapon->a_vItemSkill() && vWeapon->a_vItemSkill()->a_iID() == iID) {
        return vWeapon->a_vItemSkill();
    }
    return JQ_UnitBaseDB::FindSKILL(iID);
}

bool JQ_CharacterDB::IsEquippedSkills(const Shared<JQ_CharSkillBase>& vSkill)
{
    // Without this test a null skill would match the first empty slot and be reported as equipped.
    if (!vSkill) {
        return false;
    }
    for (const auto& vSlot : m_vSkillSLOTs) {
        if (vSlot == vSkill) {
            return true;
        }
    }
    for (const auto& vSlot : m_vLinkedskillSLOTs) {
        if (vSlot == vSkill) {
            return true;
        }
    }
    return false;
}

JQ_CharacterDB::CharSkillList JQ_CharacterDB::GetBySkillGroups(JQ_SkillGroup eGroup)
{
    CharSkillList vSkills;
    for (const auto& [iID, vSkill] : m_dicSKILLs) {
        auto vRow = vSkill ? vSkill->a_vCharSkillData() : nullptr;
        if (vRow && vRow->a_eGroup() == eGroup) {
            vSkills.push_back(vSkill);
        }
    }
    return vSkills;
}

bool JQ_CharacterDB::CheckClassCode(int iClassCode)
{
    return m_vClassData && m_vClassData->CheckClassCode(iClassCode);
}

// Tells whether the character's level allows something to be learned or raised now. Skills without
// data or with an empty level list are skipped, as are the ancient groups.
bool JQ_CharacterDB::CheckNewSkill()
{
    const int iLevel = a_iLevel();
    for (const auto& [iID, vSkill] : m_dicSKILLs) {
        auto vRow = vSkill ? vSkill->a_vCharSkillData() : nullptr;
        if (!vRow || vSkill->a_iSkillLevel().empty() || IsAncientGroup(vRow->a_eGroup())) {
            continue;
        }
        if (vSkill->a_IsLearning()) {
            const int iReachable = vRow->CharLevelToSkillLevel(iLevel);
            for (int iSkillLevel : vSkill->a_iSkillLevel()) {
                // One level entry below the reachable level is enough: with levels 5 and 3 and a
                // reachable level of 5, the 3 gives true.
                if (iSkillLevel < iReachable) {
                    return true;
                }
            }
        } else if (iLevel >= vRow->a_iCanLearnLevel()) {
            return true;
        }
    }
    return false;
}

// Reports only what the climb from iBeforeLevel to the present level opened up, whereas
// CheckNewSkill also reports older chances that were left unused.
bool JQ_CharacterDB::CheckNewSkillAtOnce(int iBeforeLevel)
{
    const int iLevel = a_iLevel();
    if (iBeforeLevel == iLevel) {
        return false;
    }
    for (const auto& [iID, vSkill] : m_dicSKILLs) {
        auto vRow = vSkill ? vSkill->a_vCharSkillData() : nullptr;
        if (!vRow || vSkill->a_iSkillLevel().empty() || IsAncientGroup(vRow->a_eGroup())) {
            continue;
        }
        if (vSkill->a_IsLearning()) {
            const int iReachable = vRow->CharLevelToSkillLevel(iLevel);
            // If the climb did not raise the reachable skill level, any gap that remains was there
            // before and is not news.
            if (vRow->CharLevelToSkillLevel(iBeforeLevel) >= iReachable) {
                continue;
            }
            for (int iSkillLevel : vSkill->a_iSkillLevel()) {
                if (iSkillLevel < iReachable) {
                    return true;
                }
            }
        } else if (iBeforeLevel < vRow->a_iCanLearnLevel() && vRow->a_iCanLearnLevel() <= iLevel) {
            return true;
        }
    }
    return false;
}

// Both a query and a change: it returns the ancient skill and equips it, or empties the slot and
// returns null. The weapon's set group leads to an ancient force, which has to be liberated, and
// to a skill, which has to be learned. Weapon, force and skill come from this character, while the
// full-set test runs on vCharacterDB.
Shared<JQ_CharSkillBase> JQ_CharacterDB::AncientActiveCheck(const Shared<JQ_CharacterDB>& vCharacterDB)
{
    auto vWeapon = GetGearItem(JQ_EquipPart::weapon);
    const int iGroupID = vWeapon && vWeapon->a_vItemData() ? vWeapon->a_vItemData()->a_iSetGroup() : 0;
    auto vForce = vWeapon ? GetAncientByGroupID(iGroupID) : nullptr;
    auto vSkill = vForce && vForce->a_bLiberate()
                      ? FindSKILL(engine::WrapMul(iGroupID, 10)).As<JQ_CharSkillBase>()
                      : nullptr;
    if (vSkill && vSkill->a_IsLearning() && AncientForceItemCheck(vCharacterDB)) {
        EquipSkill(vSkill, JQ_SkillSLOT::ancient_Active);
        vSkill->UpdateSTATs();
        return vSkill;
    }
    // Reached when any condition failed; it removes an ancient skill left from earlier gear.
    EquipSkill(nullptr, JQ_SkillSLOT::ancient_Active);
    return nullptr;
}

// Passes only if each equip part of vCharacterDB's active set holds an item of the weapon's set
// group at grade imperishability. One empty part fails the test. The loop covers the weapon too,
// so its grade also counts.
bool JQ_CharacterDB::AncientForceItemCheck(const Shared<JQ_CharacterDB>& vCharacterDB)
{
    if (!vCharacterDB) {
        return false;
    }
    auto vWeapon = vCharacterDB->GetGearItem(JQ_EquipPart::weapon);
    if (!vWeapon || !vWeapon->a_vItemData()) {
        return false;
    }
    const int iGroupID = vWeapon->a_vItemData()->a_iSetGroup();
    if (!vCharacterDB->GetAncientByGroupID(iGroupID)) {
        return false;
    }
    for (int p = 0; p < m_iEquipPartCount; ++p) {
        auto vItem = vCharacterDB->GetGearItem(static_cast<JQ_EquipPart>(p));
        if (!vItem || !vItem->a_vItemData() || vItem->a_vItemData()->a_iSetGroup() != iGroupID ||
            vItem->a_eGrade() != JQ_ItemGradeType::imperishability) {
            return false;
        }
    }
    return true;
}
