#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/scene/Routine.h"

class JQ_AccountCtrl;
class JQ_CharacterDB;

enum class JQ_ChartType : std::int32_t;

using engine::Ref;
using engine::Shared;

class JQ_GlobalChartMGR {
public:
    static Ref<JQ_GlobalChartMGR> a_inst();
    Ref<JQ_AccountCtrl> a_vAccountCtrl() const;
    engine::Routine WarmingUP(float fMIN, float fRANGE);
    // The row of that table with that id; none when there is none.
    template <class T> Shared<T> GetData(JQ_ChartType eChartType, int iID)
    {
        NotBuilt();
        return nullptr;
    }
    void EquipStartPartsItem(Shared<JQ_CharacterDB> vCHAR);
    void AddAllSkill(Shared<JQ_CharacterDB> vCHAR);
};
