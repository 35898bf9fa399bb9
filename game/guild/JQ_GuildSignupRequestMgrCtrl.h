#pragma once

#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Grid;
class Panel;
class ScrollView;
} // namespace engine

class JQ_GuildBaseView;
class JQ_GuildListDATA;

// The popup with the join requests the player sent and may cancel.
class JQ_GuildSignupRequestMgrCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildSignupRequestMgrCtrl, JQ_SimpleComp)
public:
    // The reply of the request load; the view is the one whose search frame asked.
    void OnSignupRequestResponse(std::vector<Shared<JQ_GuildListDATA>> vDATAs, Ref<JQ_GuildBaseView> vView);
    void RefreshList();
    // The close button: hides the popup and has the search frame reload its list.
    void DoClose();

private:
    Ref<JQ_GuildBaseView> m_vParentView;
    Ref<engine::Panel> m_vPanel;
    Ref<engine::ScrollView> m_vScrollView;
    Ref<engine::Grid> m_vGrid;
    // The line the list shows when no request is waiting.
    Ref<engine::Object> m_vEmptyNote;
};
