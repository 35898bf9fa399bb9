/*
 * Keeps the object handed to a tab page as its parent, replacing any earlier one.
 */
#include "game/guild/JQ_GuildPopupTabView.h"

#include "engine/scene/Reflect.h"

ENGINE_DESCRIBE(JQ_GuildPopupTabView)

void JQ_GuildPopupTabView::ResetTabView(Ref<engine::Object> vParent)
{
    m_vParent = std::move(vParent);
}
