#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Managers.h"

class JQ_BuffMgrCtrl;

enum class JQ_BuffType : std::uint8_t;

// The buff service of the hub, stage selection and play scene.
class JQ_BuffMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_BuffMGR, JQ_SimpleMGR)
public:
    static Ref<JQ_BuffMGR> a_inst();
    // Whether a buff of that type is running.
    bool IsUseBuff(JQ_BuffType eTYPE);
    // The controller that holds the running buffs; absent outside the scenes with buffs.
    Ref<JQ_BuffMgrCtrl> a_vMGRCTRL() const;
    // Removes every shown buff.
    void BuffMgrClear();
    // Makes the current screen's buff strip under vParent.
    void Init(Ref<engine::Object> vParent);
    // Every running buff corrects its time left for the paused interval.
    void OnPauseTimeCorrection();
    // At the end of the frame, one icon per kind with the action and seconds left.
    engine::Routine BuffMgr(std::vector<JQ_BuffType> eTYPE, int iAction, std::vector<int> iSecond);
    // The damage of the player's own hit with the running damage buffs applied.
    int CalcDamageBuff(int iDamage);
};
