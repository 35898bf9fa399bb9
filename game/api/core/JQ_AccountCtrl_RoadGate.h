#pragma once

#include <utility>

#include "engine/scene/Routine.h"
#include "game/api/core/JQ_AccountCtrl.h"

// Held on the stack of a road's routine: frees the gate that the road took, and stops
// the run it lent the gate to, when the routine is unwound before it ends (its starter
// went), so that no later road waits for ever.
class JQ_AccountCtrl::RoadGate {
public:
    explicit RoadGate(engine::Ref<JQ_AccountCtrl> vAccount) : m_vAccount(std::move(vAccount)) {}
    RoadGate(const RoadGate&) = delete;
    RoadGate& operator=(const RoadGate&) = delete;
    ~RoadGate()
    {
        // Unwound with the road: the run it lent the gate to goes too.
        if (auto vAccount = m_vAccount.TryLock(); vAccount && m_vInner && !m_vInner.IsDone()) {
            vAccount->StopRoutine(m_vInner);
        }
        Release();
    }

    void Hold(int iRoadID) { m_iRoadID = iRoadID; }
    // The run inside the road now.
    const engine::RoutineHandle& Watch(engine::RoutineHandle vInner)
    {
        m_vInner = std::move(vInner);
        return m_vInner;
    }
    // Frees the gate while the road that took it still holds it.
    void Release()
    {
        auto vAccount = m_vAccount.TryLock();
        if (m_iRoadID != 0 && vAccount && vAccount->m_iRoadID == m_iRoadID) {
            vAccount->m_bAPIProcess = false;
        }
        m_iRoadID = 0;
    }

private:
    engine::Ref<JQ_AccountCtrl> m_vAccount;
    int m_iRoadID = 0;
    engine::RoutineHandle m_vInner;
};
