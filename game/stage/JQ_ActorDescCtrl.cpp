/*
 * Hangs a fresh copy of the referenced model under the caller's parent object; an unset model
 * reference gives null.
 */
#include "game/stage/JQ_ActorDescCtrl.h"

#include "engine/scene/Object.h"

ENGINE_DESCRIBE(JQ_ActorDescCtrl, FIELD(m_vActor))

Ref<engine::Object> JQ_ActorDescCtrl::Load(Ref<engine::Object> vParent)
{
    if (!m_vActor) {
        return nullptr;
    }
    return engine::Object::Instantiate(m_vActor, vParent, false);
}
