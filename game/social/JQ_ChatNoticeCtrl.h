#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

class CS_CHAT_ACK;

namespace engine {
class Label;
class Sprite;
} // namespace engine

// The banner of server announcements: a title and one line that crosses the screen
// five times. The notice and the count of passes outlive the screen, so the next
// screen's banner goes on where this one stopped.
class JQ_ChatNoticeCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_ChatNoticeCtrl, JQ_Component)
public:
    enum class LABEL_TYPE : std::uint8_t { title = 0, msg = 1, count = 2 };
    static constexpr int m_iMaxScrollCount = 5;
    static constexpr int m_iScrollSpeed = 90;

    // Shows the announcement; bRetry keeps the passes already made.
    void ReceiveCS_MSG(Shared<CS_CHAT_ACK> vMSG, bool bRetry);
    void ResetNotice();
    Ref<engine::Label> GetLabel(LABEL_TYPE eType) const;
    // A language switch reads the notice on show again, passes and place kept.
    void OnLocalize();

    static int a_iScrollCount() { return m_iScrollCount; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    static inline int m_iScrollCount = 0;

    std::vector<Ref<engine::Label>> m_vLabel;
    Ref<engine::Sprite> m_vBack;
    bool m_bScroll = false;
};
