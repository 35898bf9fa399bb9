// The ancient force screen's display: the marks that tell what can be done for each
// group, the preview character in the group's set, the weapon turn and the texts.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/api/core/JQ_InventoryIconType.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_ItemGroupData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_GearSetType.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/data/model/JQ_ItemKind.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_UnitType.h"
#include "game/foundation/JQ_Util.h"
#include "game/inventory/JQ_ChemistrySetEffectCtrl.h"
#include "game/inventory/JQ_ItemCtrl.h"
#include "game/skills/JQ_AncientForce.h"
#include "game/skills/JQ_AncientForceSkillCtrl.h"
#include "game/skills/JQ_AncientForceUI.h"
#include "game/skills/JQ_AncientPartFlag.h"
#include "game/skills/JQ_AncientSkillLiberateData.h"
#include "game/units/JQ_CharacterCtrl.h"

namespace {

// Number of equipment parts, and also the width of the registration mask. Part values 0 to 9 are
// cast straight to JQ_EquipPart and used as indices into the gear and slot lists, so the enum has
// to keep its ten parts in that range.
constexpr int kPartCount = 10;
// Bounds every indexed read of a record's a_lResources() here, whatever the length of the chart
// row.
constexpr int kMaterialCount = 3;
constexpr int kListableUpgrade = 20;
constexpr float kTurnSpeed = 5.0f;
// The gap between the defence label and the element value icon.
constexpr int kValueIconGap = 3;
constexpr const char* kDetailKEY = "text_key_ui_ancient_skill_detail";
constexpr const char* kLiberateKEY = "text_key_btn_ancient_liberate";

// Gives null both when the charts do not exist yet and when the lookup yields nothing. Callers
// treat the two cases alike.
Shared<JQ_AncientSkillLiberateData> LiberateRow(int iGroupID)
{
    auto vCharts = JQ_GlobalChartMGR::a_inst();
    return vCharts
               ? vCharts->GetData<JQ_AncientSkillLiberateData>(JQ_ChartType::Ancient_Skill_Liberate, iGroupID)
               : nullptr;
}

// Goes from the localizing component to the label on the same object. The result is null when the
// reference has expired or the object has no label, so callers test it before use.
Ref<engine::Label> LabelOf(const Ref<engine::Localize>& vLocalize)
{
    auto vKey = vLocalize.TryLock();
    return vKey ? vKey->GetObject()->GetComponent<engine::Label>() : nullptr;
}

// The localized text of the key a localized label shows.
std::string KeyText(const Ref<engine::Localize>& vLocalize)
{
    auto vKey = vLocalize.TryLock();
    return vKey ? engine::Localization::Get(vKey->Key()) : std::string();
}

bool IsElement(JQ_ElementType eElement)
{
    return static_cast<int>(eElement) < static_cast<int>(JQ_ElementType::Count);
}

// Gear of the inventory that could be registered into a group.
Shared<JQ_GearItem> ListableGear(const Shared<JQ_ItemBase>& vItem, const Shared<JQ_CharacterDB>& vCHAR)
{
    auto vGear = vItem.As<JQ_GearItem>();
    // The gear has to be at upgrade 20 or above and of the imperishability grade: 19 is refused,
    // 20 passes. The row is tested first because callers read a_vItemData() from the result
    // without another check.
    if (!vGear || !vGear->a_vItemData() || vGear->a_iUpgrade() < kListableUpgrade ||
        vGear->a_eGrade() != JQ_ItemGradeType::imperishability) {
        return nullptr;
    }
    // Gear the character wears in any way is left out, so a worn piece never raises the item mark.
    return vGear->IsEquipped(vCHAR) == JQ_EquipType::none ? vGear : nullptr;
}

} // namespace

// ---- New-point marks ----

void JQ_AncientForceUI::ShowNewPoint(int iIndex, JQ_NewPointColorType eColor)
{
    // The mark is switched on before its colour is looked up. With no widget, or a colour index
    // beyond the configured list, it still shows, in whatever colour it had.
    auto vMark = At(m_vAncientNewPoint, iIndex);
    if (!vMark) {
        return;
    }
    vMark->SetActive(true);
    const auto iColor = static_cast<std::size_t>(eColor);
    auto vWidget = ComponentIn<engine::Widget>(vMark);
    if (vWidget && iColor < m_vAncientNewPointColor.size()) {
        vWidget->SetColor(m_vAncientNewPointColor[iColor]);
    }
}

void JQ_AncientForceUI::HideNewPoint(int iIndex)
{
    SetActive(At(m_vAncientNewPoint, iIndex), false);
}

// Recomputes the marks of all four categories for the current class. Each mark is hidden first,
// because the checks that follow mostly switch marks on and a stale one would otherwise stay
// visible.
void JQ_AncientForceUI::ResetNewPoint()
{
    if (!m_vCharacterDB) {
        return;
    }
    // The category values 1 to 4 are cast to JQ_InfluenceType, so those four enum values have to
    // stay consecutive.
    for (int k = 1; k <= 4; ++k) {
        const auto eCategory = static_cast<JQ_InfluenceType>(k);
        const auto* vList = CategoryList(eCategory);
        const int n = GroupsPerClass(eCategory);
        for (int i = 0; i < m_iIconsPerCategory; ++i) {
            const int iMark = GetPointIndex(eCategory, i);
            HideNewPoint(iMark);
            // A class with fewer groups than marks has nothing to mark there.
            auto vGroup = vList && i < n ? At(*vList, i + m_iCurrentCharacterIndex * n) : nullptr;
            if (!vGroup) {
                continue;
            }
            auto vAncient = m_vCharacterDB->GetAncientByGroupID(vGroup->a_iID());
            // A missing record means nothing is registered for the group yet, so it is still
            // checked. A liberated group has nothing left to do and keeps the mark hidden above.
            if (!vAncient || !vAncient->a_bLiberate()) {
                CheckNewPoint(vAncient, vGroup->a_iID(), iMark, &m_vCharacterDB->a_vITEMs());
            }
        }
    }
}

// Finds the one mark a group gets, by priority: gear that can be registered comes first, then
// materials that can be added, then liberation. The first match sets the colour and ends the
// search, so a group with both gear and materials waiting shows the item colour.
void JQ_AncientForceUI::CheckNewPoint(const Shared<JQ_AncientForce>& vAncient, int iGroupID, int iIndex,
                                      const std::vector<Shared<JQ_ItemBase>>* vITems)
{
    if (!At(m_vAncientNewPoint, iIndex)) {
        return;
    }
    // A null item list skips the gear step and goes straight to the materials.
    if (vITems) {
        for (const auto& vItem : *vITems) {
            auto vGear = ListableGear(vItem, m_vCharacterDB);
            if (!vGear || vGear->a_vItemData()->a_iSetGroup() != iGroupID) {
                continue;
            }
            // Without a record no part is registered, so the first listable piece of the group is
            // enough. With a record, a piece whose part is already registered does not count.
            if (!vAncient ||
                !JQ_AncientForce::IsRegPart(vGear->a_vItemData()->a_eEquipPartID(), vAncient->a_eRegPart())) {
                ShowNewPoint(iIndex, JQ_NewPointColorType::item_color);
                return;
            }
        }
    }
    ResourcesNewPoint(vAncient, iGroupID, iIndex);
}

// Handles the two lower priorities. With a record, one material that is both held and still short
// is enough for the mark; if there is none, LiberateNewPoint decides. Without a record there are
// no stored amounts to compare, so any held material counts.
void JQ_AncientForceUI::ResourcesNewPoint(const Shared<JQ_AncientForce>& vAncient, int iGroupID, int iIndex)
{
    auto vLiberate = LiberateRow(iGroupID);
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    if (!vLiberate || !vAccount) {
        return;
    }
    const auto& vMaterials = vLiberate->a_eMaterialIDs();
    const auto& vNeeds = vLiberate->a_lNeeds();
    // The record stores three amounts; a longer row is read no further.
    const std::size_t iCount = std::min({vMaterials.size(), vNeeds.size(), std::size_t{kMaterialCount}});
    if (vAncient) {
        for (std::size_t k = 0; k < iCount; ++k) {
            // The account must hold some of the material and the record must still lack some. With
            // 40 stored of 100 needed, holding a single unit shows the mark; with 100 stored, the
            // material is passed over however much is held.
            if (vAccount->GetResources(vMaterials[k]) > 0 &&
                static_cast<std::int64_t>(vAncient->a_lResources()[k]) < vNeeds[k]) {
                ShowNewPoint(iIndex, JQ_NewPointColorType::Resources_color);
                return;
            }
        }
        LiberateNewPoint(vAncient, iIndex, vLiberate);
        return;
    }
    // Summed in 64 bits over the whole row. The record's limit of three does not apply here, since
    // no stored amount is read.
    std::int64_t lHeld = 0;
    for (const auto eMaterial : vMaterials) {
        lHeld += vAccount->GetResources(eMaterial);
    }
    if (lHeld > 0) {
        ShowNewPoint(iIndex, JQ_NewPointColorType::Resources_color);
    }
}

// Sets the mark either way: shown when everything for liberation is in place, hidden otherwise.
// This is the last step for a group that has a record, so it also clears a mark left from an
// earlier state.
void JQ_AncientForceUI::LiberateNewPoint(const Shared<JQ_AncientForce>& vAncient, int iIndex,
                                         const Shared<JQ_AncientSkillLiberateData>& vLiberate)
{
    auto vAccount = JQ_GlobalChartMGR::CurrentAccount();
    // A row of any other number of materials than the three stored counts as missing.
    bool bReady = vAncient && vLiberate && vAccount && !vAncient->a_bLiberate() &&
                  vLiberate->a_iMaterialCount() == kMaterialCount &&
                  vLiberate->a_lNeeds().size() >= kMaterialCount;
    // The loop stops at the first amount that does not match. It may index three needs only
    // because the size was tested above; bReady being false keeps it from running on a shorter row
    // or a null record.
    for (std::size_t k = 0; bReady && k < kMaterialCount; ++k) {
        bReady = static_cast<std::int64_t>(vAncient->a_lResources()[k]) == vLiberate->a_lNeeds()[k];
    }
    // All ten parts must be registered: (1 << 10) - 1 is 1023, ten set bits. A mask of 1022 lacks
    // the part with value 0 and is not ready. bReady is tested first so that the null pointers it
    // rules out are not followed.
    bReady = bReady && vAccount->a_lGold() >= vLiberate->a_lLiberateCost() &&
             static_cast<int>(vAncient->a_eRegPart()) == (1 << kPartCount) - 1;
    if (bReady) {
        ShowNewPoint(iIndex, JQ_NewPointColorType::Liberate_color);
    } else {
        HideNewPoint(iIndex);
    }
}

// Rechecks just the selected group, so a change to it does not need the pass over all categories
// that ResetNewPoint makes.
void JQ_AncientForceUI::NewPonitCheck()
{
    if (!m_vCharacterDB) {
        return;
    }
    CheckNewPoint(GetCurrentAncientForce(), GetCurrentGroupID(),
                  GetPointIndex(m_eCurrentCategory, m_iCurrentSelectGroup), &m_vCharacterDB->a_vITEMs());
}

// ---- Preview character ----

void JQ_AncientForceUI::InItChar()
{
    if (!m_vMainChar) {
        auto vCharts = JQ_GlobalChartMGR::a_inst();
        // The slot index stands for the class.
        auto vClassRow =
            vCharts ? vCharts->GetData<JQ_ClassData>(JQ_ChartType::GlobalStart, m_iCurrentCharacterIndex + 1)
                    : nullptr;
        auto vDB = vClassRow ? JQ_UnitBaseDB::CreateUnitBaseDB<JQ_CharacterDB>(vClassRow) : nullptr;
        if (vDB) {
            m_vMainChar = CreateUnit(vDB, nullptr, JQ_UnitType::Char, glm::vec3(0.0f), glm::vec3(0.0f),
                                     glm::vec3(0.0f), true, 0)
                              .As<JQ_CharacterCtrl>();
        }
    }
    auto vChar = m_vMainChar.TryLock();
    auto vHolder = At(m_vWaeponSpawns, m_iCurrentCharacterIndex);
    if (!vChar || !vHolder) {
        return;
    }
    // The character's own root is moved when it has one; otherwise the object carrying the
    // controller is moved.
    auto vRoot = vChar->a_vROOT() ? vChar->a_vROOT() : vChar->GetObject();
    vRoot->SetParent(vHolder, false);
    // Read after the parent is set, because the world scale of the root includes the holder's
    // scale. The largest axis is used as a single factor for the particles.
    vChar->ResetParticleSCALEs(JQ_Util::GetMAX(vRoot->LossyScale()));
    vChar->a_bUseNavMesh(false);
    for (int i = 0; i < static_cast<int>(m_vWaeponSpawns.size()); ++i) {
        if (i != m_iCurrentCharacterIndex) {
            SetActive(m_vWaeponSpawns[static_cast<std::size_t>(i)], false);
        }
    }
}

// Collects the book rows of the selected set within the current group into m_vClassItem. EquipItem
// looks its parts up in that list, so this has to run again after the set or group changes and
// before EquipItem.
void JQ_AncientForceUI::GetUseItem()
{
    m_vClassItem.clear();
    const int iGroupID = GetCurrentGroupID();
    for (const auto& vRow : JQ_ItemData::a_vBookItemData()) {
        if (vRow && vRow->a_btSetID() == m_iCurrentSelectSet && vRow->a_iSetGroup() == iGroupID) {
            m_vClassItem.push_back(vRow);
        }
    }
}

// A group without a record counts as not liberated.
bool JQ_AncientForceUI::IsCurrentLiberated() const
{
    auto vAncient = GetCurrentAncientForce();
    return vAncient && vAncient->a_bLiberate();
}

// Decides for each part what the preview wears, then has ItemEquipCharacterInfo apply it. A
// registered part shows the set's book item, an unregistered one shows the gear chosen in its
// slot, and a part with neither becomes null and its slot is hidden.
void JQ_AncientForceUI::EquipItem()
{
    if (!m_vCharacterDB) {
        return;
    }
    auto vAncient = GetCurrentAncientForce();
    for (int p = 0; p < kPartCount && p < static_cast<int>(m_vGEARs.size()); ++p) {
        const auto ePart = static_cast<JQ_EquipPart>(p);
        Shared<JQ_GearItem> vGear;
        auto vCandidate = At(m_vSaveReadyItem, p).TryLock();
        auto vCandidateRow =
            vCandidate && vCandidate->a_vItem() ? vCandidate->a_vItem()->a_vItemData() : nullptr;
        // Registration wins over a chosen candidate: once the part's bit is set, the gear in the
        // ready slot no longer affects the preview.
        if (vAncient && JQ_AncientForce::IsRegPart(ePart, vAncient->a_eRegPart())) {
            // The set's book item of this part; a set with fewer rows leaves the part bare.
            Shared<JQ_ItemData> vBookRow;
            for (const auto& vRow : m_vClassItem) {
                if (vRow && vRow->a_eEquipPartID() == ePart) {
                    vBookRow = vRow;
                    break;
                }
            }
            vGear = vBookRow ? JQ_ItemBase::CreateItem<JQ_GearItem>(vBookRow) : nullptr;
            if (vGear) {
                // Grade here shows progress. Registered parts appear as imperishability, except
                // the weapon, which stays rare until the group is liberated. Chosen but
                // unregistered gear below is rare as well.
                const bool bRare = ePart == JQ_EquipPart::weapon && !vAncient->a_bLiberate();
                vGear->a_eGrade(bRare ? JQ_ItemGradeType::rare : JQ_ItemGradeType::imperishability);
            }
        } else if (vCandidateRow) {
            // A new item is built from the candidate's row instead of using the inventory item
            // itself, so the grade set next changes the preview copy and not the player's gear.
            vGear = JQ_ItemBase::CreateItem<JQ_GearItem>(vCandidateRow);
            if (vGear) {
                vGear->a_eGrade(JQ_ItemGradeType::rare);
            }
        }
        // Null is stored too. This clears what an earlier group left in the slot, which
        // ClearGearItem would otherwise equip again.
        m_vGEARs[static_cast<std::size_t>(p)] = vGear;
        SetActive(At(m_vItemCtrl, p), static_cast<bool>(vGear));
    }
    ItemEquipCharacterInfo();
}

// Applies m_vGEARs to the character and the texts. The character is dressed before the chemistry
// line is reset from it, and the element labels get their keys before ResetElementIcon reads the
// width of the defence label.
void JQ_AncientForceUI::ItemEquipCharacterInfo()
{
    auto vFirst = GetFirstClassGroupRow();
    const JQ_ElementType eElement = vFirst ? vFirst->a_eElement() : JQ_ElementType::None;
    ClearGearItem();
    ResetEquipItem();
    ResetChemiLine();
    ResetGradeColorSprite();
    ResetChemiLabel(eElement);
    ResetElementIcon(At(m_vChemistryName, JQ_AncientForceOptionType::elementAP),
                     At(m_vChemistryName, JQ_AncientForceOptionType::elementDP), eElement);
    // A negative result from CheckInfluence selects the change text; zero or more selects the
    // current one.
    ResetSetInfo(CheckInfluence(m_eCurrentCategory, false) >= 0);
    if (auto vChar = m_vMainChar.TryLock()) {
        vChar->ResetAncintChar();
    }
}

// Strips the preview character and dresses it again from m_vGEARs, so it can be called repeatedly.
// It needs m_vGEARs to be filled for the current group, which EquipItem does.
void JQ_AncientForceUI::ClearGearItem()
{
    auto vChar = m_vMainChar.TryLock();
    auto vDB = vChar ? vChar->a_vCharacterDB() : nullptr;
    if (!vDB) {
        return;
    }
    // Every part is released in every gear set, so nothing from the previously shown group stays
    // on in a set that is not being looked at.
    for (int s = 0; s < static_cast<int>(JQ_GearSetType::count); ++s) {
        for (int p = 0; p < kPartCount; ++p) {
            vDB->ReleaseGEAR(static_cast<JQ_EquipPart>(p), static_cast<JQ_GearSetType>(s));
        }
    }
    vChar->ResetHideMesh(nullptr);
    const int iGroupID = GetCurrentGroupID();
    // One grade is passed for all worn pieces and depends on the liberation of the group, not on
    // the grade of each piece.
    const auto eChemiGrade =
        IsCurrentLiberated() ? JQ_ItemGradeType::imperishability : JQ_ItemGradeType::rare;
    for (int p = 0; p < kPartCount; ++p) {
        auto vGear = At(m_vGEARs, p);
        if (vGear) {
            vDB->EquipGEAR(vGear);
            vChar->EquipGear(vGear, eChemiGrade, nullptr);
            continue;
        }
        if (p != static_cast<int>(JQ_EquipPart::weapon)) {
            continue;
        }
        // Without a weapon the character holds the group's first book weapon.
        for (const auto& vRow : JQ_ItemData::a_vBookItemData()) {
            // Any set of the group will do here, unlike in GetUseItem, which also compares the set
            // number. The search ends at the first matching row, even if no item could be created
            // from it.
            if (vRow && vRow->a_eKind() == JQ_ItemKind::weapon && vRow->a_iSetGroup() == iGroupID) {
                if (auto vWeapon = JQ_ItemBase::CreateItem<JQ_GearItem>(vRow)) {
                    vDB->EquipGEAR(vWeapon);
                    vChar->EquipGear(vWeapon, JQ_ItemGradeType::rare, nullptr);
                }
                break;
            }
        }
    }
    // Comes last because the effects are reset from the character's database, which the loop above
    // has just filled.
    vChar->ResetChemiFXs(vDB);
}

// Fills only slots that have gear. The empty ones were already hidden by EquipItem, so their old
// content is left alone.
void JQ_AncientForceUI::ResetEquipItem()
{
    for (int p = 0; p < kPartCount; ++p) {
        auto vSlot = At(m_vItemCtrl, p).TryLock();
        auto vGear = At(m_vGEARs, p);
        if (vSlot && vGear) {
            vSlot->ResetITEM(vGear, JQ_InventoryIconType::small);
            vSlot->a_vItem(vGear);
        }
    }
}

void JQ_AncientForceUI::ResetGradeColorSprite()
{
    // The colour is scaled from a 0 to 255 range to 0 to 1: a channel of 51 becomes 0.2. The
    // conversion to a float vector comes first, since dividing integers would turn everything
    // below 255 into 0.
    const glm::vec4 vColor = glm::vec4(JQ_ResMGR::GetRatingColor(JQ_ItemGradeType::imperishability)) / 255.0f;
    for (const auto& vRef : m_vGradeColorSprite) {
        if (auto vSprite = vRef.TryLock()) {
            vSprite->SetColor(vColor);
        }
    }
}

// Refreshes the chemistry line from the character. When the group has neither a registered weapon
// nor one in the ready slot, the weapon state in the character's database is cleared as well.
void JQ_AncientForceUI::ResetChemiLine()
{
    auto vLine = m_vChemiLine.TryLock();
    auto vChar = m_vMainChar.TryLock();
    if (!vLine || !vChar) {
        return;
    }
    auto vAncient = GetCurrentAncientForce();
    const bool bWeapon =
        vAncient &&
        (vAncient->a_bLiberate() || JQ_AncientForce::IsRegPart(JQ_EquipPart::weapon, vAncient->a_eRegPart()));
    // Slot 0 of the ready items is the weapon's, matching part value 0 in EquipItem.
    if (bWeapon || At(m_vSaveReadyItem, 0)) {
        vLine->ResetUI(vChar);
        return;
    }
    if (auto vDB = vChar->a_vCharacterDB()) {
        vDB->AncitenWaeponClear();
    }
    vLine->ResetUI(vChar);
    // The character is dressed again after AncitenWaeponClear, so the group's book weapon is
    // equipped on the cleared database. ClearGearItem does not call back into this method, so the
    // two do not loop.
    ClearGearItem();
}

void JQ_AncientForceUI::ResetChemiLabel(JQ_ElementType eElement)
{
    // An element outside the five leaves the element labels as they were.
    if (IsElement(eElement)) {
        const auto iElement = static_cast<std::size_t>(eElement);
        auto vAttack = At(m_vChemistryName, JQ_AncientForceOptionType::elementAP);
        auto vDefence = At(m_vChemistryName, JQ_AncientForceOptionType::elementDP);
        ResetLocalizeKEY(vAttack, At(m_strElementAPKEYs, iElement));
        ResetElementColor(vAttack, eElement);
        ResetLocalizeKEY(vDefence, At(m_strElementDPKEYs, iElement));
        ResetElementColor(vDefence, eElement);
    }
    // The two extra option labels depend on the group's row and not on the element, so they are
    // updated even when the element block was skipped.
    if (auto vGroup = GetFirstClassGroupRow()) {
        ResetLocalizeKEY(At(m_vChemistryName, JQ_AncientForceOptionType::extraOption1),
                         JQ_FormulaData::GetStatTypename(vGroup->a_eSetStat1()));
        ResetLocalizeKEY(At(m_vChemistryName, JQ_AncientForceOptionType::extraOption2),
                         JQ_FormulaData::GetStatTypename(vGroup->a_eSetStat2()));
    }
}

void JQ_AncientForceUI::ResetElementColor(const Ref<engine::Localize>& vLabel, JQ_ElementType eElement)
{
    auto vText = LabelOf(vLabel);
    const auto iElement = static_cast<std::size_t>(eElement);
    if (!IsElement(eElement) || !vText || iElement >= m_vElementColor.size()) {
        return;
    }
    vText->SetColor(m_vElementColor[iElement]);
}

// Shows one name icon and one value icon for the element and places the value icon behind the
// defence label. Everything needed is looked up first: if a label, icon or sprite is missing, the
// icons shown before stay as they are.
void JQ_AncientForceUI::ResetElementIcon(const Ref<engine::Localize>& vAttack,
                                         const Ref<engine::Localize>& vDefence, JQ_ElementType eElement)
{
    auto vAttackLabel = LabelOf(vAttack);
    auto vDefenceLabel = LabelOf(vDefence);
    const auto iElement = static_cast<std::size_t>(eElement);
    auto vNameIcon = At(m_vElementNameIcon, iElement);
    auto vValueIcon = At(m_vElementValueIcon, iElement);
    auto vNameSprite = vNameIcon ? vNameIcon->GetComponent<engine::Sprite>() : nullptr;
    auto vValueSprite = vValueIcon ? vValueIcon->GetComponent<engine::Sprite>() : nullptr;
    if (!vAttackLabel || !vDefenceLabel || !vNameSprite || !vValueSprite) {
        return;
    }
    // All icons go off before the chosen pair goes on; the reverse order would hide the pair
    // again.
    for (const auto& vIcon : m_vElementNameIcon) {
        SetActive(vIcon, false);
    }
    for (const auto& vIcon : m_vElementValueIcon) {
        SetActive(vIcon, false);
    }
    SetActive(vNameIcon, true);
    SetActive(vValueIcon, true);
    // Half the icon's width is added because the position is that of its centre. With a label 80
    // wide and an icon 24 wide, x is 80 + 12 + 3 = 95.
    const int iX = vDefenceLabel->Width() + vValueSprite->Width() / 2 + kValueIconGap;
    vValueIcon->SetLocalPosition(glm::vec3(static_cast<float>(iX), 0.0f, 0.0f));
}

void JQ_AncientForceUI::ResetSetInfo(bool bAncient)
{
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::set_localize),
                     bAncient ? "text_key_ui_current_ancient_force" : "text_key_ui_change_ancient_force");
}

// ---- Weapon turn ----

void JQ_AncientForceUI::WaeponAutoRot()
{
    // One turn at a time: a second routine would turn the holder twice as fast.
    if (m_vWaeponRotRoutine && !m_vWaeponRotRoutine.IsDone()) {
        return;
    }
    m_vWaeponRotRoutine = StartRoutine(WaeponAutoRotRoutine());
}

// Turns the current class's holder a little each frame until m_bAutoRot goes false. The flag is
// read again after each wait, so a press stops the turn on the next frame. The holder is looked up
// every frame, so the turn follows a change of class.
engine::Routine JQ_AncientForceUI::WaeponAutoRotRoutine()
{
    if (!m_bAutoRot) {
        co_return;
    }
    for (;;) {
        co_await engine::NextFrame{};
        if (!m_bAutoRot) {
            co_return;
        }
        if (auto vHolder = At(m_vCharSLOTs, m_iCurrentCharacterIndex)) {
            // The target is always one step of m_WaePonRotY degrees ahead of the present rotation,
            // so the turn never arrives and keeps an even speed. With a step of 10 degrees and a
            // frame of 0.02 s it moves 10 * 0.1 = 1 degree, or 50 degrees per second.
            const glm::quat vStep = glm::angleAxis(glm::radians(m_WaePonRotY), glm::vec3(0.0f, 1.0f, 0.0f));
            m_vWaePonRot = vHolder->LocalRotation() * vStep;
            vHolder->SetLocalRotation(
                glm::slerp(vHolder->LocalRotation(), m_vWaePonRot, engine::Time::Delta() * kTurnSpeed));
        }
    }
}

void JQ_AncientForceUI::OnDrag(float fDeltaX, float fDeltaY)
{
    if (auto vHolder = At(m_vCharSLOTs, m_iCurrentCharacterIndex)) {
        // The horizontal drag is taken as degrees with the sign reversed: a drag of 30 turns the
        // holder by -30 degrees about its vertical axis. The vertical drag is ignored.
        const glm::quat vTurn = glm::angleAxis(glm::radians(-fDeltaX), glm::vec3(0.0f, 1.0f, 0.0f));
        vHolder->SetLocalRotation(vHolder->LocalRotation() * vTurn);
    }
}

void JQ_AncientForceUI::OnPress(bool bPressed)
{
    // The flag is set before the routine starts, since the routine ends at once when it finds it
    // false. If press and release fall within one frame, the old routine is still running and
    // simply carries on.
    m_bAutoRot = !bPressed;
    if (!bPressed) {
        WaeponAutoRot();
    }
}

// ---- Information texts ----

void JQ_AncientForceUI::ResetAncientBuffInfo()
{
    // The title is filled with the text behind the group label's key, so that label must already
    // carry the key of the current group.
    ResetFormatKEY(GetLabel(JQ_AncientLabelType::chemistry_effect_title_label),
                   "text_key_ui_ancient_force_descendants",
                   {KeyText(GetLocalize(JQ_AtlasLocalizeType::group_localize))});
    ResetGroupResourceInfo({});
    ResetAncientBuffEffect();
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::active_button_localize),
                     IsCurrentLiberated() ? kDetailKEY : kLiberateKEY);
}

void JQ_AncientForceUI::ResetGroupResourceInfo(const std::string& strGroup)
{
    auto vPanel = m_vAncientForceSkillCtrl.TryLock();
    if (!vPanel) {
        return;
    }
    const int iGroupID = GetCurrentGroupID();
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::group_resource_localize),
                     vPanel->GetSkilNameKey(iGroupID));
    ResetSkillExplain();
    SetAncientSkillInfoIconKEY(0, vPanel->GetSkillICONName(iGroupID));
}

// Compares the force the character has applied with the group on display. Another group shows the
// change button; the same group shows the result text instead, with the applying mark added only
// if AncientForceCheck succeeds.
void JQ_AncientForceUI::ResetAncientBuffEffect()
{
    if (!m_vCharacterDB) {
        return;
    }
    auto vApplying = GetObject(JQ_AtlasObjectType::applying_text);
    auto vChange = GetObject(JQ_AtlasObjectType::btn_ancientforcechange);
    auto vResult = At(m_vChemistryName, JQ_AncientForceOptionType::ancientForceResult);
    // Switched off up front, so only the one branch that needs the mark has to switch it on.
    SetActive(vApplying, false);
    auto vApplied = m_vCharacterDB->a_vAncientForce();
    if (!vApplied || vApplied->a_iSetGroupID() != GetCurrentGroupID()) {
        SetActive(vChange, true);
        SetActive(vResult, false);
        return;
    }
    SetActive(vChange, false);
    SetActive(vResult, true);
    const std::string strName = KeyText(GetLocalize(JQ_AtlasLocalizeType::group_localize));
    const float fRate = JQ_FormulaData::GetChemiStatByAncientForce(0);
    // The label shows a filled text: its own key would overwrite it when shown again.
    if (auto vKey = vResult.TryLock()) {
        vKey->SetKey({});
    }
    if (m_vCharacterDB->AncientForceCheck(m_vCharacterDB)) {
        ResetFormatKEY(LabelOf(vResult), "text_key_ui_ancient_force_buff_apply", {strName, fRate});
        SetActive(vApplying, true);
    } else {
        ResetFormatKEY(LabelOf(vResult), "text_key_ui_create_char_ancient_info", {strName, fRate});
    }
}

// Sets the texts for group, category and effect together. Labels filled through ResetFormatKEY
// hold finished text, so they have to be built again here.
void JQ_AncientForceUI::ResetLocalize()
{
    ResetFormatKEY(GetLabel(JQ_AncientLabelType::chemistry_effect_title_label),
                   "text_key_ui_ancient_force_descendants",
                   {KeyText(GetLocalize(JQ_AtlasLocalizeType::group_localize))});
    auto vPanel = m_vAncientForceSkillCtrl.TryLock();
    if (vPanel) {
        const int iGroupID = GetCurrentGroupID();
        // The panel takes group ids and category numbers through the same calls: the group id
        // gives the group's own skill, the category number the category's passive. Icon 0 belongs
        // to the first, icon 1 to the second.
        const int iCategory = static_cast<int>(m_eCurrentCategory);
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::group_resource_localize),
                         vPanel->GetSkilNameKey(iGroupID));
        SetAncientSkillInfoIconKEY(0, vPanel->GetSkillICONName(iGroupID));
        ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::Category_Ancient_localize),
                         vPanel->GetSkilNameKey(iCategory));
        SetAncientSkillInfoIconKEY(1, vPanel->GetSkillICONName(iCategory));
    }
    ResetSkillExplain();
    ResetAncientBuffEffect();
}

void JQ_AncientForceUI::ResetCategoryAncientInfo()
{
    auto vPanel = m_vAncientForceSkillCtrl.TryLock();
    if (!m_vCharacterDB || !vPanel) {
        return;
    }
    const int iCategory = static_cast<int>(m_eCurrentCategory);
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::Category_Ancient_localize),
                     vPanel->GetSkilNameKey(iCategory));
    SetAncientSkillInfoIconKEY(1, vPanel->GetSkillICONName(iCategory));
    ResetSkillExplain();
    ResetLocalizeKEY(GetLocalize(JQ_AtlasLocalizeType::category_passive_button_localize),
                     m_vCharacterDB->IsAncientPassive(m_eCurrentCategory) ? kDetailKEY : kLiberateKEY);
}

// Fills both explanations, index 0 for the group's skill and index 1 for the category's passive.
// All five references are needed; if one is missing, neither explanation changes.
void JQ_AncientForceUI::ResetSkillExplain()
{
    auto vPanel = m_vAncientForceSkillCtrl.TryLock();
    auto vExplain0 = At(m_vSkillExplainLocalize, 0);
    auto vExplain1 = At(m_vSkillExplainLocalize, 1);
    auto vReuse0 = At(m_vSkillExplainLabel, 0);
    auto vReuse1 = At(m_vSkillExplainLabel, 1);
    if (!vPanel || !vExplain0 || !vExplain1 || !vReuse0 || !vReuse1) {
        return;
    }
    const int iGroupID = GetCurrentGroupID();
    const int iCategory = static_cast<int>(m_eCurrentCategory);
    ResetLocalizeKEY(vExplain0, vPanel->GetSkillIExplainKEY(iGroupID));
    ResetFormatKEY(vReuse0, "text_key_ui_skill_cooldown", {vPanel->GetSkillIReuseTime(iGroupID)});
    // Placed after the text is set, because the position is worked out from the height of the
    // explanation label.
    ResetExplainPosition(0);
    ResetLocalizeKEY(vExplain1, vPanel->GetSkillIExplainKEY(iCategory));
    ResetFormatKEY(vReuse1, "text_key_ui_passive_tab", {});
    ResetExplainPosition(1);
}

void JQ_AncientForceUI::ResetExplainPosition(int iIndex)
{
    auto vExplain = LabelOf(At(m_vSkillExplainLocalize, iIndex));
    auto vReuse = At(m_vSkillExplainLabel, iIndex).TryLock();
    if (!vExplain || !vReuse) {
        return;
    }
    const glm::vec3 vPOS = vExplain->GetObject()->LocalPosition();
    // Puts the second label directly below the explanation: at y = 40 with a height of 30 it goes
    // to y = 10. Both positions are local, so the two objects need parents with the same frame to
    // line up.
    vReuse->GetObject()->SetLocalPosition(
        glm::vec3(vPOS.x, vPOS.y - static_cast<float>(vExplain->Height()), vPOS.z));
}

void JQ_AncientForceUI::ResetSkillInfo(JQ_SkillInfoType eSkillType)
{
    int iGroupID = GetCurrentGroupID();
    if (eSkillType != JQ_SkillInfoType::skill_active) {
        // Which passive is meant comes from the stored button type, not from the argument, so
        // m_eSkillInfoButtonTyep has to be set before this call. The result replaces the group id,
        // as the panel looks up passives by category number.
        iGroupID = m_eSkillInfoButtonTyep == JQ_SkillInfoType::skill_final_passive
                       ? static_cast<int>(JQ_InfluenceType::Final)
                       : static_cast<int>(m_eCurrentCategory);
    }
    ResetSkillInfoName(iGroupID);
    auto vPanel = m_vAncientForceSkillCtrl.TryLock();
    if (!vPanel) {
        return;
    }
    if (eSkillType == JQ_SkillInfoType::skill_active) {
        vPanel->ResetActive(iGroupID, 0);
    } else {
        vPanel->ResetPassive(iGroupID);
    }
}

void JQ_AncientForceUI::ResetSkillInfoName(int iGroupID)
{
    auto vPanel = m_vAncientForceSkillCtrl.TryLock();
    if (vPanel) {
        // The target is a plain label without a localizing component, so the name goes through
        // ResetFormatKEY with no values to fill in.
        ResetFormatKEY(GetLabel(JQ_AncientLabelType::inventory_itemlist_name_label),
                       vPanel->GetSkilNameKey(iGroupID), {});
    }
}
