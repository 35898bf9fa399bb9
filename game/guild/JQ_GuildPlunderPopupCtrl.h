#pragma once

#include "game/foundation/JQ_Components.h"

class CS_GUILDBATTLEINFO_ACK;

// The plunder popup.
class JQ_GuildPlunderPopupCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildPlunderPopupCtrl, JQ_SimpleComp)
public:
    void Activate();
    // Shows the guild battle board.
    void OnGuildBattleInfo(Shared<CS_GUILDBATTLEINFO_ACK> vMSG);
};
