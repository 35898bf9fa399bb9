#include "game/stage/JQ_TutorialMGR.h"

#include "engine/core/Log.h"
#include "game/stage/JQ_TutorialTYPE.h"

Ref<JQ_TutorialMGR> JQ_TutorialMGR::a_inst()
{
    NotBuilt();
    return nullptr;
}

bool JQ_TutorialMGR::a_vIntroClear() const
{
    NotBuilt();
    return false;
}

const engine::OrderedMap<JQ_TutorialTYPE, std::vector<JQ_TutorialTYPE>>&
JQ_TutorialMGR::a_vStageGroups() const
{
    NotBuilt();
    static const engine::OrderedMap<JQ_TutorialTYPE, std::vector<JQ_TutorialTYPE>> dicNone;
    return dicNone;
}

const Shared<JQ_ItemBase>& JQ_TutorialMGR::a_vPresentITEM() const
{
    NotBuilt();
    static const Shared<JQ_ItemBase> vNone;
    return vNone;
}

void JQ_TutorialMGR::a_vPresentITEM(Shared<JQ_ItemBase> vITEM)
{
    NotBuilt();
}
