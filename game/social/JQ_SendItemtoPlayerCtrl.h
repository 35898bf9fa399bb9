#pragma once

// The send-gold window: the Select frame lists the players gold can go to (the server's
// list, or one player found by nickname); the Setting frame picks the amount in whole
// steps and who pays the fee, then sends. One frame is shown at a time.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Label;
class Panel;
class ScrollView;
class Slider;
class Sprite;
class TextInput;
} // namespace engine

class JQ_FriendRequestResponse;
class JQ_SendItemtoPlayerCtrl;

enum class JQ_SendInnerFrame : std::int32_t {
    Setting = 0,
    Select = 1,
};

// ---- Frame base ----

class JQ_SendItemToPlayerInnerFrameBase : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SendItemToPlayerInnerFrameBase, JQ_SimpleComp)
public:
    virtual void ResetInnerFrame(Ref<JQ_SendItemtoPlayerCtrl> vParent);
    // The back key: closes the frame's open box, else asks whether to leave.
    void TryCancel();
    void OnCancel();

    const Ref<JQ_SendItemtoPlayerCtrl>& a_vParent() const { return m_vParent; }
    bool a_bRequestOpen() const;

protected:
    void KeepBox(Ref<engine::Object> vBox) { m_vRequestMsgUI = std::move(vBox); }

    Ref<engine::Object> m_vRequestMsgUI;
    Ref<JQ_SendItemtoPlayerCtrl> m_vParent;
};

// ---- Select frame (JQ_SendItemtoPlayerCtrl_Select.cpp) ----

class JQ_SendGoldToPlayerInnerFrameSelect : public JQ_SendItemToPlayerInnerFrameBase {
    ENGINE_CLASS(JQ_SendGoldToPlayerInnerFrameSelect, JQ_SendItemToPlayerInnerFrameBase)
public:
    static constexpr const char* m_strTargetItem = "Prefabs/UI/Common/ui_friend_item";

    void ResetInnerFrame(Ref<JQ_SendItemtoPlayerCtrl> vParent) override;
    void TryRequestFriendList();
    void TrySearchUser(const std::string& strUserName);
    // The search button: the nickname typed into vInput.
    void TrySearchUser(Ref<engine::TextInput> vInput);
    void OnFriendListRequestResponse(std::vector<Shared<JQ_FriendRequestResponse>> vRESULTs);
    void OnTargetSearchRequestResponse(std::vector<Shared<JQ_FriendRequestResponse>> vRESULTs);
    void DoClearList();
    void DoEntryList(const std::vector<Shared<JQ_FriendRequestResponse>>& vRESULTs);
    void DoReposition();
    // A row's send-gold button.
    void OnSendGoldTartgetResponse(Shared<JQ_FriendRequestResponse> vFRIEND);

private:
    void DrawList(const std::vector<Shared<JQ_FriendRequestResponse>>& vRESULTs);

    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    Ref<engine::TextInput> m_vSearchInput;
    // What the list says while it holds nobody to send to.
    Ref<engine::Object> m_vEmptyNote;
};

// ---- Setting frame (JQ_SendItemtoPlayerCtrl_Setting.cpp) ----

class JQ_SendGoldToPlayerInnerFrameSetting : public JQ_SendItemToPlayerInnerFrameBase {
    ENGINE_CLASS(JQ_SendGoldToPlayerInnerFrameSetting, JQ_SendItemToPlayerInnerFrameBase)
public:
    enum LabelIndex : int { Amount = 0, Fee = 1, Level = 2, Nickname = 3, LastLogin = 4 };

    // Starts at one step, so the amount and fee shown are those that would be sent.
    void ResetInnerFrame(Ref<JQ_SendItemtoPlayerCtrl> vParent) override;
    void ResetTartgetInfo();
    void DoRevert();
    void OnCollectFee(Ref<engine::Object> vCheckMark);
    void ChangeQuantity(Ref<engine::Slider> vSlider);
    void IncreaseQuantity(Ref<engine::Slider> vSlider);
    void DecreaseQuantity(Ref<engine::Slider> vSlider);
    void SendGoldUpdate();
    // Asks to confirm the gift; nothing without a target, a step, or while a box is open.
    void TrySend();
    void OnSend();

    // The receiver pays the fee.
    bool a_isCollectFee() const;
    int a_iSendGoldQuantity() const;
    std::int64_t a_iSendFee() const;
    int a_iNumberOfStep() const { return m_iNumberOfStep; }
    int a_iMaxSTEP() const { return m_iMaxSTEP; }

private:
    // Moves the slider by one step either way, then lets its notification settle it.
    void StepQuantity(Ref<engine::Slider> vSlider, int iDirection);

    int m_iNumberOfStep = 0;
    int m_iMaxSTEP = 0;
    float m_fInverval = 0.0f;
    std::int64_t m_lHaveGold = 0;
    std::int64_t m_lHaveZiro = 0;
    Ref<engine::Slider> m_vGoldQuantitySlider;
    std::vector<Ref<engine::Label>> m_vLabel;
    Ref<engine::Object> m_vCollectFee;
    Ref<engine::Sprite> m_vClassICON;
};

// ---- Window (JQ_SendItemtoPlayerCtrl.cpp) ----

class JQ_SendItemtoPlayerCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_SendItemtoPlayerCtrl, JQ_SimpleComp)
public:
    // Keeps the close callback and opens on the Select frame.
    void ResetCTRL(Shared<Callback> vExitDelegate);
    void DoInnerFrameChange(JQ_SendInnerFrame eActiveInnerFrame);
    // The first shown frame, or none.
    Ref<JQ_SendItemToPlayerInnerFrameBase> GetCurrInnerFrame() const;
    // A sending the server took: tells the sender what went to whom, then closes.
    void OnGoldSent(int iAmount);

    const Shared<Callback>& a_vExitDelegate() const { return m_vExitDelegate; }
    const Shared<JQ_FriendRequestResponse>& a_vSendTargetINFO() const { return m_vSendTargetINFO; }
    void a_vSendTargetINFO(Shared<JQ_FriendRequestResponse> vValue) { m_vSendTargetINFO = std::move(vValue); }

private:
    Shared<Callback> m_vExitDelegate;
    Shared<JQ_FriendRequestResponse> m_vSendTargetINFO;
    std::vector<Ref<JQ_SendItemToPlayerInnerFrameBase>> m_vInnerFrame;
};
