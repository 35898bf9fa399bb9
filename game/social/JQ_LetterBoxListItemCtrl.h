#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class ClickTrigger;
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_LetterBoxCtrl;
class JQ_Mail;

// One row of the mailbox: sender, caption, time left, the content's icon, name and
// amount, and a receive button, or a confirm button for a gold gift still waiting for
// the receiver's decision. The texts are set once, when the row is filled.
class JQ_LetterBoxListItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_LetterBoxListItemCtrl, JQ_SimpleComp)
public:
    // Nothing when either is missing.
    void ResetItem(Shared<JQ_Mail> vMail, Ref<JQ_LetterBoxCtrl> vCtrl);
    void ResetLetterTitle();
    void ResetLetterMsg();
    void ResetLetterTimeLimit();
    void ResetLetterIcon();
    void ResetContentName();
    void ResetContentQuantity();
    void ResetButtonStructure();

    void GetMailReward();
    void GetRecevieToPlayerInfo();
    void ShowRewardPopup();

    const Shared<JQ_Mail>& a_vMail() const { return m_vMail; }
    const Ref<JQ_LetterBoxCtrl>& a_vMailCtrl() const { return m_vMailCtrl; }

private:
    Ref<engine::Sprite> m_vLetterIconSet;
    Ref<engine::Label> m_vLetterTitle;
    Ref<engine::Label> m_vLetterMsg;
    Ref<engine::Label> m_vTimeLimit;
    std::vector<Ref<engine::Sprite>> m_vContentIcon;
    Ref<engine::Label> m_vContentName;
    Ref<engine::Label> m_vContentQuantity;
    Ref<engine::Localize> m_vButtonLocalize;
    Ref<engine::ClickTrigger> m_vButtonTrigger;
    Shared<JQ_Mail> m_vMail;
    Ref<JQ_LetterBoxCtrl> m_vMailCtrl;
};
