#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

class JQ_BuffMgrCtrl;

enum class JQ_BuffType : std::uint8_t;

// The buff service of the hub, stage selection and play scene. It outlives scenes; each
// screen with buffs points it at its own icon strip through Init. Without a strip every
// operation does nothing or gives the neutral answer.
class JQ_BuffMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_BuffMGR, JQ_SimpleMGR)
public:
    static constexpr const char* m_strBuffMgrUI = "Prefabs/UI/Common/ui_buff_mgr";

    static Ref<JQ_BuffMGR> a_inst();
    // Whether an icon of that type is on the strip (its time left is not looked at).
    bool IsUseBuff(JQ_BuffType eTYPE);
    // The current screen's icon strip; none before the first Init or once its screen is gone.
    Ref<JQ_BuffMgrCtrl> a_vMGRCTRL() const { return m_vMGRCTRL; }
    void a_vMGRCTRL(Ref<JQ_BuffMgrCtrl> vCtrl) { m_vMGRCTRL = std::move(vCtrl); }
    // Removes every icon but the ancient force's.
    void BuffMgrClear();
    // Makes the current screen's buff strip under vParent.
    void Init(Ref<engine::Object> vParent);
    // Lowers the time left of every icon while a result window hides the game UIs.
    void OnPauseTimeCorrection();
    // At the end of the frame, applies each type with the action and its seconds.
    engine::Routine BuffMgr(std::vector<JQ_BuffType> eTYPE, int iAction, std::vector<int> iSecond);
    // The damage of the player's own hit with the damage buff applied.
    int CalcDamageBuff(int iDamage);

private:
    static inline JQ_SingletonOBJ<JQ_BuffMGR> m_vInstance;
    Ref<JQ_BuffMgrCtrl> m_vMGRCTRL;
};
