#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Object.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
}

class JQ_Mail;
class JQ_LetterBoxListItemCtrl;
class JQ_LetterBoxCtrl;

// The receiver's decision on a gold gift: accept it (paying the fee when the gift asks
// so), send it back, or leave it for later.
class JQ_RecevieItemToPlayerConfirmCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RecevieItemToPlayerConfirmCtrl, JQ_SimpleComp)
public:
    // Without a mail the popup goes and the exit callback runs with GUID 0.
    void ResetCTRL(Shared<Callback> vExitDelegate, Shared<JQ_Mail> vMail, Ref<JQ_LetterBoxListItemCtrl> vITEM,
                   Ref<JQ_LetterBoxCtrl> vMailCtrl);
    void ResetInformation();
    void TryReceipt();
    void OnReceipt();
    void TryReturn();
    void OnReturn();
    // The back key: closes an open box first, else asks whether to leave.
    void TryCancel();
    // Closes the popup; with a row, the row goes and the exit callback names its mail.
    void OnClosePopupUI(Ref<JQ_LetterBoxListItemCtrl> vITEM);

    // The odin a kind-100 gift asks of the receiver; 0 for any other kind.
    std::int64_t a_lFee() const;
    const Shared<JQ_Mail>& a_vMail() const { return m_vMail; }
    bool a_bRequestOpen() const;

private:
    void KeepBox(Ref<engine::Object> vBox) { m_vRequestMsgUI = std::move(vBox); }

    Ref<engine::Object> m_vRequestMsgUI;
    std::int64_t m_iHaveZiro = 0;
    Shared<Callback> m_vExitDelegate;
    Shared<JQ_Mail> m_vMail;
    Ref<JQ_LetterBoxListItemCtrl> m_vITEM;
    Ref<JQ_LetterBoxCtrl> m_vMailCtrl;
    std::vector<Ref<engine::Label>> m_vLabel;
    Ref<engine::Object> m_vReturnButton;
};
