#pragma once

#include "game/foundation/JQ_Components.h"

// The guild war result popup.
class JQ_GuildWarResultCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildWarResultCtrl, JQ_SimpleComp)
public:
    void ResetGuildWarResult();
    bool OnCloseGuildInformationCTRL();
};
