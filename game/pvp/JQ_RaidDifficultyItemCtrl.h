#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/JQ_Components.h"
#include "game/pvp/JQ_RaidStageDifficulty.h"

namespace engine {
class Label;
class Localize;
} // namespace engine

class JQ_StageData;

// One difficulty entry of the raid preparation list: its name and recommended rating,
// drawn once for the plain look and once for the selected look.
class JQ_RaidDifficultyItemCtrl : public JQ_SimpleComp {
    ENGINE_CLASS(JQ_RaidDifficultyItemCtrl, JQ_SimpleComp)
public:
    enum class JQ_ItemState : std::int32_t { Default = 0, Select = 1, Count = 2 };

    // Stores the difficulty, its stage row and the select callback and redraws the entry.
    void ResetITEM(JQ_RaidStageDifficulty eDifficulty, Shared<JQ_StageData> vStageData,
                   Shared<Callback> vSelect);
    // Both looks from the stage row.
    void ResetINFO();
    // Shows the look of that state only.
    void ChangeState(JQ_ItemState eState);
    // The entry's touch: runs the select callback unless it is already selected.
    void DoSelectResponse(Ref<engine::Object> vSender);

    JQ_RaidStageDifficulty difficulty() const { return m_eDifficulty; }
    const Shared<JQ_StageData>& a_vStageDATA() const { return m_vStageDATA; }
    bool IsSelected() const;

private:
    JQ_RaidStageDifficulty m_eDifficulty = JQ_RaidStageDifficulty::count;
    Shared<Callback> m_vSelectResponse;
    Shared<JQ_StageData> m_vStageDATA;
    std::vector<Ref<engine::Object>> m_vItemStates;
    std::vector<Ref<engine::Localize>> m_vItemNames;
    std::vector<Ref<engine::Label>> m_vItemRcommValues;
};
