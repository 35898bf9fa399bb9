/*
 * Carries one grade per chart row, none until loaded, from which the auto-sell popup builds its
 * grade list.
 */
#pragma once

#include "game/data/charts/JQ_ChartData.h"
#include "game/data/model/JQ_ItemGradeType.h"

// One grade the auto-sell list offers.
class JQ_AutoSellData : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    JQ_ItemGradeType a_eSellGrade() const { return m_eSellGrade; }

private:
    JQ_ItemGradeType m_eSellGrade = JQ_ItemGradeType::none;
};
