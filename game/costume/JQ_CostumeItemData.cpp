/*
 * Reads one costume row out of a JSON node into typed fields. Load hands the node to the base
 * class, then reads its own keys, passing each number's present value as the fallback. A second
 * Load on the same object therefore keeps earlier values for keys the new node lacks.
 */
#include "game/costume/JQ_CostumeItemData.h"

#include <string>

#include "game/costume/JQ_CostumePart.h"
#include "game/data/charts/JQ_IconType.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/charts/JQ_MeshPart.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_JSONCtrl.h"

namespace {

template <class E> E GetByteEnum(const engine::Json& vNode, const char* strKey, E eCurrent)
{
    // The byte becomes the enum with no range check, so 200 is stored as 200 even if no enumerator
    // has that value. Readers that index by it must check it first.
    return E{JQ_JSONCtrl::GetBYTE(vNode, strKey, static_cast<std::uint8_t>(eCurrent))};
}

void GetText(const engine::Json& vNode, const char* strKey, std::string& strValue)
{
    if (auto strRead = JQ_JSONCtrl::GetData(vNode, strKey)) {
        strValue = std::move(*strRead);
    }
}

} // namespace

// The header only forward-declares these enums, so their enumerators can be named here but not in
// default member initialisers.
JQ_CostumeItemData::JQ_CostumeItemData()
    : m_eBornGrade(JQ_ItemGradeType::count), m_eCostumePartID(JQ_CostumePart::none),
      m_eMeshPartID(JQ_MeshPart::none), m_eIconType(JQ_IconType::None), m_eTabType(JQ_ItemTabType::count)
{
}

void JQ_CostumeItemData::Load(const engine::Json& vNode)
{
    JQ_ChartData::Load(vNode);
    GetText(vNode, "strIconSprite", m_strIconSprite);
    GetText(vNode, "strMeshPack", m_strMeshPack);
    GetText(vNode, "strNameKey", m_strNameKey);
    m_iClassCode = JQ_JSONCtrl::GetINT(vNode, "iClass", m_iClassCode);
    m_iCoreLevel = JQ_JSONCtrl::GetINT(vNode, "iCoreLevel", m_iCoreLevel);
    m_iSetGroup = JQ_JSONCtrl::GetINT(vNode, "iSetGroup", m_iSetGroup);
    m_eBornGrade = GetByteEnum(vNode, "btBornGrade", m_eBornGrade);
    m_eCostumePartID = GetByteEnum(vNode, "btEquipPartID", m_eCostumePartID);
    m_eMeshPartID = GetByteEnum(vNode, "btMeshPartID", m_eMeshPartID);
    m_eIconType = GetByteEnum(vNode, "btIconType", m_eIconType);
    m_eTabType = GetByteEnum(vNode, "btTabType", m_eTabType);
    for (std::size_t i = 0; i < m_vHideMesh.size(); ++i) {
        const auto strKey = "btHide" + std::to_string(i);
        // Keys run from btHide0 to btHide6, and a nonzero byte means hidden.
        m_vHideMesh[i] = JQ_JSONCtrl::GetBYTE(vNode, strKey, m_vHideMesh[i] ? 1 : 0) != 0;
    }
    m_fSellRate = JQ_JSONCtrl::GetFLOAT(vNode, "fSellRate", m_fSellRate);
}
