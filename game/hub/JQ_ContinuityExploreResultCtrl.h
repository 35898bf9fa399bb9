#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
} // namespace engine

// The totals of a run of consecutive explores, shown on the hub or the stage-select
// screen once the run is over: experience, gold and the dropped items per grade.
class JQ_ContinuityExploreResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ContinuityExploreResultCtrl, JQ_SimpleComp)
public:
    // Nothing without a run's record.
    void ShowContentsLabel();
    // One label per grade that dropped items, packed into the first slots in grade order.
    void ResetGrade();
    // Forgets the run's record.
    void ResetResultData();

private:
    std::array<std::string, 8> m_strGradeFormat{"text_key_ui_grade_color_00", "text_key_ui_grade_color_01",
                                                "text_key_ui_grade_color_02", "text_key_ui_grade_color_03",
                                                "text_key_ui_grade_color_04", "text_key_ui_grade_color_05",
                                                "text_key_ui_grade_color_06", "text_key_ui_grade_color_07"};
    std::vector<Ref<engine::Label>> m_vResultGradeLabel;
    std::vector<Ref<engine::Object>> m_vResultGradeTransform;
    Ref<engine::Label> m_vResultExpLabel;
    Ref<engine::Label> m_vResultGoldLabel;
    Ref<engine::Object> m_vBottomButton;
};
