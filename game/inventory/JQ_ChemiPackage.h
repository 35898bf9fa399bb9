#pragma once

#include <cstdint>

#include "game/data/charts/JQ_ChartData.h"

// One purchasable chemistry package of the item collection.
class JQ_ChemiPackage : public JQ_ChartData {
public:
    void Load(const engine::Json& vNode) override;

    // The item group the package belongs to.
    int a_iGroupID() const { return m_iGroupID; }
    // The collection's preview character index + 1.
    int a_iClass() const { return m_iClass; }
    // 1 when the content is a random pick, 0 when it is fixed.
    std::uint8_t a_btGameble() const { return m_btGameble; }
    // The item grade of the content.
    int a_iGrade() const { return m_iGrade; }
    int a_iPrice() const { return m_iPrice; }

private:
    int m_iGroupID = 0;
    int m_iClass = 0;
    std::uint8_t m_btGameble = 0;
    int m_iGrade = 0;
    int m_iPrice = 0;
};
