#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Sprite;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_CharacterInfoCtrl;
class JQ_CostumeCtrl;
class JQ_GameObjCtrl;
class JQ_GearItem;

enum class JQ_EquipPart : std::uint8_t;
enum class JQ_UserUpDownColorType : std::uint8_t;

// Another player's equipment: ten slots with grade and element frames, an arrow per slot
// against the viewer's own gear, the chemistry lines and the three costume slots.
class JQ_UserItemEquipStateCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_UserItemEquipStateCtrl, JQ_SimpleComp)
public:
    enum class JQ_ChemistryLineThickType : std::uint8_t { none = 0, thin = 1, thick = 2, count = 3 };
    // Line ids 1 to 18 as in the chemistry chart; entry id - 1 of the line arrays.
    static constexpr int m_iChemistryLineCount = 18;

    JQ_UserItemEquipStateCtrl();

    // Shows the equipment of that character unit.
    void ResetEquipStateCtrl(Ref<JQ_CharacterCtrl> vCharCTRL);
    void Enable();
    // Hides the panel and closes the character information panel.
    void Close();
    // The part whose slot object is vGO; count when none is.
    JQ_EquipPart GetPartsIndex(Ref<engine::Object> vGO);
    // Compares the viewer's own stats with the shown character's.
    void OnClickStatCompare();

    void ResetEquipSLOTs();
    void ResetCostumeSLOT();
    void ResetArrow(Shared<JQ_GearItem> vTargetItem, JQ_EquipPart eType, bool bActive);
    bool IsEnableObject(Ref<engine::Sprite> vLine, JQ_EquipPart ePart1, JQ_EquipPart ePart2,
                        JQ_ChemistryLineThickType eLineType);

    // Entries of the layout's arrays; none (white for the colour) when missing.
    virtual Ref<engine::Object> GetEquipItem(JQ_EquipPart ePart);
    virtual Ref<engine::Object> GetEquipSlot(JQ_EquipPart ePart);
    virtual Ref<engine::Sprite> GetEquipSlotIcon(JQ_EquipPart ePart);
    virtual Ref<engine::Sprite> GetEquipSlotElement(JQ_EquipPart ePart);
    virtual Ref<engine::Sprite> GetThinSet(int iLine);
    virtual Ref<engine::Sprite> GetThickSet(int iLine);
    virtual Ref<engine::Sprite> GetArrow(JQ_EquipPart ePart);
    virtual glm::vec4 GetColor(JQ_UserUpDownColorType eType);

private:
    Shared<JQ_CharacterDB> m_vUserDB;
    Ref<JQ_CharacterCtrl> m_vUserCtrl;
    Ref<JQ_GameObjCtrl> m_vGameObjCtrl;
    Ref<JQ_CharacterInfoCtrl> m_vCharInfoCtrl;
    std::vector<Ref<engine::Object>> m_vEquipSLOTs;
    std::vector<Ref<engine::Sprite>> m_vEquipSLOTState;
    std::vector<Ref<engine::Sprite>> m_vEquipSLOTElement;
    std::vector<Ref<engine::Sprite>> m_vThickSet;
    std::vector<Ref<engine::Sprite>> m_vThinSet;
    std::vector<Ref<engine::Object>> m_vEquipItem;
    std::vector<Ref<engine::Sprite>> m_vUpArrowSprite;
    std::vector<glm::vec4> m_vUpArrowColor;
    std::vector<Ref<JQ_CostumeCtrl>> m_vCostumeCTRL;
};
