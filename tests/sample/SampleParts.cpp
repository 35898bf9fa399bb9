/*
 * Each block writes its creation, scene loads and notes to one list shared by all blocks, so the
 * entries of several objects stand in the order they happened. Add and Point change the block's
 * own fields, and Press runs its callbacks.
 */
#include "tests/sample/SampleParts.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace solvane::sample {

void SampleBlock::Press()
{
    if (onPress) {
        onPress->Invoke();
    }
    // Runs even when onPress is unset; when it is set, onPress goes first.
    engine::Callback::InvokeAll(onDone);
}

void SampleBlock::Note(std::string text)
{
    Events().push_back(GetObject()->Name() + ":note:" + text);
}

void SampleBlock::Add(int amount)
{
    count += amount;
}

void SampleBlock::Point(int amount, engine::Ref<engine::Object> where)
{
    count += amount;
    target = where;
}

std::vector<std::string>& SampleBlock::Events()
{
    // Made on the first call and not emptied here, so entries pile up until a caller clears them
    // through the returned reference.
    static std::vector<std::string> events;
    return events;
}

void SampleBlock::OnCreate()
{
    Events().push_back(GetObject()->Name() + ":create:" + engine::World::CurrentScene().Name());
}

void SampleBlock::OnSceneLoaded(const std::string& sceneName)
{
    Events().push_back(GetObject()->Name() + ":loaded:" + sceneName);
}

} // namespace solvane::sample

ENGINE_DESCRIBE(solvane::sample::SampleBlock, FIELD(caption), FIELD(count), FIELD(target), FIELD(partner),
                FIELD(onPress), FIELD(onDone), METHOD(Press), METHOD(Note), METHOD(Add), METHOD(Point))
