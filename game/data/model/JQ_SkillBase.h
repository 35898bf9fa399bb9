#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

class JQ_UIBaseEx;
class JQ_AnimatableUnit;
class JQ_UnitBase;

using engine::Ref;
using engine::Shared;

// A skill in play.
class JQ_SkillBase {
public:
    int GetHostSkillID();
    float GetRangeMIN();
    float GetRangeMAX();

    // The skill's targets for vUnit around vPOS, best first; empty for none.
    template <class T>
    std::vector<Ref<T>> PickTargets(Ref<JQ_UIBaseEx> vHostUI, Ref<JQ_AnimatableUnit> vUnit, glm::vec3 vPOS,
                                    glm::vec3 vDIR, float fRangeMIN, float fRangeMAX, bool bCheckAdvRate,
                                    Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> dicEXCEPT)
    {
        NotBuilt();
        return {};
    }
};
