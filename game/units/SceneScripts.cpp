/*
 * Drives small scene behaviours: turning objects, facing the camera, waving a mesh, animating a
 * light, removing objects after a delay, toggling a background and breaking a prop. The simple
 * ones do their work in a single engine callback. Lighting starts timed routines that change the
 * fields its per-frame update reads. The breakable prop depends on order: creation gives its
 * pieces frozen bodies and collects their colliders, a weapon hit frees those bodies, a routine
 * later removes them, and the frame update then turns the colliders left without a body into
 * triggers.
 */
#include "game/units/SceneScripts.h"

#include <cmath>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/Object.h"
#include "engine/scene/Rotation.h"
#include "engine/scene/World.h"
#include "game/units/JQ_ColliderCtrl.h"

ENGINE_DESCRIBE(AutoRotary, FIELD(vector))
ENGINE_DESCRIBE(BillBoard)
ENGINE_DESCRIBE(Cloth, FIELD(scale), FIELD(speed), FIELD(baseHeight), FIELD(useOriginal))
ENGINE_DESCRIBE(Lighting, FIELD(lighting), FIELD(lightPower), FIELD(flashFlg), FIELD(flashTimer),
                FIELD(lightKeepFlg), FIELD(revOnTime), FIELD(keepOnTime), FIELD(keepTime), FIELD(flashingFlg),
                FIELD(minLight), FIELD(maxLight), FIELD(lightOffFlg), FIELD(flashingOff),
                FIELD(flashingOffPower), FIELD(flashingOffIntensity))
ENGINE_DESCRIBE(Red_destroyThisTimed, FIELD(destroyTime))
ENGINE_DESCRIBE(Red_randomRotation, FIELD(rotationMaxX), FIELD(rotationMaxY), FIELD(rotationMaxZ))
ENGINE_DESCRIBE(Rotate, FIELD(Speed), FIELD(Rot))
ENGINE_DESCRIBE(VisibleBG, FIELD(myCheck), FIELD(BG))
ENGINE_DESCRIBE(Destroy, FIELD(lifetime))
ENGINE_DESCRIBE(destroyobject, FIELD(Mass), FIELD(Drag), FIELD(effect), METHOD(OnTriggerEnter))

namespace {

// Turns an object about its own axes by Euler angles in degrees.
void TurnLocal(const Ref<engine::Object>& vOBJ, glm::vec3 vDegrees)
{
    // The turn stands on the right of the product, which applies it in the object's own frame;
    // Rotate puts its turn on the left to use the world axis.
    vOBJ->SetLocalRotation(vOBJ->LocalRotation() * engine::RotationFromEuler(vDegrees));
}

engine::Random& LocalRandom()
{
    // One generator serves every call, so objects started together draw successive values instead
    // of each beginning the same sequence again.
    static engine::Random vRandom;
    return vRandom;
}

} // namespace

void AutoRotary::OnFrame()
{
    // Scaling by the frame time keeps the rate independent of frame rate: 90 degrees per second
    // over a 0.02 s frame gives 1.8 degrees.
    TurnLocal(GetObject(), vector * engine::Time::Delta());
}

void BillBoard::OnFrame()
{
    if (auto vCamera = engine::Camera::Main()) {
        // Copies the camera's rotation rather than aiming at its position, so such objects all
        // stay parallel to the view wherever they stand.
        GetObject()->SetRotation(vCamera->GetObject()->Rotation());
    }
}

void Cloth::OnFrame()
{
    auto vFilter = GetObject()->GetComponent<engine::MeshFilter>();
    auto vMesh = vFilter ? vFilter->OwnMesh() : nullptr;
    if (!vMesh) {
        return;
    }
    // Filled only while empty; copying again later would take the displaced vertices as the new
    // rest shape.
    if (baseHeight.empty()) {
        baseHeight = vMesh->Vertices();
    }
    const float fTime = static_cast<float>(engine::Time::SinceStart()) * static_cast<float>(speed);
    std::vector<glm::vec3> vVertices;
    vVertices.reserve(baseHeight.size());
    for (const glm::vec3& v : baseHeight) {
        // Waves are computed from the untouched vertices, so they never accumulate.
        const float fWave = useOriginal ? std::sin(fTime + v.x + v.y + v.z) * scale
                                        : std::sin(fTime + v.x + v.y) * scale / 2.0f +
                                              std::sin(fTime + v.z + v.y) * scale / 2.0f;
        // Only y moves, and by no more than scale in either mode, since the two sines are halved
        // before they are added. With scale 0.3, a vertex at y 1 stays between 0.7 and 1.3.
        vVertices.emplace_back(v.x, v.y + fWave, v.z);
    }
    vMesh->SetVertices(std::move(vVertices));
    // The normals must follow the moved vertices, or shading would keep the previous shape.
    vMesh->RecalculateNormals();
}

void Lighting::OnStart()
{
    lightPower = GetObject()->GetComponent<engine::Light>();
    if (flashFlg && lightPower) {
        // While the light is disabled, OnFrame skips the fade, so a light that is not pulsing
        // still has its full intensity when SwitchOnAfter enables it.
        lightPower->SetEnabled(false);
        StartRoutine(SwitchOnAfter(flashTimer));
    }
    // This timer and the two below all count from the start and run side by side; zero or less
    // leaves that change out.
    if (revOnTime > 0.0f) {
        StartRoutine(ReverseAfter(revOnTime));
    }
    if (keepOnTime > 0.0f) {
        StartRoutine(KeepAfter(keepOnTime));
    }
    if (flashingOff > 0.0f) {
        StartRoutine(FlashingOffAfter(flashingOff));
    }
}

engine::Routine Lighting::SwitchOnAfter(float fSeconds)
{
    co_await engine::WaitSeconds{fSeconds};
    if (lightPower) {
        lightPower->SetEnabled(true);
    }
}

engine::Routine Lighting::ReverseAfter(float fSeconds)
{
    co_await engine::WaitSeconds{fSeconds};
    // For a fading light the negative rate makes OnFrame raise the intensity. From 2 at rate 1,
    // reversed after 0.5 s, it falls to 1.5 and then climbs.
    lighting = -lighting;
}

engine::Routine Lighting::KeepAfter(float fSeconds)
{
    co_await engine::WaitSeconds{fSeconds};
    // OnFrame counts keepTime down only from this moment; with keepTime at zero the hold has no
    // end.
    lightKeepFlg = true;
}

engine::Routine Lighting::FlashingOffAfter(float fSeconds)
{
    co_await engine::WaitSeconds{fSeconds};
    // Hands the light from the pulse to the fade. With flashingOffIntensity 1 and flashingOffPower
    // 0.5 it is dark two seconds later; without a power it fades from its present intensity at the
    // old rate.
    flashingFlg = false;
    if (flashingOffPower > 0.0f && lightPower) {
        lightPower->SetIntensity(flashingOffIntensity);
        lighting = flashingOffPower;
    }
}

void Lighting::OnFrame()
{
    if (!lightPower) {
        return;
    }
    const float fStep = lighting * engine::Time::Delta();
    float fIntensity = lightPower->Intensity();
    // lightOffFlg remembers the direction between frames. The limit is tested after the step, so
    // 0.99 + 0.02 = 1.01 passes a maxLight of 1 and the next frame starts falling.
    if (flashingFlg) {
        if (lightOffFlg) {
            fIntensity -= fStep;
            if (fIntensity <= minLight) {
                lightOffFlg = false;
            }
        } else {
            fIntensity += fStep;
            if (fIntensity > maxLight) {
                lightOffFlg = true;
            }
        }
    } else if (fIntensity > 0.0f && lightPower->IsEnabled() && !lightKeepFlg) {
        // The fade stops at exactly zero, and this branch needs an intensity above zero, so a
        // light that has faded out is not raised by a later reversal.
        fIntensity = std::max(fIntensity - fStep, 0.0f);
    }
    lightPower->SetIntensity(fIntensity);
    // The hold suspends the fade alone; a pulsing light goes on pulsing. It is counted after the
    // intensity step, so fading resumes on the next frame.
    if (lightKeepFlg && keepTime > 0.0f) {
        keepTime -= engine::Time::Delta();
        if (keepTime <= 0.0f) {
            lightKeepFlg = false;
        }
    }
}

void Red_destroyThisTimed::OnStart()
{
    engine::Object::Destroy(GetObject(), destroyTime);
}

void Red_randomRotation::OnStart()
{
    auto& vRandom = LocalRandom();
    // Each limit works both ways: 360 draws from -360 to 360, and 0 leaves that axis unturned.
    TurnLocal(GetObject(), glm::vec3(vRandom.Range(-rotationMaxX, rotationMaxX),
                                     vRandom.Range(-rotationMaxY, rotationMaxY),
                                     vRandom.Range(-rotationMaxZ, rotationMaxZ)));
}

void Rotate::OnCreate()
{
    bottom = GetObject()->Position().y;
}

void Rotate::OnFrame()
{
    auto vOBJ = GetObject();
    const glm::quat vTurn =
        glm::angleAxis(glm::radians(Rot * engine::Time::Delta()), glm::vec3(0.0f, 1.0f, 0.0f));
    vOBJ->SetRotation(vTurn * vOBJ->Rotation());
}

void VisibleBG::OnClick()
{
    if (BG) {
        // Uses the value from before the flip: true hides BG and becomes false, so the next click
        // shows it. The flag flips even when no BG is set.
        BG->SetActive(!myCheck);
    }
    myCheck = !myCheck;
}

void Destroy::OnCreate()
{
    engine::Object::Destroy(GetObject(), lifetime);
}

void destroyobject::OnCreate()
{
    component = GetObject()->GetComponentsInChildren<engine::Component>(true);
    // An object is listed once for each component it carries; without the ids, one with three
    // components would get three box colliders.
    std::set<int> vDone;
    for (const auto& vComponent : component) {
        auto vOBJ = vComponent ? vComponent->GetObject() : nullptr;
        if (!vOBJ || !vDone.insert(vOBJ->InstanceId()).second) {
            continue;
        }
        vOBJ->AddComponent<engine::BoxCollider>();
        auto vBody = vOBJ->GetOrAddComponent<engine::RigidBody>();
        // Holds the pieces in place until OnTriggerEnter lifts the constraints.
        vBody->SetConstraints(engine::Freeze::All);
        vBody->SetMass(Mass);
        vBody->SetDrag(Drag);
    }
    // Must follow the loop so that the box colliders just added are included; the later steps
    // reach the bodies through this list.
    colliders = GetObject()->GetComponentsInChildren<engine::Collider>(true);
}

void destroyobject::OnFrame()
{
    // Searched anew each frame because bodies come and go: colliders stay solid while their object
    // has a body, and stop blocking once DropPieces has removed it.
    for (const auto& vCollider : GetObject()->GetComponentsInChildren<engine::Collider>(true)) {
        if (vCollider && !vCollider->GetObject()->GetComponent<engine::RigidBody>()) {
            vCollider->SetTrigger(true);
        }
    }
}

void destroyobject::OnTriggerEnter(Ref<engine::Collider> vOther)
{
    auto vAttack =
        vOther && vOther->GetObject() ? vOther->GetObject()->GetComponent<JQ_ColliderCtrl>() : nullptr;
    if (!vAttack || !vAttack->a_bIsWeapon()) {
        return;
    }
    auto vSelf = GetObject();
    if (auto vAudio = vSelf->GetComponent<engine::AudioSource>()) {
        vAudio->Play();
    }
    if (effect) {
        auto vFX = engine::Object::Instantiate(effect, vSelf, false);
        vFX->SetPosition(vSelf->Position());
        // This rotation lasts only when there is no main camera; otherwise LookAt replaces it.
        vFX->SetRotation(vSelf->Rotation());
        if (auto vCamera = engine::Camera::Main()) {
            vFX->LookAt(vCamera->GetObject()->Position());
        }
    }
    for (const auto& vCollider : colliders) {
        auto vBody = vCollider ? vCollider->GetObject()->GetComponent<engine::RigidBody>() : nullptr;
        if (vBody) {
            vBody->SetConstraints(engine::Freeze::None);
        }
    }
    StartRoutine(DropPieces());
    // Longer than the three seconds DropPieces waits, so the bodies are gone six seconds before
    // the prop is.
    engine::Object::Destroy(vSelf, 9.0f);
}

engine::Routine destroyobject::DropPieces()
{
    co_await engine::WaitSeconds{3.0f};
    for (const auto& vCollider : colliders) {
        auto vBody = vCollider ? vCollider->GetObject()->GetComponent<engine::RigidBody>() : nullptr;
        if (vBody) {
            engine::Component::Destroy(vBody);
        }
    }
}
