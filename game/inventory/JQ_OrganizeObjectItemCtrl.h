#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

class JQ_CharacterDB;
class JQ_GearItem;
enum class JQ_ItemGradeType : std::uint8_t;
enum class JQ_ItemTabType : std::uint8_t;

// One grade row of the organising popup: when ticked, plans which spare items of that
// grade feed which targets, and what it costs.
class JQ_OrganizeObjectItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_OrganizeObjectItemCtrl, JQ_SimpleComp)
public:
    enum class E_LABELs : std::uint8_t { grade = 0, hoding = 1, result = 2, empty = 3, count = 4 };
    using TargetMap = engine::OrderedMap<std::int64_t, std::vector<Shared<JQ_GearItem>>>;

    JQ_OrganizeObjectItemCtrl();

    void ResetCTRL(JQ_ItemTabType eTabType, JQ_ItemGradeType eGradeType, int iGuildBuffValue,
                   int iGuildTerrRankValue, Shared<Callback> vClickEvent);
    // The row's tap: ticks or unticks the row and plans it.
    void OnSelectObject();
    bool IsCheck() const;

    std::int64_t a_lCost() const { return m_lRequireGrowGold; }
    int a_iResult() const { return m_iResult; }
    // Target GUID to its materials, in the order the targets were planned.
    const TargetMap& a_dicTARGETs() const { return m_vUseMaterialObj; }
    const std::vector<Shared<JQ_GearItem>>& a_vHoldingByTabGroup() const { return m_vHoldingByTabGroup; }

private:
    void ResetHoldingList();
    void SetTargetITEM();
    // Feeds materials to the target; true when it reached its maximum upgrade.
    bool SetPredictionOrganizeResult();
    void ResetLabels();
    Ref<engine::Label> GetLabel(E_LABELs eType) const;

    JQ_ItemGradeType m_eGradeType;
    JQ_ItemTabType m_eItemTabType;
    Shared<JQ_CharacterDB> m_vCharDB;
    Shared<Callback> m_vClickEvent;
    std::int64_t m_lRequireGrowGold = 0;
    int m_iResult = 0;
    float m_fGuildSkillBonus = 0.0f;
    int m_iGuildTerriRank = 0;
    Shared<JQ_GearItem> m_vTargetITEM;
    std::vector<Shared<JQ_GearItem>> m_vHoldingByTabGroup;
    std::vector<Shared<JQ_GearItem>> m_vMaterialObject;
    TargetMap m_vUseMaterialObj;
    std::vector<Ref<engine::Label>> m_vLABELs;
    Ref<engine::Object> m_vSelectMark;
};
