#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/data/charts/JQ_ChartData.h"

enum class JQ_CostumePart : std::uint8_t;
enum class JQ_IconType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;
enum class JQ_ItemTabType : std::uint8_t;
enum class JQ_MeshPart : std::uint8_t;

// One costume row ("JQ_COSTUME_CHART"). A missing number keeps the constructor's
// value; a missing text stays empty.
class JQ_CostumeItemData : public JQ_ChartData {
public:
    static constexpr std::size_t m_iHideMeshCount = 7;

    JQ_CostumeItemData();

    void Load(const engine::Json& vNode) override;

    const std::string& a_strIconSprite() const { return m_strIconSprite; }
    const std::string& a_strMeshPack() const { return m_strMeshPack; }
    const std::string& a_strNameKey() const { return m_strNameKey; }
    int a_iClassCode() const { return m_iClassCode; }
    int a_iCoreLevel() const { return m_iCoreLevel; }
    // Id of the item group whose values are the costume's basic stats.
    int a_iSetGroup() const { return m_iSetGroup; }
    JQ_ItemGradeType a_eBornGrade() const { return m_eBornGrade; }
    JQ_CostumePart a_eCostumePartID() const { return m_eCostumePartID; }
    JQ_MeshPart a_eMeshPartID() const { return m_eMeshPartID; }
    JQ_IconType a_eIconType() const { return m_eIconType; }
    JQ_ItemTabType a_eTabType() const { return m_eTabType; }
    // By mesh part: the character's own mesh of that part is hidden while worn.
    const std::array<bool, m_iHideMeshCount>& a_vHideMesh() const { return m_vHideMesh; }
    float a_fSellRate() const { return m_fSellRate; }

private:
    std::string m_strIconSprite;
    std::string m_strMeshPack;
    std::string m_strNameKey;
    int m_iClassCode = 0;
    int m_iCoreLevel = 0;
    int m_iSetGroup = 0;
    JQ_ItemGradeType m_eBornGrade;
    JQ_CostumePart m_eCostumePartID;
    JQ_MeshPart m_eMeshPartID;
    JQ_IconType m_eIconType;
    JQ_ItemTabType m_eTabType;
    std::array<bool, m_iHideMeshCount> m_vHideMesh{};
    float m_fSellRate = 0.0f;
};
