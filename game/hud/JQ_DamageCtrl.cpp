/*
 * Plays the numbers of one hit in turn. ResetDamage and ResetElementDamage first decide which
 * numbers take part, then Exec starts one and enters them all for turning to the camera.
 * OnFinishTween only marks a number as played and ends the hit when none is left; starting the
 * following number is the work of InvokeNext, so a sequence needs both calls.
 */
#include "game/hud/JQ_DamageCtrl.h"

#include "engine/widgets/PlayTween.h"
#include "game/hud/JQ_DamageType.h"
#include "game/hud/JQ_HudWidgets.h"
#include "game/hud/JQ_NumberCtrl.h"

ENGINE_DESCRIBE(JQ_DamageCtrl, FIELD(m_vFinishDelegates), FIELD(m_vElements), FIELD(m_vDAMAGEs),
                METHOD(InvokeNext), METHOD(OnFinishTween), METHOD(OnFinishAll))

namespace {

constexpr int kBasicCount = static_cast<int>(JQ_DamageType::basic_count);

bool InPlay(const Ref<JQ_NumberCtrl>& vCtrl)
{
    return vCtrl && vCtrl->a_bEnabled();
}

} // namespace

void JQ_DamageCtrl::ResetDamage(JQ_DamageType eType, int iDamage)
{
    ResetNumberCtrl(hud::At(m_vDAMAGEs, static_cast<int>(eType)), iDamage);
}

void JQ_DamageCtrl::ResetElementDamage(JQ_ElementType eType, int iDamage)
{
    ResetNumberCtrl(hud::At(m_vElements, static_cast<int>(eType)), iDamage);
}

void JQ_DamageCtrl::ResetNumberCtrl(Ref<JQ_NumberCtrl> vCtrl, int iNumber)
{
    if (!vCtrl) {
        return;
    }
    // A zero leaves the number out of this hit.
    const bool bInPlay = iNumber != 0;
    // Both flags are written each time, so nothing carries over from an earlier hit. A zero counts
    // as finished and disabled, which keeps it out of Exec, GetNext and the colour updates.
    vCtrl->a_bFinished(!bInPlay);
    vCtrl->a_bEnabled(bInPlay);
    if (bInPlay) {
        vCtrl->Reset(iNumber);
    }
}

void JQ_DamageCtrl::Exec()
{
    // The list needs a slot for each basic kind, 0 to 4; with a shorter one nothing starts.
    if (static_cast<int>(m_vDAMAGEs.size()) < kBasicCount) {
        return;
    }
    // Pierce and element numbers never open a hit; they follow through InvokeNext.
    for (int i = 0; i < kBasicCount; ++i) {
        const auto& vCtrl = m_vDAMAGEs[static_cast<std::size_t>(i)];
        if (InPlay(vCtrl)) {
            // With normal 0, critical 120, blood 30 and pierce 15, critical opens the hit; blood,
            // pierce and then the elements are left to InvokeNext.
            InvokeCtrl(vCtrl);
            break;
        }
    }
    CleanupBundle();
    AddNumberCtrl(m_vElements);
    AddNumberCtrl(m_vDAMAGEs);
    // A billboard made during the frame pass, as the network's answer to a hit makes
    // it, has its first late update only next frame: without this it would be drawn
    // once with its digits seen from behind.
    UpdateDirection();
}

void JQ_DamageCtrl::AddNumberCtrl(const std::vector<Ref<JQ_NumberCtrl>>& vList)
{
    for (const auto& vCtrl : vList) {
        if (InPlay(vCtrl)) {
            EntryTranform(vCtrl->GetObject(), false);
        }
    }
}

void JQ_DamageCtrl::InvokeCtrl(Ref<JQ_NumberCtrl> vCtrl)
{
    // A finished number is not played again until ResetNumberCtrl gives it a new value.
    if (!vCtrl || vCtrl->a_bFinished() || !vCtrl->a_bEnabled()) {
        return;
    }
    vCtrl->GetObject()->SetActive(true);
    if (auto vTweens = vCtrl->a_vTweenGroup()) {
        vTweens->PlayForward();
    } else {
        // Without a tween group no tween end would be reported, so the number counts as played at
        // once.
        OnFinishTween(vCtrl);
    }
}

void JQ_DamageCtrl::InvokeNext()
{
    InvokeCtrl(GetNext());
}

Ref<JQ_NumberCtrl> JQ_DamageCtrl::GetNext(const std::vector<Ref<JQ_NumberCtrl>>& vList)
{
    for (const auto& vCtrl : vList) {
        if (InPlay(vCtrl) && !vCtrl->a_bFinished()) {
            return vCtrl;
        }
    }
    return nullptr;
}

Ref<JQ_NumberCtrl> JQ_DamageCtrl::GetNext()
{
    // This list also holds pierce at index 5, so pierce plays after the basic kinds and before any
    // element.
    if (auto vNext = GetNext(m_vDAMAGEs)) {
        return vNext;
    }
    return GetNext(m_vElements);
}

void JQ_DamageCtrl::OnFinishTween(Ref<JQ_NumberCtrl> vCtrl)
{
    if (vCtrl) {
        vCtrl->a_bFinished(true);
    }
    if (!GetNext()) {
        OnFinishAll();
    }
}

void JQ_DamageCtrl::OnFinishAll()
{
    ExecDelegates(m_vFinishDelegates);
}

void JQ_DamageCtrl::OnLateFrame()
{
    JQ_BillboardCtrl::OnLateFrame();
    UpdateNumbers();
}

void JQ_DamageCtrl::UpdateNumbers()
{
    UpdateNumbers(m_vElements);
    UpdateNumbers(m_vDAMAGEs);
}

void JQ_DamageCtrl::UpdateNumbers(const std::vector<Ref<JQ_NumberCtrl>>& vList)
{
    for (const auto& vCtrl : vList) {
        // Finished numbers still pass this test, so their colour is updated until they are
        // disabled.
        if (InPlay(vCtrl)) {
            vCtrl->UpdateColor();
        }
    }
}
