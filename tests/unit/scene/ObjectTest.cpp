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

std::vector<std::string> g_heard;

class Marker : public Component {
    ENGINE_CLASS(Marker, Component)

protected:
    void OnCreate() override { g_heard.push_back(GetObject()->Name() + ":create"); }
    void OnSceneLoaded(const std::string& sceneName) override
    {
        g_heard.push_back(GetObject()->Name() + ":" + sceneName);
    }

private:
    void OnLocalize() { g_heard.push_back(GetObject()->Name() + ":localize"); }
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

ENGINE_DESCRIBE(Marker, METHOD(OnLocalize))

class ObjectTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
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
    kept->SetParent(parent, true);
    ExpectNear(kept->Position(), {1, 2, 3});
    ExpectNear(kept->LossyScale(), {1, 1, 1});
    ExpectNear(kept->Forward(), {0, 0, 1});

    auto local = Object::Create("local");
    local->SetLocalPosition({1, 0, 0});
    local->SetParent(parent, false);
    ExpectNear(local->LocalPosition(), {1, 0, 0});
    ExpectNear(local->Position(), {10, 0, -2});

    auto gone = Object::Create("gone");
    Object::Destroy(gone);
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

    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
    EXPECT_FALSE(sleeping->GetComponentInChildren<Marker>());
    EXPECT_TRUE(sleeping->GetComponentInChildren<Marker>(true) == sleepingMarker);
    EXPECT_TRUE(below->GetComponentInParent<Marker>() == belowMarker);
    EXPECT_TRUE(below->GetComponentInChildren<Component>(true) == belowMarker) << "found by a base class";
}

TEST_F(ObjectTest, MessageReachesEveryComponentOfTheObject)
{
    auto object = Object::Create("label");
    object->AddComponent<Marker>();
    object->AddComponent<Marker>()->SetEnabled(false);
    g_heard.clear();
    object->SendMessage("OnLocalize");
    object->SendMessage("NoSuchMethod");
    EXPECT_EQ(g_heard, (std::vector<std::string>{"label:localize", "label:localize"}));
}

TEST_F(ObjectTest, NewSceneIsCreatedRootFirstThenHearsItWasLoaded)
{
    auto sleeper = Object::Create("sleeper");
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

    EXPECT_EQ(g_heard, (std::vector<std::string>{"screen:create", "panel:create", "other:create",
                                                 "screen:next", "panel:next", "other:next"}))
        << "a component whose creation hook has not run hears nothing";
}
