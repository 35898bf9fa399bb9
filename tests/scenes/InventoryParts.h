#pragma once

// The part of the inventory parts test scene: it loads the sample charts, gives the
// viewer and a rival player their gear, shows the rival's equipment and, on the scene's
// buttons, opens a ranked player's item and the item collection's selection popup.
// Not shipped; the playtest tool and the journey packer link it.

#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Object;
} // namespace engine

class JQ_CharacterDB;
class JQ_GearItem;
class JQ_UserItemEquipStateCtrl;
class JQ_UserItemInfoCtrl;

namespace solvane::journeys {

class InventoryPartsShowcase : public engine::Component {
    ENGINE_CLASS(InventoryPartsShowcase, engine::Component)
public:
    void OnChartsLoaded();
    // The rival's equipment slot: its item in the item view.
    void OnSlot(engine::Ref<engine::Object> vSlot);
    // A ranked player's item, opened as the item-information reply opens it.
    void OpenRankItem(int iItemID);
    void OpenSelection(int iType);

protected:
    void OnStart() override;

private:
    void Show(const std::string& strText);

    engine::Ref<engine::Label> m_status;
    engine::Ref<JQ_UserItemEquipStateCtrl> m_vEquipState;
    engine::Ref<JQ_UserItemInfoCtrl> m_vItemView;
    engine::Shared<JQ_CharacterDB> m_vRival;
};

} // namespace solvane::journeys
