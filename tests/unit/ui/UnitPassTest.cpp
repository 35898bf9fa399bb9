/*
 * Tests how a screen keeps its units by id and drives them through the passes of a frame. SetUp
 * makes one screen, and each test registers named units with it, then looks up ids and units or
 * runs frames. In the frame test every unit writes the pass and its own name to one shared list,
 * whose order is then the order of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/foundation/JQ_Util.h"
#include "game/ui/JQ_UIBaseEx.h"
#include "game/units/JQ_UnitBase.h"
#include "tests/support/WorldTest.h"

namespace {

// Shared by all units, since a list per unit could not show the order between them. It outlives a
// single test, so SetUp empties it.
std::vector<std::string> g_vCalls;

// A unit that notes each pass it is driven through.
class JQ_TestUnit : public JQ_UnitBase {
    ENGINE_CLASS(JQ_TestUnit, JQ_UnitBase)
public:
    void OnPreUPDATE() override { Note("pre"); }
    void OnUPDATE() override { Note("update"); }
    void OnPostUPDATE() override { Note("post"); }
    void OnLateUPDATE() override { Note("late"); }
    void OnFixedUPDATE() override { Note("fixed"); }

private:
    // Makes entries such as "pre A"; the frame test filters them by the pass name at the front.
    void Note(const char* strPass) { g_vCalls.push_back(std::string(strPass) + " " + GetObject()->Name()); }
};

} // namespace

ENGINE_DESCRIBE(JQ_TestUnit)

namespace {

class UnitPassTest : public solvane::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        g_vCalls.clear();
        m_vScreen = engine::Object::Create("Screen")->AddComponent<JQ_UIBaseEx>();
    }

    Ref<JQ_TestUnit> Unit(const std::string& strName)
    {
        return engine::Object::Create(strName)->AddComponent<JQ_TestUnit>();
    }

    Ref<JQ_UIBaseEx> m_vScreen;
};

TEST_F(UnitPassTest, GeneratedIdsTakeTheFirstFreeOneOfTheBlock)
{
    const int iBase = JQ_Util::GetUnitBaseID(JQ_UnitType::Scene);
    auto vA = Unit("A");
    auto vB = Unit("B");
    EXPECT_EQ(m_vScreen->RegUNIT(vA, iBase), iBase);
    EXPECT_EQ(m_vScreen->RegUNIT(vB, iBase + 1), iBase + 1);
    EXPECT_EQ(m_vScreen->GenUnitID(JQ_UnitType::Scene), iBase + 2);
    // Frees the base while base + 1 stays taken. The next id is the base again, so the search
    // fills gaps rather than counting on.
    m_vScreen->UnRegUNIT(iBase);
    EXPECT_EQ(m_vScreen->GenUnitID(JQ_UnitType::Scene), iBase);

    // Id 0 asks for a generated id, and RegUNIT returns the one it chose.
    const int iGenerated = m_vScreen->RegUNIT(Unit("C"), 0);
    EXPECT_EQ(iGenerated, JQ_Util::GetUnitBaseID(JQ_UnitType{}));
    // A null unit is answered with 0 and leaves no entry under the id asked for.
    EXPECT_EQ(m_vScreen->RegUNIT(nullptr, 7), 0);
    EXPECT_FALSE(m_vScreen->a_dicUNIT().contains(7));
}

TEST_F(UnitPassTest, AnIdGivenTwiceBelongsToTheNewcomer)
{
    auto vOld = Unit("Old");
    auto vNew = Unit("New");
    m_vScreen->RegUNIT(vOld, 5);
    // Takes over the id without the old unit being unregistered first.
    m_vScreen->RegUNIT(vNew, 5);
    EXPECT_TRUE(m_vScreen->FindUnit<JQ_TestUnit>(5) == vNew);

    // The old unit leaving later must not take the newcomer out.
    m_vScreen->UnRegUNIT(5, vOld);
    EXPECT_TRUE(m_vScreen->FindUnit<JQ_UnitBase>(5) == vNew);
    m_vScreen->UnRegUNIT(5, vNew);
    EXPECT_FALSE(m_vScreen->FindUnit<JQ_UnitBase>(5));
}

TEST_F(UnitPassTest, EachPassVisitsEveryUnitBeforeTheNextPass)
{
    m_vScreen->RegUNIT(Unit("A"), 1);
    m_vScreen->RegUNIT(Unit("B"), 2);
    Frames(1);
    std::vector<std::string> vFrame;
    for (const auto& strCall : g_vCalls) {
        // This check leaves fixed steps out, so the frame may contain some or none. rfind from
        // position 0 matches only at the start of the entry.
        if (strCall.rfind("fixed", 0) != 0) {
            vFrame.push_back(strCall);
        }
    }
    EXPECT_EQ(vFrame, (std::vector<std::string>{"pre A", "pre B", "update A", "update B", "post A", "post B",
                                                "late A", "late B"}));

    g_vCalls.clear();
    // A frame of 0.1 seconds is expected to hold at least one fixed step, which puts both units'
    // fixed calls ahead of the other passes.
    Frames(1, 0.1f);
    ASSERT_GE(g_vCalls.size(), 2u);
    EXPECT_EQ(g_vCalls[0], "fixed A") << "fixed steps come first in a frame";
    EXPECT_EQ(g_vCalls[1], "fixed B");
}

TEST_F(UnitPassTest, FindUnitAsksForTheClass)
{
    auto vUnit = Unit("A");
    m_vScreen->RegUNIT(vUnit, 3);
    EXPECT_TRUE(m_vScreen->FindUnit<JQ_TestUnit>(3) == vUnit);
    // A taken id with the wrong class gives an empty reference, just as the unused id 4 does.
    EXPECT_FALSE(m_vScreen->FindUnit<JQ_UIBaseEx>(3)) << "not a unit of that class";
    EXPECT_FALSE(m_vScreen->FindUnit<JQ_UnitBase>(4));
}

} // namespace
