#pragma once

#include "engine/scene/Object.h"
#include "game/foundation/JQ_Components.h"

// A tabbed page inside a guild popup window. The window that shows the page hands
// itself over; pages override ResetTabView, call this first, then fill themselves.
class JQ_GuildPopupTabView : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_GuildPopupTabView, JQ_SimpleComp)
public:
    virtual void ResetTabView(Ref<engine::Object> vParent);
    const Ref<engine::Object>& a_vParent() const { return m_vParent; }

protected:
    Ref<engine::Object> m_vParent;
};
