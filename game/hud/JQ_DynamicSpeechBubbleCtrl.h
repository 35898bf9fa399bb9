#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/hud/JQ_BillboardCtrl.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/packets/SHOW_TYPE.h"

namespace engine {
class Label;
} // namespace engine

class JQ_TimerCtrl;

// The speech bubble over a unit: lines of non-player units and chat lines of players,
// shown until the display timer hides them.
class JQ_DynamicSpeechBubbleCtrl : public JQ_BillboardCtrl {
    ENGINE_CLASS(JQ_DynamicSpeechBubbleCtrl, JQ_BillboardCtrl)
public:
    // Runs the callback set for the host unit's end.
    void ExeuteDeleteDelegate();
    // Shows a unit's own line by its text key; an empty key hides the bubble.
    void SetSpeechNPC(std::string strSpeeshKEY);
    // Shows a received chat line in its group's colour; an item show-off line of the
    // game room changes nothing.
    void SetSpeeshBubble(std::string strSpeesh, GROUP_TYPE eChatType, SHOW_TYPE eShowOff);
    void ResetChattingLabel();

protected:
    void OnStart() override;

private:
    void ShowBubble();
    void KeepTextLimits();

    Ref<JQ_TimerCtrl> m_vShowChattingTime;
    Ref<engine::Object> m_vChatOBJ;
    std::vector<glm::vec4> m_vFontColors;
    Ref<engine::Label> m_vChatLabel;
    Shared<Callback> m_vDeleteDelegate;
    int m_iTextMaxWidth = 0;
    int m_iTextMaxHeight = 0;
};
