#pragma once

#include <cstdint>

#include "game/foundation/JQ_Components.h"

class JQ_GearItem;
class JQ_ItemBase;
class JQ_ItemCtrl;

// Which pick slot of the option-change panel an item sits in.
enum class JQ_OptionChangeDataType : std::uint8_t { base_item = 0, material_item = 1, all = 2 };

// The option-change panel of the inventory screen: a base and a material pick slot.
class JQ_OptionChangeCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_OptionChangeCtrl, JQ_SimpleComp)
public:
    // Empties the panel.
    void Init();
    // Picks or unpicks the item of a list slot.
    void ResetItem(Ref<JQ_ItemCtrl> vCtrl);
    // Empties pick slot iIndex (0 base, 1 material) when it shows the item of vCtrl.
    void ResetPickItem(Ref<JQ_ItemCtrl> vCtrl, int iIndex);
    // The item of the base or material slot; none for an empty slot or `all`.
    Shared<JQ_ItemBase> GetItemINFO(JQ_OptionChangeDataType eType);
    // Keeps the server's answer and plays the material slot's animation.
    void MoveResult(int iResult, Shared<JQ_GearItem> vITEM);
};
