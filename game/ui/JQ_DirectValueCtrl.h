#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

class JQ_DirectValueData;
enum class JQ_DirectShowType : std::uint8_t;

// The popup that shows gained values.
class JQ_DirectValueCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_DirectValueCtrl, JQ_SimpleComp)
public:
    void ResetValues(Shared<JQ_DirectValueData> vData);
    void a_eDirectType(JQ_DirectShowType eType);
};
