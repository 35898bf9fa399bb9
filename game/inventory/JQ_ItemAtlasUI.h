#pragma once

#include <cstdint>

#include "game/ui/JQ_UIBaseEx.h"

class JQ_ChemiPackgeData;
class JQ_ItemCtrl;
class JQ_WebPopupData;

enum class JQ_ItemAtlasType : std::uint8_t;

// The item collection screen.
class JQ_ItemAtlasUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_ItemAtlasUI, JQ_UIBaseEx)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    static void a_eAtlasType(JQ_ItemAtlasType eType);
    // The package a hub banner leads to, shown when the screen opens.
    static void a_vWebPopupData(Shared<JQ_WebPopupData> vData);
    // The chemistry package on show, which a store purchase of the screen buys.
    Shared<JQ_ChemiPackgeData> a_vChemiPackageDATA() const;
    // Shows the tapped item in the screen's item panel.
    void OnClickEquipItem(Ref<JQ_ItemCtrl> vItemCtrl);
};
