#pragma once

#include "game/data/model/JQ_AutoPlayType.h"
#include "game/foundation/JQ_Components.h"

// Tags an auto-play button of the in-stage panel with the mode it stands for.
class JQ_AutoPlayButtonType : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_AutoPlayButtonType, JQ_SimpleComp)
public:
    JQ_AutoPlayType a_Type() const { return m_vType; }
    void a_Type(JQ_AutoPlayType eType) { m_vType = eType; }

private:
    JQ_AutoPlayType m_vType = JQ_AutoPlayType::none;
};
