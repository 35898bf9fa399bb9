#pragma once

#include "game/data/charts/JQ_UnitBaseData.h"

// The row of a character class.
class JQ_ClassData : public JQ_UnitBaseData {
public:
    // Links the class's default gear items and skill rows.
    virtual void ArrangeData();
    // Whether every bit of this class's code is set in iClassCode.
    virtual bool CheckClassCode(int iClassCode) const;
};
