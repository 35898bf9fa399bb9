#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class JQ_SceneLoader;

enum class JQ_ShopPotalType : std::uint8_t { chemi_shop = 0, count = 1 };

// A card that leads from the shop to another view; today only the item atlas's
// chemistry packages.
class JQ_ShopPotalItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ShopPotalItemCtrl, JQ_SimpleComp)
public:
    static constexpr const char* m_strItemAtlasScene = "ui_scene_item_atlas";

    // Shows only the icon of the type and the three localized texts.
    void ResetINFO(JQ_ShopPotalType eType, const std::string& strName, const std::string& strInfo,
                   const std::string& strButton);
    // The tap handler; only a chemistry card with a loader opens the atlas.
    void OnClickITEM(Ref<JQ_SceneLoader> vSceneLoader);

    JQ_ShopPotalType a_eType() const { return m_eType; }

private:
    JQ_ShopPotalType m_eType = JQ_ShopPotalType::count;
    std::vector<Ref<engine::Sprite>> m_vIconSprite;
    Ref<engine::Label> m_vNameLabel;
    Ref<engine::Label> m_vInfoLabel;
    Ref<engine::Label> m_vButtonLabel;
};
