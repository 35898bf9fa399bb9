#pragma once

#include <string>
#include <vector>

#include "game/ui/JQ_UIBase.h"

namespace engine {
class Callback;
class Label;
class Sprite;
} // namespace engine

class JQ_GameObjCtrl;
class JQ_SceneLoader;
class JQ_SkillTabCtrl;

// The skill screen: a row of tabs, each owning one content (active, linked, passive
// skills). It starts the tabs, switches between them, handles the back key and hands
// the outcome of the skill calls to the tab on show.
class JQ_SkillUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_SkillUI, JQ_UIBase)
public:
    JQ_SkillUI();

    void OnTouchBackButton() override;
    // Shows the chosen tab alone and refills its content; nothing for the tab on show.
    virtual void OnTabSelect(Ref<JQ_SkillTabCtrl> vSelectTab);

    void OnAPI_SKILL_EQUIP_COMPLETE();
    void OnAPI_SKILL_LEARN_COMPLETE();
    void OnAPI_SKILL_STATUP_COMPLETE();
    // A skill call failed or its box was closed without buying: the tab on show
    // re-arms its buttons.
    void OnAPI_SKILL_UPDATE_FAILED();
    void BuyZiro();
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    void OnActiveSkillMessage();
    void OnLinkedSkillMessage();
    void OnPassiveSkillMessage();
    void SaveSkillInformation();

    static void Gotoshop(Ref<JQ_SceneLoader> vLoader);
    // Shows the notice box with a localized text and the odin (1) or gold (0) icon.
    static void ShowMsgBox(std::string strKey, int iIconTyp);

    const Ref<JQ_SkillTabCtrl>& a_vCurrentTab() const { return m_vCurrentTab; }
    const std::vector<Ref<JQ_SkillTabCtrl>>& a_vTabCtrls() const { return m_vTabCtrls; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // Shows the initial tab and refreshes every tab's can-learn mark.
    void ResetTab();
    // Clears the new-skill flag once the character has no new skill left.
    void CheckNewSkillMark();
    void ShowMessageGroup(int iGroup);

    static inline Ref<JQ_GameObjCtrl> m_vMsgBoxCtrl;
    static inline Ref<engine::Label> m_vMSGCtrl;
    static inline Ref<engine::Sprite> m_vMsgIconCtrl;

    Ref<JQ_SkillTabCtrl> m_vCurrentTab;
    // One per message type; nothing reads it.
    std::vector<Shared<engine::Callback>> m_vSkillMsgDelegate;
    Ref<JQ_SkillTabCtrl> m_vInitalizeTab;
    std::vector<Ref<JQ_SkillTabCtrl>> m_vTabCtrls;
    Ref<JQ_GameObjCtrl> m_vMsgBox;
    Ref<engine::Label> m_vMSG;
    Ref<engine::Sprite> m_vMsgIcon;
};
