/*
 * Paints one challenge mission into a title, a count label and a gauge in a single call; a null
 * mission, or one without chart data, returns before anything is stored, so the previous picture
 * stays.
 */
#include "game/hub/JQ_SimpleChallengeCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Tweens.h"
#include "game/data/charts/JQ_MissionConditionData.h"
#include "game/data/charts/JQ_MissionData.h"
#include "game/missions/JQ_MissionBase.h"
#include "game/missions/JQ_MissionConditionBase.h"
#include "game/ui/JQ_GaugeCtrl.h"

ENGINE_DESCRIBE(JQ_SimpleChallengeCtrl, FIELD(m_vBar), FIELD(m_vTitleLocalize), FIELD(m_vCountLabel))

void JQ_SimpleChallengeCtrl::ResetItem(Shared<JQ_MissionBase> vMISSION, bool bComplete)
{
    if (!vMISSION || !vMISSION->a_vMissionData()) {
        return;
    }
    m_vMission = vMISSION;
    ResetLocalizeKEY(m_vTitleLocalize, vMISSION->a_vMissionData()->a_strTitleKey());
    if (m_vBar) {
        if (auto vTween = m_vBar->GetObject()->GetComponent<engine::TweenAlpha>()) {
            vTween->SetEnabled(bComplete);
        }
        // Switching the tween off can leave the sprite at whatever alpha it had reached, so a
        // half-faded bar is made opaque again.
        if (auto vSprite = m_vBar->GetObject()->GetComponent<engine::Sprite>()) {
            vSprite->SetAlpha(1.0f);
        }
    }
    const auto vCondition = vMISSION->a_vProgressCondition();
    const auto& vConditionData = vCondition ? vCondition->a_vConditionData() : nullptr;
    const int iGoal = vConditionData ? vConditionData->a_iGoalCount() : 0;
    const int iProgress = vMISSION->a_iProgressValue();
    if (bComplete) {
        if (m_vCountLabel) {
            m_vCountLabel->SetText(engine::Localization::Get("text_key_ui_complete_challenge0"));
        }
    } else {
        ResetFormatKEY(m_vCountLabel, "text_key_ui_format_chapter_star_count", {iProgress, iGoal});
    }
    if (m_vBar) {
        // The casts keep the fraction: 3 of 5 gives 0.6, where integer division would give 0. A
        // goal of 0, also used when the mission has no condition, gives an empty gauge instead of
        // a division by zero.
        m_vBar->InitValue(iGoal > 0 ? static_cast<float>(iProgress) / static_cast<float>(iGoal) : 0.0f);
    }
}
