#pragma once

#include "game/foundation/JQ_Managers.h"

class JQ_CharacterDB;
class JQ_ContinuityReward;

// Sign-in glue and the settings that the server hands out.
class JQ_AccountMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_AccountMGR, JQ_SimpleMGR)
public:
    static Ref<JQ_AccountMGR> a_inst();
    Shared<JQ_ContinuityReward> a_vContinuityReward() const;
    void a_vContinuityReward(Shared<JQ_ContinuityReward> vReward);
    void GoToLogin();
    // Signs the account out of the identity service.
    void SignoutFirebase();
    // Sets the character's current chapter from its cleared story stages.
    void CalcClearStage(const Shared<JQ_CharacterDB>& vCharDB);
};
