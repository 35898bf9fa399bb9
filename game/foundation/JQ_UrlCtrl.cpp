/*
 * Looks up an address by key on creation and opens it through the current screen.
 */
#include "game/foundation/JQ_UrlCtrl.h"

#include "engine/widgets/Localization.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_UrlCtrl, FIELD(m_vUrlKEYs), METHOD(OpenURL))

void JQ_UrlCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    if (!m_vUrlKEYs.empty()) {
        // A key "help" is looked up as "help_global".
        m_strURL = engine::Localization::Get(m_vUrlKEYs + "_global");
    }
}

void JQ_UrlCtrl::OpenURL()
{
    if (auto vCurrent = JQ_UIBase::a_vCurrentUI()) {
        vCurrent->OpenURL(m_strURL, {});
    }
}
