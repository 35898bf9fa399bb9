#pragma once

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_ServerItem;

// One row of the login screen's server list, and the row that shows the chosen server.
class JQ_ServerItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ServerItemCtrl, JQ_SimpleComp)
public:
    // Shows the server: name, condition in its colour, the nickname and new marks.
    // Nothing for none.
    void ResetITEM(Shared<JQ_ServerItem> vItem);
    void EnableSelectSet(bool bEnable);
    // The row's button: hands the row to the current screen when it is a login screen.
    void OnSelectServer(Ref<JQ_ServerItemCtrl> vCtrl);

    const Shared<JQ_ServerItem>& a_vItem() const { return m_vItem; }

private:
    Ref<engine::Label> m_vServerName;
    Ref<engine::Label> m_vServerCondition;
    Ref<engine::Sprite> m_vPointColor;
    Ref<engine::Label> m_vConditionColor;
    Ref<engine::Object> m_vNickIcon;
    Ref<engine::Object> m_vNewIcon;
    Ref<engine::Object> m_vNewFX;
    Ref<engine::Object> m_vSelectSet;
    Shared<JQ_ServerItem> m_vItem;
};
