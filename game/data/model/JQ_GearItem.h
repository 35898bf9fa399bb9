#pragma once

#include "game/data/model/JQ_EquipType.h"
#include "game/data/model/JQ_ItemBase.h"

// The only kind of item that is made: a gear item.
class JQ_GearItem : public JQ_ItemBase {
public:
    // Another player's item from their record: options keep their given ratings (no
    // draw), and the stats are updated.
    void Parse(const engine::Json& vDATA);
    // Whether the character wears the item in its current gear set, in another, or not.
    JQ_EquipType IsEquipped(const Shared<JQ_CharacterDB>& vDB);
    // IsEquipped for the account's current character.
    JQ_EquipType a_bEquip();
};
