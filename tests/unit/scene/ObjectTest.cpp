// Placement, hierarchy searches, messages and scene replacement of scene objects.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Runs scene objects in a live world and checks what probe components report back. Markers append
// the hooks and messages they receive to one shared list of strings, tickers count their frame
// calls, and the helpers turn search results and vectors into simple comparisons. The list
// outlives a single test, so the fixture empties it during set-up. Exact comparisons against it
// check the order of calls as well as their number.
std::vector<std::string> g_heard;

class Marker : public Component {
    ENGINE_CLASS(Marker, Component)

protected:
    // The owner's name is joined to the hook's name, so a single entry such as "panel:create"
    // tells both who was called and when relative to the others.
    void OnCreate() override { g_heard.push_back(GetObject()->Name() + ":create"); }
    void OnSceneLoaded(const std::string& sceneName) override
    {
        g_heard.push_back(GetObject()->Name() + ":" + sceneName);
    }

private:
    // Private and not virtual: it is reached by its name through SendMessage, so the string in the
    // test and the METHOD entry below must change along with it.
    void OnLocalize() { g_heard.push_back(GetObject()->Name() + ":localize"); }
};

// A marker of a class of its own, found through its base as well.
class SubMarker : public Marker {
    ENGINE_CLASS(SubMarker, Marker)
};

// Counts its frames; its subclass overrides nothing and must still be called.
class Ticker : public Component {
    ENGINE_CLASS(Ticker, Component)
public:
    int frames = 0;
    int lateFrames = 0;

protected:
    void OnFrame() override { ++frames; }
    void OnLateFrame() override { ++lateFrames; }
};

class QuietTicker : public Ticker {
    ENGINE_CLASS(QuietTicker, Ticker)
};

// Joins the owners' names in the order found, so one string comparison checks both membership and
// order. No results give an empty string, and an owner with two matching components is named
// twice.
std::string Names(const std::vector<Ref<Component>>& found)
{
    std::string names;
    for (const auto& component : found) {
        names += (names.empty() ? "" : " ") + component->GetObject()->Name();
    }
    return names;
}

// Compares axis by axis with a small tolerance, because turning by 90 degrees in floating point
// leaves tiny remainders where the exact answer is 0.
void ExpectNear(glm::vec3 actual, glm::vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

// Makes the private method known by name; SendMessage("OnLocalize") depends on this entry.
ENGINE_DESCRIBE(Marker, METHOD(OnLocalize))
ENGINE_DESCRIBE(SubMarker)
ENGINE_DESCRIBE(Ticker)
ENGINE_DESCRIBE(QuietTicker)

class ObjectTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // Cleared after the base set-up, so neither an earlier test nor the making of the world
        // leaves entries in the list.
        g_heard.clear();
    }
};

TEST_F(ObjectTest, ReparentKeepsWorldOrLocalPlacement)
{
    auto parent = Object::Create("parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    ExpectNear(parent->Forward(), {1, 0, 0}); // heading a looks along (sin a, 0, cos a)

    auto kept = Object::Create("kept");
    kept->SetPosition({1, 2, 3});
    // True keeps the world placement, so the local one has to absorb the parent's. The world
    // offset (-9, 2, 3) is turned back and halved to a local (-1.5, 1, -4.5), and a local scale of
    // 0.5 cancels the parent's 2.
    kept->SetParent(parent, true);
    ExpectNear(kept->Position(), {1, 2, 3});
    ExpectNear(kept->LossyScale(), {1, 1, 1});
    ExpectNear(kept->Forward(), {0, 0, 1});

    auto local = Object::Create("local");
    local->SetLocalPosition({1, 0, 0});
    local->SetParent(parent, false);
    ExpectNear(local->LocalPosition(), {1, 0, 0});
    // The local (1, 0, 0) is doubled to (2, 0, 0), turned by 90 degrees to (0, 0, -2) and moved by
    // the parent's (10, 0, 0).
    ExpectNear(local->Position(), {10, 0, -2});

    auto gone = Object::Create("gone");
    Object::Destroy(gone);
    // Destroy takes full effect at the end of the frame, so the handle can still be called here.
    // The child count must stay at the two objects attached above.
    gone->SetParent(parent, true);
    EXPECT_EQ(parent->ChildCount(), 2) << "a destroyed object does not come back into a child list";
    Frames(1);
    EXPECT_FALSE(gone);
}

TEST_F(ObjectTest, SearchesInChildrenWithOrWithoutInactiveOnes)
{
    auto root = Object::Create("root");
    auto sleeping = Object::Create("sleeping", root);
    auto below = Object::Create("below", sleeping);
    sleeping->SetActive(false);
    root->AddComponent<Marker>();
    auto sleepingMarker = sleeping->AddComponent<Marker>();
    auto belowMarker = below->AddComponent<Marker>();

    // The object below has its own active flag on, yet it is skipped because its parent is off.
    // Passing true brings in all three markers.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
    // The object searched from is held to the same rule as its children: being inactive, it does
    // not even find its own marker.
    EXPECT_FALSE(sleeping->GetComponentInChildren<Marker>());
    EXPECT_TRUE(sleeping->GetComponentInChildren<Marker>(true) == sleepingMarker);
    // The upward search begins at the object itself, so its own marker wins over the one on its
    // parent.
    EXPECT_TRUE(below->GetComponentInParent<Marker>() == belowMarker);
    EXPECT_TRUE(below->GetComponentInChildren<Component>(true) == belowMarker) << "found by a base class";
}

TEST_F(ObjectTest, MessageReachesEveryComponentOfTheObject)
{
    auto object = Object::Create("label");
    object->AddComponent<Marker>();
    object->AddComponent<Marker>()->SetEnabled(false);
    // Drops the creation entries, leaving what the messages add.
    g_heard.clear();
    object->SendMessage("OnLocalize");
    // A name that no component has is passed over without an entry or an exception.
    object->SendMessage("NoSuchMethod");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"label:localize", "label:localize"}));
}

TEST_F(ObjectTest, NewSceneIsCreatedRootFirstThenHearsItWasLoaded)
{
    auto sleeper = Object::Create("sleeper");
    // Switched off before the marker is added, so the marker's creation hook does not run. Kept
    // across scenes, it is still present when the new scene is announced and must stay silent.
    sleeper->SetActive(false);
    sleeper->AddComponent<Marker>();
    Object::KeepAcrossScenes(sleeper);

    auto scene = std::make_shared<Scene>("next");
    auto screen = Object::CreateTemplate("screen");
    screen->AddComponent<Marker>();
    screen->CreateTemplateChild("panel")->AddComponent<Marker>();
    auto other = Object::CreateTemplate("other");
    other->AddComponent<Marker>();
    scene->AddRoot(screen);
    scene->AddRoot(other);
    World::ReplaceScene(scene);

    // Roots come in the order they were added, a parent comes before its child, and all creation
    // hooks run before the first component hears of the load.
    EXPECT_EQ(g_heard, (std::vector<std::string>{"screen:create", "panel:create", "other:create",
                                                 "screen:next", "panel:next", "other:next"}))
        << "a component whose creation hook has not run hears nothing";
}

TEST_F(ObjectTest, WorldSearchesFollowActivationAndKeepTheHierarchyOrder)
{
    // A few markers are placed one by one, many by a walk of the scene: both give the
    // same answers.
    for (const int extra : {0, 40}) {
        auto first = Object::Create("first");
        auto second = Object::Create("second");
        // Made before its elder sibling, found after it.
        auto late = Object::Create("late", first);
        auto early = Object::Create("early", first);
        // Creation order is now late, early, but sibling order is early, late. The markers are
        // also added in an order unlike the expected one, so neither order can pass for the
        // hierarchy's.
        early->SetSiblingIndex(0);
        late->AddComponent<SubMarker>();
        second->AddComponent<Marker>();
        early->AddComponent<Marker>();
        auto filler = Object::Create("filler", second);
        for (int i = 0; i < extra; ++i) {
            filler->AddComponent<Marker>();
        }
        filler->SetActive(false);
        const std::string scope = "with " + std::to_string(extra) + " more";

        // The search by base class includes the SubMarker on "late". The filler's markers are
        // missing in both rounds because their object is off.
        EXPECT_EQ(Names(World::FindAll(Marker::StaticClass())), "early late second") << scope;
        EXPECT_EQ(Names(World::FindAll(SubMarker::StaticClass())), "late") << scope;
        EXPECT_EQ(World::FindFirst<Marker>()->GetObject()->Name(), "early") << scope;

        first->SetActive(false);
        EXPECT_EQ(Names(World::FindAll(Marker::StaticClass())), "second") << scope;
        EXPECT_FALSE(World::FindFirst<SubMarker>()) << scope;
        // Under an inactive parent an active object is inactive too, until it leaves.
        late->SetParent(second, false);
        EXPECT_TRUE(late->IsActiveInHierarchy()) << scope;
        early->SetParent(filler, false);
        // It moved from one inactive parent to another, so switching "first" on again does not
        // bring it back.
        EXPECT_FALSE(early->IsActiveInHierarchy()) << scope;
        first->SetActive(true);
        EXPECT_EQ(Names(World::FindAll(Marker::StaticClass())), "second late") << scope;

        filler->SetActive(true);
        // The filler's own markers plus those of early, late and second: 3 in the first round, 43
        // in the second.
        EXPECT_EQ(World::FindAll(Marker::StaticClass()).size(), static_cast<std::size_t>(extra) + 3) << scope;
        EXPECT_TRUE(early->IsActiveInHierarchy()) << scope;
        // Destroyed objects leave the searches at once, before the end of the frame.
        Object::Destroy(second);
        // By now filler, early and late all sit under "second", so destroying it removes every
        // marker, while "first" stays but carries none.
        EXPECT_TRUE(World::FindAll(Marker::StaticClass()).empty()) << scope;
        Object::Destroy(first);
        // Lets the destruction finish before the next round makes objects of the same names.
        Frames(1);
    }
}

TEST_F(ObjectTest, FramePassesReachInheritedHooksAndOnlyEnabledComponents)
{
    auto object = Object::Create("ticking");
    auto ticker = object->AddComponent<Ticker>();
    auto inherited = object->AddComponent<QuietTicker>();
    Frames(3);
    EXPECT_EQ(ticker->frames, 3);
    EXPECT_EQ(inherited->frames, 3) << "a hook overridden in a base class runs";
    EXPECT_EQ(inherited->lateFrames, 3);

    // Two different switches: this one stops a single component, the next stops the whole object.
    // During the two frames that follow neither counter moves.
    inherited->SetEnabled(false);
    object->SetActive(false);
    Frames(2);
    object->SetActive(true);
    Frames(1);
    // Three frames before the pause and one after it. The other ticker stays at 3, since
    // activating the object does not enable a component that was disabled by itself.
    EXPECT_EQ(ticker->frames, 4);
    EXPECT_EQ(inherited->frames, 3);
    inherited->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(inherited->frames, 4);
    EXPECT_EQ(inherited->lateFrames, 4);
}
