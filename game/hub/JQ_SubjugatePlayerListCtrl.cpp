/*
 * Keeps the rows of the other players in a subjugation field in step with who is present. Notify
 * passes events through the base to UPDATEITEM, which adds, removes or refreshes a row, and rows
 * are matched to characters by unit id. Adding and removing both end by refreshing the labels, so
 * the participant count and the empty note follow the rows. CalcRevivalTimer lowers the time left
 * on the characters themselves, and UPDATEITEM reads that same value to tell dead from alive.
 */
#include "game/hub/JQ_SubjugatePlayerListCtrl.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TouchCollider.h"
#include "game/data/charts/JQ_ChartType.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/data/charts/JQ_StageData.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/hud/JQ_FieldPlayerListItemCtrl.h"
#include "game/hud/JQ_FieldPlayerListTypes.h"
#include "game/hud/JQ_NotifyType.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_CharacterCtrl.h"

ENGINE_DESCRIBE(JQ_SubjugatePlayerListCtrl, FIELD(m_vGrid), FIELD(m_vSubjugateInfoLabels),
                FIELD(m_vEmptyNote), METHOD(CloseSubjugate))

namespace {

constexpr const char* kRowUI = "Prefabs/UI/Common/ui_item_field_playerlist";

} // namespace

bool JQ_SubjugatePlayerListCtrl::Notify(JQ_NotifyType eNotify, std::int64_t lUnitID)
{
    // The base hands every other player to UPDATEITEM; it answers true for our own
    // character, which only counts as a participant.
    if (JQ_PlayerListCtrl::Notify(eNotify, lUnitID)) {
        ResetSubjugateInfoLabels();
    }
    return false;
}

void JQ_SubjugatePlayerListCtrl::UPDATEITEM(JQ_NotifyType eNotify, Ref<JQ_CharacterCtrl> vCharCtrl)
{
    switch (eNotify) {
    case JQ_NotifyType::Join:
        EntryITEM(vCharCtrl);
        break;
    case JQ_NotifyType::Quit:
        EreaseITEM(vCharCtrl);
        break;
    case JQ_NotifyType::Update: {
        if (!vCharCtrl) {
            return;
        }
        // An update for a unit without a row is dropped; only a join creates one. Time left above
        // zero means dead, so exactly 0.0 shows as alive.
        for (const auto& vRow : m_vITEMs) {
            if (vRow && vRow->a_vITEM() && vRow->a_vITEM()->a_lUnitID() == vCharCtrl->a_lUnitID()) {
                vRow->UpdateItemInfo(vCharCtrl->a_fRemainRevivalTime() > 0.0f ? JQ_ItemState::Death
                                                                              : JQ_ItemState::Alive);
                return;
            }
        }
        break;
    }
    default:
        break;
    }
}

// Expects one join per unit: existing rows are not looked up here, and EreaseITEM removes only the
// first match.
void JQ_SubjugatePlayerListCtrl::EntryITEM(Ref<JQ_CharacterCtrl> vCharCtrl)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vCharCtrl || !vUI) {
        return;
    }
    auto vRowObj = vUI->AddDynamicUI(kRowUI, m_vGrid ? m_vGrid->GetObject() : GetObject(), {});
    if (!vRowObj) {
        return;
    }
    auto vRow = vRowObj->GetComponent<JQ_FieldPlayerListItemCtrl>();
    if (!vRow) {
        // A row object without its component could not be found again by EreaseITEM, so it is
        // destroyed at once.
        vUI->DestroyUI(vRowObj);
        return;
    }
    vRow->ResetITEM(JQ_Listlocation::left, JQ_FieldType::subjugate, nullptr, vCharCtrl);
    m_vITEMs.push_back(vRow);
    if (m_vGrid) {
        m_vGrid->RepositionLater();
    }
    ResetSubjugateInfoLabels();
}

void JQ_SubjugatePlayerListCtrl::EreaseITEM(Ref<JQ_CharacterCtrl> vCharCtrl)
{
    if (!vCharCtrl || m_vITEMs.empty()) {
        return;
    }
    const std::int64_t lUnitID = vCharCtrl->a_lUnitID();
    auto it = std::find_if(m_vITEMs.begin(), m_vITEMs.end(),
                           [lUnitID](const Ref<JQ_FieldPlayerListItemCtrl>& vRow) {
                               return vRow && vRow->a_vITEM() && vRow->a_vITEM()->a_lUnitID() == lUnitID;
                           });
    if (it == m_vITEMs.end()) {
        return;
    }
    // The row object is reached through the iterator, so it has to be destroyed before the erase
    // makes the iterator invalid.
    if (auto vUI = JQ_UIBase::a_vCurrentUI()) {
        vUI->DestroyUI((*it)->GetObject());
    }
    m_vITEMs.erase(it);
    if (m_vGrid) {
        m_vGrid->RepositionLater();
    }
    ResetSubjugateInfoLabels();
}

void JQ_SubjugatePlayerListCtrl::CalcRevivalTimer()
{
    auto vTimeMGR = JQ_TimeMGR::a_inst();
    // Without the time manager the step is 0 and the timers stand still.
    const float fDelta = vTimeMGR ? vTimeMGR->a_fDelta() : 0.0f;
    for (const auto& vRow : m_vITEMs) {
        if (!vRow) {
            continue;
        }
        if (auto vChar = vRow->a_vITEM(); vChar && vChar->a_fRemainRevivalTime() > 0.0f) {
            // Clamped at zero: 0.5 seconds left with a step of 0.7 gives 0.0, not -0.2, and from
            // then on the time is no longer lowered.
            vChar->a_fRemainRevivalTime(std::max(0.0f, vChar->a_fRemainRevivalTime() - fDelta));
        }
        vRow->CalcRevivalTimer();
    }
}

void JQ_SubjugatePlayerListCtrl::ResetSubjugatePlayerList()
{
    ResetTITLE();
    ResetSubjugateInfoLabels();
}

void JQ_SubjugatePlayerListCtrl::ResetSubjugateInfoLabels()
{
    // Our own character has no row and is added here: four rows plus the main character read 5 of
    // 15. The limit is only displayed; it does not stop EntryITEM from adding rows.
    const int iCount = static_cast<int>(m_vITEMs.size()) + (m_vMainChar ? 1 : 0);
    ResetFormatKEY(GetSubjugateInfoLabel(JQ_SubjugateInfoLabel::Participants),
                   "text_key_ui_format_participants", {iCount, kMaxParticipants});
    if (m_vEmptyNote) {
        // Looks at the rows alone, so the note shows while the count reads 1.
        m_vEmptyNote->SetActive(m_vITEMs.empty());
    }
}

void JQ_SubjugatePlayerListCtrl::ResetTITLE()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vStage = vResMGR && vChartMGR
                      ? vChartMGR->GetData<JQ_StageData>(JQ_ChartType::Stage, vResMGR->a_iCurrentStageID())
                      : nullptr;
    if (!vStage) {
        return;
    }
    ResetFormatKEY(GetSubjugateInfoLabel(JQ_SubjugateInfoLabel::Titile), "text_key_ui_format_val",
                   {engine::Localization::Get(vStage->a_strNameKey())});
}

void JQ_SubjugatePlayerListCtrl::CloseSubjugate(Ref<engine::TouchCollider> vBackCollider)
{
    if (vBackCollider) {
        vBackCollider->SetEnabled(false);
    }
}

Ref<engine::Label> JQ_SubjugatePlayerListCtrl::GetSubjugateInfoLabel(JQ_SubjugateInfoLabel eLABEL)
{
    // The enumerator value is the index, so the label array has to be filled in enumerator order.
    // The unsigned type also sends a negative value out of range.
    const auto iIndex = static_cast<std::size_t>(eLABEL);
    return iIndex < m_vSubjugateInfoLabels.size() ? m_vSubjugateInfoLabels[iIndex] : nullptr;
}
