#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/net/JQ_NetOBJ.h"

class CC_ACTION;
class JQ_ActionData;
class JQ_OBJBase;
class JQ_TriggerCtrl;

using engine::Ref;
using engine::Shared;

// One running step of the stage script, kept by the trigger controller that started
// it. It decides whether it may run, runs it (in a networked stage by way of the game
// room, so that every player runs it), hands it to the object that carries it out,
// fires the triggers that wait for it, and keeps its auto-reset and auto-loop timers.
class JQ_ActionBase : public JQ_NetOBJ, public std::enable_shared_from_this<JQ_ActionBase> {
public:
    // A new action of the class of the row's kind, or none for an empty row, a kind
    // outside the table, or a class other than T.
    template <class T = JQ_ActionBase>
    static Shared<T> CreateAction(Shared<JQ_ActionData> vActionData, Ref<JQ_TriggerCtrl> vCtrl)
    {
        return Create(std::move(vActionData), std::move(vCtrl)).template As<T>();
    }

    JQ_NetOBJType a_eNetHostTYPE() override { return JQ_NetOBJType::Action; }
    virtual void Initialize(Shared<JQ_ActionData> vActionData, Ref<JQ_TriggerCtrl> vCtrl);
    // Timers back to their full delays (0 without their flag); not paused.
    virtual void ResetTIMERs();
    // Hands the action to its receiver, then fires the action triggers of its row.
    virtual void DoAction(Ref<JQ_OBJBase> vHost);
    // The start for the peers, with a fresh seed; a deletion carries nothing else.
    virtual Shared<CC_ACTION> ToCC_ACTION(Ref<JQ_OBJBase> vHost, bool bDeleted);
    // A relayed start: takes its seed, then runs it with bDoAction, else restarts the timers.
    virtual void OnCC_ACTION(Shared<CC_ACTION> vMSG, Ref<JQ_OBJBase> vHost, bool bDoAction);
    // Starts the action: at once offline, through the game room when networked.
    virtual void Invoke(Ref<JQ_OBJBase> vHost);
    // Not paused, a row, a play scene and no action lock; subclasses add their rules.
    virtual bool CanInvoke(Ref<JQ_OBJBase> vHost);
    // Advances the timers by the frame; whether the action is finished.
    virtual bool UpdateAction(Ref<JQ_OBJBase> vHost);

    const Shared<JQ_ActionData>& a_vActionData() const { return m_vActionData; }
    int a_iSEED() const { return m_iSEED; }
    bool a_bPause() const { return m_bPause; }
    float a_fResetTimer() const { return m_fResetTimer; }
    float a_fLoopTimer() const { return m_fLoopTimer; }

protected:
    // The parameters of the row; empty without one.
    const std::vector<int>& Params() const;
    int ParamCount() const;
    Shared<JQ_ActionBase> Self() { return Shared<JQ_ActionBase>(shared_from_this()); }

    Ref<JQ_TriggerCtrl> m_vTriggerCtrl;
    Shared<JQ_ActionData> m_vActionData;
    float m_fResetTimer = 0.0f;
    float m_fLoopTimer = 0.0f;
    bool m_bPause = false;
    int m_iSEED = 0;

private:
    static Shared<JQ_ActionBase> Create(Shared<JQ_ActionData> vActionData, Ref<JQ_TriggerCtrl> vCtrl);
};

// The kinds that the play scene does nothing with: they only pass the chain on (a
// looping timer is a clock that fires its chain at every loop).
class JQ_ActionNone : public JQ_ActionBase {};
class JQ_ActionTimer : public JQ_ActionBase {};
class JQ_ActionStep : public JQ_ActionBase {};
class JQ_ActionCamera : public JQ_ActionBase {};
class JQ_ActionSound : public JQ_ActionBase {};
