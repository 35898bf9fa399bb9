/*
 * Stages the roll that reveals a level change. ResetCtrl keeps the tab and the change, gives the
 * last badge the true number and the others decoy numbers, then starts each badge's tween from a
 * shuffled point. OnEnd and PlayResultSound later read the stored change, so ResetCtrl has to run
 * before them.
 */
#include "game/inventory/JQ_ReinforceDirectCtrl.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Tweens.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/foundation/JQ_Helpers.h"
#include "game/foundation/JQ_Util.h"
#include "game/inventory/JQ_ReinforceDirectItemCtrl.h"
#include "game/inventory/JQ_ReinforceItemCtrl.h"
#include "game/net/packets/SHOW_ACTION_TYPE.h"
#include "game/net/packets/SHOW_KIND.h"
#include "game/net/packets/SHOW_TYPE.h"
#include "game/social/JQ_ChatCtrl.h"

ENGINE_DESCRIBE(JQ_ReinforceDirectCtrl, FIELD(m_vItemCtrl), FIELD(m_vTransform), FIELD(m_iPremiumNumber),
                FIELD(m_iNormalNumber), FIELD(m_vSuccSound), FIELD(m_fDelay), FIELD(m_fRealDelay),
                FIELD(m_vecToPosition), METHOD(OnEnd), METHOD(PlayResultSound))

namespace {

// A shuffle of 1..n; entry 0 of the list weighs nothing and is never drawn.
std::vector<int> Shuffle(int iCount)
{
    return JQ_Util::Pick(JQ_ReinforceDirectCtrl::GetRandomList(iCount), iCount);
}

// The distinct numbers of the list whose sign is opposite to the real outcome.
std::vector<int> OppositeNumbers(const std::vector<int>& vNumbers, int iChange)
{
    std::vector<int> vOpposite;
    for (int iNumber : vNumbers) {
        // A change of 0 counts as a loss here, so it asks for positive numbers; a 0 in the list is
        // never taken. For a change of -1 and the numbers 1, 2, 1, -1 the result is 1, 2.
        const bool bWanted = iChange < 1 ? iNumber > 0 : iNumber < 0;
        if (bWanted && std::find(vOpposite.begin(), vOpposite.end(), iNumber) == vOpposite.end()) {
            vOpposite.push_back(iNumber);
        }
    }
    return vOpposite;
}

} // namespace

std::vector<int> JQ_ReinforceDirectCtrl::GetRandomList(int iCount)
{
    std::vector<int> vList;
    for (int i = 0; i <= iCount; ++i) {
        vList.push_back(i);
    }
    return vList;
}

void JQ_ReinforceDirectCtrl::ResetCtrl(Ref<JQ_ReinforceItemCtrl> vReinforceCtrl, int iNumber, bool bPremium)
{
    // A null tab leaves the parent of an earlier call in place, and OnEnd then reports to that
    // one.
    if (vReinforceCtrl) {
        m_vParent = vReinforceCtrl;
        m_vParent->ResetHideObject(false);
    }
    m_iChange = iNumber;
    const auto& vNumbers = bPremium ? m_iPremiumNumber : m_iNormalNumber;
    // The shuffles hold numbers from 1 up, so each value drawn from them below is lowered by 1
    // before it serves as an index.
    const auto vStart = Shuffle(static_cast<int>(m_vTransform.size()));
    const auto vDelay = Shuffle(static_cast<int>(m_fDelay.size()));
    const auto vNumber = Shuffle(static_cast<int>(vNumbers.size()));

    for (std::size_t i = 0; i < m_vItemCtrl.size(); ++i) {
        const auto& vBadge = m_vItemCtrl[i];
        if (!vBadge) {
            continue;
        }
        // The real badge is the last entry of the list; with 6 entries it is index 5, and 0 to 4
        // are decoys.
        const bool bReal = i + 1 == m_vItemCtrl.size();
        float fDelay = m_fRealDelay;
        if (bReal) {
            vBadge->ResetITEM(iNumber);
        } else {
            fDelay = At(m_fDelay, At(vDelay, i) - 1);
            // A decoy whose delay differs from the real one may show any number of the list, even
            // the true one, because it does not land together with the real badge.
            if (fDelay != m_fRealDelay) {
                vBadge->ResetITEM(At(vNumbers, At(vNumber, i) - 1));
            } else {
                // A decoy landing with the real badge must not look like the outcome, nor sound.
                if (auto vSound = vBadge->GetObject()->GetComponent<engine::AudioSource>()) {
                    vSound->SetClip(nullptr);
                }
                const auto vOpposite = OppositeNumbers(vNumbers, iNumber);
                engine::Random vRandom;
                const int iPick = vOpposite.empty() ? 0 : vRandom.Next(static_cast<int>(vOpposite.size()));
                vBadge->ResetITEM(At(vOpposite, iPick));
            }
        }
        auto vObject = vBadge->GetObject();
        // The badge moves to its start point before the tween is set up, since SetFrom below reads
        // the position it has just been given.
        if (auto vPoint = At(m_vTransform, At(vStart, i) - 1)) {
            vObject->SetLocalPosition(vPoint->LocalPosition());
        }
        if (auto vTween = vObject->GetComponent<engine::TweenPosition>()) {
            vTween->SetFrom(vObject->LocalPosition());
            vTween->SetTo(m_vecToPosition);
            vTween->SetDelay(fDelay);
            vTween->ResetToBeginning();
            vTween->PlayForward();
        }
    }
}

void JQ_ReinforceDirectCtrl::OnEnd()
{
    if (!m_vParent) {
        return;
    }
    // The tab redraws with its effect and with the change, which makes it show the differences
    // against the old level.
    m_vParent->ResetINFO(true, m_iChange);
    const auto& vItem = m_vParent->a_vItem();
    // Only a gain is offered for showing off in chat; a loss or an unchanged level ends with the
    // redraw.
    if (m_iChange > 0 && vItem) {
        JQ_ChatCtrl::CheckShowoff(SHOW_TYPE::Item, SHOW_KIND::Reinforce_level, SHOW_ACTION_TYPE::None,
                                  vItem->a_iReinforce(), Shared<JQ_ItemBase>(vItem));
    }
}

void JQ_ReinforceDirectCtrl::PlayResultSound()
{
    // Sound 0 belongs to a gain of 1 or more, sound 1 to a loss or no change.
    if (auto vSound = At(m_vSuccSound, m_iChange >= 1 ? 0 : 1)) {
        vSound->Play();
    }
}
