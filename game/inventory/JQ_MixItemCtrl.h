#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

// The mix tab of the inventory screen.
class JQ_MixItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_MixItemCtrl, JQ_SimpleComp)
public:
    // The serial number of the item the last mix created; the mix reply writes it.
    static std::int64_t a_lResultNewSerialNo() { return m_lResultNewSerialNo; }
    static void a_lResultNewSerialNo(std::int64_t lValue) { m_lResultNewSerialNo = lValue; }

private:
    static inline std::int64_t m_lResultNewSerialNo = 0;
};
