/*
 * Hands buff calls on to the icon strip of the current screen, which Init creates and remembers.
 * The strip can disappear with its screen while this object lives on, so calls lock the reference
 * afresh and fall back to a neutral answer: damage unchanged, no buff in use.
 */
#include "game/hud/JQ_BuffMGR.h"

#include "game/hud/JQ_BuffMgrCtrl.h"
#include "game/ui/JQ_UIBase.h"

ENGINE_DESCRIBE(JQ_BuffMGR)

Ref<JQ_BuffMGR> JQ_BuffMGR::a_inst()
{
    return m_vInstance.a_inst();
}

void JQ_BuffMGR::Init(Ref<engine::Object> vParent)
{
    auto vUI = JQ_UIBase::a_vCurrentUI();
    if (!vParent || !vUI) {
        return;
    }
    if (auto vStrip = vUI->AddDynamicUI(m_strBuffMgrUI, vParent)) {
        m_vMGRCTRL = vStrip->GetComponent<JQ_BuffMgrCtrl>();
    }
}

engine::Routine JQ_BuffMGR::BuffMgr(std::vector<JQ_BuffType> eTYPE, int iAction, std::vector<int> iSecond)
{
    if (!m_vMGRCTRL) {
        co_return;
    }
    // Icons that a clear in this frame removed are gone only at its end.
    co_await engine::EndOfFrame();
    for (std::size_t i = 0; i < eTYPE.size(); ++i) {
        // Locked again for each type, because the strip tested before the wait may be gone after
        // it.
        auto vStrip = m_vMGRCTRL.TryLock();
        if (!vStrip) {
            co_return;
        }
        // A type without a matching entry gets 0 seconds, which removes its icon unless it is the
        // ancient force: three types with seconds {30, 60} drop the third.
        vStrip->UpdateBuffIcon(eTYPE[i], iAction, i < iSecond.size() ? iSecond[i] : 0);
    }
}

void JQ_BuffMGR::BuffMgrClear()
{
    if (auto vStrip = m_vMGRCTRL.TryLock()) {
        vStrip->BuffMgrListClear();
    }
}

int JQ_BuffMGR::CalcDamageBuff(int iDamage)
{
    auto vStrip = m_vMGRCTRL.TryLock();
    return vStrip ? vStrip->CalcDamageBuff(iDamage) : iDamage;
}

bool JQ_BuffMGR::IsUseBuff(JQ_BuffType eTYPE)
{
    auto vStrip = m_vMGRCTRL.TryLock();
    return vStrip && vStrip->IsUsingBuff(eTYPE);
}

void JQ_BuffMGR::OnPauseTimeCorrection()
{
    if (auto vStrip = m_vMGRCTRL.TryLock()) {
        vStrip->OnPauseTimeCorrection();
    }
}
