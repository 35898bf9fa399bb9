/*
 * On creation, swaps the placeholder actors of two tracks for copies of the models they describe.
 * Each copy is instantiated beneath its own placeholder, so the placeholder has to stay in the
 * scene as the parent.
 */
#include "game/stage/JQ_ActorLoaderCtrl.h"

#include "engine/animation/CutsceneTrack.h"
#include "engine/scene/Object.h"
#include "game/stage/JQ_ActorDescCtrl.h"

ENGINE_DESCRIBE(JQ_ActorLoaderCtrl, FIELD(m_vMultiActorGroup), FIELD(m_vActorGroup), FIELD(m_vActorDESC))

void JQ_ActorLoaderCtrl::OnCreate()
{
    JQ_SimpleComp::OnCreate();
    if (m_vMultiActorGroup) {
        auto vActors = m_vMultiActorGroup->Actors();
        for (auto& vActor : vActors) {
            // A null result is stored as well, so the list keeps its length and order.
            vActor = LoadActor(vActor);
        }
        m_vMultiActorGroup->SetActors(std::move(vActors));
    }
    if (m_vActorGroup) {
        m_vActorGroup->SetActor(LoadActor(m_vActorGroup->Actor()));
    }
    if (m_vActorDESC) {
        // No track is involved here; the model simply hangs under the describing object.
        m_vActorDESC->Load(m_vActorDESC->GetObject());
    }
}

Ref<engine::Object> JQ_ActorLoaderCtrl::LoadActor(const Ref<engine::Object>& vPlaceholder)
{
    auto vDesc = vPlaceholder ? vPlaceholder->GetComponent<JQ_ActorDescCtrl>() : nullptr;
    return vDesc ? vDesc->Load(vPlaceholder) : nullptr;
}
