#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"

enum class JQ_TutorialTYPE : std::uint8_t;

using engine::Ref;
using engine::Shared;

class JQ_ItemBase;

// The tutorial manager.
class JQ_TutorialMGR {
public:
    static Ref<JQ_TutorialMGR> a_inst();
    // The intro stage has been cleared (slot 9 of the clear history).
    bool a_vIntroClear() const;
    // A tutorial type to the tutorial types of its stage group.
    const engine::OrderedMap<JQ_TutorialTYPE, std::vector<JQ_TutorialTYPE>>& a_vStageGroups() const;
    // The item the tutorial presents; none when there is none.
    const Shared<JQ_ItemBase>& a_vPresentITEM() const;
    void a_vPresentITEM(Shared<JQ_ItemBase> vITEM);
};
