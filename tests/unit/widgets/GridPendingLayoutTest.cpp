// A list emptied and filled again: a grid's deferred layout can be dropped before it
// runs, and an empty scroll view stays where it is when reset.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "tests/unit/widgets/WidgetTestSupport.h"

namespace widgets_test {

using namespace engine;

TEST_F(WidgetTest, GridDropsAPendingLayoutButStillLaysOutOnRequest)
{
    auto gridObject = MakeObject("grid");
    auto grid = gridObject->AddComponent<Grid>();
    grid->SetArrangement(GridArrangement::Vertical);
    grid->SetCellSize(100, 40);
    auto first = MakeObject("first", gridObject);
    auto second = MakeObject("second", gridObject);
    Frames(1);
    ASSERT_EQ(second->LocalPosition(), glm::vec3(0, -40, 0));

    // Rows swapped and a layout asked for, then dropped: the pass leaves them alone.
    first->SetLocalPosition({7, 7, 0});
    grid->RepositionLater();
    EXPECT_TRUE(grid->IsRepositionPending());
    grid->CancelReposition();
    EXPECT_FALSE(grid->IsRepositionPending());
    Frames(1);
    EXPECT_EQ(first->LocalPosition(), glm::vec3(7, 7, 0));

    // A later request is not blocked by the earlier cancel.
    grid->RepositionLater();
    Frames(1);
    EXPECT_EQ(first->LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_FALSE(grid->IsRepositionPending());
}

TEST_F(WidgetTest, AnEmptyScrollViewStaysPutWhenResetAndAFilledOneShowsItsFirstRowAtTheTop)
{
    auto view = MakeObject("view", nullptr, {0, -17, 0});
    auto panel = view->AddComponent<Panel>();
    panel->SetClipping(Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 300, 400});
    auto scroll = view->AddComponent<ScrollView>();
    scroll->SetMovement(ScrollMovement::Vertical);
    auto grid = MakeObject("grid", view, {0, 150, 0});
    grid->AddComponent<Grid>()->SetArrangement(GridArrangement::Vertical);
    grid->GetComponent<Grid>()->SetCellSize(300, 100);
    Frames(1);

    scroll->ResetPosition();
    EXPECT_EQ(view->LocalPosition(), glm::vec3(0, -17, 0)) << "nothing to line up";

    for (int i = 0; i < 6; ++i) {
        MakeObject("row" + std::to_string(i), grid)->AddComponent<Sprite>()->SetSize(280, 90);
    }
    grid->GetComponent<Grid>()->Reposition();
    scroll->ResetPosition();
    // The first row's top edge (150 + 45 above the view) meets the window's (200).
    EXPECT_NEAR(view->LocalPosition().y, -17.0f + 5.0f, 0.01f);
}

} // namespace widgets_test
