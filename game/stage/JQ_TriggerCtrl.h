#pragma once

#include "engine/core/OrderedMap.h"
#include "game/foundation/JQ_Components.h"

class JQ_ActionBase;
class JQ_ActionData;
class JQ_TriggerBase;
class JQ_TriggerData;
class CC_ACTION;
class CC_TRIGGER;
class JQ_UnitBase;
class CC_ENTER;

// Counts the stage's triggers for its host object, starts the actions of a trigger
// that is complete, advances the running actions each frame and drops finished ones.
// In a networked stage it mirrors counts, action starts and removals to the peers and
// applies theirs. Both tables keep the order in which their entries were added.
class JQ_TriggerCtrl : public JQ_Component {
    ENGINE_CLASS(JQ_TriggerCtrl, JQ_Component)
public:
    const Ref<JQ_OBJBase>& a_vHost() const { return m_vHost; }
    // Also fixes the host's network kind (ResetHost).
    void a_vHost(Ref<JQ_OBJBase> vHost);

    // A character's entry: its unit snapshot with its live triggers and running actions.
    virtual Shared<CC_ENTER> ToCC_ENTER(Ref<JQ_UnitBase> vUNIT);
    // One event of trigger row vData at trap iTrap on vHost.
    virtual void Invoke(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap);
    // A peer's trigger counts or action start applied here; a deletion removes the entry.
    virtual void OnCC_TRIGGER(Shared<CC_TRIGGER> vMSG, int iTriggerID);
    virtual void OnCC_ACTION(Shared<CC_ACTION> vMSG, Ref<JQ_OBJBase> vHost, int iActionID, bool bDoAction);

    // Senders that pick the message form from the host's network kind.
    virtual void SendCC_TRIGGER(Shared<JQ_TriggerBase> vTrigger);
    virtual void RemoveCC_TRIGGER(Shared<JQ_TriggerBase> vTrigger);
    virtual void SendCC_ACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost);
    virtual void RemoveCC_ACTION(Shared<JQ_ActionBase> vAction);

    // Reset actions land here. Networked, a removal waits for its relayed deletion.
    virtual void ResetTrigger(int iID);
    virtual void ResetAction(int iID);
    virtual void ClearTrigger();
    virtual void ClearAction();
    // Tells the peers, then empties both tables at once.
    virtual void ClearALL();

    // The four message forms.
    virtual void SendCC_CHAR_TRIGGER(Ref<JQ_UnitBase> vUNIT, Shared<JQ_TriggerBase> vTrigger, bool bDeleted);
    virtual void SendCC_TRIGGER(Shared<JQ_TriggerBase> vTrigger, bool bDeleted);
    virtual void SendCC_CHAR_ACTION(Ref<JQ_UnitBase> vUNIT, Shared<JQ_ActionBase> vAction,
                                    Ref<JQ_OBJBase> vHost, bool bDeleted);
    virtual void SendCC_ACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost, bool bDeleted);

    virtual void ResetHost(Ref<JQ_OBJBase> vHost);
    // The entry of a row, made on first use; none for a missing row.
    virtual Shared<JQ_TriggerBase> GetTRIGGER(Shared<JQ_TriggerData> vData);
    virtual Shared<JQ_TriggerBase> GetTRIGGER(int iTriggerID);
    virtual Shared<JQ_ActionBase> GetACTION(Shared<JQ_ActionData> vData);
    virtual Shared<JQ_ActionBase> GetACTION(int iActionID);

    // Empties both tables without telling anyone.
    void Remove();

    const engine::OrderedMap<int, Shared<JQ_TriggerBase>>& a_dicTRIGGER() const { return m_dicTRIGGER; }
    const engine::OrderedMap<int, Shared<JQ_ActionBase>>& a_dicACTION() const { return m_dicACTION; }
    JQ_NetOBJType a_eHostTYPE() const { return m_eHostTYPE; }

protected:
    // Advances the running actions and drops the finished ones.
    void OnFrame() override;

private:
    Ref<JQ_TriggerCtrl> SelfCtrl() const { return SelfAs<JQ_TriggerCtrl>(); }

    Ref<JQ_OBJBase> m_vHost;
    engine::OrderedMap<int, Shared<JQ_TriggerBase>> m_dicTRIGGER;
    engine::OrderedMap<int, Shared<JQ_ActionBase>> m_dicACTION;
    JQ_NetOBJType m_eHostTYPE = JQ_NetOBJType::None;
};
