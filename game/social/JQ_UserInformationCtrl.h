#pragma once

#include <cstdint>
#include <vector>

#include "game/data/charts/JQ_ClassType.h"
#include "game/foundation/JQ_Components.h"

class JQ_StageCtrl;
class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_GearItem;

// Another player's information view.
class JQ_UserInformationCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UserInformationCtrl, JQ_SimpleComp)
public:
    // The viewed player's id.
    std::int64_t a_lBackUpID() const;
    // Prepares a duel against the viewed player's stored character in that stage.
    void BattleRequest(Ref<JQ_StageCtrl> vStageCtrl);
    // Shows a display copy of a character; the view owns the unit until End.
    void Begin(std::vector<Shared<JQ_GearItem>> vGEARs, JQ_ClassType eClass, Shared<JQ_CharacterDB> vDB,
               Ref<JQ_CharacterCtrl> vUnit, std::int64_t lBackUpID, Shared<Callback> vClose);
    // Clears the view and forgets the copy and its unit.
    void End();
};
