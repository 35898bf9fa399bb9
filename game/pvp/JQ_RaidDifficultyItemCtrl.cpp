/*
 * Draws one raid difficulty and reports a touch on it. ResetITEM stores the data and fills the
 * texts of both looks, so ChangeState only has to switch objects on and off. The selected state
 * has no flag of its own: IsSelected reads it back from the active look, and a touch on a selected
 * entry is dropped.
 */
#include "game/pvp/JQ_RaidDifficultyItemCtrl.h"

#include <utility>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"

ENGINE_DESCRIBE(JQ_RaidDifficultyItemCtrl, FIELD(m_eDifficulty), FIELD(m_vItemStates), FIELD(m_vItemNames),
                FIELD(m_vItemRcommValues), METHOD(DoSelectResponse))

void JQ_RaidDifficultyItemCtrl::ResetITEM(JQ_RaidStageDifficulty eDifficulty, Shared<JQ_StageData> vStageData,
                                          Shared<Callback> vSelect)
{
    m_eDifficulty = eDifficulty;
    m_vStageDATA = std::move(vStageData);
    m_vSelectResponse = std::move(vSelect);
    ResetINFO();
}

void JQ_RaidDifficultyItemCtrl::ResetINFO()
{
    // Without a stage row the texts of the previous one remain.
    if (!m_vStageDATA) {
        return;
    }
    auto vRating = JQ_CoreLevelData::GetCoreLevelData(m_vStageDATA->a_iCoreLevel());
    for (int i = 0; i < static_cast<int>(JQ_ItemState::Count); ++i) {
        ResetLocalizeKEY(At(m_vItemNames, i), m_vStageDATA->a_strNameKey());
        // The name is set even when the core level has no rating row; only the rating text is then
        // left unchanged.
        if (vRating) {
            ResetFormatKEY(
                At(m_vItemRcommValues, i), "text_key_format_rating_level_incolor",
                {JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(vRating->a_iRatingCode())),
                 engine::Localization::Get(vRating->a_strRatingKEY()), vRating->a_iRatingLevel()});
        }
    }
}

void JQ_RaidDifficultyItemCtrl::ChangeState(JQ_ItemState eState)
{
    for (std::size_t i = 0; i < m_vItemStates.size(); ++i) {
        // Exactly one index can match, so Select (1) turns object 0 off and object 1 on.
        SetActive(m_vItemStates[i], static_cast<int>(i) == static_cast<int>(eState));
    }
}

bool JQ_RaidDifficultyItemCtrl::IsSelected() const
{
    auto vSelected = At(m_vItemStates, JQ_ItemState::Select);
    return vSelected && vSelected->IsActiveSelf();
}

void JQ_RaidDifficultyItemCtrl::DoSelectResponse(Ref<engine::Object> vSender)
{
    // Choosing does not change the look here; whoever owns the callback must call ChangeState.
    if (!vSender || IsSelected()) {
        return;
    }
    ExecDelegate(m_vSelectResponse);
}
