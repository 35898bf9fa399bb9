/*
 * Drives a button that repeats the current stage a fixed number of times without play.
 * ResetSuppression has to come first, since it stores the windows, the character and the stage
 * record that the later steps read. A press then runs from StartSuppression, which checks points
 * and stage, to OnResponse, which sends the request, and on to OnAPIComplete, which hands the
 * repeat count to the result window. In the Prepare case an auto-sell popup sits between the first
 * two steps.
 */
#include "game/hub/JQ_SuppressionCtrl.h"

#include "engine/core/NumberText.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_StageDB.h"
#include "game/data/model/JQ_StageResult.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_BoostCtrl.h"
#include "game/hub/JQ_StagePrepareCtrl.h"
#include "game/hub/JQ_SuppressResultCtrl.h"
#include "game/ui/JQ_MBType.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_SuppressionCtrl, FIELD(m_lUseTicketQuantity), FIELD(m_vSprite), FIELD(m_vCollider),
                FIELD(m_vTEXT), FIELD(m_vLockSuppression), FIELD(m_vOutline), FIELD(m_eCallLocaleType),
                METHOD(StartSuppression), METHOD(OnResponse), METHOD(OnAPIComplete))

namespace {

// A missing window or boost slot counts as a boost not in use, so a button bound without a
// preparation window sends false for all three boosts.
bool BoostInUse(const Ref<JQ_StagePrepareCtrl>& vPrepare, JQ_StagePrepareCtrl::E_BoostItem eType)
{
    auto vBoost = vPrepare ? vPrepare->GetBoostItem(eType) : nullptr;
    return vBoost && vBoost->a_isUse();
}

} // namespace

Ref<JQ_AccountCtrl> JQ_SuppressionCtrl::a_vAccountCtrl() const
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    return vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
}

bool JQ_SuppressionCtrl::IsSweepable() const
{
    return m_vStageDB && m_vStageDB->a_eResult() == JQ_StageResult::Perfect;
}

void JQ_SuppressionCtrl::ResetSuppression(Ref<JQ_StagePrepareCtrl> vPrepareWindowCTRL,
                                          Ref<JQ_SuppressResultCtrl> vSuppressResultCTRL,
                                          Ref<engine::Object> vPopupUI)
{
    m_vPrepareWindowCTRL = std::move(vPrepareWindowCTRL);
    m_vSuppressResultCTRL = std::move(vSuppressResultCTRL);
    m_vPopupUI = std::move(vPopupUI);
    auto vAccount = a_vAccountCtrl();
    // The stage record is reached through the character, so a missing account or character leaves
    // m_vStageDB null and the button then shows as closed.
    m_vCHAR = vAccount ? vAccount->GetCharacterDB() : nullptr;
    m_vStageDB = m_vCHAR ? m_vCHAR->GetStageDB(CurrentStageID()) : nullptr;
    // Worked out once, so that label, sprite, collider, lock object and outline cannot disagree
    // with each other.
    const bool bSweepable = IsSweepable();
    if (m_vTEXT) {
        m_vTEXT->SetText("x " + engine::ToText(m_lUseTicketQuantity));
        m_vTEXT->GetObject()->SetActive(bSweepable);
    }
    if (m_vSprite) {
        m_vSprite->SetAlpha(bSweepable ? 1.0f : 0.5f);
    }
    if (m_vCollider) {
        m_vCollider->SetEnabled(bSweepable);
    }
    if (m_vLockSuppression) {
        m_vLockSuppression->SetActive(!bSweepable);
    }
    if (m_vOutline) {
        m_vOutline->SetActive(bSweepable);
    }
}

void JQ_SuppressionCtrl::StartSuppression()
{
    auto vAccount = a_vAccountCtrl();
    auto vScreen = JQ_UIBase::a_vCurrentUI();
    if (!vAccount || !vScreen) {
        return;
    }
    // Each repeat costs one point: for 10 repeats, 9 points lead to the shop offer and 10 points
    // pass.
    if (static_cast<std::int64_t>(vAccount->a_iBoostSUPPRESSIONPoint()) < m_lUseTicketQuantity) {
        vScreen->MessageBox(JQ_MBType::TwoButton,
                            engine::Localization::Get("text_key_not_enough_suppressboost"),
                            {"text_key_ui_ok", "text_key_ui_cancel"},
                            {{ENGINE_CALLBACK(vScreen, JQ_UIBase, OpenShopSuppress)}, {}}, false);
        return;
    }
    if (!m_vStageDB || m_vStageDB->a_eResult() > JQ_StageResult::Perfect || !m_vSuppressResultCTRL) {
        return;
    }
    const int iStageID = CurrentStageID();
    if (m_vCHAR) {
        m_vCHAR->ResetSTAGE(iStageID);
    }
    // In the Result case the request goes out at once. In the Prepare case OnResponse is only
    // handed to the popup as its callback, so this press sends nothing by itself.
    switch (m_eCallLocaleType) {
    case JQ_CallLocaleType::Result:
        OnResponse();
        break;
    case JQ_CallLocaleType::Prepare:
        vScreen->OpenSuppressionAutoSellSetPopupUI(
            JQ_CallLocaleType::Prepare,
            ENGINE_CALLBACK(SelfAs<JQ_SuppressionCtrl>(), JQ_SuppressionCtrl, OnResponse));
        break;
    }
}

void JQ_SuppressionCtrl::OnResponse()
{
    auto vAccount = a_vAccountCtrl();
    if (!vAccount) {
        return;
    }
    using E_BoostItem = JQ_StagePrepareCtrl::E_BoostItem;
    // Only the low 32 bits of the count are sent. OnAPIComplete narrows it in the same way, so the
    // request and the result window work with the same number of repeats.
    StartRoutine(vAccount->DoAPI_STAGE_START(
        CurrentStageID(), BoostInUse(m_vPrepareWindowCTRL, E_BoostItem::Gold),
        BoostInUse(m_vPrepareWindowCTRL, E_BoostItem::Exp),
        BoostInUse(m_vPrepareWindowCTRL, E_BoostItem::Item),
        static_cast<int>(static_cast<std::int32_t>(m_lUseTicketQuantity & 0xFFFFFFFF)), 0, 0, 0, false,
        ENGINE_CALLBACK(SelfAs<JQ_SuppressionCtrl>(), JQ_SuppressionCtrl, OnAPIComplete)));
}

void JQ_SuppressionCtrl::OnAPIComplete()
{
    if (m_vSuppressResultCTRL) {
        m_vSuppressResultCTRL->Enable(
            static_cast<int>(static_cast<std::int32_t>(m_lUseTicketQuantity & 0xFFFFFFFF)));
    }
    // Refreshed after the result window has been started, and also when no result window is bound.
    if (m_vPrepareWindowCTRL) {
        m_vPrepareWindowCTRL->UpdateResource();
        m_vPrepareWindowCTRL->ResetLabels();
    }
}

// Uses the same half alpha and disabled collider as a stage that cannot be swept, but leaves the
// label, the lock object and the outline as ResetSuppression set them.
void JQ_SuppressionCtrl::Lock()
{
    if (m_vSprite) {
        m_vSprite->SetAlpha(0.5f);
    }
    if (m_vCollider) {
        m_vCollider->SetEnabled(false);
    }
}

void JQ_SuppressionCtrl::UnLock()
{
    if (m_vSprite) {
        m_vSprite->SetAlpha(1.0f);
    }
    if (m_vCollider) {
        m_vCollider->SetEnabled(true);
    }
}
