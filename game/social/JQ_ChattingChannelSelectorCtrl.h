#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

// One item of a channel number wheel: the digit it stands for.
class JQ_ChattingChannelSelectorCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChattingChannelSelectorCtrl, JQ_SimpleComp)
public:
    std::uint8_t a_btSelectNumber() const { return m_btSelectNumber; }
    // The item's object when it stands for that digit, else none.
    Ref<engine::Object> IsNumber(int iIndex) const;

private:
    std::uint8_t m_btSelectNumber = 0;
};
