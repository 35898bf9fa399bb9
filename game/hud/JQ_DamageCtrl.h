#pragma once

#include <cstdint>

#include "game/hud/JQ_BillboardCtrl.h"

enum class JQ_DamageType : std::uint8_t;
enum class JQ_ElementType : std::uint8_t;

// The floating numbers of one hit over a unit.
class JQ_DamageCtrl : public JQ_BillboardCtrl {
    ENGINE_CLASS(JQ_DamageCtrl, JQ_BillboardCtrl)
public:
    void ResetDamage(JQ_DamageType eType, int iDamage);
    void ResetElementDamage(JQ_ElementType eType, int iDamage);
    // Starts showing the numbers set.
    void Exec();
};
