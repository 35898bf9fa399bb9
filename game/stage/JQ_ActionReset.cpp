/*
 * Answers with count, the value that stands for no reset kind.
 */
#include "game/stage/JQ_ActionReset.h"

#include "engine/core/Log.h"

JQ_ActionResetType JQ_ActionReset::a_eResetType() const
{
    NotBuilt();
    return JQ_ActionResetType::count;
}
