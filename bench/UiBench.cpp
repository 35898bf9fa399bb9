// UiIdle and UiRebuild: a scrolled list of 50 rows, 35 widgets a row (1,750 in all),
// up to the finished draw list, without a window. Idle runs a frame in which nothing
// changed; rebuild destroys the list and makes it anew from its templates, as a screen
// does when its data arrives.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/FightClient.h"
#include "bench/Instructions.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"

namespace {

using namespace engine;

constexpr int kRows = 50;
constexpr float kFrame = 1.0f / 60.0f;

// Owns the world for one benchmark: the constructor starts it and the destructor shuts it down, so
// two scenes must not live at once. The templates are made once; Rebuild copies them into a live
// list and Frame steps the world and collects the draw lists that result.
class ListScene {
public:
    ListScene()
    {
        // The fight client runs in the same static World, so it has to end before a new one
        // starts. Without a running client this does nothing.
        StopFightClient();
        World::Start("bench");
        Window::SetSize(UiRoot::kDesignWidth, UiRoot::kDesignHeight);
        m_root = Object::Create("ui root");
        m_root->SetLayer("UI");
        m_root->AddComponent<UiRoot>();
        m_root->AddComponent<Panel>();
        auto cameraObject = Object::Create("ui camera", m_root);
        cameraObject->SetLayer("UI");
        cameraObject->SetLocalPosition({0.0f, 0.0f, -500.0f});
        auto camera = cameraObject->AddComponent<Camera>();
        camera->SetOrthographic(true);
        // The camera is given the UI layer alone, which is why the root, the list, the row and
        // each of the row's children are put on that layer.
        camera->SetLayers({"UI"});

        m_atlas = Shared<Atlas>::Make("list", Texture::Solid(64, 64, glm::vec4(1.0f)));
        // The names must match those MakeRowTemplate passes to AddSprite. Each sprite is 8 by 8
        // with a border of 2 on every side, which leaves a middle of 4 by 4 to stretch when it is
        // drawn sliced.
        for (const char* name : {"bg", "frame", "slot", "icon", "grade", "gauge", "fill", "button"}) {
            m_atlas->Add({.name = name,
                          .width = 8,
                          .height = 8,
                          .borderLeft = 2,
                          .borderBottom = 2,
                          .borderRight = 2,
                          .borderTop = 2});
        }
        // The templates come after the atlas because AddSprite hands m_atlas to each sprite it
        // makes.
        m_list = MakeListTemplate();
        m_row = MakeRowTemplate();
        // One step before there is a list keeps the first frame of the root and the camera out of
        // the timings.
        World::Step(kFrame);
    }

    // Runs before the members are released, so the atlas and the templates still exist while the
    // world shuts down.
    ~ListScene() { World::Shutdown(); }

    // Replaces the live list with a fresh one: the list, then a copy of the row per
    // entry, laid out by the grid.
    void Rebuild()
    {
        // The first call has no list to replace.
        if (m_live) {
            Object::Destroy(m_live);
        }
        m_live = Object::Instantiate(m_list->Self(), m_root);
        auto grid = m_live->GetComponent<Grid>();
        for (int i = 0; i < kRows; ++i) {
            auto row = Object::Instantiate(m_row->Self(), m_live);
            row->SetName("row" + std::to_string(i));
        }
        // All the copies start at the template's position; one call after the last row spreads
        // them out, instead of one layout per row.
        grid->Reposition();
    }

    // One frame; the draw calls are the batches the frame submitted.
    int Frame()
    {
        // The step has to come first, since it produces the draw lists that are taken from the
        // queue below.
        World::Step(kFrame);
        int calls = 0;
        DrawQueue::Take(m_taken);
        for (const auto& list : m_taken) {
            calls += static_cast<int>(list->Batches().size());
        }
        return calls;
    }

    // Draw-list builds of every panel so far.
    static int Rebuilds()
    {
        // A running total over the panels that exist now, the root's included. A destroyed panel
        // takes its count with it, so the difference of two readings means something only while
        // the same panels live, as in UiIdle.
        int count = 0;
        for (const auto& panel : Panel::AllInOrder()) {
            count += panel->RebuildCount();
        }
        return count;
    }

    // Counts below the live list only, and gives 0 before the first Rebuild.
    int WidgetCount() const
    {
        return m_live ? static_cast<int>(m_live->GetComponentsInChildren<Widget>(true).size()) : 0;
    }

private:
    std::shared_ptr<Object> MakeListTemplate()
    {
        auto list = Object::CreateTemplate("list");
        list->SetLayer("UI");
        auto panel = list->AddComponent<Panel>();
        panel->SetClipping(Clipping::SoftClip);
        // The region is 600 high and the grid's cells are 110, so about five and a half of the 50
        // rows fit (600 / 110 = 5.45) and the rest is clipped.
        panel->SetBaseClipRegion({0.0f, 0.0f, 900.0f, 600.0f});
        panel->SetDepth(1);
        auto grid = list->AddComponent<Grid>();
        grid->SetArrangement(GridArrangement::Vertical);
        grid->SetCellSize(900.0f, 110.0f);
        return list;
    }

    // Builds one child of a template row. The caller chooses the depth: the row's sprites use 1 to
    // 5, from the background up to the grade marks.
    Ref<Sprite> AddSprite(Object& row, const std::string& name, const char* sprite, glm::vec3 at, int w,
                          int h, int depth)
    {
        auto child = row.CreateTemplateChild(name);
        child->SetLayer("UI");
        child->SetLocalPosition(at);
        auto widget = child->AddComponent<Sprite>();
        widget->SetAtlas(m_atlas);
        widget->SetSpriteName(sprite);
        widget->SetType(SpriteType::Sliced);
        widget->SetSize(w, h);
        widget->SetDepth(depth);
        return widget;
    }

    // Labels all take depth 10, above the highest sprite depth of 5, so text is not covered by the
    // row's own sprites.
    void AddLabel(Object& row, const std::string& name, const std::string& text, glm::vec3 at, int size)
    {
        auto child = row.CreateTemplateChild(name);
        child->SetLayer("UI");
        child->SetLocalPosition(at);
        auto label = child->AddComponent<Label>();
        label->SetFont(Font::Default());
        label->SetFontSize(size);
        label->SetText(text);
        label->SetDepth(10);
    }

    // 26 sprites and 9 labels: a row of an inventory or mission list.
    std::shared_ptr<Object> MakeRowTemplate()
    {
        auto row = Object::CreateTemplate("row");
        row->SetLayer("UI");
        // These two, three for each of the 6 slots and three for each of the 2 gauges make the 26
        // sprites: 2 + 18 + 6. A change here changes the widget counter and the results that can
        // be compared.
        AddSprite(*row, "bg", "bg", {0, 0, 0}, 880, 100, 1);
        AddSprite(*row, "frame", "frame", {0, 0, 0}, 880, 100, 2);
        for (int i = 0; i < 6; ++i) {
            // The slots stand at x = -200, -130 and so on up to 150; at a width of 64 and a step
            // of 70 there are 6 units between them.
            const glm::vec3 at{-200.0f + 70.0f * static_cast<float>(i), 0.0f, 0.0f};
            AddSprite(*row, "slot" + std::to_string(i), "slot", at, 64, 64, 3);
            AddSprite(*row, "icon" + std::to_string(i), "icon", at, 56, 56, 4);
            AddSprite(*row, "grade" + std::to_string(i), "grade", at + glm::vec3(20, 20, 0), 16, 16, 5);
        }
        for (int i = 0; i < 2; ++i) {
            // The gauges lie at y = 20 and y = -20, the positions of the "hp" and "exp" labels
            // below.
            const glm::vec3 at{-360.0f, 20.0f - 40.0f * static_cast<float>(i), 0.0f};
            AddSprite(*row, "gauge" + std::to_string(i), "gauge", at, 120, 14, 3);
            AddSprite(*row, "fill" + std::to_string(i), "fill", at, 90, 10, 4);
            // The buttons come out at x = 300 and x = 410, under the "Equip" and "Sell" labels.
            AddSprite(*row, "button" + std::to_string(i), "button", {300.0f + 110.0f * i, 0, 0}, 100, 60, 3);
        }
        AddLabel(*row, "name", "Iron Longsword +7", {-360, 40, 0}, 22);
        AddLabel(*row, "level", "Lv. 42", {-420, -30, 0}, 18);
        AddLabel(*row, "hp", "1,830 / 2,400", {-360, 20, 0}, 14);
        AddLabel(*row, "exp", "68%", {-360, -20, 0}, 14);
        AddLabel(*row, "desc", "Raises attack by 12% for 30 seconds.", {0, -40, 0}, 16);
        AddLabel(*row, "equip", "Equip", {300, 0, 0}, 20);
        AddLabel(*row, "sell", "Sell", {410, 0, 0}, 20);
        AddLabel(*row, "price", "12,500", {360, 36, 0}, 16);
        AddLabel(*row, "count", "x3", {230, -36, 0}, 16);
        return row;
    }

    Ref<Object> m_root;
    Ref<Object> m_live;
    // Refilled by each Frame and kept as a member so the vector need not be made anew inside the
    // timed work. It shares ownership of the lists it holds.
    std::vector<std::shared_ptr<const DrawList>> m_taken;
    Shared<Atlas> m_atlas;
    // Templates, kept apart from the live objects: Rebuild copies them and leaves them unchanged,
    // so each rebuild starts from the same state.
    std::shared_ptr<Object> m_list;
    std::shared_ptr<Object> m_row;
};

// The timed work of each iteration, apart so that the instruction count can collect it
// alone.
[[gnu::noinline]] int CountedUiIdleFrame(ListScene& scene)
{
    return scene.Frame();
}

// The frame belongs to the rebuild's cost: the draw lists of the new widgets are built in the
// step, not while the objects are copied.
[[gnu::noinline]] int CountedUiRebuild(ListScene& scene)
{
    scene.Rebuild();
    return scene.Frame();
}

void UiIdle(benchmark::State& state)
{
    ListScene scene;
    scene.Rebuild();
    // The new list is built and drawn once before the baseline is read. Otherwise its first
    // draw-list build would count as a rebuild of the idle frames.
    int calls = scene.Frame();
    const int rebuilds = ListScene::Rebuilds();
    StartCounting();
    for (auto _ : state) {
        calls = CountedUiIdleFrame(scene);
    }
    StopCounting("UiIdle", state.iterations());
    state.counters["draw_calls"] = calls;
    // An unchanged list builds nothing: this stays 0.
    state.counters["rebuilds"] = ListScene::Rebuilds() - rebuilds;
    state.counters["widgets"] = scene.WidgetCount();
}

void UiRebuild(benchmark::State& state)
{
    ListScene scene;
    // Every counted rebuild replaces a list, as a screen's does when new data comes.
    scene.Rebuild();
    // Gets the first list's frame out of the way, so that the loop starts from a list already
    // drawn.
    int calls = scene.Frame();
    StartCounting();
    for (auto _ : state) {
        calls = CountedUiRebuild(scene);
    }
    StopCounting("UiRebuild", state.iterations());
    // The value of the last iteration, not a sum.
    state.counters["draw_calls"] = calls;
    state.counters["widgets"] = scene.WidgetCount();
}

} // namespace

BENCHMARK(UiIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(UiRebuild)->Unit(benchmark::kMicrosecond);
