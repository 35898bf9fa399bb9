#include "tests/unit/animation/UnitGraph.h"

#include <set>

namespace solvane::testing {
namespace {

using engine::AnimatorState;
using engine::AnimatorTransition;

struct CodedState {
    int code;
    const char* name;
    std::vector<std::string> clips;
};

const std::vector<CodedState>& CodedStates()
{
    static const std::vector<CodedState> states{
        {0, "Idle", {"idle"}},
        {1, "Move", {"walk"}},
        {2, "Dash", {"walk"}},
        {10, "Dodge", {"dodge"}},
        {50, "Emote", {"emote"}},
        {100, "Spawn", {"spawn"}},
        {110, "UI", {"idle"}},
        {120, "UISit", {"sit"}},
        {130, "UIEnter", {"enter"}},
        {140, "UIExit", {"exit"}},
        {150, "UIAction", {"action"}},
        {160, "UISitAction", {"sit_action"}},
        // The basic attack picks its step of the combo by blend.
        {200, "Attack", {"attack", "attack2", "attack3"}},
        {210, "Grab", {"grab"}},
        {220, "Skill", {"skill"}},
        {300, "Hit", {"hit"}},
        {301, "DoHit", {"hit"}},
        {305, "PowerHit", {"hit"}},
        {306, "DoPowerHit", {"hit"}},
        // Held in a grab, a unit plays the clip of the seizing skill's grab-hit blend.
        {310, "GrabHit", {"hit", "grabbed"}},
        {400, "Die", {"die"}},
        {405, "Fall", {"die"}},
        {410, "Dead", {"dead"}},
        {500, "Cancel", {"cancel"}},
    };
    return states;
}

const char* NameOf(int code)
{
    for (const auto& state : CodedStates()) {
        if (state.code == code) {
            return state.name;
        }
    }
    return "";
}

} // namespace

const std::vector<int>& RequestedCodes()
{
    static const std::vector<int> codes = [] {
        std::vector<int> all;
        for (const auto& state : CodedStates()) {
            if (state.code != 1 && state.code != 2) {
                all.push_back(state.code);
            }
        }
        return all;
    }();
    return codes;
}

const std::vector<int>& CodesEndingInIdle()
{
    static const std::vector<int> codes{10, 50, 100, 130, 150, 200, 210, 220, 300, 301, 310, 500};
    return codes;
}

int TagOf(int code)
{
    return engine::NameHash(std::to_string(code));
}

engine::Shared<engine::AnimatorGraph> BuildUnitGraph()
{
    auto graph = engine::Shared<engine::AnimatorGraph>::Make("unit");
    graph->AddParameter("m_iAnimState", "int", -1);
    graph->AddParameter("m_fBlend", "float");
    graph->AddParameter("m_bBlock", "bool");
    graph->AddParameter("m_iMoveState", "int");
    for (const auto& coded : CodedStates()) {
        AnimatorState state;
        state.name = coded.name;
        state.tag = std::to_string(coded.code);
        state.clips = coded.clips;
        state.blendParameter = "m_fBlend";
        graph->AddState(state);
    }
    // The code arbitrates: any state but N itself enters N when it is requested.
    for (const int code : RequestedCodes()) {
        graph->AddAnyStateTransition(AnimatorTransition::To(NameOf(code)).When("m_iAnimState", "==", code));
    }
    // Idle, Move and Dash follow the move state.
    const char* moving[] = {"Idle", "Move", "Dash"};
    for (int from = 0; from < 3; ++from) {
        for (int to = 0; to < 3; ++to) {
            if (from != to) {
                graph->AddTransition(moving[from], AnimatorTransition::To(moving[to])
                                                       .Over(0.1f)
                                                       .When("m_iMoveState", "==", static_cast<float>(to)));
            }
        }
    }
    for (const int code : CodesEndingInIdle()) {
        // Out of the skill states at once, so the next step of a series starts clean; out
        // of the character scene's entry at once too, since its clip carried the figure.
        const bool atOnce = code == 200 || code == 210 || code == 220 || code == 130;
        const float fDuration = atOnce ? 0.0f : code == 150 ? 0.2f : 0.1f;
        graph->AddTransition(NameOf(code), AnimatorTransition::To("Idle").AtExitTime().Over(fDuration));
    }
    // The character scene: back on the seat after leaving the front or a seated gesture.
    graph->AddTransition(NameOf(140), AnimatorTransition::To("UISit").AtExitTime().Over(0.0f));
    graph->AddTransition(NameOf(160), AnimatorTransition::To("UISit").AtExitTime().Over(0.2f));
    for (const int code : {305, 306}) {
        graph->AddTransition(
            NameOf(code), AnimatorTransition::To("Idle").AtExitTime().Over(0.1f).When("m_bBlock", "==", 0));
    }
    for (const int code : {400, 405}) {
        graph->AddTransition(NameOf(code), AnimatorTransition::To("Dead").AtExitTime());
    }
    return graph;
}

std::vector<engine::Shared<engine::AnimationClip>> UnitClips(const engine::AnimatorGraph& graph,
                                                             float seconds)
{
    // Every clip the graph names, so that no state of it passes at once for want of one.
    std::set<std::string> names;
    for (const auto& state : graph.States()) {
        names.insert(state.clips.begin(), state.clips.end());
    }
    std::vector<engine::Shared<engine::AnimationClip>> clips;
    for (const auto& name : names) {
        const bool loop = name == "idle" || name == "walk" || name == "sit";
        auto clip = engine::Shared<engine::AnimationClip>::Make(name, seconds, loop);
        engine::BoneTrack track;
        track.bone = "hips";
        track.position.y = engine::Curve({{0.0f, 0.0f, 0.0f, 0.0f}, {seconds, 1.0f, 0.0f, 0.0f}});
        clip->AddTrack(track);
        clips.push_back(clip);
    }
    return clips;
}

} // namespace solvane::testing
