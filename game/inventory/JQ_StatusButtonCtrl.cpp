#include "game/inventory/JQ_StatusButtonCtrl.h"

#include "engine/core/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"

ENGINE_DESCRIBE(JQ_StatusButtonCtrl, FIELD(m_vLabel), METHOD(OnClickCategoryGroupSet))

void JQ_StatusButtonCtrl::ResetText(const std::string& strKey)
{
    if (m_vLabel) {
        m_vLabel->SetText(engine::Localization::Get(strKey));
    }
}

void JQ_StatusButtonCtrl::OnClickCategoryGroupSet()
{
    NotBuilt();
}
