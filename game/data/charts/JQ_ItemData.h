/*
 * Describes an item row and gives access to two static lists of such rows. Load writes the fields
 * and the getters only read them, so a row changes only when it is loaded again. The text and
 * array getters return references into the row, which stay valid only while the row itself is
 * alive.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_EquipPart.h"
#include "game/data/charts/JQ_IconType.h"
#include "game/data/charts/JQ_ItemTabType.h"
#include "game/data/charts/JQ_ItemType.h"
#include "game/data/charts/JQ_MeshPart.h"
#include "game/data/model/JQ_ItemKind.h"
#include "game/data/model/JQ_StatType.h"

// One item kind: where it is worn, the stats it has and their basic values.
class JQ_ItemData : public JQ_ChartData {
public:
    // The number of btUseStat columns that Load reads, and so the most entries m_vUseSTATs can
    // hold.
    static constexpr int m_iUseStatCount = 3;

    void Load(const engine::Json& vNode) override;

    // The rows of the item collection, and all the others, in table order; refilled
    // by the global chart manager after every load.
    static std::vector<Shared<JQ_ItemData>>& a_vBookItemData();
    // The reference is not const: whatever a caller adds or removes here changes the list for all
    // its users.
    static std::vector<Shared<JQ_ItemData>>& a_vSpecialItemData();

    JQ_EquipPart a_eEquipPartID() const { return m_eEquipPartID; }
    JQ_MeshPart a_eMeshPartID() const { return m_eMeshPartID; }
    JQ_IconType a_eIconType() const { return m_eIconType; }
    JQ_ItemType a_eType() const { return m_eType; }
    JQ_ItemKind a_eKind() const { return m_eKind; }
    JQ_ElementType a_eElementType() const { return m_eElementType; }
    // May be empty, and an index in it is not the number of the chart column.
    const std::vector<JQ_StatType>& a_vUseSTATs() const { return m_vUseSTATs; }
    JQ_ItemTabType a_eTabType() const { return m_eTabType; }
    // Indexed by the nine basic stats.
    const std::array<float, 9>& a_vSTATs() const { return m_vSTATs; }
    float a_fRate() const { return m_fRate; }
    float a_fCostRate() const { return m_fCostRate; }
    const std::string& a_strIconSprite() const { return m_strIconSprite; }
    const std::string& a_strMeshPack() const { return m_strMeshPack; }
    const std::string& a_strMeshPack2() const { return m_strMeshPack2; }
    const std::string& a_strNameKey() const { return m_strNameKey; }
    int a_iClassCode() const { return m_iClassCode; }
    int a_iCoreLevel() const { return m_iCoreLevel; }
    int a_iMixGroup() const { return m_iMixGroup; }
    int a_iSetGroup() const { return m_iSetGroup; }
    int a_iSkillID() const { return m_iSkillID; }
    bool a_bBook() const { return m_bBook; }
    std::uint8_t a_btSetID() const { return m_btSetID; }

private:
    // The enum defaults here are what a fresh row reports when its column is missing, so users
    // have to expect them in loaded rows too.
    JQ_EquipPart m_eEquipPartID = JQ_EquipPart::none;
    JQ_MeshPart m_eMeshPartID = JQ_MeshPart::none;
    JQ_IconType m_eIconType = JQ_IconType::None;
    JQ_ItemType m_eType = JQ_ItemType::none;
    JQ_ItemKind m_eKind = JQ_ItemKind::none;
    JQ_ElementType m_eElementType = JQ_ElementType::None;
    std::vector<JQ_StatType> m_vUseSTATs;
    // A row without a tab column keeps count, so test for it before using the tab as an index.
    JQ_ItemTabType m_eTabType = JQ_ItemTabType::count;
    // The braces set all nine values to zero.
    std::array<float, 9> m_vSTATs{};
    float m_fRate = 0.0f;
    // The only number here that does not start at zero.
    float m_fCostRate = 1.0f;
    std::string m_strIconSprite;
    std::string m_strMeshPack;
    std::string m_strMeshPack2;
    std::string m_strNameKey;
    int m_iClassCode = 0;
    int m_iCoreLevel = 0;
    int m_iMixGroup = 0;
    int m_iSetGroup = 0;
    int m_iSkillID = 0;
    bool m_bBook = false;
    std::uint8_t m_btSetID = 0;
};
