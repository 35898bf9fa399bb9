#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/pvp/JQ_RaidRewardKindType.h"
#include "game/pvp/JQ_RaidStageDifficulty.h"

namespace engine {
class Label;
class Localize;
class Sprite;
} // namespace engine

class JQ_ShopData;

// One reward kind of the raid preparation strip: its ticket title and icon, and the
// shop row of the shown difficulty (its text, multiplier and draw group).
class JQ_RaidRewardSlotCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidRewardSlotCtrl, JQ_SimpleComp)
public:
    enum class JQ_RaidRewardLabel : std::int32_t { rating = 0, quantity = 1 };

    static constexpr int kRowCount = static_cast<int>(JQ_RaidStageDifficulty::count);
    static constexpr std::array<const char*, 4> kREWARDTITLEs{
        "text_key_ui_weapon_summon_ticket", "text_key_ui_armor_summon_ticket", "text_key_ui_subweapon_ticket",
        "text_key_ui_acaccessory_summon_ticket"};
    static constexpr std::array<const char*, 4> kICONs{"card_weapon_gold", "card_armor_n_weapon_gold",
                                                       "card_sub_armor_gold", "card_accessory_gold"};

    // Takes the kind's rows, one per difficulty; a kind without exactly five rows leaves
    // the slot empty and unselectable.
    void InitRaidReward(JQ_RaidRewardKindType eKind, JQ_RaidStageDifficulty eDifficulty,
                        Shared<Callback> vResponse, const std::vector<Shared<JQ_ShopData>>& vRows);
    // Shows the row of that difficulty; labels stay when it has none.
    void ResetRewardINFO(JQ_RaidStageDifficulty eDifficulty);
    // Marks the slot when the kind is its own; true then.
    bool DoSelectReward(JQ_RaidRewardKindType eKind);
    // The slot's touch.
    void TrySelectReward();

    bool IsSelect() const;
    int a_iGambleGroupID() const;
    JQ_RaidRewardKindType a_eRewardType() const { return m_eSlotType; }
    JQ_RaidStageDifficulty a_eDifficulty() const { return m_vDifficulty; }

private:
    JQ_RaidRewardKindType m_eSlotType = JQ_RaidRewardKindType::count;
    JQ_RaidStageDifficulty m_vDifficulty = JQ_RaidStageDifficulty::count;
    std::array<Shared<JQ_ShopData>, kRowCount> m_vDifficultyByReward{};
    Shared<Callback> m_vResponse;
    Ref<engine::Localize> m_vTITLE;
    std::vector<Ref<engine::Label>> m_vLABELs;
    Ref<engine::Sprite> m_vICON;
    Ref<engine::Object> m_vSelectTween;
};
