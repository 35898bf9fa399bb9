/*
 * Runs one boost slot, whose kind picks both the account points and the settings option it works
 * with. The reservation has no flag of its own: it is whether the select mark is active, so
 * a_isUse reads and writes that object. ResetBoost has to come first, since Reserve does nothing
 * without the parent window. OnBoostState can then restore a remembered choice through Reserve,
 * which also refreshes the window and writes the option back.
 */
#include "game/hub/JQ_BoostCtrl.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TouchCollider.h"
#include "game/api/core/JQ_AccountCtrl.h"
#include "game/data/charts/JQ_GlobalChartMGR.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/hub/JQ_StagePrepareCtrl.h"

ENGINE_DESCRIBE(JQ_BoostCtrl, FIELD(m_vBoostType), FIELD(m_vBoostCollider), FIELD(m_vBoostItem),
                FIELD(m_vBoostSelectMark), FIELD(m_vBoostQuantitys), METHOD(Reserve), METHOD(OnBoostState))

namespace {

constexpr float kEmptyAlpha = 0.5f;

} // namespace

void JQ_BoostCtrl::ResetBoost(Ref<JQ_StagePrepareCtrl> vParent)
{
    // Bound before the rest, because the Reserve call below needs the parent.
    m_vParent = std::move(vParent);
    const int iPoints = a_iResource();
    if (a_isUse() && iPoints < 1) {
        // The slot is held here, so the flip frees it and stores option 0. Reserve writes the
        // quantity itself, which is why only the other branch does.
        Reserve();
    } else {
        ResetFormatKEY(m_vBoostQuantitys, "text_key_ui_format_val", {iPoints});
    }
    if (auto vCollider = m_vBoostCollider.TryLock()) {
        vCollider->SetEnabled(iPoints > 0);
    }
    if (auto vPicture = m_vBoostItem.TryLock()) {
        vPicture->SetAlpha(iPoints < 1 ? kEmptyAlpha : 1.0f);
    }
}

void JQ_BoostCtrl::Reserve()
{
    auto vParent = m_vParent.TryLock();
    if (!vParent) {
        return;
    }
    // The mark has to change before UpdateBoostUseState, which stores whatever state it finds.
    a_isUse(!a_isUse());
    ResetFormatKEY(m_vBoostQuantitys, "text_key_ui_format_val", {a_iResource()});
    vParent->ResetMaximumInfo();
    UpdateBoostUseState();
}

void JQ_BoostCtrl::Release()
{
    // The remembered option stays as it was, so a later OnBoostState can reserve the slot again.
    a_isUse(false);
}

void JQ_BoostCtrl::OnBoostState()
{
    // Reserve flips, so a slot that is already held is left alone.
    if (SavedOption() == 1 && a_iResource() > 0 && !a_isUse()) {
        Reserve();
    }
}

void JQ_BoostCtrl::UpdateBoostUseState()
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return;
    }
    const int iOption = a_isUse() ? 1 : 0;
    switch (m_vBoostType) {
    case JQ_BoostType::Gold:
        vResMGR->a_iUseGoldBoost(iOption);
        break;
    case JQ_BoostType::Exp:
        vResMGR->a_iUseExpBoost(iOption);
        break;
    case JQ_BoostType::Item:
        vResMGR->a_iUseItemBoost(iOption);
        break;
    default:
        break;
    }
}

// A missing resource manager or another kind reads as 0, which OnBoostState takes as not wanted.
int JQ_BoostCtrl::SavedOption() const
{
    auto vResMGR = JQ_ResMGR::a_inst();
    if (!vResMGR) {
        return 0;
    }
    switch (m_vBoostType) {
    case JQ_BoostType::Gold:
        return vResMGR->a_iUseGoldBoost();
    case JQ_BoostType::Exp:
        return vResMGR->a_iUseExpBoost();
    case JQ_BoostType::Item:
        return vResMGR->a_iUseItemBoost();
    default:
        return 0;
    }
}

// A slot without a mark object reads as not reserved.
bool JQ_BoostCtrl::a_isUse() const
{
    auto vMark = m_vBoostSelectMark.TryLock();
    return vMark && vMark->IsActiveSelf();
}

void JQ_BoostCtrl::a_isUse(bool bUse)
{
    if (auto vMark = m_vBoostSelectMark.TryLock()) {
        vMark->SetActive(bUse);
    }
}

// Without an account the result is 0, so ResetBoost disables the collider and dims the picture.
int JQ_BoostCtrl::a_iResource() const
{
    auto vChartMGR = JQ_GlobalChartMGR::a_inst();
    auto vAccount = vChartMGR ? vChartMGR->a_vAccountCtrl() : nullptr;
    if (!vAccount) {
        return 0;
    }
    switch (m_vBoostType) {
    case JQ_BoostType::Gold:
        return vAccount->a_iBoostGOLDPoint();
    case JQ_BoostType::Exp:
        return vAccount->a_iBoostEXPPoint();
    case JQ_BoostType::Item:
        return vAccount->a_iBoostITEMPoint();
    default:
        return 0;
    }
}
