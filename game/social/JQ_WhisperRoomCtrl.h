/*
 * Binds one whisper room to the labels that show it and to the handlers for entering and deleting
 * it.
 */
#pragma once

#include <string>

#include "game/foundation/JQ_Components.h"

class JQ_WhisperRoom;

namespace engine {
class Label;
}

// One row of the whisper room list.
class JQ_WhisperRoomCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_WhisperRoomCtrl, JQ_SimpleComp)
public:
    void ResetINFO(Shared<JQ_WhisperRoom> vRoom);
    // strFormat is a localization key; strTime is filled into the text found under it.
    void SetTimeLabel(const std::string& strFormat, const std::string& strTime);
    void OnClick();
    void OnDelete();

    const Shared<JQ_WhisperRoom>& a_vRoom() const { return m_vRoom; }

private:
    // Empty until ResetINFO gets a room.
    Shared<JQ_WhisperRoom> m_vRoom;
    Ref<engine::Label> m_vMessage;
    Ref<engine::Label> m_vNickName;
    Ref<engine::Label> m_vDateTime;
    Ref<engine::Object> m_vNew;
};
