#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

class JQ_StageCtrl;

// Another player's information view.
class JQ_UserInformationCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UserInformationCtrl, JQ_SimpleComp)
public:
    // The viewed player's id.
    std::int64_t a_lBackUpID() const;
    // Prepares a duel against the viewed player's stored character in that stage.
    void BattleRequest(Ref<JQ_StageCtrl> vStageCtrl);
};
