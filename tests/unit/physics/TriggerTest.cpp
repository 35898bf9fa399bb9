// Overlap reports of trigger volumes: both sides, their order, switching and lifetimes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

std::vector<std::string> g_events;

// Notes every overlap report it hears as "self:kind:other".
class ContactLog : public Component {
    ENGINE_CLASS(ContactLog, Component)
public:
    void OnTriggerEnter(Ref<Collider> other) { Note("enter", other); }
    void OnTriggerStay(Ref<Collider> other) { Note("stay", other); }
    void OnTriggerExit(Ref<Collider> other) { Note("exit", other); }

private:
    void Note(const char* kind, const Ref<Collider>& other)
    {
        g_events.push_back(GetObject()->Name() + ":" + kind + ":" + other->GetObject()->Name());
    }
};

// Destroys its victim when the victim enters, as a hit that ends an effect does.
class Destroyer : public Component {
    ENGINE_CLASS(Destroyer, Component)
public:
    void OnTriggerEnter(Ref<Collider> other)
    {
        if (other->GetObject() == victim) {
            Object::Destroy(victim);
        }
    }

    Ref<Object> victim;
};

// On enter, switches the other collider off and on again.
class Toggler : public Component {
    ENGINE_CLASS(Toggler, Component)
public:
    void OnTriggerEnter(Ref<Collider> other)
    {
        other->SetEnabled(false);
        other->SetEnabled(true);
    }
};

} // namespace

ENGINE_DESCRIBE(ContactLog, METHOD(OnTriggerEnter), METHOD(OnTriggerStay), METHOD(OnTriggerExit))
ENGINE_DESCRIBE(Destroyer, METHOD(OnTriggerEnter))
ENGINE_DESCRIBE(Toggler, METHOD(OnTriggerEnter))

namespace {

class TriggerTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        g_events.clear();
    }

    // One fixed step per frame.
    void Steps(int count) { Frames(count, Time::FixedDelta()); }

    std::vector<std::string> Take() { return std::exchange(g_events, {}); }

    template <class Shape>
    Ref<Shape> Volume(const std::string& name, glm::vec3 position, bool trigger = true,
                      const Ref<Object>& parent = nullptr)
    {
        auto object = Object::Create(name, parent);
        object->SetPosition(position);
        object->template AddComponent<ContactLog>();
        auto collider = object->template AddComponent<Shape>();
        collider->SetTrigger(trigger);
        return collider;
    }
};

using Events = std::vector<std::string>;

TEST_F(TriggerTest, EnterStayAndExitReachBothSidesInInstanceOrder)
{
    auto a = Volume<BoxCollider>("a", {0, 0, 0});
    auto b = Volume<SphereCollider>("b", {0.6f, 0, 0});
    auto c = Volume<CapsuleCollider>("c", {10, 0, 0});
    auto d = Volume<BoxCollider>("d", {10, 0.5f, 0});
    // Two solid volumes report nothing to each other.
    Volume<BoxCollider>("e", {20, 0, 0}, false);
    Volume<BoxCollider>("f", {20, 0.2f, 0}, false);

    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:enter:b", "b:enter:a", "c:enter:d", "d:enter:c"}));
    Steps(3);
    EXPECT_EQ(Take().size(), 12u);

    b->GetObject()->SetPosition({3, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:exit:b", "b:exit:a", "c:stay:d", "d:stay:c"}));
    Steps(1);
    EXPECT_EQ(Take(), (Events{"c:stay:d", "d:stay:c"}));
}

TEST_F(TriggerTest, StaysEveryStepWhileResting)
{
    Volume<BoxCollider>("a", {0, 0, 0});
    Volume<BoxCollider>("b", {0, 0.5f, 0}, false);
    Steps(1);
    Take();
    Steps(200);
    auto events = Take();
    ASSERT_EQ(events.size(), 400u);
    EXPECT_EQ(events.back(), "b:stay:a");
}

TEST_F(TriggerTest, SwitchingOnAgainRaisesAFreshEnter)
{
    auto a = Volume<BoxCollider>("a", {0, 0, 0});
    auto b = Volume<BoxCollider>("b", {0.5f, 0, 0});
    Steps(2);
    Take();

    // Off and on between two steps: the pair leaves and enters again.
    b->SetEnabled(false);
    b->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:exit:b", "b:exit:a", "a:enter:b", "b:enter:a"}));

    // Off for a step: it leaves; on again: it enters.
    b->SetEnabled(false);
    Steps(2);
    EXPECT_EQ(Take(), (Events{"a:exit:b", "b:exit:a"}));
    b->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:enter:b", "b:enter:a"}));

    // The same through the object's activation.
    b->GetObject()->SetActive(false);
    b->GetObject()->SetActive(true);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:exit:b", "b:exit:a", "a:enter:b", "b:enter:a"}));
}

TEST_F(TriggerTest, ColliderCreatedInsideEntersAtTheNextStep)
{
    Volume<BoxCollider>("a", {0, 0, 0});
    auto late = Object::Create("late");
    late->AddComponent<ContactLog>();
    late->SetPosition({0.2f, 0, 0});
    Steps(2);
    EXPECT_TRUE(Take().empty());

    late->AddComponent<SphereCollider>();
    EXPECT_TRUE(Take().empty());
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:enter:late", "late:enter:a"}));
}

TEST_F(TriggerTest, HandlerSwitchingTheOtherOffAndOnMakesItEnterAgain)
{
    auto a = Volume<BoxCollider>("a", {0, 0, 0});
    a->GetObject()->AddComponent<Toggler>();
    Volume<BoxCollider>("b", {0.5f, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:enter:b", "b:enter:a"}));
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:exit:b", "b:exit:a", "a:enter:b", "b:enter:a"}));
}

TEST_F(TriggerTest, DestroyingDuringDispatchIsSafe)
{
    auto killer = Volume<BoxCollider>("a", {0, 0, 0});
    auto victim = Volume<SphereCollider>("b", {0.3f, 0, 0});
    killer->GetObject()->AddComponent<Destroyer>()->victim = victim->GetObject();
    Volume<SphereCollider>("c", {-0.3f, 0, 0});
    Steps(1);
    // b dies in a's handler before it hears its own enter; the pairs after it that
    // involve b are skipped, the others go on.
    EXPECT_EQ(Take(), (Events{"a:enter:b", "a:enter:c", "c:enter:a"}));
    Steps(2);
    EXPECT_EQ(Take(), (Events{"a:stay:c", "c:stay:a", "a:stay:c", "c:stay:a"}));
    EXPECT_FALSE(victim);
}

TEST_F(TriggerTest, VolumesFollowMovingAndScaledParents)
{
    auto bone = Object::Create("bone");
    auto weapon = Volume<SphereCollider>("weapon", {0, 0, 0}, true, bone);
    weapon->SetRadius(0.25f);
    Volume<BoxCollider>("target", {2, 0, 0}, false);
    Steps(1);
    EXPECT_TRUE(Take().empty());

    // A scale of eight makes the ball reach the box 1.5 units away.
    bone->SetLocalScale(glm::vec3(8.0f));
    Steps(1);
    EXPECT_EQ(Take(), (Events{"weapon:enter:target", "target:enter:weapon"}));

    bone->SetLocalScale(glm::vec3(1.0f));
    bone->SetPosition({1.7f, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Events{"weapon:stay:target", "target:stay:weapon"}));
    bone->SetPosition({-5, 0, 0});
    Steps(1);
    EXPECT_EQ(Take(), (Events{"weapon:exit:target", "target:exit:weapon"}));
}

TEST_F(TriggerTest, CollidersOfOneBodyNeverTouchEachOther)
{
    auto unit = Object::Create("unit");
    unit->AddComponent<RigidBody>()->SetUseGravity(false);
    Volume<CapsuleCollider>("body", {0, 0, 0}, true, unit);
    Volume<SphereCollider>("sword", {0.5f, 0, 0}, true, unit);
    Steps(2);
    EXPECT_TRUE(Take().empty());
}

} // namespace

// Pairs that report nothing are not compared; one that starts to report while its
// volumes rest inside each other enters at once, and stops again when it may not.
TEST_F(TriggerTest, ASolidPairThatBecomesATriggerEntersWhileResting)
{
    auto a = Volume<BoxCollider>("a", {0, 0, 0}, false);
    Volume<BoxCollider>("b", {0.5f, 0, 0}, false);
    Steps(2);
    EXPECT_TRUE(Take().empty());

    a->SetTrigger(true);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:enter:b", "b:enter:a"}));

    a->SetTrigger(false);
    Steps(1);
    EXPECT_EQ(Take(), (Events{"a:exit:b", "b:exit:a"}));
}
