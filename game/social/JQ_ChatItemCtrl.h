#pragma once

#include <cstdint>
#include <string>

#include "game/foundation/JQ_Components.h"

namespace engine {
enum class TextAlignment : std::uint8_t;
class Label;
class Sprite;
class TouchCollider;
} // namespace engine

// One row of the chat list: the player's own lines on the right, others' on the left.
class JQ_ChatItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChatItemCtrl, JQ_SimpleComp)
public:
    // The message label shows the localized format filled with the line.
    void SetLog(const std::string& strFormat, const std::string& strLog);
    float CalcHeight() const;
    // Lines the message takes, from its height and the height of one line.
    int CalcLineCount() const;
    // Nicknames and time shown or hidden together.
    void ActiveContentLabel(bool bActive);
    void TimeEnable(bool bEnable);
    void SetTimeLabel(const std::string& strFormat, int iTime);
    void SetTimeLabel(const std::string& strFormat, const std::string& strTime);
    void SetMyChatPosition(const std::string& strNickName);
    void SetTargetChatPosition(const std::string& strNickName);
    void SetColliderSize(float fHeight);

protected:
    void OnCreate() override;

private:
    // Raises the nickname label over a message of several lines.
    float NickNameLift() const;
    // Both sides in one: the message aligned to eAlignment, vNickName raised over it showing the writer,
    // vOtherNickName emptied, the time beside the name towards fTimeSide (-1 left, +1 right).
    void PlaceChat(engine::TextAlignment eAlignment, const Ref<engine::Label>& vNickName,
                   const Ref<engine::Label>& vOtherNickName, float fTimeSide, const std::string& strNickName);

    int m_iMsgHeight = 0;
    Ref<engine::Label> m_vChatItem;
    Ref<engine::Label> m_vTargetNickName;
    Ref<engine::Label> m_vMyNickName;
    Ref<engine::Label> m_vDateTime;
    Ref<engine::Sprite> m_vUI;
    Ref<engine::TouchCollider> m_vCollider;
};
