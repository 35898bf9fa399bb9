/*
 * Fills a card with one icon and three localized texts and, on a tap, loads the item atlas scene.
 * ResetINFO has to run before the tap counts, because the type starts as count and OnClickITEM
 * refuses that.
 */
#include "game/shop/JQ_ShopPotalItemCtrl.h"

#include <cstddef>

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_SceneLoader.h"
#include "game/inventory/JQ_AtlasType.h"
#include "game/inventory/JQ_ItemAtlasUI.h"

ENGINE_DESCRIBE(JQ_ShopPotalItemCtrl, FIELD(m_vIconSprite), FIELD(m_vNameLabel), FIELD(m_vInfoLabel),
                FIELD(m_vButtonLabel), METHOD(OnClickITEM))

namespace {

void SetLocalizedText(const Ref<engine::Label>& vLabel, const std::string& strKEY)
{
    if (vLabel) {
        vLabel->SetText(engine::Localization::Get(strKEY));
    }
}

} // namespace

void JQ_ShopPotalItemCtrl::ResetINFO(JQ_ShopPotalType eType, const std::string& strName,
                                     const std::string& strInfo, const std::string& strButton)
{
    // The enum value is the index of the icon: chemi_shop is 0, so icon 0 is shown and the others
    // are hidden.
    for (std::size_t i = 0; i < m_vIconSprite.size(); ++i) {
        SetActive(m_vIconSprite[i], i == static_cast<std::size_t>(eType));
    }
    m_eType = eType;
    SetLocalizedText(m_vNameLabel, strName);
    SetLocalizedText(m_vInfoLabel, strInfo);
    SetLocalizedText(m_vButtonLabel, strButton);
}

void JQ_ShopPotalItemCtrl::OnClickITEM(Ref<JQ_SceneLoader> vSceneLoader)
{
    if (!vSceneLoader || m_eType != JQ_ShopPotalType::chemi_shop) {
        return;
    }
    // The atlas type is class-wide state and not handed to the loader, so it is set before the
    // scene loads.
    JQ_ItemAtlasUI::a_eAtlasType(JQ_AtlasType::package);
    vSceneLoader->a_strTargetScene(m_strItemAtlasScene);
    vSceneLoader->LoadScene();
}
