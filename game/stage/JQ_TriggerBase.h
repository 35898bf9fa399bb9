#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/net/JQ_NetOBJ.h"

class CC_TRIGGER;
class JQ_OBJBase;
class JQ_TriggerCtrl;
class JQ_TriggerData;

using engine::Ref;
using engine::Shared;

// The live state of one trigger row on one counting controller: how often each of its
// traps has seen its event. Complete is every count at its target; counts never go
// down, so a complete trigger stays complete until its controller drops it.
class JQ_TriggerBase : public JQ_NetOBJ, public std::enable_shared_from_this<JQ_TriggerBase> {
public:
    // A new trigger of the class of the row's kind, or none for an empty row, a kind
    // outside the table, or a class other than T.
    template <class T = JQ_TriggerBase> static Shared<T> CreateTrigger(Shared<JQ_TriggerData> vTriggerData)
    {
        return Create(std::move(vTriggerData)).template As<T>();
    }

    JQ_NetOBJType a_eNetHostTYPE() override { return JQ_NetOBJType::Trigger; }
    // The counts for the peers; a deletion carries nothing else.
    virtual Shared<CC_TRIGGER> ToCC_TRIGGER(bool bDeleted);
    // A peer's counts replace the local ones, slot by slot, as far as both reach.
    virtual void OnCC_TRIGGER(Shared<CC_TRIGGER> vMSG);
    virtual void ResetCounts();
    // Counts one event at iTrap on vHost; whether the trigger is now complete.
    virtual bool Invoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap);
    // The row exists, has actions and lists iTrap; subclasses add their own rule.
    virtual bool CanInvoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap);
    virtual void Initialize(Shared<JQ_TriggerData> vTriggerData);

    const Shared<JQ_TriggerData>& a_vTriggerData() const { return m_vTriggerData; }
    const std::vector<int>& a_vCounts() const { return m_vCounts; }

protected:
    Shared<JQ_TriggerData> m_vTriggerData;
    std::vector<int> m_vCounts;

private:
    static Shared<JQ_TriggerBase> Create(Shared<JQ_TriggerData> vTriggerData);
};

// The kinds whose rows add no rule of their own.
class JQ_TriggerNone : public JQ_TriggerBase {};
class JQ_TriggerCollision : public JQ_TriggerBase {};
class JQ_TriggerTimer : public JQ_TriggerBase {};
class JQ_TriggerAttack : public JQ_TriggerBase {};
class JQ_TriggerDetect : public JQ_TriggerBase {};
class JQ_TriggerStatus : public JQ_TriggerBase {};
class JQ_TriggerSpawn : public JQ_TriggerBase {};
class JQ_TriggerDie : public JQ_TriggerBase {};
class JQ_TriggerWiped : public JQ_TriggerBase {};
class JQ_TriggerLost : public JQ_TriggerBase {};
class JQ_TriggerItem : public JQ_TriggerBase {};
class JQ_TriggerAction : public JQ_TriggerBase {};
class JQ_TriggerLeave : public JQ_TriggerBase {};
class JQ_TriggerEndPvp : public JQ_TriggerBase {};

// Counts only while the host unit's HP meets the row's bound: p0 1 compares HP, 0 the
// percentage of the maximum; p1 1 means at most p2, 0 at least p2.
class JQ_TriggerHP : public JQ_TriggerBase {
public:
    static constexpr int m_iParamMinCount = 3;
    bool CanInvoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap) override;
};

// Counts only while the host unit's AI is using the skill p0.
class JQ_TriggerUsingSKILL : public JQ_TriggerBase {
public:
    static constexpr int m_iParamMinCount = 1;
    bool CanInvoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap) override;
};

// Counts only when the host unit's active skill is p0.
class JQ_TriggerEndsSKILL : public JQ_TriggerBase {
public:
    static constexpr int m_iParamMinCount = 1;
    bool CanInvoke(Ref<JQ_TriggerCtrl> vCtrl, Ref<JQ_OBJBase> vHost, int iTrap) override;
};
