/*
 * Supplies the shared behaviour that game components inherit: callbacks, label texts, targeting,
 * effect launching, trigger hooks and unit messages. The helpers test their handles and return
 * quietly when something is missing, so callers need few checks of their own. Targeting and
 * effects depend on a_vColliderHost, which is null here until a derived class replaces it.
 * Outgoing messages share one route, first the current screen's permission and then CheckSession.
 * Trigger state lives in m_vTriggerCtrl, which is created on first use.
 */
#include "game/foundation/JQ_OBJBase.h"

#include <algorithm>

#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Localize.h"
#include "game/data/model/JQ_SkillBase.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Log.h"
#include "game/foundation/JQ_ResMGR.h"
#include "game/foundation/JQ_TimeMGR.h"
#include "game/foundation/JQ_TimerCtrl.h"
#include "game/foundation/JQ_Util.h"
#include "game/net/JQ_NetworkCtrl.h"
#include "game/net/JQ_Session.h"
#include "game/net/packets/CC_ARENAGIVEUP.h"
#include "game/net/packets/CC_CHAR_UNIT.h"
#include "game/net/packets/CC_UNIT.h"
#include "game/stage/JQ_ActionData.h"
#include "game/stage/JQ_ActionReset.h"
#include "game/stage/JQ_TriggerCtrl.h"
#include "game/ui/JQ_DockingCtrl.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_AnimatableUnit.h"
#include "game/units/JQ_ColliderCtrl.h"
#include "game/units/JQ_ColliderHostCtrl.h"
#include "game/units/JQ_MissileCtrl.h"

ENGINE_DESCRIBE(JQ_OBJBase)

// Callbacks.

Shared<Callback> JQ_OBJBase::CreateEventDelegate(Ref<engine::Component> vTarget, const std::string& strMethod,
                                                 std::vector<Value> vPARAMs)
{
    return Callback::Make(std::move(vTarget), strMethod, std::move(vPARAMs));
}

bool JQ_OBJBase::IsDestroyMethod(const Shared<Callback>& vDelegate, const Ref<engine::Object>& vTarget)
{
    if (!vDelegate || vDelegate->Method().empty()) {
        return false;
    }
    // Both handles are locked for the length of the comparison; a target that has been destroyed
    // locks to null and counts as no match.
    auto vComponent = vDelegate->Target().TryLock();
    auto vObject = vTarget.TryLock();
    if (!vComponent || !vObject || vComponent->GetObject().TryLock() != vObject) {
        return false;
    }
    // Comparing the addresses of the class descriptions accepts the exact class, so a class
    // derived from JQ_GameObjCtrl does not match even if it inherits the method.
    return &vComponent->GetClass() == &JQ_GameObjCtrl::StaticClass() && vDelegate->Method() == "Destroy";
}

void JQ_OBJBase::ExecDelegate(const Shared<Callback>& vDelegate)
{
    if (vDelegate) {
        vDelegate->Invoke();
    }
}

void JQ_OBJBase::ExecDelegates(const std::vector<Shared<Callback>>& vDelegates)
{
    Callback::InvokeAll(vDelegates);
}

// Texts.

void JQ_OBJBase::ResetLocalizeKEY(Ref<engine::Localize> vKEY, const std::string& strKEY)
{
    if (!vKEY || strKEY.empty()) {
        return;
    }
    // An inactive one reads the table when it is shown.
    vKEY->SetKey(strKEY);
}

void JQ_OBJBase::ResetFormatKEY(Ref<engine::Label> vLabel, const std::string& strKEY,
                                const std::vector<engine::FormatArg>& args)
{
    if (!vLabel || strKEY.empty()) {
        return;
    }
    vLabel->SetText(engine::Format(engine::Localization::Get(strKEY), args));
}

void JQ_OBJBase::ResetWealth(Ref<engine::Label> vLabel, std::int64_t iValue)
{
    if (vLabel) {
        // The number goes through text so that amounts and ready-made strings share the one format
        // in InsertComma.
        vLabel->SetText(InsertComma(engine::ToText(iValue)));
    }
}

std::string JQ_OBJBase::InsertComma(const std::string& strInput)
{
    // Input that does not parse as an integer is logged and returned unchanged, so the caller
    // still has something to show.
    const auto lValue = engine::TryParseLong(strInput);
    if (!lValue) {
        engine::Log::Warning("JQ_OBJBase", "InsertComma wants a decimal integer, got '" + strInput + "'");
        return strInput;
    }
    return engine::Format(engine::Localization::Get("text_key_ui_format_wealth"), *lValue);
}

// Time.

void JQ_OBJBase::SetPause(bool bPause)
{
    if (auto vTimeMGR = JQ_TimeMGR::a_inst()) {
        vTimeMGR->ResetTimeScale(bPause ? 0.0f : 1.0f);
    }
}

// Colliders and targets.

void JQ_OBJBase::ActivateColliders(bool bActivate)
{
    ActivateComponents<engine::Collider>(bActivate);
}

// The body lives in this source file, so each T that other files use needs an explicit
// instantiation like the one below, or linking fails.
template <class T>
std::vector<Ref<T>> JQ_OBJBase::PickTargets(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill,
                                            glm::vec3 vPOS, glm::vec3 vDIR, float fRangeMIN, float fRangeMAX,
                                            bool bCheckAdvRate,
                                            Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> dicEXCEPT)
{
    if (!vHostUI || !vSkill) {
        return {};
    }
    auto vHost = a_vColliderHost();
    // A host whose unit is of another kind gives null in the cast and so an empty list.
    auto vUnit = vHost ? vHost->a_vHostUnit().As<JQ_AnimatableUnit>() : nullptr;
    if (!vUnit) {
        return {};
    }
    return vSkill->PickTargets<T>(vHostUI, vUnit, vPOS, vDIR, fRangeMIN, fRangeMAX, bCheckAdvRate,
                                  std::move(dicEXCEPT));
}

// Makes the one version that InvokeFX and other callers link against.
template std::vector<Ref<JQ_AnimatableUnit>>
JQ_OBJBase::PickTargets<JQ_AnimatableUnit>(Ref<JQ_UIBaseEx>, Shared<JQ_SkillBase>, glm::vec3, glm::vec3,
                                           float, float, bool,
                                           Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>>);

void JQ_OBJBase::ResetColliderHostCtrl(Ref<engine::Object> vDATA, Ref<JQ_ColliderHostCtrl> vHostData)
{
    if (!vDATA) {
        return;
    }
    for (auto& vCtrl : vDATA->GetComponentsInChildren<JQ_ColliderHostCtrl>(false)) {
        if (vCtrl) {
            vCtrl->ResetData(vHostData);
        }
    }
}

Ref<JQ_ColliderHostCtrl> JQ_OBJBase::GetColliderHostCtrl(Ref<engine::Collider> vCollider)
{
    if (!vCollider) {
        return nullptr;
    }
    // The link runs from the collider to the JQ_ColliderCtrl on the same object and from there to
    // its host; a collider without that component has no host.
    auto vCtrl = vCollider->GetObject()->GetComponent<JQ_ColliderCtrl>();
    return vCtrl ? vCtrl->a_vColliderHost() : nullptr;
}

// Effects.

void JQ_OBJBase::ResetParticleSCALEs(float fScale)
{
    ResetParticleSCALEs(GetObject(), fScale);
}

void JQ_OBJBase::ResetParticleSCALEs(Ref<engine::Object> vOBJ, float fScale)
{
    if (!vOBJ) {
        return;
    }
    for (auto& vParticle : vOBJ->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        // The factor multiplies the current value, so repeated calls add up: 2 and then 0.5
        // restores the start, while a factor of 0 cannot be undone by a later call.
        vParticle->SetStartSpeedMultiplier(vParticle->StartSpeedMultiplier() * fScale);
        vParticle->SetStartSizeMultiplier(vParticle->StartSizeMultiplier() * fScale);
    }
}

// Works in a fixed order: check the template, find targets if the host demands one, make and place
// the copy, aim its missiles, fit the particles to the scale, then tell its colliders who their
// host is. Targets come before the copy so that a launch with nothing to hit leaves no object
// behind.
void JQ_OBJBase::InvokeFX(Ref<engine::Object> vDATA)
{
    if (!vDATA) {
        return;
    }
    // Only an effect that ends itself may be launched, or copies would pile up.
    auto vTimer = vDATA->GetComponent<JQ_TimerCtrl>();
    if (!vTimer || !vTimer->a_bAutoStart() || !vTimer->HasDestroyMethod()) {
        return;
    }

    auto vHost = a_vColliderHost();
    auto vSkill = vHost ? vHost->a_vActiveSkill() : nullptr;
    const auto vSelf = GetObject();
    // Dereferences both vSkill and vHost, so it may run only when both are set. A non-null vSkill
    // is enough proof, since it was read from vHost.
    auto PickNow = [&] {
        return PickTargets<JQ_AnimatableUnit>(JQ_UIBase::a_vCurrentUI().As<JQ_UIBaseEx>(), vSkill,
                                              vSelf->Position(), vSelf->Forward(), vSkill->GetRangeMIN(),
                                              vSkill->GetRangeMAX(), false, vHost->a_dicHIT());
    };
    // An unset value means that no search has been made yet, while an empty list means that one
    // found nothing. This keeps the search from running twice in one launch.
    std::optional<std::vector<Ref<JQ_AnimatableUnit>>> vTargets;
    if (vHost && vHost->a_bNeedTarget()) {
        // A host that needs a target but has no active skill cannot search for one, so nothing is
        // launched.
        if (!vSkill) {
            return;
        }
        vTargets = PickNow();
        if (vTargets->empty()) {
            return;
        }
    }

    Ref<engine::Object> vFX;
    if (auto vDocking = vDATA->GetComponent<JQ_DockingCtrl>()) {
        // A docked effect becomes a child of its docking point and moves with it. The base
        // GetDockingPoint ignores the index and gives this object.
        vFX = engine::Object::Instantiate(vDATA, GetDockingPoint(vDocking->a_iDockingPoint()), false);
    } else {
        // Left behind where it was launched, so it does not follow the object.
        vFX = engine::Object::Instantiate(vDATA, vSelf, false);
        if (vFX) {
            vFX->SetParent(vSelf->Parent(), true);
        }
    }
    if (!vFX) {
        return;
    }
    // Taken after the copy has its final parent and before missiles get their targets, so the
    // later reading can be compared with it.
    const float fScaleAtStart = JQ_Util::GetMAX(vFX->LossyScale());

    if (vSkill) {
        auto vMissiles = vFX->GetComponentsInChildren<JQ_MissileCtrl>(false);
        if (!vMissiles.empty()) {
            // Reached without a list when the host does not demand a target; the missiles are
            // still aimed if the search finds some.
            if (!vTargets) {
                vTargets = PickNow();
            }
            // Targets are paired with missiles in order. With 3 missiles and 2 targets the third
            // missile is left as it was made, and surplus targets are ignored.
            const auto iCount = std::min(vTargets->size(), vMissiles.size());
            for (std::size_t i = 0; i < iCount; ++i) {
                vMissiles[i]->a_vTarget((*vTargets)[i]);
            }
        }
    }

    // The ratio of the scale now to the scale at the start: unchanged gives 1, and growth from 2
    // to 3 gives 1.5. A start scale of 0 gives factor 0 instead of a division by zero.
    const float fFactor = fScaleAtStart > 0.0f ? JQ_Util::GetMAX(vFX->LossyScale()) / fScaleAtStart : 0.0f;
    ResetParticleSCALEs(vFX, fFactor);
    // vHost may be null here, for an effect launched by an object with no collider host, and is
    // then passed on as null.
    ResetColliderHostCtrl(vFX, vHost);
}

void JQ_OBJBase::ExecFXs(const std::vector<Ref<engine::Object>>& vFXs)
{
    for (const auto& vFX : vFXs) {
        InvokeFX(vFX);
    }
}

// Sessions.

Shared<JQ_Session> JQ_OBJBase::CheckSession(GROUP_TYPE eTYPE)
{
    auto vResMGR = JQ_ResMGR::a_inst();
    auto vNetworkCtrl = vResMGR ? vResMGR->a_vNetworkCtrl() : nullptr;
    auto vSession = vNetworkCtrl ? vNetworkCtrl->GetHost(eTYPE) : nullptr;
    // A session that exists but is not ready is treated as missing, so senders need a single null
    // test.
    return vSession && vSession->a_bReady() ? vSession : nullptr;
}

Ref<engine::Object> JQ_OBJBase::GetDockingPoint(int iDockingPoint)
{
    return GetObject();
}

// Triggers and actions.

Ref<JQ_TriggerCtrl> JQ_OBJBase::InitTriggerCtrl()
{
    if (m_vTriggerCtrl) {
        return m_vTriggerCtrl;
    }
    // InitCtrl reuses a controller already on the object. The host is set on this first call, and
    // later calls return the cached handle.
    m_vTriggerCtrl = InitCtrl<JQ_TriggerCtrl>();
    m_vTriggerCtrl->a_vHost(SelfAs<JQ_OBJBase>());
    return m_vTriggerCtrl;
}

void JQ_OBJBase::OnTRIGGER(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap)
{
    // An object that has never had a controller gets one with its first trigger.
    InitTriggerCtrl()->Invoke(std::move(vData), std::move(vHost), iTrap);
}

bool JQ_OBJBase::OnACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost)
{
    if (!vAction || !vHost || !vAction->CanInvoke(vHost)) {
        return false;
    }
    auto vData = vAction->a_vActionData();
    // Other kinds of action do nothing at this level but still count as taken, because true
    // reports that the action could be invoked.
    if (vData && vData->a_eType() == JQ_ActionType::reset) {
        OnACTION_RESET(vAction.As<JQ_ActionReset>(), vHost);
    }
    return true;
}

void JQ_OBJBase::OnACTION_RESET(Shared<JQ_ActionReset> vAction, Ref<JQ_OBJBase> vHost)
{
    // Without a controller no trigger or action has been recorded through this object, so there is
    // nothing to reset and none is created for it.
    if (!m_vTriggerCtrl || !vAction) {
        return;
    }
    auto vData = vAction->a_vActionData();
    // Missing action data becomes an empty list, which GetResetIDs turns into no value, and that
    // clears everything of the chosen kind.
    const auto vIDs = GetResetIDs(vData ? vData->a_vParam() : std::vector<int>{});
    switch (vAction->a_eResetType()) {
    case JQ_ActionResetType::action:
        if (!vIDs) {
            m_vTriggerCtrl->ClearAction();
            return;
        }
        for (const int iID : *vIDs) {
            m_vTriggerCtrl->ResetAction(iID);
        }
        return;
    case JQ_ActionResetType::trigger:
        if (!vIDs) {
            m_vTriggerCtrl->ClearTrigger();
            return;
        }
        for (const int iID : *vIDs) {
            m_vTriggerCtrl->ResetTrigger(iID);
        }
        return;
    default:
        return;
    }
}

std::optional<std::vector<int>> JQ_OBJBase::GetResetIDs(const std::vector<int>& vParam)
{
    // A list of {1} holds just the kind and gives no value; {1, 7, 9} gives {7, 9}. A returned
    // list therefore has at least one id.
    if (vParam.size() < 2) {
        return std::nullopt;
    }
    return std::vector<int>(vParam.begin() + 1, vParam.end());
}

// Unit updates.

void JQ_OBJBase::SendCC_ARENAGIVEUP(Shared<CC_ARENAGIVEUP> vCC)
{
    if (!JQ_UIBase::a_bCanUseNET()) {
        return;
    }
    if (auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM)) {
        vSession->SendCS_BROADCASTING(0, std::move(vCC));
    }
}

void JQ_OBJBase::SendCC_CHAR_UNIT(Shared<CC_UNIT_DATA> vDATA, std::int64_t lUnitID, bool bAuto)
{
    if (!JQ_UIBase::a_bCanUseNET()) {
        return;
    }
    auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM);
    if (!vSession) {
        return;
    }
    auto vCC = Shared<CC_CHAR_UNIT>::Make();
    // With no data given, the packet keeps whatever its own construction put in m_vDATA.
    if (vDATA) {
        vCC->m_vDATA = std::move(vDATA);
    }
    vCC->m_lUnitID = lUnitID;
    vCC->m_bAuto = bAuto;
    vSession->SendCS_BROADCASTING(0, vCC);
}

void JQ_OBJBase::SendCC_UNIT(Shared<CC_UNIT_DATA> vDATA, glm::vec3 vBasePOS, std::int64_t lUnitID,
                             int iSpawnID, float fSpawnDELAY, bool bDeleted)
{
    if (!JQ_UIBase::a_bCanUseNET()) {
        return;
    }
    auto vSession = CheckSession(GROUP_TYPE::GAME_ROOM);
    if (!vSession) {
        return;
    }
    auto vCC = Shared<CC_UNIT>::Make();
    if (vDATA) {
        vCC->m_vDATA = std::move(vDATA);
    }
    vCC->m_fSpawnDELAY = fSpawnDELAY;
    vCC->m_iSpawnID = iSpawnID;
    vCC->m_bDeleted = bDeleted;
    vCC->m_fBaseX = vBasePOS.x;
    vCC->m_fBaseY = vBasePOS.y;
    vCC->m_fBaseZ = vBasePOS.z;
    // The unit id travels as the address of the object action and not inside the packet, unlike
    // SendCC_CHAR_UNIT, which broadcasts and stores the id in the packet.
    vSession->SendCS_OBJACTION(JQ_NetOBJType::Unit, lUnitID, vCC);
}

// Network host.

JQ_NetOBJType JQ_OBJBase::a_eNetHostTYPE()
{
    return JQ_NetOBJType::None;
}

// The base kind is fixed at None, so a value set here is dropped unless a derived class replaces
// both accessors.
void JQ_OBJBase::a_eNetHostTYPE(JQ_NetOBJType eNetHostTYPE) {}

std::int64_t JQ_OBJBase::a_lNetHostID()
{
    return 0;
}

Ref<JQ_ColliderHostCtrl> JQ_OBJBase::a_vColliderHost()
{
    // With no host, PickTargets returns nothing and InvokeFX launches its effect without targets
    // or a skill.
    return nullptr;
}
