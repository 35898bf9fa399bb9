#pragma once

#include <cstdint>

#include "game/inventory/JQ_AtlasType.h"
#include "game/ui/JQ_UIBaseEx.h"

class JQ_ChemiPackgeData;
class JQ_ItemCtrl;
class JQ_WebPopupData;

// The item collection screen.
class JQ_ItemAtlasUI : public JQ_UIBaseEx {
    ENGINE_CLASS(JQ_ItemAtlasUI, JQ_UIBaseEx)
public:
    // Hides the screen's menus while a result popup shows; false shows them again.
    void HideMenu(bool bActive);
    // The view the screen opens in; class-wide, set before the scene loads.
    static JQ_AtlasType a_eAtlasType() { return m_eAtlasType; }
    static void a_eAtlasType(JQ_AtlasType eType) { m_eAtlasType = eType; }
    // The package a hub banner leads to, shown when the screen opens.
    static void a_vWebPopupData(Shared<JQ_WebPopupData> vData);
    // The chemistry package on show, which a store purchase of the screen buys.
    Shared<JQ_ChemiPackgeData> a_vChemiPackageDATA() const;
    // Shows the tapped item in the screen's item panel.
    void OnClickEquipItem(Ref<JQ_ItemCtrl> vItemCtrl);

private:
    static inline JQ_AtlasType m_eAtlasType = JQ_AtlasType::basic;
};
