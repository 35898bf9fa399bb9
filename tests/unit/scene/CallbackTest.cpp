// Binding and slots of named-method callbacks.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Log shared by the component methods below. The tests compare its text and order to see which
// method ran and with what arguments. SetUp empties it, since it would otherwise carry entries
// from one test to the next.
std::vector<std::string> g_calls;

// Each method stands for one binding case: a virtual, one that returns a value, one with four
// parameters of different types, and a private one.
class CallBase : public Component {
    ENGINE_CLASS(CallBase, Component)
public:
    virtual void Hit(int amount) { g_calls.push_back("base hit " + std::to_string(amount)); }
    int Count() const { return 1; }
    void Reply(Shared<Json> tree, bool error, std::string text, int status)
    {
        g_calls.push_back((*tree)["a"].Text() + (error ? " failed " : " ok ") + text + " " +
                          std::to_string(status));
    }

private:
    void Hidden() { g_calls.push_back("hidden"); }
};

// Hit is overridden but not described again for this class, so calls by name must find the base
// entry and still reach the override. Pick exists twice, and only the slot's kind can tell the two
// apart.
class CallDerived : public CallBase {
    ENGINE_CLASS(CallDerived, CallBase)
public:
    void Hit(int amount) override { g_calls.push_back("derived hit " + std::to_string(amount)); }
    void Pick(int value) { g_calls.push_back("number " + std::to_string(value)); }
    void Pick(std::string value) { g_calls.push_back("text " + value); }
};

} // namespace

// Only methods named here can be bound by name. Pick needs METHOD_AS with a signature, because its
// name alone is ambiguous between the overloads.
ENGINE_DESCRIBE(CallBase, METHOD(Hit), METHOD(Count), METHOD(Reply), METHOD(Hidden))
ENGINE_DESCRIBE(CallDerived, METHOD_AS(Pick, void(int)), METHOD_AS(Pick, void(std::string)))

class CallbackTest : public solvane::testing::WorldTest {
protected:
    // The base SetUp runs first, so the world is prepared before an object is created in it.
    void SetUp() override
    {
        WorldTest::SetUp();
        g_calls.clear();
        m_target = Object::Create("target")->AddComponent<CallDerived>();
    }

    Ref<CallDerived> m_target;
};

TEST_F(CallbackTest, BindsByNameThroughBasesPrivateVirtualAndOverloaded)
{
    Callback::Make(m_target, "Hit", {Value(3)})->Invoke();
    Callback::Make(m_target, "Hidden")->Invoke();
    // The text value picks the string overload and the integer the int one, although the int
    // version is described first.
    Callback::Make(m_target, "Pick", {Value("a")})->Invoke();
    Callback::Make(m_target, "Pick", {Value(2)})->Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"derived hit 3", "hidden", "text a", "number 2"}));

    // Neither of these may run anything: Count is found but refused for its return type, and
    // Missing is not found in the class or its bases. Each leaves one error, in call order, and
    // the log stays at four entries.
    Callback::Make(m_target, "Count")->Invoke();
    Callback::Make(m_target, "Missing")->Invoke();
    const auto errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("must have a 'void' return type."), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("Could not find method 'Missing' on CallDerived"), std::string::npos)
        << errors[1];
    EXPECT_EQ(g_calls.size(), 4u);
}

TEST_F(CallbackTest, HoldersReadTheSlotsAndKeepThePresetOnes)
{
    auto plain = Callback::Make(m_target, "Reply");
    EXPECT_EQ(plain->SlotCount(), 4) << "the count is the method's, before any slot was set";
    EXPECT_TRUE(plain->Slot(3).IsNone());

    // Empty values hold the places of the first three parameters, so the 7 lands in the last one.
    // The holder then fills slots 0 to 2 and leaves slot 3 alone.
    auto preset = Callback::Make(m_target, "Reply", {Value(), Value(), Value(), Value(7)});
    auto tree = Shared<Json>::Make(Json::Object());
    tree->Set("a", Json("reply"));
    preset->SetSlot(0, Value(tree));
    preset->SetSlot(1, Value(false));
    preset->SetSlot(2, Value("done"));
    preset->Invoke();
    // Only the error flag changes between the calls, so the second line shows that slots keep
    // their values after an Invoke.
    preset->SetSlot(1, Value(true));
    preset->Invoke();
    EXPECT_EQ(preset->Slot(3).GetKind(), Value::Kind::Int);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"reply ok done 7", "reply failed done 7"}));
}

TEST_F(CallbackTest, MismatchSkipsOnlyThatCall)
{
    // The text cannot become an int, so the call is dropped with one error. The callback stays
    // usable: correcting the slot is enough for the next Invoke to work.
    auto callback = Callback::Make(m_target, "Hit", {Value("three")});
    callback->Invoke();
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(g_calls.empty());

    callback->SetSlot(0, Value(3));
    callback->Invoke();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"derived hit 3"}));

    // Destruction is completed by the frame that follows, so the frame has to run before the
    // target counts as gone.
    Object::Destroy(m_target->GetObject());
    Frames(1);
    callback->Invoke(); // the target is gone: nothing runs and nothing is logged
    EXPECT_EQ(g_calls.size(), 1u);
}
