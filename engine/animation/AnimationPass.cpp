/*
 * Keeps lists of animators, clip players and cutscenes and advances them once per frame from a
 * single phase hook. Add registers a component and installs the hook on first use; Run then goes
 * through the three lists. The lists hold weak references and there is no call to remove a member:
 * Snapshot drops the dead ones.
 */
#include "engine/animation/AnimationPass.h"

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Cutscene.h"
#include "engine/core/Guard.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Members {
    std::vector<std::weak_ptr<Animator>> animators;
    std::vector<std::weak_ptr<ClipPlayer>> players;
    std::vector<std::weak_ptr<Cutscene>> cutscenes;
    bool installed = false;
};

Members& State()
{
    // Built on first use, so Add works however early it is called.
    static Members members;
    return members;
}

// The live members, pinned for the pass; the gone ones are dropped from the list.
template <class T> std::vector<std::shared_ptr<T>> Snapshot(std::vector<std::weak_ptr<T>>& list)
{
    // The pass walks this copy, because an event handler may make a new component and so grow the
    // list. An animator made during the animator loop waits for the next frame, while a clip
    // player made there still runs in this one.
    std::vector<std::shared_ptr<T>> live;
    std::erase_if(list, [](const std::weak_ptr<T>& weak) { return weak.expired(); });
    for (const auto& weak : list) {
        if (auto member = weak.lock()) {
            live.push_back(std::move(member));
        }
    }
    return live;
}

template <class T> void Append(std::vector<std::weak_ptr<T>>& list, T& member)
{
    list.push_back(member.template SelfAs<T>().Weak());
}

} // namespace

void AnimationPass::Add(Animator& animator)
{
    Install();
    Append(State().animators, animator);
}

void AnimationPass::Add(ClipPlayer& player)
{
    Install();
    Append(State().players, player);
}

void AnimationPass::Add(Cutscene& cutscene)
{
    Install();
    Append(State().cutscenes, cutscene);
}

void AnimationPass::Install()
{
    if (State().installed) {
        return;
    }
    // One flag serves all three kinds, so the hook is added once however many components register.
    State().installed = true;
    World::AddPhaseHook(FramePhase::Animation, &AnimationPass::Run);
}

void AnimationPass::Run()
{
    auto& state = State();
    const float scaled = Time::Delta();
    for (const auto& animator : Snapshot(state.animators)) {
        // Asked at each member's turn, since an earlier one may have switched it off during this
        // pass.
        if (animator->IsActiveAndEnabled()) {
            RunGuarded("Animator", animator->GetObject()->Name(), [&] { animator->Evaluate(scaled); });
        }
    }
    for (const auto& player : Snapshot(state.players)) {
        if (player->IsActiveAndEnabled()) {
            RunGuarded("ClipPlayer", player->GetObject()->Name(), [&] { player->Advance(scaled); });
        }
    }
    // Cutscenes run on unscaled time, so slowing or stopping scaled time does not hold them back.
    const float real = Time::UnscaledDelta();
    for (const auto& cutscene : Snapshot(state.cutscenes)) {
        if (cutscene->IsActiveAndEnabled()) {
            RunGuarded("Cutscene", cutscene->GetObject()->Name(), [&] { cutscene->Advance(real); });
        }
    }
}

} // namespace engine
