#pragma once

#include <array>
#include <string>

#include "game/data/charts/JQ_ChartData.h"

// One item category name.
class JQ_ItemCategoryData : public JQ_ChartData {
public:
    // The names of the categories 1 to 4, category k at k - 1.
    static const std::array<std::string, 4> m_strCategoryKEYs;

    void Load(const engine::Json& vNode) override;

    static const std::array<std::string, 4>& a_strCategoryKEYs() { return m_strCategoryKEYs; }
    const std::string& a_strNameKey() const { return m_strNameKey; }

private:
    std::string m_strNameKey;
};
