#pragma once

#include "engine/core/Json.h"

// One tab of the shop's tab list and whether its event mark is lit.
class JQ_ShopTabData {
public:
    static constexpr const char* m_strTabIDKEY = "TabID";
    static constexpr const char* m_strActiveKEY = "Active";

    // The tab arrives as tab + 1 (1 when missing); the mark is lit only by 1.
    void FromJSON(const engine::Json& vNode);

    // A JQ_ShopTabType value.
    int a_iIndex() const { return m_iIndex; }
    bool a_IsActive() const { return m_bActive; }

private:
    int m_iIndex = -1;
    bool m_bActive = false;
};
