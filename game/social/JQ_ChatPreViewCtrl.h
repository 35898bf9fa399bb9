#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/JQ_Components.h"

class JQ_ChatInfo;
enum class SHOW_TYPE : std::int32_t;

namespace engine {
class Label;
class Panel;
} // namespace engine

// The few last chat lines in a box of a screen; a line too long for the box scrolls
// sideways, pausing at its start. It also carries the plunder shortcut of a guild at war.
class JQ_ChatPreViewCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ChatPreViewCtrl, JQ_Component)
public:
    static constexpr int m_iScrollSpeed = 35;
    static constexpr float m_fMaxStopTime = 2.0f;

    // One new line of the chat log; slot 0 is the newest.
    void Receive_CHAT(Shared<JQ_ChatInfo> vChat);
    void UpdatePlunderShortCut();
    void OnPlunderShortCut();
    void OnPlunderOutline(bool bActive);
    void ResetMsgLabelPosition();
    // A language switch writes the shown lines' tags again in the new language.
    void OnLocalize();
    void SettingChatItem(int iType, int iSelect, const std::string& strName, const std::string& strMsg,
                         SHOW_TYPE eShowType);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::array<std::string, 5> m_strFilterKey = {"text_key_chat_filter_area", "text_key_chat_filter_channel",
                                                 "text_key_chat_filter_guild", "text_key_chat_filter_world",
                                                 "text_key_chat_filter_whisper"};
    std::array<std::string, 5> m_strFilterMsgKey = {
        "text_key_chat_filter_area_msg", "text_key_chat_filter_channel_msg", "text_key_chat_filter_guild_msg",
        "text_key_chat_filter_world_msg", "text_key_chat_filter_whisper_msg"};
    // The line each slot shows, so that its tag can be written again.
    std::vector<Shared<JQ_ChatInfo>> m_vShownChats;
    std::vector<glm::vec3> m_vMsgLabelPosition;
    std::vector<glm::vec3> m_vNameLabelPosition;
    std::vector<int> m_iChatWidth;
    std::vector<float> m_fChatStopTime;
    std::vector<bool> m_bChatStopState;
    std::vector<bool> m_bChatMoveStage;
    std::vector<Ref<engine::Label>> m_vChatLabel;
    std::vector<Ref<engine::Label>> m_vChatMsg;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::Object> m_vPlunderOBJ;
    Ref<engine::Object> m_vPlunderOBJOutline;
};
