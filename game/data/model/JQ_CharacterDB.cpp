/*
 * Reads and writes a character's server record and looks after its ancient forces, owned items,
 * costumes and skills. FromJSON must run before ParseAncientForceData, which matches rows by the
 * serial number read there. ToJSON and ToAPI need the class row that Init sets. Ancient forces are
 * stored whether or not the system is on, and the getters go through a_dicAncientForce, which
 * hides them while it is off. The Clear methods empty owned lists and the slots that refer to them
 * together, without recomputing stats.
 */
#include "game/data/model/JQ_CharacterDB.h"

#include <algorithm>
#include <string>

#include "engine/core/NumberText.h"
#include "game/costume/JQ_CostumeItem.h"
#include "game/costume/JQ_CostumeItemData.h"
#include "game/data/charts/JQ_ChapterData.h"
#include "game/data/charts/JQ_ClassData.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_FormulaData.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_JSONCtrl.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/pvp/JQ_ArenaRewardGradeType.h"
#include "game/skills/JQ_AncientForce.h"

namespace {

// Writes through Set, the form of the local snapshot; SetPlain below writes the same number as
// plain text for the save call. Swapping them would change the format the reader gets.
void SetNumber(engine::Json& vNode, const std::string& strKey, std::int64_t lValue)
{
    JQ_JSONCtrl::Set(vNode, strKey, std::to_string(lValue));
}

void SetPlain(engine::Json& vNode, const std::string& strKey, std::int64_t lValue)
{
    JQ_JSONCtrl::SetString(vNode, strKey, std::to_string(lValue));
}

} // namespace

// The grade is set here because the header only forward-declares its enum and cannot name Count.
JQ_CharacterDB::JQ_CharacterDB() : m_eArenaRewardGrade(JQ_ArenaRewardGradeType::Count) {}

void JQ_CharacterDB::Init(const Shared<JQ_UnitBaseData>& vData)
{
    JQ_UnitBaseDB::Init(vData);
    // None when the data is not a class row; ToJSON and ToAPI then return an empty node.
    m_vClassData = vData.As<JQ_ClassData>();
    for (auto& dicSelect : m_dicSelectCOSTUMEs) {
        dicSelect = SelectMap();
    }
}

// A key missing from the record keeps the present value, so a partial record can be applied on top
// of a full one. The ancient passive flags are the exception: without their key they go back to 0.
void JQ_CharacterDB::FromJSON(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    m_lSerialNO = JQ_JSONCtrl::GetLONG(vDATA, "Serial No", m_lSerialNO);
    m_lEXP = JQ_JSONCtrl::GetLONG(vDATA, m_strExpKEY, m_lEXP);
    const auto btGearSet =
        JQ_JSONCtrl::GetBYTE(vDATA, m_strGearSetKEY, static_cast<std::uint8_t>(m_eGearSetID));
    m_eGearSetID = static_cast<JQ_GearSetType>(btGearSet);
    m_iChapterID = JQ_JSONCtrl::GetINT(vDATA, m_strChapterKEY, m_iChapterID);
    m_iInvenCountMAX = JQ_JSONCtrl::GetINT(vDATA, m_strInvenMAXKEY, m_iInvenCountMAX);
    m_iInvenNeedZiro = JQ_JSONCtrl::GetINT(vDATA, m_strInvenZiroKEY, m_iInvenNeedZiro);
    m_iInvenNextCount = JQ_JSONCtrl::GetINT(vDATA, m_strInvenNextCount, m_iInvenNextCount);
    m_eAncientPassive =
        static_cast<JQ_AncientPassiveFlag>(JQ_JSONCtrl::GetBYTE(vDATA, m_strAncientPassiveKEY, 0));
    NormalizeChapterID();
}

engine::Json JQ_CharacterDB::ToJSON()
{
    if (!m_vClassData) {
        return {};
    }
    // The chapter can be set freely through its property, so it is brought into range before it is
    // written, as it is after reading.
    NormalizeChapterID();
    auto vNode = engine::Json::Object();
    SetNumber(vNode, "Serial No", m_lSerialNO);
    SetNumber(vNode, m_strExpKEY, m_lEXP);
    SetNumber(vNode, m_strGearSetKEY, static_cast<int>(m_eGearSetID));
    SetNumber(vNode, m_strChapterKEY, m_iChapterID);
    SetNumber(vNode, m_strInvenMAXKEY, m_iInvenCountMAX);
    SetNumber(vNode, m_strInvenZiroKEY, m_iInvenNeedZiro);
    SetNumber(vNode, m_strInvenNextCount, m_iInvenNextCount);
    SetNumber(vNode, m_strAncientPassiveKEY, static_cast<int>(m_eAncientPassive));
    return vNode;
}

// The field names are positions, so their order must stay in step with the server. Unlike the
// snapshot, this form carries the class id and leaves out the inventory figures.
engine::Json JQ_CharacterDB::ToAPI()
{
    if (!m_vClassData) {
        return {};
    }
    NormalizeChapterID();
    auto vNode = engine::Json::Object();
    SetPlain(vNode, "v5", m_lSerialNO);
    SetPlain(vNode, "v6", m_vClassData->a_iID());
    SetPlain(vNode, "v7", m_lEXP);
    SetPlain(vNode, "v8", static_cast<int>(m_eGearSetID));
    SetPlain(vNode, "v9", m_iChapterID);
    SetPlain(vNode, "v10", static_cast<int>(m_eAncientPassive));
    return vNode;
}

void JQ_CharacterDB::ParseAncientForceData(const engine::Json& vDATA)
{
    if (vDATA.IsEmpty()) {
        return;
    }
    // Rows of other characters are passed over, so the caller can offer each row to each
    // character.
    if (JQ_JSONCtrl::GetLONG(vDATA, "Serial No", 0) != m_lSerialNO) {
        return;
    }
    auto vForce = Shared<JQ_AncientForce>::Make(vDATA);
    if (!m_dicAncientForce) {
        m_dicAncientForce = Shared<AncientMap>::Make();
    }
    m_dicAncientForce->insert_or_assign(vForce->a_iSetGroupID(), vForce);
}

// With a chapter range of 1 to 8, chapter 0 becomes 1 and chapter 12 becomes 8.
void JQ_CharacterDB::NormalizeChapterID()
{
    if (m_iChapterID < JQ_ChapterData::a_iChapterMIN()) {
        m_iChapterID = JQ_ChapterData::a_iChapterMIN();
    }
    if (m_iChapterID > JQ_ChapterData::a_iChapterMAX()) {
        m_iChapterID = JQ_ChapterData::a_iChapterMAX();
    }
}

Shared<JQ_CharacterDB::AncientMap> JQ_CharacterDB::a_dicAncientForce() const
{
    return JQ_ResMGR::a_UsingAncientForce() ? m_dicAncientForce : nullptr;
}

Shared<JQ_AncientForce> JQ_CharacterDB::GetAncientByGroupID(int iGroupID) const
{
    auto dicForces = a_dicAncientForce();
    if (!dicForces) {
        return nullptr;
    }
    auto vFound = dicForces->find(iGroupID);
    return vFound != dicForces->end() ? vFound->second : nullptr;
}

Shared<JQ_AncientForce> JQ_CharacterDB::a_vAncientForce() const
{
    auto dicForces = a_dicAncientForce();
    if (!dicForces) {
        return nullptr;
    }
    // Runs in map order and stops at the first force that is applying.
    for (const auto& [iGroupID, vForce] : *dicForces) {
        if (vForce && vForce->a_bApplying()) {
            return vForce;
        }
    }
    return nullptr;
}

void JQ_CharacterDB::ClearAncient()
{
    // Works on the member, not the getter, so stored forces are dropped even while the system is
    // off. The map itself stays, and anyone holding its handle sees it empty.
    if (m_dicAncientForce) {
        m_dicAncientForce->clear();
    }
}

JQ_AncientPassiveFlag JQ_CharacterDB::AncientPassiveFlag(JQ_InfluenceType eType)
{
    switch (eType) {
    case JQ_InfluenceType::Andarasa:
        return JQ_AncientPassiveFlag::andaratsa;
    case JQ_InfluenceType::Britrah:
        return JQ_AncientPassiveFlag::britrah;
    case JQ_InfluenceType::Deva:
        return JQ_AncientPassiveFlag::deva;
    case JQ_InfluenceType::FiveLegend:
        return JQ_AncientPassiveFlag::fivelegends;
    case JQ_InfluenceType::Final:
        return JQ_AncientPassiveFlag::final;
    default:
        return JQ_AncientPassiveFlag::none;
    }
}

bool JQ_CharacterDB::IsAncientPassive(JQ_InfluenceType eType) const
{
    const int iType = static_cast<int>(eType);
    // Types outside 1 to 5 are turned away before the mask test, where a flag without bits would
    // count as held.
    if (iType < 1 || iType > 5) {
        return false;
    }
    const auto iFlag = static_cast<unsigned>(AncientPassiveFlag(eType));
    return (static_cast<unsigned>(m_eAncientPassive) & iFlag) == iFlag;
}

void JQ_CharacterDB::AddITEM(const Shared<JQ_ItemBase>& vITEM, bool bNew)
{
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    // Tells whether the item added last was new; the mark on the item itself is separate.
    m_bNewItem = bNew;
    vITEM->a_bNew(bNew);
    m_vITEMs.push_back(vITEM);
}

// Adds the costume to the owned list, then enters it in the selection of each gear set it is
// marked for. With a maximum of 2, a third selected costume is still owned but stays out of that
// gear set's selection.
void JQ_CharacterDB::AddCOSTUME(const Shared<JQ_CostumeItem>& vITEM, bool bNew)
{
    if (!vITEM || !vITEM->a_vCostumeItemData()) {
        return;
    }
    m_bNewItem = bNew;
    vITEM->a_bNew(bNew);
    m_vCOSTUMEITEMs.push_back(vITEM);
    const int iMaxCount = JQ_FormulaData::GetCostumeMaxCOUNT();
    for (int g = 0; g < m_iGearSetCount; ++g) {
        auto& dicSelect = m_dicSelectCOSTUMEs[static_cast<std::size_t>(g)];
        // A GUID already selected keeps its first costume.
        if (vITEM->GetSelect(static_cast<JQ_GearSetType>(g)) &&
            static_cast<int>(dicSelect.size()) < iMaxCount) {
            dicSelect.try_emplace(vITEM->a_lGUID(), vITEM);
        }
    }
}

void JQ_CharacterDB::RemoveITEM(const Shared<JQ_ItemBase>& vITEM)
{
    if (!vITEM || !vITEM->a_vItemData()) {
        return;
    }
    // Only the owned list changes: the gear slots are not touched, so a worn item stays worn until
    // it is released. An item not in the list is ignored.
    auto vFound = std::find(m_vITEMs.begin(), m_vITEMs.end(), vITEM);
    if (vFound != m_vITEMs.end()) {
        m_vITEMs.erase(vFound);
    }
}

int JQ_CharacterDB::GetInventoryMaxCount()
{
    // 0 stands for not yet known. The formula's value is stored once found, while a failed lookup
    // stores nothing, so the next call tries again.
    if (m_iInvenCountMAX != 0) {
        return m_iInvenCountMAX;
    }
    // A formula sheet that failed to load has no row: no capacity is known yet.
    auto vRow = JQ_FormulaData::GetFormulaData(JQ_StatType::InvenFirstLevel);
    if (!vRow || vRow->a_vParam().empty()) {
        return 0;
    }
    m_iInvenCountMAX = engine::TruncToInt(vRow->a_vParam().front());
    return m_iInvenCountMAX;
}

bool JQ_CharacterDB::IsFullInventory()
{
    // While the capacity is unknown it is 0, so even an empty inventory counts as full.
    return static_cast<int>(m_vITEMs.size()) >= GetInventoryMaxCount();
}

bool JQ_CharacterDB::IsFullInventory(int iItemCount)
{
    // Asks whether that many more items would go over. With 48 of 50 places used, 2 more still fit
    // and 3 do not. The sum is done in 64 bits so that a large count cannot overflow.
    return static_cast<std::int64_t>(m_vITEMs.size()) + iItemCount > GetInventoryMaxCount();
}

void JQ_CharacterDB::ClearInventory()
{
    // Empties the worn slots of all three gear sets along with the owned list; the capacity is
    // kept.
    m_vGEARs.fill(nullptr);
    m_vITEMs.clear();
}

void JQ_CharacterDB::ClearCostume()
{
    // Selections, worn parts, owned costumes and element costumes each hold handles of their own,
    // so all four are emptied; one left out would keep dropped costumes in use.
    for (auto& dicSelect : m_dicSelectCOSTUMEs) {
        dicSelect.clear();
    }
    m_vCOSTUMEs.fill(nullptr);
    m_vCOSTUMEITEMs.clear();
    m_vEquipElementCOSTUMEs.fill(nullptr);
}

void JQ_CharacterDB::ClearCharSkill()
{
    // Slots and series go together with the skills themselves, since a slot left filled would keep
    // offering a skill the character no longer has.
    m_vSkillSLOTs.fill(nullptr);
    m_vLinkedskillSLOTs.fill(nullptr);
    m_dicSERIES_SKILLs.clear();
    m_dicSKILLs.clear();
}
