#pragma once

#include <string>
#include <vector>

#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_PauseCtrl.h"

namespace engine {
class ClickTrigger;
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_IndexCtrl;

// The component of a message box. Each box type has its own button group; its click
// triggers are the buttons in order followed by one more, the dismiss trigger, whose
// list runs when the box goes away without a button having closed it.
class JQ_MessageBoxCtrl : public JQ_PauseCtrl {
    ENGINE_CLASS(JQ_MessageBoxCtrl, JQ_PauseCtrl)
public:
    // Shows the group of the type with the message, appends entry i of vDelegates to
    // trigger i (so one entry more than the buttons lands on the dismiss trigger) and
    // captions button i with the key vKEYs[i]. Shorter lists configure fewer buttons.
    void ResetMessageBox(JQ_MBType eType, const std::string& strMSG, const std::vector<std::string>& vKEYs,
                         const std::vector<std::vector<Shared<Callback>>>& vDelegates);
    // The button group of a type; none past the end of the groups.
    virtual Ref<engine::Object> GetButtonGROUP(JQ_MBType eType);
    // Shows portrait iIndex alone; an index outside the portraits changes nothing.
    void SetNPC(int iIndex);
    void ActiveOneButton(bool bActive);
    // Runs the click list of vButton's trigger in order, reading the list afresh at
    // every step.
    void OnExcute(Ref<engine::Object> vButton);
    // The object of the shown type's last button (the one before the dismiss trigger);
    // none for a box without buttons.
    Ref<engine::Object> GetLastButton() const;
    // Bound to the buttons of the template: the box closes by a button, so its
    // destruction does not dismiss it.
    void ResetDestroyFlag();
    void EnableDoNotSeeAgain(int iIndex);
    // Flips the check and keeps its new state as the arena setting.
    void SetArenaDoNotSeeAgain(Ref<engine::Object> vCheck);
    // Flips the check and keeps its new state for the reinforce cost type vCtrl names.
    void SetReinforceDoNotSeeAgain(Ref<engine::Object> vCheck, Ref<JQ_IndexCtrl> vCtrl);
    void UpdateRTDuelTimeLabel(int iTime);
    // Moves the board up by one row for every resource the last mail receipt gave.
    void OutLineMessage();

    JQ_MBType a_eType() const { return m_eType; }
    bool a_bDestroyFlag() const { return m_bDestroyFlag; }

protected:
    void OnDestroy() override;

private:
    const std::vector<Ref<engine::ClickTrigger>>* TriggersOf(JQ_MBType eType) const;
    const std::vector<Ref<engine::Localize>>* KeysOf(JQ_MBType eType) const;

    JQ_MBType m_eType = JQ_MBType::Count;
    bool m_bDestroyFlag = false;
    std::vector<Ref<engine::ClickTrigger>> m_vThreeButtonTriggers;
    std::vector<Ref<engine::ClickTrigger>> m_vTwoButtonTriggers;
    std::vector<Ref<engine::ClickTrigger>> m_vOneButtonTriggers;
    std::vector<Ref<engine::Localize>> m_vThreeButtonKEYs;
    std::vector<Ref<engine::Localize>> m_vTwoButtonKEYs;
    std::vector<Ref<engine::Localize>> m_vOneButtonKEYs;
    std::vector<Ref<engine::Object>> m_vButtonGroup;
    Ref<engine::Label> m_vMessageLabel;
    std::vector<Ref<engine::Sprite>> m_vNpcKinds;
    std::vector<Ref<engine::Object>> m_vDoNotSeeAgain;
    Ref<engine::Object> m_vBoardSprite;
    Ref<engine::Object> m_vOneButtonChild;
    Ref<engine::Label> m_vRTDuelTimeLabel;
};
