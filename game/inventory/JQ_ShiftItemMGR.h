#pragma once

#include <array>
#include <vector>

#include "game/data/charts/JQ_EquipPart.h"
#include "game/foundation/JQ_Managers.h"
#include "game/foundation/JQ_SingletonOBJ.h"

class JQ_CharacterDB;
class JQ_GearItem;
class JQ_ShiftItemCtrl;
enum class JQ_StatType : std::uint8_t;

// Remembers, for each equip part, the best newly gained gear that beats what the
// current character wears there, and opens the better-item prompt that offers it.
// Gear equipped through the prompt waits in the change list until the hub's room
// has heard of it.
class JQ_ShiftItemMGR : public JQ_SimpleMGR {
    ENGINE_CLASS(JQ_ShiftItemMGR, JQ_SimpleMGR)
public:
    static constexpr std::size_t m_iPartCount = 10;
    // One candidate per equip part, none where there is none. The prompt holds the
    // same array, so a part it clears is cleared here.
    using ShiftCache = std::array<Shared<JQ_GearItem>, m_iPartCount>;

    static Ref<JQ_ShiftItemMGR> a_inst();

    // 1 when vItem1 is better, -1 when vItem2 is, 0 when neither: the pure main stat
    // first, then the options counted from the top rating tier down.
    static int CompareITEM(const Shared<JQ_GearItem>& vItem1, const Shared<JQ_GearItem>& vItem2);
    // How far vGear, worn in its part of the gear set in use, would move the stat as
    // the character's screens show it. The offer names this, the change banner counts
    // the same step once the equip is done, and the bag then reads the new figure.
    static int ShownSTATChange(const Shared<JQ_CharacterDB>& vCHAR, const Shared<JQ_GearItem>& vGear,
                               JQ_StatType eStat);

    // The open prompt; a destroyed one reads as none.
    Ref<JQ_ShiftItemCtrl> a_vCtrl() const { return m_vCtrl; }
    void a_vCtrl(Ref<JQ_ShiftItemCtrl> vCtrl) { m_vCtrl = std::move(vCtrl); }
    const Shared<ShiftCache>& a_vShiftCache() const { return m_vShiftItemCache; }
    // Copies of the gear equipped through the prompt, not yet announced to the room.
    std::vector<Shared<JQ_GearItem>>& a_vChangeDATA() { return m_vChangeItemDATA; }

    // Forgets every candidate.
    void ClearCache();
    // Keeps the item as its part's candidate when it beats the worn gear and the
    // earlier candidate; on a tie the earlier one stays.
    void AddShiftITEM(const Shared<JQ_GearItem>& vITEM);
    // Whether vGear beats what the current character wears in ePart of the selected
    // gear set; false without a character.
    bool Inspection(const Shared<JQ_GearItem>& vGear, JQ_EquipPart ePart);
    bool Inspection(const Shared<JQ_GearItem>& vItem1, const Shared<JQ_GearItem>& vItem2);
    // Opens the prompt on the candidates that are still owned and not worn; vFinish
    // runs once the prompt has walked every part and may be none.
    void DoOpenShiftCtrl(Shared<Callback> vFinish);

private:
    static inline JQ_SingletonOBJ<JQ_ShiftItemMGR> m_vInstance;

    Ref<JQ_ShiftItemCtrl> m_vCtrl;
    Shared<ShiftCache> m_vShiftItemCache = Shared<ShiftCache>::Make();
    std::vector<Shared<JQ_GearItem>> m_vChangeItemDATA;
};
