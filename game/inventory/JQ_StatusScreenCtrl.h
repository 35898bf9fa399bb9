#pragma once

#include "game/foundation/JQ_Components.h"
#include "game/inventory/JQ_StatusType.h"

namespace engine {
class Grid;
class ScrollView;
class Sprite;
} // namespace engine

enum class JQ_ChemiGradeLevel : std::uint8_t;

// The dropdown list the item collection opens under its grade or level button: grade,
// level or upgrade rows, from the highest value at the top.
class JQ_StatusScreenCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_StatusScreenCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strStatusRow = "Prefabs/UI/Common/ui_item_status_item";
    static constexpr int m_iGradeItemCount = 8;
    static constexpr int m_iUpgradeItemCount = 10;

    // Rows of the level list; one value for the whole class.
    static int a_iLevelItemCount() { return m_iLevelItemCount; }
    static void a_iLevelItemCount(int iCount) { m_iLevelItemCount = iCount; }

    // Fills the list for the type; nothing but the type is kept off the collection screen.
    void ResetStatusScreenCtrl(JQ_StatusType eType);
    // The lowest or highest chemistry-package grade of the selected group, 1-based:
    // 9 and 1 without a package, 0 off the collection screen.
    int CalcGrade(JQ_ChemiGradeLevel eType);
    // Destroys every open status list and row of the collection screen.
    void DeleteAllStatusItem();

    JQ_StatusType a_eStatusType() const { return m_eStatusType; }

private:
    static inline int m_iLevelItemCount = 20;

    JQ_StatusType m_eStatusType = JQ_StatusType::count;
    Ref<engine::Grid> m_vGrid;
    Ref<engine::Sprite> m_vBackGroundUI;
    Ref<engine::ScrollView> m_vScrollView;
};
