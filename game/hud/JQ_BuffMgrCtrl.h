#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

class JQ_BuffItemCtrl;
class JQ_PlayUI;
class JQ_SquareUI;
class JQ_StageUI;

enum class JQ_BuffType : std::uint8_t;

// The icon strip of the running buffs on the current screen.
class JQ_BuffMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_BuffMgrCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strBuffItemUI = "Prefabs/UI/Common/ui_item_buff";

    // Applies one buff state, as far as the kind of the current screen lets it through.
    void UpdateBuffIcon(JQ_BuffType eTYPE, int iAction, int iSecond);
    void DoUpdateForUI(JQ_BuffType eTYPE, int iAction, int iSecond, Ref<JQ_SquareUI> vUI);
    void DoUpdateForUI(JQ_BuffType eTYPE, int iAction, int iSecond, Ref<JQ_PlayUI> vUI);
    void DoUpdateForUI(JQ_BuffType eTYPE, int iAction, int iSecond, Ref<JQ_StageUI> vUI);
    // Adds, refreshes or removes the icon of that type.
    void SetBUFF(JQ_BuffType eTYPE, int iSecond, int iAction);
    // The icon of that type, else a new one; none only when no icon can be made.
    Ref<JQ_BuffItemCtrl> IsUseBuff(JQ_BuffType eBuff);
    bool IsUsingBuff(JQ_BuffType eBuff);
    Ref<JQ_BuffItemCtrl> GetUsingBuff(JQ_BuffType eBuff);
    // The percent that buff gives while time is left; 0 otherwise.
    float GetUsingBuffValue(JQ_BuffType eBuff);
    int CalcDamageBuff(int iDamage);
    void BuffMgrRemove(Ref<JQ_BuffItemCtrl> vCTRL);
    // Removes every icon but the ancient force's and scrolls back to the start.
    void BuffMgrListClear();
    void BuffMgrResetPosition();
    void OnPauseTimeCorrection();

private:
    // The icons on the strip in order; children without an icon are left out.
    std::vector<Ref<JQ_BuffItemCtrl>> Icons() const;

    Ref<engine::Panel> m_vBuffMgrPanel;
    Ref<engine::ScrollView> m_vBuffMgrScrollView;
    Ref<engine::Grid> m_vBuffMgrGrid;
};
