#pragma once

// The parts of the arena test scene: a figure that walks round a rock to its goal and
// swings at a target, and the target that counts the weapon's hits. Not shipped; the
// playtest tool and the journey packer link them.

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
class Collider;
class Label;
class Object;
} // namespace engine

namespace solvane::journeys {

class ArenaFigure : public engine::Component {
    ENGINE_CLASS(ArenaFigure, engine::Component)
public:
    // Animation events of the swing.
    void EnableWeapon(int index);
    void DisableWeapon();

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    enum class Step : std::uint8_t { Waiting, Walking, Swinging, Done };

    void Show(const std::string& text);
    void SetOff();
    // A blade in the weapon hand: a volume that is live only during the swing.
    void MakeWeapon();

    engine::Ref<engine::Object> m_goal;
    engine::Ref<engine::Object> m_target;
    engine::Ref<engine::Label> m_status;
    engine::Ref<engine::Collider> m_weapon;
    Step m_step = Step::Waiting;
};

class ArenaTarget : public engine::Component {
    ENGINE_CLASS(ArenaTarget, engine::Component)
public:
    void OnTriggerEnter(engine::Ref<engine::Collider> other);

private:
    engine::Ref<engine::Label> m_status;
    int m_hits = 0;
};

} // namespace solvane::journeys
