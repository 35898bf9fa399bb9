// The send-gold window and what its two frames share.

#include "game/social/JQ_SendItemtoPlayerCtrl.h"

#include "engine/core/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Localization.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/social/JQ_FriendRequestResponse.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_SendItemToPlayerInnerFrameBase, METHOD(TryCancel), METHOD(OnCancel))

ENGINE_DESCRIBE(JQ_SendItemtoPlayerCtrl, FIELD(m_vInnerFrame), METHOD(OnGoldSent))

// ---- Frame base ----

void JQ_SendItemToPlayerInnerFrameBase::ResetInnerFrame(Ref<JQ_SendItemtoPlayerCtrl> vParent)
{
    m_vParent = std::move(vParent);
}

// The handle stays set after a box is answered, so the box object itself is asked whether it still
// exists.
bool JQ_SendItemToPlayerInnerFrameBase::a_bRequestOpen() const
{
    auto vBox = m_vRequestMsgUI.TryLock();
    return vBox && !vBox->IsDestroyed();
}

// Closes one thing at a time: an open box goes first, and only a press without one asks about
// leaving. That question is kept too, so the next press closes it instead of stacking a second
// box.
void JQ_SendItemToPlayerInnerFrameBase::TryCancel()
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    if (!vUI) {
        return;
    }
    if (a_bRequestOpen()) {
        vUI->DestroyUI(m_vRequestMsgUI);
        m_vRequestMsgUI = nullptr;
        return;
    }
    auto vLeave = ENGINE_CALLBACK(SelfAs<JQ_SendItemToPlayerInnerFrameBase>(),
                                  JQ_SendItemToPlayerInnerFrameBase, OnCancel);
    KeepBox(vUI->MessageBox(JQ_MBType::TwoButton, engine::Localization::Get("text_key_ui_send_gold_msg_03"),
                            {"text_key_ui_ok", "text_key_ui_cancel"}, {{vLeave}, {}}, false));
}

// Leaving goes through the window's exit callback, as the frame cannot close the window itself. If
// the window is already gone, only the box handle is dropped.
void JQ_SendItemToPlayerInnerFrameBase::OnCancel()
{
    if (auto vParent = m_vParent.TryLock()) {
        ExecDelegate(vParent->a_vExitDelegate());
    }
    m_vRequestMsgUI = nullptr;
}

// ---- Window ----

void JQ_SendItemtoPlayerCtrl::ResetCTRL(Shared<Callback> vExitDelegate)
{
    m_vExitDelegate = std::move(vExitDelegate);
    DoInnerFrameChange(JQ_SendInnerFrame::Select);
}

void JQ_SendItemtoPlayerCtrl::OnGoldSent(int iAmount)
{
    auto vUI = JQ_UIBase::a_vCurrentUI().TryLock();
    // The message needs both a UI and a chosen target, but the exit callback below runs without
    // them too, so the window does not stay open after a sending.
    if (vUI && m_vSendTargetINFO) {
        const std::string strMSG = engine::Format(engine::Localization::Get("text_key_ui_send_gold_msg_sent"),
                                                  {m_vSendTargetINFO->a_strUserName(), iAmount});
        vUI->MessageBox(JQ_MBType::OneButton, strMSG, {"text_key_ui_ok"}, {{}}, true);
    }
    ExecDelegate(m_vExitDelegate);
}

// A frame's position in m_vInnerFrame is its enum value. For Select, entry 1 is activated and
// reset, then entry 0 is hidden.
void JQ_SendItemtoPlayerCtrl::DoInnerFrameChange(JQ_SendInnerFrame eActiveInnerFrame)
{
    const auto vSelf = SelfAs<JQ_SendItemtoPlayerCtrl>();
    for (std::size_t i = 0; i < m_vInnerFrame.size(); ++i) {
        auto vFrame = m_vInnerFrame[i].TryLock();
        if (!vFrame || static_cast<int>(i) != static_cast<int>(eActiveInnerFrame)) {
            continue;
        }
        // The frame is made active before its reset, so whatever the reset starts runs on an
        // active object.
        vFrame->GetObject()->SetActive(true);
        vFrame->ResetInnerFrame(vSelf);
    }
    for (std::size_t i = 0; i < m_vInnerFrame.size(); ++i) {
        if (static_cast<int>(i) != static_cast<int>(eActiveInnerFrame)) {
            SetActive(m_vInnerFrame[i], false);
        }
    }
}

// Between the two loops of DoInnerFrameChange both frames can be active; the one with the lower
// index is then returned.
Ref<JQ_SendItemToPlayerInnerFrameBase> JQ_SendItemtoPlayerCtrl::GetCurrInnerFrame() const
{
    for (const auto& vFrame : m_vInnerFrame) {
        if (vFrame && vFrame->GetObject()->IsActiveSelf()) {
            return vFrame;
        }
    }
    return nullptr;
}
