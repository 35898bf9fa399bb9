/*
 * Matches a number against the item's one-byte digit, so anything outside 0 to 255 finds none.
 */
#include "game/social/JQ_ChattingChannelSelectorCtrl.h"

ENGINE_DESCRIBE(JQ_ChattingChannelSelectorCtrl, FIELD(m_btSelectNumber))

Ref<engine::Object> JQ_ChattingChannelSelectorCtrl::IsNumber(int iIndex) const
{
    return iIndex == m_btSelectNumber ? GetObject() : nullptr;
}
