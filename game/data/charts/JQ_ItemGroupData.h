#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/charts/JQ_ChartData.h"
#include "game/data/charts/JQ_ElementType.h"
#include "game/data/charts/JQ_IconType.h"
#include "game/data/charts/JQ_InfluenceType.h"
#include "game/data/model/JQ_StatType.h"

class JQ_ClassData;
class JQ_ItemData;
class JQ_ItemExtData;

// One item group: a set, a category page or a drop pool. The row 9000 is no group:
// it carries the basic values of every item option.
class JQ_ItemGroupData : public JQ_ChartData {
public:
    static constexpr int m_iOptionBasicID = 9000;
    static constexpr int m_iBursterChemiID = 10001;
    static constexpr int m_iSaberChemiID = 10002;
    static constexpr int m_iBladeChemiID = 10003;

    void Load(const engine::Json& vNode) override;
    // One member drawn by weight among those the class may wear (all members without a
    // class row); none when the group has no members or nothing can be drawn.
    virtual Shared<JQ_ItemData> PickITEM(const Shared<JQ_ClassData>& vClassData);

    // Category to its groups; under None only the chemistry groups.
    static engine::OrderedMap<JQ_InfluenceType, std::vector<Shared<JQ_ItemGroupData>>>& a_dicCategoryDATA();
    // Kept over reloads; zero until a row 9000 is read.
    static const std::array<float, 9>& a_vOptionBasicSTATs() { return m_vOptionBasicSTATs; }

    const std::vector<Shared<JQ_ItemExtData>>& a_vItemExtData() const { return m_vItemExtData; }
    void a_vItemExtData(std::vector<Shared<JQ_ItemExtData>> vItemExtData)
    {
        m_vItemExtData = std::move(vItemExtData);
    }
    const std::string& a_strIconSprite() const { return m_strIconSprite; }
    const std::string& a_strNameNormalKey() const { return m_strNameNormalKey; }
    const std::string& a_strNamerarityKey() const { return m_strNamerarityKey; }
    const std::string& a_strNameSetKey() const { return m_strNameSetKey; }
    JQ_InfluenceType a_eCategoryID() const { return m_eCategoryID; }
    JQ_IconType a_eIconType() const { return m_eIconType; }
    JQ_StatType a_eSetStat1() const { return m_eSetStat1; }
    JQ_StatType a_eSetStat2() const { return m_eSetStat2; }
    JQ_ElementType a_eElement() const { return m_eElement; }
    const std::string& a_strCategoryKey() const { return m_strCategoryKey; }
    const std::string& a_strGroupKey() const { return m_strGroupKey; }
    const std::string& a_strSetKey1() const { return m_strSetKey1; }
    const std::string& a_strSetKey2() const { return m_strSetKey2; }
    const std::string& a_strSetElementKey1() const { return m_strSetElementKey1; }
    const std::string& a_strSetElementKey2() const { return m_strSetElementKey2; }
    int a_iClassCode() const { return m_iClassCode; }
    const std::array<float, 9>& a_vSTATs() const { return m_vSTATs; }

private:
    static inline std::array<float, 9> m_vOptionBasicSTATs{};

    std::vector<Shared<JQ_ItemExtData>> m_vItemExtData;
    std::string m_strIconSprite;
    std::string m_strNameNormalKey;
    std::string m_strNamerarityKey;
    std::string m_strNameSetKey;
    JQ_InfluenceType m_eCategoryID = JQ_InfluenceType::None;
    JQ_IconType m_eIconType = JQ_IconType::None;
    JQ_StatType m_eSetStat1 = JQ_StatType::None;
    JQ_StatType m_eSetStat2 = JQ_StatType::None;
    JQ_ElementType m_eElement = JQ_ElementType::None;
    std::string m_strCategoryKey;
    std::string m_strGroupKey;
    std::string m_strSetKey1;
    std::string m_strSetKey2;
    std::string m_strSetElementKey1;
    std::string m_strSetElementKey2;
    int m_iClassCode = 0;
    std::array<float, 9> m_vSTATs{};
};
