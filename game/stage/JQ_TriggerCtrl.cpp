/*
 * Keeps two tables for one host object, its counting triggers and its running actions, and mirrors
 * them to the peers. An event enters through Invoke, which finds or creates the trigger, counts,
 * and starts the row's actions once the trigger is complete; OnFrame then advances them until they
 * report that they are done. The host kind stored by ResetHost picks the route of outgoing
 * messages: object actions for main UI and unit hosts, broadcasts for character hosts, silence for
 * others. Messages from the room arrive in OnCC_TRIGGER and OnCC_ACTION, which also complete
 * networked resets.
 */
#include "game/stage/JQ_TriggerCtrl.h"

#include <utility>
#include <vector>

#include "game/data/charts/JQ_ChartType.h"
#include "game/foundation/JQ_Util.h"
#include "game/net/GROUP_TYPE.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_ACTION.h"
#include "game/net/packets/CC_CHAR_ACTION.h"
#include "game/net/packets/CC_CHAR_TRIGGER.h"
#include "game/net/packets/CC_ENTER.h"
#include "game/net/packets/CC_TRIGGER.h"
#include "game/stage/JQ_ActionBase.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_GameMGR.h"
#include "game/stage/JQ_TriggerBase.h"
#include "game/stage/JQ_TriggerData.h"
#include "game/ui/JQ_UIBase.h"
#include "game/units/JQ_UnitBase.h"

ENGINE_DESCRIBE(JQ_TriggerCtrl)

namespace {

bool SendsObjectActions(JQ_NetOBJType eType)
{
    return eType == JQ_NetOBJType::MainUI || eType == JQ_NetOBJType::Unit;
}

// The entries as they are now: what an entry starts or resets may change the table.
template <class T>
std::vector<std::pair<int, Shared<T>>> Snapshot(const engine::OrderedMap<int, Shared<T>>& dicTable)
{
    // The shared handles keep each entry alive during the walk, even after the table has dropped
    // it.
    std::vector<std::pair<int, Shared<T>>> vEntries;
    vEntries.reserve(dicTable.size());
    for (const auto& [iID, vEntry] : dicTable) {
        vEntries.emplace_back(iID, vEntry);
    }
    return vEntries;
}

// Compares the entry as well as the id, so an id that was removed and started again during a walk
// does not pass for the old one.
template <class T>
bool StillHolds(const engine::OrderedMap<int, Shared<T>>& dicTable, int iID, const Shared<T>& vEntry)
{
    auto at = dicTable.find(iID);
    return at != dicTable.end() && at->second == vEntry;
}

} // namespace

void JQ_TriggerCtrl::a_vHost(Ref<JQ_OBJBase> vHost)
{
    ResetHost(std::move(vHost));
}

void JQ_TriggerCtrl::ResetHost(Ref<JQ_OBJBase> vHost)
{
    m_vHost = std::move(vHost);
    auto vHostLive = m_vHost.TryLock();
    // Offline or with a dead host the kind is None, and the senders that choose a message form
    // then send nothing. The kind is worked out only here, so a later change of the network state
    // is not noticed until the host is set again.
    m_eHostTYPE = vHostLive && JQ_UIBase::a_bCanUseNET() ? vHostLive->a_eNetHostTYPE() : JQ_NetOBJType::None;
}

// Counting and starting.

void JQ_TriggerCtrl::Invoke(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap)
{
    auto vTrigger = GetTRIGGER(vData);
    // A complete trigger returns true again on each later event it accepts, so its actions can
    // start anew once they have left the table.
    if (!vTrigger || !vTrigger->Invoke(SelfCtrl(), vHost, iTrap)) {
        return;
    }
    // Only the actions get this fallback; the trigger was asked above with the host as passed.
    if (!vHost) {
        vHost = m_vHost;
    }
    // Each action may set off a chain that changes the row's list or this table.
    const auto vActions = vData->a_vActions();
    for (const auto& vActionData : vActions) {
        // A running action is left alone, not restarted. The test sits inside the loop, so an
        // action that an earlier one in the list has just started here is skipped too.
        if (!vActionData || m_dicACTION.contains(vActionData->a_iID())) {
            continue;
        }
        // GetACTION enters the action in the table before it is invoked, so a chain that leads
        // back to this row finds it there and does not start it a second time.
        if (auto vAction = GetACTION(vActionData)) {
            vAction->Invoke(vHost);
        }
    }
}

Shared<JQ_TriggerBase> JQ_TriggerCtrl::GetTRIGGER(Shared<JQ_TriggerData> vData)
{
    if (!vData) {
        return nullptr;
    }
    // The lookup adds an empty slot for a new id; it is filled here or erased below, so a failed
    // creation leaves no null entry behind.
    auto& vEntry = m_dicTRIGGER[vData->a_iID()];
    if (!vEntry) {
        vEntry = JQ_TriggerBase::CreateTrigger(vData);
    }
    // Copied before the erase, because vEntry is only a reference into the table.
    auto vTrigger = vEntry;
    if (!vTrigger) {
        // A row of an unknown kind counts nothing.
        m_dicTRIGGER.erase(vData->a_iID());
    }
    return vTrigger;
}

Shared<JQ_TriggerBase> JQ_TriggerCtrl::GetTRIGGER(int iTriggerID)
{
    auto vGameMGR = JQ_GameMGR::a_inst();
    return vGameMGR ? GetTRIGGER(vGameMGR->GetData<JQ_TriggerData>(JQ_ChartType::Trigger, iTriggerID))
                    : nullptr;
}

Shared<JQ_ActionBase> JQ_TriggerCtrl::GetACTION(Shared<JQ_ActionData> vData)
{
    if (!vData) {
        return nullptr;
    }
    auto& vEntry = m_dicACTION[vData->a_iID()];
    if (!vEntry) {
        // An action receives its controller at creation, whereas a trigger is handed it with each
        // Invoke.
        vEntry = JQ_ActionBase::CreateAction(vData, SelfCtrl());
    }
    auto vAction = vEntry;
    if (!vAction) {
        m_dicACTION.erase(vData->a_iID());
    }
    return vAction;
}

Shared<JQ_ActionBase> JQ_TriggerCtrl::GetACTION(int iActionID)
{
    auto vGameMGR = JQ_GameMGR::a_inst();
    return vGameMGR ? GetACTION(vGameMGR->GetData<JQ_ActionData>(JQ_ChartType::Action, iActionID)) : nullptr;
}

// Running actions.

void JQ_TriggerCtrl::OnFrame()
{
    JQ_Component::OnFrame();
    std::vector<std::pair<int, Shared<JQ_ActionBase>>> vFinished;
    for (const auto& [iID, vAction] : Snapshot(m_dicACTION)) {
        // Removed, or replaced by a new start, since the walk began.
        if (!StillHolds(m_dicACTION, iID, vAction)) {
            continue;
        }
        if (!vAction || vAction->UpdateAction(m_vHost)) {
            vFinished.emplace_back(iID, vAction);
        }
    }
    for (const auto& [iID, vAction] : vFinished) {
        if (vAction) {
            // Unlike a networked ResetAction, this does not wait for the relayed deletion: the
            // entry is also erased locally below.
            RemoveCC_ACTION(vAction);
        }
        // Checked again, because the table may have changed since the action was noted as
        // finished, and a new start under the same id must stay.
        if (StillHolds(m_dicACTION, iID, vAction)) {
            m_dicACTION.erase(iID);
        }
    }
}

// Sending.

void JQ_TriggerCtrl::SendCC_TRIGGER(Shared<JQ_TriggerBase> vTrigger)
{
    if (SendsObjectActions(m_eHostTYPE)) {
        SendCC_TRIGGER(std::move(vTrigger), false);
    } else if (m_eHostTYPE == JQ_NetOBJType::Char) {
        SendCC_CHAR_TRIGGER(m_vHost.As<JQ_UnitBase>(), std::move(vTrigger), false);
    }
}

void JQ_TriggerCtrl::RemoveCC_TRIGGER(Shared<JQ_TriggerBase> vTrigger)
{
    if (SendsObjectActions(m_eHostTYPE)) {
        SendCC_TRIGGER(std::move(vTrigger), true);
    } else if (m_eHostTYPE == JQ_NetOBJType::Char) {
        SendCC_CHAR_TRIGGER(m_vHost.As<JQ_UnitBase>(), std::move(vTrigger), true);
    }
}

void JQ_TriggerCtrl::SendCC_ACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost)
{
    if (SendsObjectActions(m_eHostTYPE)) {
        SendCC_ACTION(std::move(vAction), std::move(vHost), false);
    } else if (m_eHostTYPE == JQ_NetOBJType::Char) {
        // Two hosts are passed on: m_vHost supplies the unit id of the message, while vHost goes
        // into the action's own payload.
        SendCC_CHAR_ACTION(m_vHost.As<JQ_UnitBase>(), std::move(vAction), std::move(vHost), false);
    }
}

void JQ_TriggerCtrl::RemoveCC_ACTION(Shared<JQ_ActionBase> vAction)
{
    if (SendsObjectActions(m_eHostTYPE)) {
        // A deletion needs no host, so null is passed; the sender insists on one only for a start.
        SendCC_ACTION(std::move(vAction), nullptr, true);
    } else if (m_eHostTYPE == JQ_NetOBJType::Char) {
        SendCC_CHAR_ACTION(m_vHost.As<JQ_UnitBase>(), std::move(vAction), nullptr, true);
    }
}

void JQ_TriggerCtrl::SendCC_TRIGGER(Shared<JQ_TriggerBase> vTrigger, bool bDeleted)
{
    auto vHost = m_vHost.TryLock();
    if (!vHost || !vTrigger || !vTrigger->a_vTriggerData() || !JQ_UIBase::a_bCanUseNET()) {
        return;
    }
    auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM);
    if (!vSession) {
        return;
    }
    // The object id is built from the host's kind, its net id and the row id, because the
    // trigger's payload holds only the deletion flag and the counts.
    const auto lObjID =
        JQ_Util::ToNetObjID(m_eHostTYPE, vHost->a_lNetHostID(), vTrigger->a_vTriggerData()->a_iID());
    vSession->SendCS_OBJACTION(JQ_NetOBJType::Trigger, lObjID, vTrigger->ToCC_TRIGGER(bDeleted));
}

void JQ_TriggerCtrl::SendCC_ACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost, bool bDeleted)
{
    auto vOwnHost = m_vHost.TryLock();
    if (!vOwnHost || !vAction || !vAction->a_vActionData() || !JQ_UIBase::a_bCanUseNET() ||
        (!bDeleted && !vHost)) {
        return;
    }
    auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM);
    if (!vSession) {
        return;
    }
    const auto lObjID =
        JQ_Util::ToNetObjID(m_eHostTYPE, vOwnHost->a_lNetHostID(), vAction->a_vActionData()->a_iID());
    vSession->SendCS_OBJACTION(JQ_NetOBJType::Action, lObjID, vAction->ToCC_ACTION(vHost, bDeleted));
}

void JQ_TriggerCtrl::SendCC_CHAR_TRIGGER(Ref<JQ_UnitBase> vUNIT, Shared<JQ_TriggerBase> vTrigger,
                                         bool bDeleted)
{
    auto vUnit = vUNIT.TryLock();
    // Another player's character is that player's to report.
    if (!vUnit || vUnit->CanREV() || !vTrigger || !vTrigger->a_vTriggerData() || !JQ_UIBase::a_bCanUseNET()) {
        return;
    }
    auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM);
    if (!vSession) {
        return;
    }
    // A broadcast is sent without an object id, so the trigger and unit ids travel in the message
    // itself.
    auto vMSG = Shared<CC_CHAR_TRIGGER>::Make(vTrigger->ToCC_TRIGGER(bDeleted));
    vMSG->m_iTriggerID = vTrigger->a_vTriggerData()->a_iID();
    vMSG->m_lUnitID = vUnit->a_lUnitID();
    vSession->SendCS_BROADCASTING(0, vMSG);
}

void JQ_TriggerCtrl::SendCC_CHAR_ACTION(Ref<JQ_UnitBase> vUNIT, Shared<JQ_ActionBase> vAction,
                                        Ref<JQ_OBJBase> vHost, bool bDeleted)
{
    auto vUnit = vUNIT.TryLock();
    if (!vUnit || vUnit->CanREV() || !vAction || !vAction->a_vActionData() || !JQ_UIBase::a_bCanUseNET() ||
        (!bDeleted && !vHost)) {
        return;
    }
    auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM);
    if (!vSession) {
        return;
    }
    auto vMSG = Shared<CC_CHAR_ACTION>::Make(vAction->ToCC_ACTION(vHost, bDeleted));
    vMSG->m_iActionID = vAction->a_vActionData()->a_iID();
    vMSG->m_lUnitID = vUnit->a_lUnitID();
    vSession->SendCS_BROADCASTING(0, vMSG);
}

// Resetting and clearing.

void JQ_TriggerCtrl::ResetTrigger(int iID)
{
    auto at = m_dicTRIGGER.find(iID);
    if (at == m_dicTRIGGER.end()) {
        return;
    }
    if (JQ_UIBase::a_bCanUseNET()) {
        // The entry goes when the room relays the deletion back.
        RemoveCC_TRIGGER(at->second);
        return;
    }
    m_dicTRIGGER.erase(iID);
}

void JQ_TriggerCtrl::ResetAction(int iID)
{
    auto at = m_dicACTION.find(iID);
    if (at == m_dicACTION.end()) {
        return;
    }
    // As in ResetTrigger, a networked entry stays in the table, and keeps being advanced by
    // OnFrame, until OnCC_ACTION receives the deletion.
    if (JQ_UIBase::a_bCanUseNET()) {
        RemoveCC_ACTION(at->second);
        return;
    }
    m_dicACTION.erase(iID);
}

void JQ_TriggerCtrl::ClearTrigger()
{
    // Offline the table empties at once. Networked, only deletions go out here, and the entries
    // stay until OnCC_TRIGGER removes them.
    if (!JQ_UIBase::a_bCanUseNET()) {
        m_dicTRIGGER.clear();
        return;
    }
    for (const auto& [iID, vTrigger] : Snapshot(m_dicTRIGGER)) {
        RemoveCC_TRIGGER(vTrigger);
    }
}

void JQ_TriggerCtrl::ClearAction()
{
    if (!JQ_UIBase::a_bCanUseNET()) {
        m_dicACTION.clear();
        return;
    }
    for (const auto& [iID, vAction] : Snapshot(m_dicACTION)) {
        RemoveCC_ACTION(vAction);
    }
}

void JQ_TriggerCtrl::ClearALL()
{
    // Deletions go out before the tables are emptied, since each message takes its row id from the
    // entry. Offline the senders do nothing and only Remove has an effect.
    for (const auto& [iID, vTrigger] : Snapshot(m_dicTRIGGER)) {
        RemoveCC_TRIGGER(vTrigger);
    }
    for (const auto& [iID, vAction] : Snapshot(m_dicACTION)) {
        RemoveCC_ACTION(vAction);
    }
    Remove();
}

void JQ_TriggerCtrl::Remove()
{
    m_dicTRIGGER.clear();
    m_dicACTION.clear();
}

// Receiving.

void JQ_TriggerCtrl::OnCC_TRIGGER(Shared<CC_TRIGGER> vMSG, int iTriggerID)
{
    if (!vMSG) {
        return;
    }
    // Handled before GetTRIGGER, which would otherwise create a missing entry just to have it
    // deleted.
    if (vMSG->m_bDeleted) {
        m_dicTRIGGER.erase(iTriggerID);
        return;
    }
    // Counts from peers never start actions: each start comes as a message of its own.
    if (auto vTrigger = GetTRIGGER(iTriggerID)) {
        // The entry is created if this side has not counted the row yet, so counts that arrive
        // first are kept.
        vTrigger->OnCC_TRIGGER(vMSG);
    }
}

void JQ_TriggerCtrl::OnCC_ACTION(Shared<CC_ACTION> vMSG, Ref<JQ_OBJBase> vHost, int iActionID, bool bDoAction)
{
    if (!vMSG) {
        return;
    }
    if (vMSG->m_bDeleted) {
        m_dicACTION.erase(iActionID);
        return;
    }
    if (auto vAction = GetACTION(iActionID)) {
        vAction->OnCC_ACTION(vMSG, std::move(vHost), bDoAction);
    }
}

Shared<CC_ENTER> JQ_TriggerCtrl::ToCC_ENTER(Ref<JQ_UnitBase> vUNIT)
{
    auto vUnit = vUNIT.TryLock();
    if (!vUnit) {
        return nullptr;
    }
    auto vMSG = Shared<CC_ENTER>::Make(vUnit->GetCC_UNIT_DATA());
    for (const auto& [iID, vTrigger] : m_dicTRIGGER) {
        if (!vTrigger || !vTrigger->a_vTriggerData()) {
            continue;
        }
        auto vEntry = Shared<CC_CHAR_TRIGGER>::Make(vTrigger->ToCC_TRIGGER(false));
        vEntry->m_iTriggerID = vTrigger->a_vTriggerData()->a_iID();
        vEntry->m_lUnitID = vUnit->a_lUnitID();
        vMSG->m_vTRIGGERs.push_back(vEntry);
    }
    for (const auto& [iID, vAction] : m_dicACTION) {
        if (!vAction || !vAction->a_vActionData()) {
            continue;
        }
        // The table does not record which host an action was started with, so the controller's own
        // host is sent for each running action.
        auto vEntry = Shared<CC_CHAR_ACTION>::Make(vAction->ToCC_ACTION(m_vHost, false));
        vEntry->m_iActionID = vAction->a_vActionData()->a_iID();
        vEntry->m_lUnitID = vUnit->a_lUnitID();
        vMSG->m_vACTIONs.push_back(vEntry);
    }
    return vMSG;
}
