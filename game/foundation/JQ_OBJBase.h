#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Format.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/foundation/JQ_NetOBJType.h"
#include "game/net/GROUP_TYPE.h"

using engine::Callback;
using engine::Ref;
using engine::Shared;
using engine::Value;

namespace engine {
class Collider;
class Label;
class Localize;
} // namespace engine

class JQ_TriggerCtrl;
class JQ_TriggerData;
class JQ_ActionBase;
class JQ_ActionReset;
class JQ_ColliderHostCtrl;
class JQ_SkillBase;
class JQ_UIBaseEx;
class JQ_UnitBase;
class JQ_Session;
class CC_ARENAGIVEUP;
class CC_UNIT_DATA;

// Base of every component of the game: named-method callbacks, and the small toolkit
// that screens, popups, effects and units share.
class JQ_OBJBase : public engine::Component {
    ENGINE_CLASS(JQ_OBJBase, engine::Component)
public:
    // A callback to strMethod on vTarget; none when the target is missing. With values,
    // the method is bound at once and slot i gets vPARAMs[i]; the rest stay empty.
    virtual Shared<Callback> CreateEventDelegate(Ref<engine::Component> vTarget, const std::string& strMethod,
                                                 std::vector<Value> vPARAMs = {});
    // Whether the callback ends by destroying vTarget: its target sits on vTarget, is
    // exactly a JQ_GameObjCtrl, and its method is "Destroy".
    virtual bool IsDestroyMethod(const Shared<Callback>& vDelegate, const Ref<engine::Object>& vTarget);

    // Multiplies the start speed and start size of every particle system in the object
    // and below it, active or not; the first form works on this object.
    virtual void ResetParticleSCALEs(float fScale);
    virtual void ResetParticleSCALEs(Ref<engine::Object> vOBJ, float fScale);

    // Text helpers; a missing widget or an empty key does nothing.
    virtual void ResetLocalizeKEY(Ref<engine::Localize> vKEY, const std::string& strKEY);
    // The label shows the localized text of strKEY with {0}, {1}... filled from args.
    virtual void ResetFormatKEY(Ref<engine::Label> vLabel, const std::string& strKEY,
                                const std::vector<engine::FormatArg>& args);
    // The label shows the amount with thousands separators.
    virtual void ResetWealth(Ref<engine::Label> vLabel, std::int64_t iValue);
    // A decimal integer text formatted through "text_key_ui_format_wealth".
    static std::string InsertComma(const std::string& strInput);

    // Stops (time scale 0) or resumes the game clock of the scene.
    virtual void SetPause(bool bPause);

    // Enables or disables every component of kind T on this object (children not included).
    template <class T> void ActivateComponents(bool bActivate)
    {
        for (auto& vComponent : GetObject()->GetComponents<T>()) {
            vComponent->SetEnabled(bActivate);
        }
    }
    // The same for the 3D colliders of this object.
    virtual void ActivateColliders(bool bActivate);

    // The targets of vSkill around vPOS for the unit of this object's collider host,
    // best first; empty without a host screen, skill, collider host or animatable unit.
    // Made for JQ_AnimatableUnit.
    template <class T>
    std::vector<Ref<T>> PickTargets(Ref<JQ_UIBaseEx> vHostUI, Shared<JQ_SkillBase> vSkill, glm::vec3 vPOS,
                                    glm::vec3 vDIR, float fRangeMIN, float fRangeMAX, bool bCheckAdvRate,
                                    Shared<engine::OrderedMap<int, Ref<JQ_UnitBase>>> dicEXCEPT);
    // Hands vHostData to every active collider host in vDATA and below it.
    virtual void ResetColliderHostCtrl(Ref<engine::Object> vDATA, Ref<JQ_ColliderHostCtrl> vHostData);
    // Launches a copy of an effect template that destroys itself when its timer ends;
    // any other template is refused.
    virtual void InvokeFX(Ref<engine::Object> vDATA);
    virtual void ExecFXs(const std::vector<Ref<engine::Object>>& vFXs);
    virtual Ref<JQ_ColliderHostCtrl> GetColliderHostCtrl(Ref<engine::Collider> vCollider);

    // The component of kind T on this object, added when there is none.
    template <class T> Ref<T> InitCtrl() { return GetObject()->GetOrAddComponent<T>(); }

    // Runs one callback now; a missing one does nothing.
    void ExecDelegate(const Shared<Callback>& vDelegate);
    // Runs each callback of the list in order; a missing list or entry is skipped, and a
    // callback that destroys objects does not stop the ones after it.
    void ExecDelegates(const std::vector<Shared<Callback>>& vDelegates);

    // The session of that group when it is logged in; none otherwise.
    virtual Shared<JQ_Session> CheckSession(GROUP_TYPE eTYPE);

    // The transform effects dock to; units replace it.
    virtual Ref<engine::Object> GetDockingPoint(int iDockingPoint);

    // Hooks of the stage's triggers and actions.
    virtual Ref<JQ_TriggerCtrl> InitTriggerCtrl();
    virtual void OnTRIGGER(Shared<JQ_TriggerData> vData, Ref<JQ_OBJBase> vHost, int iTrap);
    // Whether the action was taken; a reset action resets this object's controller.
    virtual bool OnACTION(Shared<JQ_ActionBase> vAction, Ref<JQ_OBJBase> vHost);
    virtual void OnACTION_RESET(Shared<JQ_ActionReset> vAction, Ref<JQ_OBJBase> vHost);
    // The row ids that a reset action's parameters name (the first parameter is its
    // kind); none when it resets everything.
    static std::optional<std::vector<int>> GetResetIDs(const std::vector<int>& vParam);

    // Unit updates to the other members of the game room; nothing unless the current
    // screen uses the sockets and the game room is logged in.
    virtual void SendCC_ARENAGIVEUP(Shared<CC_ARENAGIVEUP> vCC);
    virtual void SendCC_CHAR_UNIT(Shared<CC_UNIT_DATA> vDATA, std::int64_t lUnitID, bool bAuto);
    virtual void SendCC_UNIT(Shared<CC_UNIT_DATA> vDATA, glm::vec3 vBasePOS, std::int64_t lUnitID,
                             int iSpawnID, float fSpawnDELAY, bool bDeleted);

    // What this object is as a network host; networked objects replace these.
    virtual JQ_NetOBJType a_eNetHostTYPE();
    virtual void a_eNetHostTYPE(JQ_NetOBJType eNetHostTYPE);
    virtual std::int64_t a_lNetHostID();
    virtual Ref<JQ_ColliderHostCtrl> a_vColliderHost();

    const Ref<JQ_TriggerCtrl>& a_vTriggerCtrl() const { return m_vTriggerCtrl; }

protected:
    Ref<JQ_TriggerCtrl> m_vTriggerCtrl;
};
