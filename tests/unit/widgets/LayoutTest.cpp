// Grids, sliders, toggles, inputs and the panel's cached draw list.
#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Callback.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Table.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TouchCollider.h"
#include "tests/unit/widgets/WidgetTestSupport.h"

namespace widgets_test {

using namespace engine;

namespace {

// Sets the slider it hears from to the nearest quarter below, once.
class Resetter : public Component {
    ENGINE_CLASS(Resetter, Component)
public:
    // Runs inside the slider's own SetValue. It takes no arguments, so it asks
    // ProgressBar::Current() which slider is notifying.
    void OnSliderChanged()
    {
        auto slider = ProgressBar::Current();
        // Logged as a whole percentage, with 0.5 added so that the cast rounds to the nearest. It
        // comes before the reset below, so the outer value is in the log ahead of the nested one.
        Recorder::Log().push_back(std::to_string(static_cast<int>(slider->Value() * 100.0f + 0.5f)));
        // SetValue notifies again and re-enters this method. The nested call sees exactly 0.5,
        // which is not above 0.5, so the recursion ends there.
        if (slider->Value() > 0.5f) {
            slider->SetValue(0.5f);
        }
    }
};

} // namespace

} // namespace widgets_test

// Callbacks name the method by a string, so the name here and the one given to Callback::Make must
// change together. The macro stands at global scope with the qualified class name, which is why
// the namespace is closed before it and reopened after.
ENGINE_DESCRIBE(widgets_test::Resetter, METHOD(OnSliderChanged))

namespace widgets_test {

// The grid lists its children in the order they were added, then by a custom comparison, then by
// name. The cells it assigns are checked along with the lists.
TEST_F(WidgetTest, GridSortsStablyWithALooseComparisonAndSkipsInactiveChildren)
{
    auto gridObject = MakeObject("grid");
    auto grid = gridObject->AddComponent<Grid>();
    grid->SetCellSize(100, 50);
    grid->SetMaxPerLine(2);
    // Names that a name sort would reorder; ranks with ties.
    const std::vector<std::pair<std::string, int>> rows = {{"d", 2}, {"c", 1}, {"b", 2}, {"a", 1}, {"e", 0}};
    for (const auto& [name, rank] : rows) {
        auto child = MakeObject(name, gridObject);
        // The rank is stored in the scale, as 1 + rank, so the comparison can read it back from
        // the object alone.
        child->SetLocalScale(glm::vec3(1.0f + static_cast<float>(rank)));
    }
    // "e" has the lowest rank and would come first, so any mistake in skipping it shifts every
    // other cell.
    gridObject->Find("e")->SetActive(false);
    auto names = [](const std::vector<Ref<Object>>& list) {
        std::string out;
        for (const auto& object : list) {
            out += object->Name();
        }
        return out;
    };
    EXPECT_EQ(names(grid->GetChildList()), "dcba") << "no sorting by name unless asked";

    // Only "less rank" matters; equal ranks keep their order.
    grid->SetCompare(
        [](const Ref<Object>& a, const Ref<Object>& b) { return a->LocalScale().x < b->LocalScale().x; });
    grid->Reposition();
    // Ranks 1, 1, 2, 2 give c, a, d, b. Within a rank the order is that of insertion, c before a
    // and d before b, so the sort has to be stable.
    EXPECT_EQ(names(grid->GetChildList()), "cadb");
    // Passing true lists inactive children too, and "e" with rank 0 leads.
    EXPECT_EQ(names(grid->GetChildList(true)), "ecadb");
    // Cells are 100 by 50 with two to a line, and lines go down. Index 0 is at (0, 0), index 1 at
    // (100, 0), and index 2 starts the next line at (0, -50).
    EXPECT_EQ(gridObject->Find("c")->LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(gridObject->Find("a")->LocalPosition(), glm::vec3(100, 0, 0));
    EXPECT_EQ(gridObject->Find("d")->LocalPosition(), glm::vec3(0, -50, 0));

    // Deferred: nothing moves until the next layout pass.
    gridObject->Find("e")->SetActive(true);
    grid->RepositionLater();
    // "e" is still where it was created, since the earlier pass gave it no cell. It shares the
    // origin with "c" until the frame below.
    EXPECT_EQ(gridObject->Find("e")->LocalPosition(), glm::vec3(0, 0, 0));
    EXPECT_EQ(gridObject->Find("c")->LocalPosition(), glm::vec3(0, 0, 0));
    Frames(1);
    // "e" now takes the first cell and pushes "c" to the second.
    EXPECT_EQ(gridObject->Find("c")->LocalPosition(), glm::vec3(100, 0, 0));

    grid->SetSorting(GridSorting::Alphabetic);
    // The list is sorted when it is asked for, so no Reposition is needed, and the alphabetic mode
    // wins over the comparison set earlier.
    EXPECT_EQ(names(grid->GetChildList()), "abcde");
}

TEST_F(WidgetTest, TablePutsCellsInColumnsByTheirWidgetsBounds)
{
    auto tableObject = MakeObject("table");
    auto table = tableObject->AddComponent<Table>();
    table->SetColumns(2);
    table->SetPadding({5, 5});
    // The sizes are chosen so that column 0 gets its width from its second row, and row 0 its
    // height from its second column. A table that looked only at the neighbouring cell would
    // misplace cells 1 and 2.
    const glm::ivec2 sizes[] = {{100, 40}, {60, 80}, {120, 20}, {10, 10}};
    for (int i = 0; i < 4; ++i) {
        auto cell = MakeObject("cell" + std::to_string(i), tableObject)->AddComponent<Sprite>();
        cell->SetSize(sizes[i].x, sizes[i].y);
    }
    // An inactive child gets no cell and is left out of the plain child list, though the list with
    // inactive ones still has it.
    tableObject->Find("cell3")->SetActive(false);
    table->Reposition();
    // Centred widgets: a cell's top-left sits at the pen plus the padding.
    EXPECT_EQ(tableObject->Find("cell0")->LocalPosition(), glm::vec3(55, -25, 0));
    // The second column starts right of the widest cell of the first (cell 2), the
    // second row below the tallest cell of the first.
    EXPECT_EQ(tableObject->Find("cell1")->LocalPosition(), glm::vec3(165, -45, 0));
    // Column 0 is 120 + 2 * 5 = 130 wide, so cell 1 has its centre at 130 + 5 + 30 = 165. Row 0 is
    // 80 + 2 * 5 = 90 high, so cell 2 has its centre at -(90 + 5 + 10) = -105.
    EXPECT_EQ(tableObject->Find("cell2")->LocalPosition(), glm::vec3(65, -105, 0));
    EXPECT_EQ(table->GetChildList().size(), 3u);
    EXPECT_EQ(table->GetChildList(true).size(), 4u);
}

TEST_F(WidgetTest, SliderSnapsToStepsAndNotifiesOnlyRealChangesAtOnce)
{
    auto object = MakeObject("slider");
    auto resetter = object->AddComponent<Resetter>();
    auto slider = object->AddComponent<Slider>();
    slider->SetValueSilently(0.0f);
    // Five steps mean five stops, 0, 0.25, 0.5, 0.75 and 1, with four gaps between them.
    slider->SetSteps(5);
    slider->AppendOnChange(Callback::Make(resetter, "OnSliderChanged"));

    // The nearest stop to 0.3 is 0.25, and the handler logs the snapped value, not the one passed
    // in.
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    slider->SetValue(0.26f); // snaps to the same stop: no notification
    // The handler sets it back to a half from inside its own notification.
    slider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    // 0.9 snaps to 1 and is logged as 100. The handler then sets 0.5, whose notification logs 50
    // before the outer SetValue returns. The 0.26 left no entry, as it snapped to the stop already
    // held.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"25", "100", "50"}));

    // Zero steps turn snapping off.
    slider->SetSteps(0);
    slider->SetValue(0.123f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.123f);
}

TEST_F(WidgetTest, SliderFollowsTheTouchOnItsTrack)
{
    auto object = MakeObject("slider");
    auto track = object->AddComponent<Sprite>();
    track->SetSize(400, 40);
    object->AddComponent<TouchCollider>();
    auto slider = object->AddComponent<Slider>();
    slider->SetBackground(track);
    slider->SetSteps(5);
    Frames(1);
    // The track is 400 wide around x = 0, so it runs from -200 to 200 and x = 100 gives (100 +
    // 200) / 400 = 0.75. The press alone sets the value, without a move.
    Press({100, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    Move({-60, 0});
    Move({-200, 0});
    Release({-200, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

TEST_F(WidgetTest, ToggleSetsWithOrWithoutNotificationAndRadioGroupsKeepOne)
{
    auto first = MakeObject("first")->AddComponent<Toggle>();
    auto second = MakeObject("second")->AddComponent<Toggle>();
    auto recorder = first->GetObject()->AddComponent<Recorder>();
    first->AppendOnChange(Callback::Make(recorder, "Mark", {Value("first")}));
    second->AppendOnChange(Callback::Make(recorder, "Mark", {Value("second")}));

    // The second argument says whether to notify. The next call asks for it but finds the toggle
    // already on, so it stays silent too.
    first->Set(true, false);
    first->Set(true, true);
    EXPECT_TRUE(Recorder::Log().empty()) << "silent set, then no change";
    first->Set(false, true);
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"first"}));

    first->SetGroup(3);
    second->SetGroup(3);
    first->Set(true, true);
    // Turning the second one on turns the first off, and that is a change the first one reports.
    second->Set(true, true);
    EXPECT_FALSE(first->Value());
    second->Set(false, true);
    EXPECT_TRUE(second->Value()) << "a radio group keeps one option on";
    // The entries come from switching the first off, switching it on, its being switched off by
    // the group, and then the second coming on. The one that goes off reports before the one that
    // comes on, and the refused switch-off reports nothing.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"first", "first", "first", "second"}));
}

TEST_F(WidgetTest, TextInputShowsItsValueAndKeepsToItsLimit)
{
    auto object = MakeObject("input");
    // The input is never told about this label; it works with the one on its child object.
    auto label = MakeObject("text", object)->AddComponent<Label>();
    auto input = object->AddComponent<TextInput>();
    auto recorder = object->AddComponent<Recorder>();
    input->AppendOnChange(Callback::Make(recorder, "Mark", {Value("changed")}));
    input->SetDefaultText("name");
    input->SetCharacterLimit(4);
    // The default text shows while the value is empty.
    EXPECT_EQ(label->Text(), "name");

    input->Type("검사abc");
    // The limit counts characters, not bytes: the two Hangul syllables take six bytes in UTF-8 but
    // use up two of the four places.
    EXPECT_EQ(input->Value(), "검사ab");
    input->Type("z"); // full: no change, no notification
    input->Backspace();
    EXPECT_EQ(input->Value(), "검사a");
    EXPECT_EQ(label->Text(), "검사a");
    // One entry for typing and one for the backspace: a call to Type notifies once, however many
    // characters it adds.
    EXPECT_EQ(Recorder::Log(), (std::vector<std::string>{"changed", "changed"}));

    // The caret is drawn after the text, so whoever reads the label gets the value.
    input->SetSelected(true);
    EXPECT_TRUE(label->ShowsCaret());
    EXPECT_EQ(label->Text(), "검사a");
    const float selectedWidth = label->PrintedSize().x;
    input->SetSelected(false);
    EXPECT_FALSE(label->ShowsCaret());
    // The caret widens the printed text although Text() leaves it out.
    EXPECT_LT(label->PrintedSize().x, selectedWidth);
}

TEST_F(WidgetTest, SoftClippingFadesAcrossTheSoftnessAndMovesWithTheClipOffset)
{
    auto panelObject = MakeObject("view");
    auto panel = panelObject->AddComponent<Panel>();
    panel->SetClipping(Clipping::SoftClip);
    // The region is given as centre and size, so it spans -100 to 100 in x. The sprite below is
    // 300 wide and sticks out by 50 on both sides.
    panel->SetBaseClipRegion({0, 0, 200, 200});
    panel->SetClipSoftness({20, 0});
    auto atlas = Shared<Atlas>::Make("test", Texture::Solid(4, 4, glm::vec4(1.0f)));
    atlas->Add({.name = "white", .width = 4, .height = 4});
    auto sprite = MakeObject("wide", panelObject)->AddComponent<Sprite>();
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("white");
    sprite->SetSize(300, 100);
    Frames(1);

    // The alpha of the drawn vertices at an x, and the drawn extent.
    auto alphaAt = [&](float x) {
        // -1 stands for no vertex at that x, which differs from 0, a vertex that is fully
        // transparent. Where several vertices share the x, the highest alpha counts.
        int alpha = -1;
        for (const auto& batch : panel->Refresh()->Batches()) {
            for (const auto& vertex : batch.vertices) {
                if (std::abs(vertex.position.x - x) < 0.01f) {
                    alpha = std::max(alpha, static_cast<int>(vertex.color.w));
                }
            }
        }
        return alpha;
    };
    // With a softness of 20 the alpha climbs from 0 at -100 to 255 at -80. Vertices stand only at
    // the two ends of that band, and the values between come from interpolation.
    EXPECT_EQ(alphaAt(-100), 0);
    EXPECT_EQ(alphaAt(-90), -1) << "no cut inside the band";
    EXPECT_EQ(alphaAt(-80), 255);
    EXPECT_EQ(alphaAt(100), 0);
    EXPECT_EQ(alphaAt(-150), -1) << "the part outside is left out";

    const int built = panel->RebuildCount();
    // The region now spans -130 to 70, so the left band runs from -130 to -110. Both ends still
    // lie on the sprite, whose left edge is at -150.
    panel->SetClipOffset({-30, 0});
    Frames(1);
    EXPECT_EQ(panel->RebuildCount(), built + 1);
    EXPECT_EQ(alphaAt(-130), 0);
    EXPECT_EQ(alphaAt(-110), 255);
}

TEST_F(WidgetTest, UnchangedPanelKeepsItsDrawListAndChangesRebuildIt)
{
    auto panelObject = MakeObject("window");
    auto panel = panelObject->AddComponent<Panel>();
    auto label = MakeObject("caption", panelObject)->AddComponent<Label>();
    label->SetText("Inventory");
    Frames(1);
    // Counts are compared with the value after the first frame, so the initial build does not
    // matter.
    const int built = panel->RebuildCount();
    const auto version = panel->Refresh()->Version();
    Frames(5);
    EXPECT_EQ(panel->RebuildCount(), built);
    EXPECT_EQ(panel->Refresh()->Version(), version);

    // Moving the whole panel changes only the batches' placement.
    panelObject->SetLocalPosition({50, 0, 0});
    Frames(1);
    EXPECT_EQ(panel->RebuildCount(), built);
    ASSERT_FALSE(panel->Refresh()->Batches().empty());
    // Column 3 of the matrix is the translation. The vertices are relative to the panel, which is
    // why moving the panel needs no rebuild.
    EXPECT_FLOAT_EQ(panel->Refresh()->Batches()[0].toWorld[3].x, 50.0f);

    label->SetText("Shop");
    Frames(1);
    EXPECT_EQ(panel->RebuildCount(), built + 1);
    // Moving the label inside its panel changes vertex positions relative to the panel, so this
    // one does rebuild.
    label->GetObject()->SetLocalPosition({0, 10, 0});
    Frames(1);
    EXPECT_EQ(panel->RebuildCount(), built + 2);
    // A parent's alpha reaches its children.
    panel->SetAlpha(0.5f);
    Frames(1);
    EXPECT_EQ(panel->RebuildCount(), built + 3);
    EXPECT_FLOAT_EQ(label->FinalAlpha(), 0.5f);
}

// Both panels count their rebuilds. Each change under the left one must cost it exactly one and
// the right one none; after that, widgets move between panels and must be drawn by the nearest
// panel above them.
TEST_F(WidgetTest, PanelsHearWhatChangesBelowThemAndNothingElse)
{
    auto quads = [](const Ref<Panel>& panel) {
        std::size_t vertices = 0;
        for (const auto& batch : panel->Refresh()->Batches()) {
            vertices += batch.vertices.size();
        }
        // A plain sprite is drawn as one quad of four vertices, so this is the number of sprites
        // in the list.
        return vertices / 4;
    };
    auto atlas = Shared<Atlas>::Make("test", Texture::Solid(8, 8, glm::vec4(1.0f)));
    atlas->Add({.name = "white", .width = 8, .height = 8});
    auto square = [&](const std::string& name, int size, int depth, const Ref<Object>& parent) {
        auto sprite = MakeObject(name, parent)->AddComponent<Sprite>();
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName("white");
        sprite->SetSize(size, size);
        sprite->SetDepth(depth);
        return sprite;
    };
    auto leftObject = MakeObject("left");
    auto left = leftObject->AddComponent<Panel>();
    auto rightObject = MakeObject("right");
    auto right = rightObject->AddComponent<Panel>();
    auto row = MakeObject("row", leftObject);
    auto icon = square("icon", 20, 1, row);
    square("frame", 30, 0, row);
    square("other", 10, 0, rightObject);
    Frames(1);
    EXPECT_EQ(quads(left), 2u);
    EXPECT_TRUE(icon->CachedPanel() == left);
    // This count moves on with every case below, while the right one is const because nothing
    // there may change it.
    int leftBuilt = left->RebuildCount();
    const int rightBuilt = right->RebuildCount();

    struct Case {
        const char* change;
        std::function<void()> apply;
        std::size_t leftQuads;
    };
    // The cases run in order on the same objects, and some undo the one before: activating follows
    // deactivating, and the last destroys the badge the previous one added. Moving or dropping one
    // changes the quad counts of the others.
    const std::vector<Case> cases = {
        {"a parent between panel and widget moves", [&] { row->SetLocalPosition({5, 0, 0}); }, 2},
        {"a parent turns", [&] { row->SetLocalEulerAngles({0, 0, 30}); }, 2},
        {"a widget's colour", [&] { icon->SetColor({1, 0, 0, 1}); }, 2},
        {"a widget's depth", [&] { icon->SetDepth(-1); }, 2},
        {"a parent is deactivated", [&] { row->SetActive(false); }, 0},
        {"and activated", [&] { row->SetActive(true); }, 2},
        {"a widget is disabled", [&] { icon->SetEnabled(false); }, 1},
        {"and enabled", [&] { icon->SetEnabled(true); }, 2},
        {"a widget is added", [&] { square("badge", 8, 2, row); }, 3},
        {"an object is destroyed", [&] { Object::Destroy(row->Find("badge")); }, 2},
    };
    for (const auto& entry : cases) {
        entry.apply();
        Frames(1);
        // Deactivating the row hides two widgets at once and still costs a single rebuild, since
        // changes are gathered until the frame.
        EXPECT_EQ(left->RebuildCount(), ++leftBuilt) << entry.change;
        EXPECT_EQ(quads(left), entry.leftQuads) << entry.change;
        // Two idle frames must not rebuild, which shows that the panel's changed state was
        // cleared.
        Frames(2);
        EXPECT_EQ(left->RebuildCount(), leftBuilt) << entry.change << ": clean again";
    }
    EXPECT_EQ(right->RebuildCount(), rightBuilt) << "the other panel heard nothing";

    // A row that moves to another panel is drawn there, and its widgets know it.
    row->SetParent(rightObject, false);
    Frames(1);
    EXPECT_EQ(quads(left), 0u);
    // The two sprites of the row join the one that was already there.
    EXPECT_EQ(quads(right), 3u);
    EXPECT_TRUE(icon->CachedPanel() == right);

    // A panel of its own takes the row out of the one above; its removal gives it back.
    auto inner = row->AddComponent<Panel>();
    Frames(1);
    // The inner panel takes both row sprites into its own list, which leaves the right one with
    // "other" alone.
    EXPECT_EQ(quads(right), 1u);
    EXPECT_EQ(quads(inner), 2u);
    EXPECT_TRUE(icon->CachedPanel() == inner);
    // Only the component goes. The row and its sprites stay, and they have to find the next panel
    // up again.
    Component::Destroy(inner);
    Frames(1);
    EXPECT_EQ(quads(right), 3u);
    EXPECT_TRUE(icon->CachedPanel() == right);

    // A widget under no panel gets one at the top of its tree.
    auto loose = Object::Create("loose");
    loose->SetLayer("UI");
    square("child", 4, 0, loose);
    Frames(1);
    ASSERT_TRUE(loose->GetComponent<Panel>());
    EXPECT_EQ(quads(loose->GetComponent<Panel>()), 1u);
}

TEST_F(WidgetTest, FramesNobodyDrewLeaveNoListOfAPanelGoneSince)
{
    auto atlas = Shared<Atlas>::Make("test", Texture::Solid(8, 8, glm::vec4(1.0f)));
    atlas->Add({.name = "white", .width = 8, .height = 8});
    auto window = MakeObject("window")->AddComponent<Panel>();
    auto viewObject = MakeObject("view");
    auto view = viewObject->AddComponent<Panel>();
    for (const auto& panel : {window.Lock(), view.Lock()}) {
        auto sprite = MakeObject("back", panel->GetObject())->AddComponent<Sprite>();
        sprite->SetAtlas(atlas);
        sprite->SetSpriteName("white");
    }
    Frames(1);
    // A draw took that frame's lists; the next frames are drawn by nobody, as most of a
    // journey's are, until a picture is taken.
    DrawQueue::Take();
    // This frame queues both panels and nobody takes the lists, so the view is still waiting in
    // the queue when it is closed.
    Frames(1);
    viewObject->SetActive(false);
    Frames(1);
    const auto lists = DrawQueue::Take();
    const auto count = [&lists](const Ref<Panel>& panel) {
        // Lists are matched by identity. This counts on a panel that has not changed handing out
        // the same list it queued.
        return std::count(lists.begin(), lists.end(), panel->Refresh());
    };
    EXPECT_EQ(count(view), 0) << "the closed view is not drawn";
    // Two frames went by since the last take, yet the window may be in the queue only once.
    EXPECT_EQ(count(window), 1) << "the window is drawn once";
}

} // namespace widgets_test
