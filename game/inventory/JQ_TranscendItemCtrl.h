#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Object;
} // namespace engine

class JQ_GearItem;

// The transcend panel of the inventory screen: the target, the one material picked
// from the list and the gold cost, with the level cap before and after.
class JQ_TranscendItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_TranscendItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_InfoTextType : std::uint8_t {
        cur_maxlv = 0,
        cur_transcount = 1,
        after_maxlv = 2,
        after_transcount = 3,
        count = 4,
    };

    // The count shown as the limit; the step itself has no cap.
    static constexpr int m_iTranscendLimit = 10;

    void a_vItem(Shared<JQ_GearItem> vItem) { m_vItem = std::move(vItem); }
    const Shared<JQ_GearItem>& a_vMatItem() const { return m_vMatItem; }
    void a_vMatItem(Shared<JQ_GearItem> vItem) { m_vMatItem = std::move(vItem); }
    bool a_bOnMatItem() const { return m_bOnMatItem; }
    void a_bOnMatItem(bool bOn) { m_bOnMatItem = bOn; }
    int a_iRequireGold() const { return m_iRequireGold; }

    // Fills the panel for the target and the material state, with the cost.
    void ResetINFO();
    // Shows the material slot's option lines while a material is picked.
    void UpdateOptionLabel();
    // Hides the button, clears the material, shows the result and animates.
    void OnItemTranscendStart();
    // Forgets the material.
    void CloseOnClear();

    virtual Ref<engine::Object> GetInfoTextSet(JQ_InfoTextType eType);

    // The equipment class named in the material hint.
    static std::string GetEquipClassKey(const Shared<JQ_GearItem>& vItem);

protected:
    void OnItemTranscendFinished();
    void MoveTransItem();
    void SetResultPopup();

private:
    Ref<engine::Object> m_vItemUI;
    Ref<engine::Object> m_vMatItemUI;
    Ref<engine::Label> m_vRequireGold;
    Ref<engine::Label> m_vMaterialMSG;
    Ref<engine::Object> m_vTransBtn;
    std::vector<Ref<engine::Object>> m_vInfoTextSet;
    Ref<engine::Object> m_vTransMaterialItem;

protected:
    Shared<JQ_GearItem> m_vItem;
    Shared<JQ_GearItem> m_vMatItem;
    bool m_bOnMatItem = false;
    int m_iRequireGold = 0;
};
