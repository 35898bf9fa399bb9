#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_CostumeItem;

enum class JQ_GearSetType : std::uint8_t;

// The costume detail popup: one owned costume and what the player can do with it. Every
// change goes through a server call; the popup then redraws and tells the current screen
// through its costume hooks.
class JQ_CostumeDetailInfoCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_CostumeDetailInfoCtrl, JQ_SimpleComp)
public:
    JQ_CostumeDetailInfoCtrl();

    // Shows the costume of that character; vCloseDelegate closes the popup. Nothing
    // without a costume or a character.
    void ResetCTRL(Ref<JQ_CharacterCtrl> vCharCTRL, Shared<JQ_CostumeItem> vITEM,
                   Shared<Callback> vCloseDelegate);
    // Redraws the popup after a growth popup or a remodel closed.
    void Reset();
    Shared<JQ_CostumeItem> a_vITEM() const { return m_vITEM; }

    // Buttons bound in the template.
    void OnEquip();
    void OnEquipPartApply();
    void OnEquipStatApply();
    void OnLock();
    void OnSell();
    void OnLevelUp();
    void OnUpgrade();
    void OnChangePart();
    void OnChangeStat();
    void OnExit();

    // Reply handlers passed by name to the server calls, and the sale box's OK.
    void EquipResponse(bool bEquip);
    void EquipPartResponse();
    void EquipStatResponse();
    void LockReponse();
    void DoSELL();
    void SellResponse(std::vector<std::int64_t> vSellCostumeIDs);

private:
    // Redraw parts, in the order Reset runs them.
    void ResetName();
    void ResetIconSet();
    void ResetApplyParts();
    void ResetApplyStats();
    void ResetCostsAndCaptions();
    void ResetMenuButtons();
    void ResetEquipCaption(bool bWorn);
    void ResetLockState();

    Shared<JQ_CharacterDB> CharDB() const;
    // The character's gear set in use; none without a character.
    JQ_GearSetType CurrentSet() const;

    Shared<Callback> m_vCloseDelegate;
    Ref<JQ_CharacterCtrl> m_vCharCTRL;
    Shared<JQ_CostumeItem> m_vITEM;
    // Set in the popup's template.
    Ref<engine::Localize> m_vTITLE;
    std::vector<Ref<engine::Sprite>> m_vEquipSlots;
    Ref<engine::Label> m_vUpgrade;
    Ref<engine::Sprite> m_vIcon;
    Ref<engine::Sprite> m_vIconBG;
    Ref<engine::Sprite> m_vElement;
    Ref<engine::Localize> m_vRarity;
    Ref<engine::Object> m_vLockState;
    Ref<engine::Object> m_vApplyPartStateOFF;
    Ref<engine::Object> m_vApplyPartStateON;
    std::vector<Ref<engine::Sprite>> m_vPartIcons;
    std::vector<Ref<engine::Localize>> m_vPartNames;
    Ref<engine::Object> m_vApplyStatStateOFF;
    Ref<engine::Object> m_vApplyStatStateON;
    std::vector<Ref<engine::Localize>> m_vStatNames;
    std::vector<Ref<engine::Label>> m_vStatValues;
    Ref<engine::Label> m_vPartChangeCost;
    Ref<engine::Label> m_vStatChangeCost;
    Ref<engine::Localize> m_vLockButtonNames;
    Ref<engine::Localize> m_vEquipButtonNames;
    std::vector<Ref<engine::Sprite>> m_vMenuButtons;
    std::vector<glm::vec4> m_vButtonColor;
    std::vector<Ref<engine::Label>> m_vNotices;
    std::array<std::string, 3> m_strEquipSlotSpriteNames;
    std::array<std::string, 2> m_strLocButtonNameKEYs;
    std::array<std::string, 2> m_strEquipButtonNameKEYs;
    std::array<std::string, 10> m_strPartIconNames;
    std::array<std::string, 10> m_strPartName;
};
