#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/charts/JQ_ChartData.h"

// One hint listed on the result window of a stage kind.
class JQ_BannerGuideData : public JQ_ChartData {
public:
    // The column of the listing flag.
    static constexpr std::string_view m_strEnable = "btEnable2";

    void Load(const engine::Json& vNode) override;

    const std::string& a_strMessageKey() const { return m_strMessageKey; }
    std::uint8_t a_btUseShortCut() const { return m_btUseShortCut; }
    int a_iIndex() const { return m_iIndex; }
    // 1 lists the row.
    std::uint8_t a_btEnable() const { return m_btEnable; }
    std::uint8_t a_btStageType() const { return m_btStageType; }

private:
    std::string m_strMessageKey;
    std::uint8_t m_btUseShortCut = 0;
    int m_iIndex = 0;
    std::uint8_t m_btEnable = 0;
    std::uint8_t m_btStageType = 0;
};
