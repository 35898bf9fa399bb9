/*
 * Writes the totals of a finished run into labels. Both display methods fetch the record from the
 * account manager anew and leave the widgets alone when there is none; ResetResultData drops that
 * shared record, after which they do nothing.
 */
#include "game/hub/JQ_ContinuityExploreResultCtrl.h"

#include "engine/widgets/Label.h"
#include "game/api/core/JQ_AccountMGR.h"
#include "game/api/core/JQ_ContinuityReward.h"

ENGINE_DESCRIBE(JQ_ContinuityExploreResultCtrl, FIELD(m_vResultGradeLabel), FIELD(m_vResultGradeTransform),
                FIELD(m_vResultExpLabel), FIELD(m_vResultGoldLabel), FIELD(m_vBottomButton),
                METHOD(ResetResultData))

namespace {

Shared<JQ_ContinuityReward> CurrentReward()
{
    auto vAccountMGR = JQ_AccountMGR::a_inst();
    return vAccountMGR ? vAccountMGR->a_vContinuityReward() : nullptr;
}

} // namespace

void JQ_ContinuityExploreResultCtrl::ShowContentsLabel()
{
    auto vReward = CurrentReward();
    if (!vReward) {
        return;
    }
    if (m_vBottomButton) {
        m_vBottomButton->SetActive(true);
    }
    ResetGrade();
    ResetFormatKEY(m_vResultExpLabel, "text_key_ui_format_gain_exp", {vReward->m_lExp});
    ResetFormatKEY(m_vResultGoldLabel, "text_key_ui_format_gain_gold", {vReward->m_lGold});
}

void JQ_ContinuityExploreResultCtrl::ResetGrade()
{
    auto vReward = CurrentReward();
    if (!vReward) {
        return;
    }
    // Counts filled slots apart from grades, so empty grades leave no gap. Counts of 3, 0 and 2
    // put grade 0 in slot 0 and grade 2 in slot 1.
    std::size_t iSlot = 0;
    for (std::size_t iGrade = 0;
         iGrade < m_vResultGradeLabel.size() && iGrade < vReward->m_iGradeCount.size(); ++iGrade) {
        const int iCount = vReward->m_iGradeCount[iGrade];
        const auto& vLabel = m_vResultGradeLabel[iGrade];
        if (iCount <= 0 || !vLabel) {
            continue;
        }
        vLabel->GetObject()->SetActive(true);
        // A label without a slot keeps its own position but is still shown and counted.
        if (iSlot < m_vResultGradeTransform.size() && m_vResultGradeTransform[iSlot]) {
            vLabel->GetObject()->SetLocalPosition(m_vResultGradeTransform[iSlot]->LocalPosition());
        }
        // The format is picked by grade, not by slot, so a label keeps its grade's format wherever
        // it is placed.
        ResetFormatKEY(vLabel, m_strGradeFormat[iGrade], {iCount});
        ++iSlot;
    }
}

void JQ_ContinuityExploreResultCtrl::ResetResultData()
{
    if (auto vAccountMGR = JQ_AccountMGR::a_inst()) {
        vAccountMGR->a_vContinuityReward(nullptr);
    }
}
