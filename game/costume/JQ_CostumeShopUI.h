#pragma once

#include "game/costume/JQ_CostumeSortType.h"
#include "game/ui/JQ_UIBaseEx.h"

enum class JQ_GearSetType : std::uint8_t;

// The costume shop screen. Its card comparison is class-wide: other screens' costume
// grids sort with it too.
class JQ_CostumeShopUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_CostumeShopUI, JQ_UIBaseEx)
public:
    // Orders two grid children by their cards' costumes: negative, 0 or positive.
    static int CostumeCompare(const Ref<engine::Object>& vLeft, const Ref<engine::Object>& vRight);

    // The sort context that CostumeCompare reads: direction and gear set.
    static void a_eCostumeCompareSortType(JQ_CostumeSortType eSortType)
    {
        m_eCostumeCompareSortType = eSortType;
    }
    static void a_eCostumeCompareGearset(JQ_GearSetType eGearSet) { m_eCostumeCompareGearset = eGearSet; }

private:
    static inline JQ_CostumeSortType m_eCostumeCompareSortType = JQ_CostumeSortType::Ascending;
    static inline JQ_GearSetType m_eCostumeCompareGearset = static_cast<JQ_GearSetType>(255);
};
