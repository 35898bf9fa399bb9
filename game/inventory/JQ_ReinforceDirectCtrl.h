#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class AudioSource;
class Object;
} // namespace engine

class JQ_ReinforceDirectItemCtrl;
class JQ_ReinforceItemCtrl;

// The roll that follows a normal or premium reinforce: decoy badges and the real one fly
// from shuffled start points to one target; the real badge lands after its own delay.
class JQ_ReinforceDirectCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ReinforceDirectCtrl, JQ_SimpleComp)
public:
    // Sets up the badges and their flights for a level change of iNumber.
    void ResetCtrl(Ref<JQ_ReinforceItemCtrl> vReinforceCtrl, int iNumber, bool bPremium);
    // 0, 1, ..., iCount: iCount + 1 entries, ascending.
    static std::vector<int> GetRandomList(int iCount);
    // End of the roll, bound in the template: the tab redraws with the change.
    void OnEnd();
    void PlayResultSound();

private:
    Ref<JQ_ReinforceItemCtrl> m_vParent;
    int m_iChange = 0;
    std::vector<Ref<JQ_ReinforceDirectItemCtrl>> m_vItemCtrl;
    std::vector<Ref<engine::Object>> m_vTransform;
    std::vector<int> m_iPremiumNumber;
    std::vector<int> m_iNormalNumber;
    std::vector<Ref<engine::AudioSource>> m_vSuccSound;
    std::vector<float> m_fDelay;
    float m_fRealDelay = 0.0f;
    glm::vec3 m_vecToPosition{0.0f};
};
