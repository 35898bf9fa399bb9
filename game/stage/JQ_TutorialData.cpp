#include "game/stage/JQ_TutorialData.h"

#include "engine/core/Log.h"
#include "game/stage/JQ_TutorialTYPE.h"

const engine::OrderedMap<JQ_TutorialTYPE, std::vector<Shared<JQ_TutorialData>>>&
JQ_TutorialData::a_dicTutorial()
{
    NotBuilt();
    static const engine::OrderedMap<JQ_TutorialTYPE, std::vector<Shared<JQ_TutorialData>>> dicNone;
    return dicNone;
}

bool JQ_TutorialData::a_UseSave() const
{
    NotBuilt();
    return false;
}

bool JQ_TutorialData::a_USE() const
{
    NotBuilt();
    return false;
}

void JQ_TutorialData::a_USE(bool bUse)
{
    NotBuilt();
}
