/*
 * Settles once, at creation, whether the source beside it may sound. All instances share two
 * static maps: live controllers by instance id, and the last permitted controller for each clip.
 * OnCreate registers the instance and stamps its time before CanPlay runs, because CanPlay
 * compares stamps. OnDestroy takes the instance out of both maps.
 */
#include "game/foundation/JQ_AudioCtrl.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

ENGINE_DESCRIBE(JQ_AudioCtrl, FIELD(m_vAudio), FIELD(m_bUseTimeScale))
ENGINE_DESCRIBE(JQ_ListnerCtrl)

void JQ_AudioCtrl::OnCreate()
{
    m_dicAudioCtrl.insert_or_assign(InstanceId(), SelfAs<JQ_AudioCtrl>());
    m_fTimeAwake = static_cast<float>(engine::Time::SinceStart());
    // Switched off before its first frame, a source that plays on creation stays silent.
    if (m_vAudio && !CanPlay()) {
        m_vAudio->SetEnabled(false);
    }
    JQ_SimpleComp::OnCreate();
}

// m_vAudio must be set; OnCreate tests that first.
bool JQ_AudioCtrl::CanPlay()
{
    const auto& vClip = m_vAudio->Clip();
    auto vListener = JQ_ListnerCtrl::a_vActiveListner();
    if (!vClip || !vListener) {
        return false;
    }
    const glm::vec3 vOffset = vListener->GetObject()->Position() - GetObject()->Position();
    // Both sides are squared: an offset of 17 units gives 289 and is already muted.
    if (glm::dot(vOffset, vOffset) >= m_fMuteDIST) {
        return false;
    }
    const int iKey = vClip->InstanceId();
    auto vHolder = m_dicLOCK.find(iKey);
    if (vHolder != m_dicLOCK.end()) {
        auto vLive = vHolder->second.TryLock();
        // With a holder stamped 5.0, a newcomer at 5.05 is refused and one at 5.2 passes. A
        // refusal leaves the entry alone, so it does not lengthen the wait.
        if (vLive && m_fTimeAwake <= vLive->m_fTimeAwake + m_fTimeLOCK) {
            return false;
        }
    }
    m_dicLOCK.insert_or_assign(iKey, SelfAs<JQ_AudioCtrl>());
    return true;
}

void JQ_AudioCtrl::OnDestroy()
{
    const auto* vSelf = this;
    for (auto vEntry = m_dicLOCK.begin(); vEntry != m_dicLOCK.end();) {
        const auto vHolder = vEntry->second.TryLock();
        vEntry = vHolder.get() == vSelf ? m_dicLOCK.erase(vEntry) : std::next(vEntry);
    }
    m_dicAudioCtrl.erase(InstanceId());
    JQ_SimpleComp::OnDestroy();
}

void JQ_AudioCtrl::ResetPitch(float fPitch)
{
    for (const auto& [iID, vCtrl] : m_dicAudioCtrl) {
        auto vLive = vCtrl.TryLock();
        if (vLive && vLive->m_vAudio && vLive->m_bUseTimeScale) {
            vLive->m_vAudio->SetPitch(fPitch);
        }
    }
    m_fPitch = fPitch;
}

void JQ_ListnerCtrl::OnEnable()
{
    m_vActiveListner = SelfAs<JQ_ListnerCtrl>();
}

void JQ_ListnerCtrl::OnDisable()
{
    Release();
}

void JQ_ListnerCtrl::OnDestroy()
{
    Release();
}

void JQ_ListnerCtrl::Release()
{
    // A newer listener may already hold the slot, so an instance clears it only while it is the
    // holder.
    if (m_vActiveListner.TryLock().get() == this) {
        m_vActiveListner = nullptr;
    }
}
