#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"

namespace engine {
class Sprite;
} // namespace engine

class JQ_CharacterCtrl;
class JQ_CharacterDB;
class JQ_GearItem;

enum class JQ_ElementType : std::uint8_t;
enum class JQ_EquipPart : std::uint8_t;

// The chemistry line panel: for every chemistry pair of equip parts a thick line when
// both items share an element, a thin one when they also share an item group, and an
// element mark per worn part.
class JQ_ChemistrySetEffectCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_ChemistrySetEffectCtrl, JQ_SimpleComp)
public:
    enum class JQ_ChemistryLineThickType : std::uint8_t { none = 0, thin = 1, thick = 2, count = 3 };
    // Line n is the chemistry chart's row n.
    enum class JQ_ChemistryLineType : std::uint8_t { none = 0, count = 19 };
    static constexpr int m_iLineCount = 18;
    static constexpr int m_iPartCount = 10;

    // The sprite of a line (at line id - 1) or of a part; none when missing.
    virtual Ref<engine::Sprite> GetThinSet(JQ_ChemistryLineType eType);
    virtual Ref<engine::Sprite> GetThickSet(JQ_ChemistryLineType eType);
    virtual Ref<engine::Sprite> GetItemColorSet(JQ_EquipPart ePart);

    // Draws for the character that unit shows, or the account's current character.
    void ResetUI(Ref<JQ_CharacterCtrl> vCharacterCTRL);
    void ResetUI();
    // Lines from the character's worn gear, part marks from the array (entry = equip part).
    void ResetChemiLine(const std::array<Shared<JQ_GearItem>, m_iPartCount>& vGearItem,
                        Ref<JQ_CharacterCtrl> vCharacterCTRL);
    // Whether the line of the two parts shows; colours it when it does.
    bool IsEnableObject(Ref<engine::Sprite> vSprite, JQ_EquipPart ePart1, JQ_EquipPart ePart2,
                        JQ_ChemistryLineThickType eLineType, const Shared<JQ_CharacterDB>& vDB);
    void SetLineColor(Ref<engine::Sprite> vSprite, JQ_ElementType eType);

private:
    static Shared<JQ_CharacterDB> RecordOf(const Ref<JQ_CharacterCtrl>& vCharacterCTRL);
    void ResetLines(const Shared<JQ_CharacterDB>& vDB);
    void ResetMark(JQ_EquipPart ePart, const Shared<JQ_GearItem>& vGear, const Shared<JQ_CharacterDB>& vDB);

    std::vector<Ref<engine::Sprite>> m_vThinSet;
    std::vector<Ref<engine::Sprite>> m_vThickSet;
    std::vector<Ref<engine::Sprite>> m_vItemColorSet;
};
