#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Managers.h"

class JQ_SubjugateBossAppear;
#include <glm/vec3.hpp>

// The stage manager: the per-stage tables of the stage being played.
class JQ_GameMGR : public JQ_Manager {
    ENGINE_CLASS(JQ_GameMGR, JQ_Manager)
public:
    static Ref<JQ_GameMGR> a_inst();
    static bool a_bConsecutivelyFlag();
    engine::Routine Load(std::string strFileName, glm::vec3 vStartPOS, glm::vec3 vStartDIR);
    engine::Routine WarmingUP(float fMIN, float fRANGE);
    void a_bDestroyOnLoad(bool bDestroyOnLoad);
    // The subjugation field boss present now, one for the whole client.
    static Shared<JQ_SubjugateBossAppear> a_vSubjugateBossAppear() { return m_vSubjugateBossAppear; }
    static void a_vSubjugateBossAppear(Shared<JQ_SubjugateBossAppear> vBoss)
    {
        m_vSubjugateBossAppear = std::move(vBoss);
    }

private:
    static inline Shared<JQ_SubjugateBossAppear> m_vSubjugateBossAppear;
};
