/*
 * Checks two helpers that let callers skip their own bounds and null tests. At reads a list entry,
 * or gives an empty value when the index is outside the list, and SetActive ignores an empty
 * target. Together they allow SetActive(At(list, i), on) for an index the list may lack.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/foundation/JQ_GameObjCtrl.h"
#include "game/foundation/JQ_Helpers.h"
#include "tests/support/WorldTest.h"

namespace {

enum class E_Slot : std::uint8_t { First, Second, Third };
enum class E_Signed : int { Before = -1, First = 0 };

} // namespace

TEST(SharedHelpersTest, AtGivesAnEmptyValueForEveryIndexOutsideTheList)
{
    const std::vector<std::string> vNames{"a", "b"};
    EXPECT_EQ(At(vNames, 0), "a");
    EXPECT_EQ(At(vNames, 1), "b");
    EXPECT_EQ(At(vNames, 2), "");
    EXPECT_EQ(At(vNames, -1), "");
    EXPECT_EQ(At(vNames, std::size_t{1}), "b");
    // Stored in a 32-bit int, this index would turn into -1.
    EXPECT_EQ(At(vNames, std::numeric_limits<std::size_t>::max()), "");
    // Cut to 32 bits this would read entry 1.
    EXPECT_EQ(At(vNames, std::int64_t{-4294967295}), "");
    EXPECT_EQ(At(vNames, E_Slot::Second), "b");
    EXPECT_EQ(At(vNames, E_Slot::Third), "");
    EXPECT_EQ(At(vNames, E_Signed::Before), "");
    EXPECT_EQ(At(vNames, E_Signed::First), "a");
    // For a plain number the empty value is 0, which a caller can't tell from a stored 0.
    EXPECT_EQ(At(std::vector<int>{}, 0), 0);
}

using SharedHelpersWorldTest = solvane::testing::WorldTest;

TEST_F(SharedHelpersWorldTest, SetActiveSkipsAMissingTargetAndSwitchesALiveOne)
{
    SetActive(engine::Ref<engine::Object>(), true);
    SetActive(engine::Ref<JQ_GameObjCtrl>(), true);

    auto vObject = engine::Object::Create("shown");
    auto vCtrl = vObject->AddComponent<JQ_GameObjCtrl>();
    SetActive(vObject, false);
    EXPECT_FALSE(vObject->IsActiveSelf());
    // Given a component, SetActive switches the object it sits on.
    SetActive(vCtrl, true);
    EXPECT_TRUE(vObject->IsActiveSelf());

    const std::vector<engine::Ref<engine::Object>> vSlots{vObject};
    SetActive(At(vSlots, 3), false);
    EXPECT_TRUE(vObject->IsActiveSelf()) << "a slot the list lacks changes nothing";
}
