/*
 * Keeps the given item handle by moving it into the member.
 */
#include "game/inventory/JQ_OptionChangeResultData.h"

#include <utility>

#include "game/data/model/JQ_GearItem.h"

void JQ_OptionChangeResultData::a_vITEM(engine::Shared<JQ_GearItem> vITEM)
{
    m_vITEM = std::move(vITEM);
}
