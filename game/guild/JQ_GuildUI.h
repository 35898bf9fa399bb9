#pragma once

#include "game/ui/JQ_UIBaseEx.h"

class JQ_GuildBaseView;
enum class JQ_GuildInnerFrameKind : std::uint8_t;

// The root UI of the guild scene.
class JQ_GuildUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_GuildUI, JQ_UIBaseEx)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    // Marks that a new chat line arrived.
    void OnNewChattingMsgNotify();
    // The game room moved to another group; the guild screen has nothing to redo.
    void OnChangeGroupAck();
    // The view on show.
    Ref<JQ_GuildBaseView> a_vCurrView() const;
    // Shows the view with that inner frame (called by name after a guild load).
    void InitView(JQ_GuildInnerFrameKind eInnerFrame);
};
