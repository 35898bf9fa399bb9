#pragma once

#include "game/foundation/JQ_Components.h"

class JQ_CostumeItem;

enum class JQ_CostumeRemodelingType : std::uint8_t;
enum class JQ_ItemGradeType : std::uint8_t;

// The result popup of a costume level-up or advancement: the costume before and after.
class JQ_CostumeRemodelingResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeRemodelingResultCtrl, JQ_SimpleComp)
public:
    void ResetCTRL(Shared<JQ_CostumeItem> vITEM, Shared<Callback> vCloseDelegate, JQ_ItemGradeType eGrade,
                   int iLevel, JQ_CostumeRemodelingType eRemodelingType);
};
