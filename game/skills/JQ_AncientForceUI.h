#pragma once

#include <cstdint>

#include "game/ui/JQ_UIBase.h"

class JQ_ItemCtrl;
class JQ_MaterialCtrl;

// The ancient force screen.
class JQ_AncientForceUI : public JQ_UIBase {
    ENGINE_CLASS(JQ_AncientForceUI, JQ_UIBase)
public:
    // The weapon material control of the character shown, or none.
    Ref<JQ_MaterialCtrl> a_vWaeponMaterialCtrls() const;
    // The ancient force of the selected item group is held by the shown character and
    // liberated.
    bool AncientLiberateCheck();
    // Hides (true) or shows the screen's menus under a result popup.
    void HideMenu(bool bActive);
    // A slot of the candidate list was clicked.
    void ResetItemInfo(Ref<JQ_ItemCtrl> vItemCtrl);
    // A row of the selection popup was chosen: btType names the list, iSelect the row.
    void ResetSelectEquip(std::uint8_t btType, int iSelect);
};
