#pragma once

namespace engine {

class Animator;
class ClipPlayer;
class Cutscene;

// The module's pass in the animation phase of each frame: animators, then clip
// players, then cutscenes, each in the order they were made. The phase hook is added
// when the first of them is made.
class AnimationPass {
public:
    static void Add(Animator& animator);
    static void Add(ClipPlayer& player);
    static void Add(Cutscene& cutscene);

private:
    static void Install();
    static void Run();
};

} // namespace engine
