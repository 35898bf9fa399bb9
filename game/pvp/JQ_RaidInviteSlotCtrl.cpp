/*
 * Shows one place of the raid party, either empty or with the face, name and rating of the record
 * it holds. ResetSLOT stores record and name and redraws through CalcSLOTSTATE, which calls
 * ResetINFO only when there is a record. The rating depends on the stage selected on the parent
 * screen, so CalcSLOTSTATE has to run again whenever the difficulty changes.
 */
#include "game/pvp/JQ_RaidInviteSlotCtrl.h"

#include <utility>

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "game/data/charts/JQ_CoreLevelData.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_ItemGradeType.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/pvp/JQ_RaidDifficultyItemCtrl.h"
#include "game/pvp/JQ_RaidPrepareCtrl.h"

ENGINE_DESCRIBE(JQ_RaidInviteSlotCtrl, FIELD(m_eSLOTINDEX), FIELD(m_vParentCTRL), FIELD(m_vSlotState),
                FIELD(m_vFaceIcon), FIELD(m_vLabels))

void JQ_RaidInviteSlotCtrl::ResetSLOT(Shared<JQ_CharacterDB> vCharDB, std::string strNickName)
{
    m_vCharDB = std::move(vCharDB);
    m_strNickName = std::move(strNickName);
    CalcSLOTSTATE();
}

void JQ_RaidInviteSlotCtrl::CalcSLOTSTATE()
{
    SetActive(At(m_vSlotState, JQ_SlotState::full), m_vCharDB != nullptr);
    SetActive(At(m_vSlotState, JQ_SlotState::empty), m_vCharDB == nullptr);
    if (m_vCharDB) {
        ResetINFO(m_strNickName);
    }
}

void JQ_RaidInviteSlotCtrl::ResetINFO(const std::string& strNickName)
{
    auto vItem = m_vParentCTRL ? m_vParentCTRL->a_vDifficultyItemCTRL() : nullptr;
    auto vStage = vItem ? vItem->a_vStageDATA() : nullptr;
    // Before a difficulty is selected there is no stage to rate against, and face, rating and name
    // are left as they were.
    if (!vStage || !m_vCharDB) {
        return;
    }
    if (m_vFaceIcon) {
        m_vFaceIcon->SetSpriteName(m_vCharDB->a_strUIIcon());
    }
    // The rating is shown at the stage's level revision, then the record goes back.
    m_vCharDB->a_iRevCoreLevel(vStage->a_iLevelREV());
    // Stats are worked out anew only for a stage with a level revision; at 0 the record's current
    // stats already apply.
    if (vStage->a_iLevelREV() > 0) {
        m_vCharDB->UpdateSTATs();
    }
    if (const auto& vRating = m_vCharDB->a_vAverageRating()) {
        ResetFormatKEY(At(m_vLabels, JQ_SlotLabel::rating), "text_key_format_rating_level_incolor",
                       {JQ_ResMGR::GetRatingColorHex(static_cast<JQ_ItemGradeType>(vRating->a_iRatingCode())),
                        engine::Localization::Get(vRating->a_strRatingKEY()), vRating->a_iRatingLevel()});
    }
    // The first place holds the current character's own record, so a revision left on it would
    // reach everything else that reads that record. The value is cleared first and the stats are
    // worked out after it; this must stay below the reading of the rating.
    if (vStage->a_iLevelREV() > 0) {
        m_vCharDB->a_iRevCoreLevel(0);
        m_vCharDB->UpdateSTATs();
    }
    ResetFormatKEY(At(m_vLabels, JQ_SlotLabel::nickname), "text_key_ui_format_val", {strNickName});
}
