#include "engine/widgets/Panel.h"

#include "engine/core/Sort.h"
#include "engine/widgets/Font.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/DrawList.h"
#include "engine/scene/Object.h"
#include "engine/widgets/UiRoot.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetPasses.h"

ENGINE_DESCRIBE(engine::Panel, FIELD(m_alpha), FIELD(m_depth), FIELD(m_clipping), FIELD(m_clipRegion),
                FIELD(m_clipOffset), FIELD(m_clipSoftness), FIELD(m_turn180), METHOD(MarkChanged))

namespace engine {

namespace {

std::vector<std::weak_ptr<Panel>>& LivePanels()
{
    static std::vector<std::weak_ptr<Panel>> panels;
    return panels;
}

std::uint64_t g_nextOrder = 0;

} // namespace

std::vector<Ref<Panel>> Panel::AllInOrder()
{
    std::vector<std::shared_ptr<Panel>> panels;
    CollectInOrder(panels);
    return {panels.begin(), panels.end()};
}

void Panel::CollectInOrder(std::vector<std::shared_ptr<Panel>>& out)
{
    out.clear();
    auto& live = LivePanels();
    std::erase_if(live, [](const auto& panel) { return panel.expired(); });
    for (const auto& weak : live) {
        auto panel = weak.lock();
        if (panel && panel->IsActiveAndEnabled()) {
            out.push_back(std::move(panel));
        }
    }
    // Creation order breaks ties, so the order is total and needs no stable sort.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->m_depth != b->m_depth ? a->m_depth < b->m_depth : a->m_order < b->m_order;
    });
}

void Panel::SetAlpha(float alpha)
{
    m_alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float Panel::FinalAlpha() const
{
    auto object = GetObject().TryLock();
    if (!object) {
        return m_alpha;
    }
    auto parent = object->Parent().TryLock();
    auto above = parent ? PanelOf(*parent) : nullptr;
    return m_alpha * (above ? above->FinalAlpha() : 1.0f);
}

void Panel::SetDepth(int depth)
{
    m_depth = depth;
}

void Panel::SetClipping(Clipping clipping)
{
    m_clipping = clipping;
}

void Panel::SetBaseClipRegion(glm::vec4 region)
{
    m_clipRegion = region;
}

void Panel::SetClipOffset(glm::vec2 offset)
{
    m_clipOffset = offset;
}

void Panel::SetClipSoftness(glm::vec2 softness)
{
    m_clipSoftness = softness;
}

glm::vec4 Panel::FinalClipRegion() const
{
    if (m_clipping == Clipping::None) {
        auto root = UiRoot::First();
        float height = root ? static_cast<float>(root->ActiveHeight()) : UiRoot::kDesignHeight;
        float width = root ? static_cast<float>(root->ActiveWidth()) : UiRoot::kDesignWidth;
        return {0.0f, 0.0f, width, height};
    }
    return {m_clipRegion.x + m_clipOffset.x, m_clipRegion.y + m_clipOffset.y, m_clipRegion.z, m_clipRegion.w};
}

bool Panel::IsVisible(glm::vec3 worldPoint) const
{
    if (m_clipping == Clipping::None) {
        return true;
    }
    auto object = GetObject().TryLock();
    glm::vec3 local = object ? object->InverseTransformPoint(worldPoint) : worldPoint;
    glm::vec4 clip = FinalClipRegion();
    return std::abs(local.x - clip.x) <= clip.z * 0.5f && std::abs(local.y - clip.y) <= clip.w * 0.5f;
}

void Panel::SetTurn180(bool turn)
{
    if (turn != m_turn180) {
        m_turn180 = turn;
        m_forceRebuild = true;
    }
}

void Panel::OnCreate()
{
    InstallWidgetPasses();
    m_order = ++g_nextOrder;
    m_list = std::make_shared<DrawList>();
    LivePanels().push_back(std::static_pointer_cast<Panel>(Self().Lock()));
    TellAbove();
}

void Panel::OnEnable()
{
    m_forceRebuild = true;
    m_listChanged = true;
}

void Panel::OnDisable()
{
    m_forceRebuild = true;
    m_listChanged = true;
}

void Panel::OnDestroy()
{
    TellAbove();
    // Widgets left without a panel get one from the layout.
    if (auto object = GetObject().TryLock(); object && !object->IsDestroyed()) {
        CheckPanelLater(*object);
    }
}

void Panel::TellAbove()
{
    auto object = GetObject().TryLock();
    if (!object) {
        return;
    }
    object->ForgetCachedOwners();
    if (auto parent = object->Parent().TryLock()) {
        if (auto above = PanelOf(*parent)) {
            above->MarkWidgetListChanged();
        }
    }
}

void Panel::CollectWidgets(std::vector<Ref<Widget>>& out) const
{
    auto self = GetObject().TryLock();
    if (!self) {
        return;
    }
    // Depth first; an object with a panel of its own draws through that panel. Each
    // widget's depth is read once for the sort.
    std::vector<std::pair<int, std::shared_ptr<Widget>>> found;
    auto visit = [&](auto&& recurse, const Object& object) -> void {
        if (!object.IsActiveSelf()) {
            return;
        }
        if (&object != self.get() && object.GetComponent(Panel::StaticClass())) {
            return;
        }
        for (const auto& component : object.ComponentsOwned()) {
            if (component->IsEnabled() && !component->IsDestroyed() &&
                component->GetClass().IsA(Widget::StaticClass())) {
                auto widget = std::static_pointer_cast<Widget>(component);
                const int depth = widget->Depth();
                found.emplace_back(depth, std::move(widget));
            }
        }
        for (const auto& child : object.ChildrenOwned()) {
            if (!child->IsDestroyed()) {
                recurse(recurse, *child);
            }
        }
    };
    visit(visit, *self);
    StableSort(found, [](const auto& a, const auto& b) { return a.first < b.first; });
    out.reserve(out.size() + found.size());
    for (auto& [depth, widget] : found) {
        out.emplace_back(widget);
    }
}

namespace {

// The final alphas of the widgets below one panel, as Widget::FinalAlpha works them
// out, with what each object passes down worked out once: the widgets of a row would
// otherwise each walk up the same parents.
class AlphaWalk {
public:
    AlphaWalk(const Panel& panel, float panelAlpha) : m_panel(panel), m_panelAlpha(panelAlpha) {}

    float Of(const Widget& widget)
    {
        const float own = widget.Color().w;
        auto object = widget.GetObject().TryLock();
        if (!object) {
            return own;
        }
        if (auto panel = object->GetComponent<Panel>().TryLock()) {
            return own * PanelAlpha(*panel);
        }
        return own * PassedDown(object->Parent().TryLock().get());
    }

private:
    float PanelAlpha(const Panel& panel) const
    {
        return &panel == &m_panel ? m_panelAlpha : panel.FinalAlpha();
    }

    // What a widget on a child of `object` multiplies its own alpha by.
    float PassedDown(const Object* object)
    {
        if (!object) {
            return 1.0f;
        }
        if (auto found = m_passedDown.find(object); found != m_passedDown.end()) {
            return found->second;
        }
        float alpha = 1.0f;
        if (auto widget = object->GetComponent<Widget>().TryLock(); widget && widget->IsEnabled()) {
            alpha = Of(*widget);
        } else if (auto panel = object->GetComponent<Panel>().TryLock()) {
            alpha = PanelAlpha(*panel);
        } else {
            alpha = PassedDown(object->Parent().TryLock().get());
        }
        m_passedDown.emplace(object, alpha);
        return alpha;
    }

    const Panel& m_panel;
    float m_panelAlpha;
    std::unordered_map<const Object*, float> m_passedDown;
};

} // namespace

bool Panel::NeedsRebuild(const std::vector<Ref<Widget>>& widgets, std::vector<Snapshot>& snapshot,
                         float alpha) const
{
    auto self = GetObject().Lock();
    glm::mat4 toPanel = glm::inverse(self->LocalToWorld());
    // Widgets of one row share their parent: its placement is worked out once, not
    // once a widget, and the product is the same LocalToWorld gives.
    std::unordered_map<const Object*, glm::mat4> parentWorlds;
    auto worldOf = [&parentWorlds](const Object& object) {
        auto parent = object.Parent().TryLock();
        if (!parent) {
            return object.LocalMatrix();
        }
        auto [found, added] = parentWorlds.try_emplace(parent.get());
        if (added) {
            found->second = parent->LocalToWorld();
        }
        return found->second * object.LocalMatrix();
    };
    AlphaWalk alphas(*this, alpha);
    snapshot.clear();
    snapshot.reserve(widgets.size());
    bool gone = false;
    for (const auto& ref : widgets) {
        auto widget = ref.TryLock();
        auto object = widget ? widget->GetObject().TryLock() : nullptr;
        if (!object) {
            // Keeps the places of the others; the rebuild skips it.
            snapshot.emplace_back();
            gone = true;
            continue;
        }
        snapshot.push_back(
            {widget.get(), widget->ChangeCount(), toPanel * worldOf(*object), alphas.Of(*widget)});
    }
    if (gone) {
        return true;
    }
    if (snapshot.size() != m_snapshot.size()) {
        return true;
    }
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        const auto& now = snapshot[i];
        const auto& before = m_snapshot[i];
        if (now.widget != before.widget || now.changeCount != before.changeCount ||
            now.alpha != before.alpha) {
            return true;
        }
        for (int column = 0; column < 4; ++column) {
            if (glm::any(glm::greaterThan(glm::abs(now.toPanel[column] - before.toPanel[column]),
                                          glm::vec4(1e-5f)))) {
                return true;
            }
        }
    }
    return false;
}

const std::shared_ptr<DrawList>& Panel::Refresh()
{
    auto self = GetObject().TryLock();
    if (!self) {
        return m_list;
    }
    float alpha = FinalAlpha();
    // A grown glyph atlas moves every glyph: the text is laid out again.
    const int fontVersion = Font::Default()->Version();
    // Soft edges are faded into the vertices, so they move with the clip rectangle.
    const std::optional<glm::vec4> soft = SoftEdges();
    bool rebuild =
        m_forceRebuild || alpha != m_builtAlpha || fontVersion != m_fontVersion || soft != m_builtSoftEdges;
    m_builtSoftEdges = soft;
    m_fontVersion = fontVersion;
    // Only what the widgets reported is looked at again; a clean panel compares nothing.
    // A rebuild reads the placements and alphas of a fresh check.
    if (rebuild || m_listChanged || m_widgetsChanged) {
        if (m_listChanged) {
            m_collected.clear();
            CollectWidgets(m_collected);
        } else {
            m_collected = m_widgets;
        }
        rebuild = NeedsRebuild(m_collected, m_checked, alpha) || rebuild;
        m_listChanged = false;
        m_widgetsChanged = false;
        if (rebuild) {
            std::swap(m_widgets, m_collected);
            std::swap(m_snapshot, m_checked);
        }
    }
    if (rebuild) {
        m_builtAlpha = alpha;
        m_forceRebuild = false;
        Rebuild();
    }
    // Placement and clipping change only the batches' settings, not their vertices.
    glm::mat4 toWorld = self->LocalToWorld();
    std::optional<glm::vec4> clip;
    if (m_clipping == Clipping::SoftClip) {
        glm::vec4 region = FinalClipRegion();
        clip = glm::vec4{region.x - region.z * 0.5f, region.y - region.w * 0.5f, region.x + region.z * 0.5f,
                         region.y + region.w * 0.5f};
    }
    bool moved = false;
    for (auto& batch : m_list->Batches()) {
        if (batch.toWorld != toWorld || batch.clip != clip || batch.depth != m_depth ||
            batch.layer != self->Layer()) {
            batch.toWorld = toWorld;
            batch.clip = clip;
            batch.depth = m_depth;
            batch.layer = self->Layer();
            moved = true;
        }
    }
    if (moved && !rebuild) {
        m_list->MarkChanged();
    }
    return m_list;
}

namespace {

// The fade of soft clipping at a point: 1 inside, 0 at the clip edge.
float Fade(glm::vec2 point, glm::vec4 clip, glm::vec2 softness)
{
    float fade = 1.0f;
    if (softness.x > 0.0f) {
        fade *= std::clamp((point.x - clip.x) / softness.x, 0.0f, 1.0f) *
                std::clamp((clip.z - point.x) / softness.x, 0.0f, 1.0f);
    }
    if (softness.y > 0.0f) {
        fade *= std::clamp((point.y - clip.y) / softness.y, 0.0f, 1.0f) *
                std::clamp((clip.w - point.y) / softness.y, 0.0f, 1.0f);
    }
    return fade;
}

// Where the soft bands begin and end along one axis, inside (low, high): at most the
// two ends and four band edges, in order.
struct Cuts {
    float at[6];
    int count = 0;
};

Cuts CutsAlong(float low, float high, float edgeLow, float edgeHigh, float softness)
{
    Cuts cuts;
    cuts.at[cuts.count++] = low;
    for (float at : {edgeLow, edgeLow + softness, edgeHigh - softness, edgeHigh}) {
        if (at > low + 0.01f && at < high - 0.01f) {
            cuts.at[cuts.count++] = at;
        }
    }
    cuts.at[cuts.count++] = high;
    // A softness wider than half the clip puts the inner edges out of order.
    std::sort(cuts.at, cuts.at + cuts.count);
    return cuts;
}

} // namespace

std::optional<glm::vec4> Panel::SoftEdges() const
{
    if (m_clipping != Clipping::SoftClip || (m_clipSoftness.x <= 0.0f && m_clipSoftness.y <= 0.0f)) {
        return std::nullopt;
    }
    glm::vec4 region = FinalClipRegion();
    return glm::vec4{region.x - region.z * 0.5f, region.y - region.w * 0.5f, region.x + region.z * 0.5f,
                     region.y + region.w * 0.5f};
}

void Panel::AddQuad(DrawBatch& batch, const Corner (&corners)[4], const std::optional<glm::vec4>& soft) const
{
    auto emit = [&batch](const Corner(&quad)[4]) {
        glm::vec3 positions[4];
        glm::vec2 uvs[4];
        for (int i = 0; i < 4; ++i) {
            positions[i] = quad[i].position;
            uvs[i] = quad[i].uv;
        }
        auto base = batch.vertices.size();
        DrawList::AddQuad(batch, positions, uvs, glm::u8vec4(255));
        // Each corner keeps its own colour (gradients, markup, fades).
        for (std::size_t i = 0; i < 4; ++i) {
            batch.vertices[base + i].color = glm::u8vec4(glm::clamp(glm::round(quad[i].color), 0.0f, 255.0f));
        }
    };
    if (!soft) {
        emit(corners);
        return;
    }
    const glm::vec4 clip = *soft;
    const glm::vec3 a = corners[0].position;
    const glm::vec3 up = corners[1].position - a;
    const glm::vec3 right = corners[3].position - a;
    const bool aligned = std::abs(up.x) < 1e-3f && std::abs(right.y) < 1e-3f && std::abs(right.x) > 1e-3f &&
                         std::abs(up.y) > 1e-3f;
    if (!aligned) {
        // Rotated pieces and triangles fade by their corners only.
        Corner faded[4];
        for (int i = 0; i < 4; ++i) {
            faded[i] = corners[i];
            faded[i].color.w *= Fade(glm::vec2(corners[i].position), clip, m_clipSoftness);
        }
        emit(faded);
        return;
    }
    // Split the quad where the soft bands start and end, so the fade is exact.
    auto at = [&](float x, float y) {
        float s = (x - a.x) / right.x;
        float t = (y - a.y) / up.y;
        auto mix = [&](auto c0, auto c1, auto c2, auto c3) {
            return (c0 * (1.0f - s) + c3 * s) * (1.0f - t) + (c1 * (1.0f - s) + c2 * s) * t;
        };
        Corner corner;
        corner.position = {x, y, a.z + (corners[3].position.z - a.z) * s + up.z * t};
        corner.uv = mix(corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv);
        corner.color = mix(corners[0].color, corners[1].color, corners[2].color, corners[3].color);
        corner.color.w *= Fade({x, y}, clip, m_clipSoftness);
        return corner;
    };
    float x0 = std::min(a.x, a.x + right.x);
    float x1 = std::max(a.x, a.x + right.x);
    float y0 = std::min(a.y, a.y + up.y);
    float y1 = std::max(a.y, a.y + up.y);
    // A quad wholly outside the clip rectangle leaves no piece: most of a long list.
    if (x1 <= clip.x || x0 >= clip.z || y1 <= clip.y || y0 >= clip.w) {
        return;
    }
    const Cuts xs = CutsAlong(x0, x1, clip.x, clip.z, m_clipSoftness.x);
    const Cuts ys = CutsAlong(y0, y1, clip.y, clip.w, m_clipSoftness.y);
    for (int row = 0; row + 1 < ys.count; ++row) {
        for (int column = 0; column + 1 < xs.count; ++column) {
            // Pieces wholly outside the clip rectangle are left out.
            if (xs.at[column + 1] <= clip.x || xs.at[column] >= clip.z || ys.at[row + 1] <= clip.y ||
                ys.at[row] >= clip.w) {
                continue;
            }
            Corner piece[4] = {at(xs.at[column], ys.at[row]), at(xs.at[column], ys.at[row + 1]),
                               at(xs.at[column + 1], ys.at[row + 1]), at(xs.at[column + 1], ys.at[row])};
            emit(piece);
        }
    }
}

namespace {

// Whether every vertex of `geometry`, placed by `toPanel`, lies on the far side of one
// edge of `clip` (x0, y0, x1, y1).
bool OutsideClip(const WidgetGeometry& geometry, const glm::mat4& toPanel, const glm::vec4& clip)
{
    glm::vec3 low = geometry.vertices.front().position;
    glm::vec3 high = low;
    for (const auto& vertex : geometry.vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    glm::vec2 placedLow(std::numeric_limits<float>::max());
    glm::vec2 placedHigh(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 at{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                           corner & 4 ? high.z : low.z};
        const glm::vec2 placed(toPanel * glm::vec4(at, 1.0f));
        placedLow = glm::min(placedLow, placed);
        placedHigh = glm::max(placedHigh, placed);
    }
    return placedHigh.x <= clip.x || placedLow.x >= clip.z || placedHigh.y <= clip.y || placedLow.y >= clip.w;
}

} // namespace

void Panel::Rebuild()
{
    ++m_rebuildCount;
    m_list->Clear();
    auto self = GetObject().Lock();
    WidgetGeometry geometry;
    DrawBatch* batch = nullptr;
    const std::optional<glm::vec4> soft = SoftEdges();
    for (std::size_t i = 0; i < m_widgets.size(); ++i) {
        auto widget = m_widgets[i].TryLock();
        if (!widget) {
            continue;
        }
        widget->BuildGeometry(geometry, m_snapshot[i].alpha);
        if (geometry.Empty()) {
            continue;
        }
        if (!batch || batch->texture != geometry.texture) {
            batch = &m_list->AddBatch(geometry.texture, m_depth, self->Layer());
            batch->turn180 = m_turn180;
        }
        const glm::mat4& toPanel = m_snapshot[i].toPanel;
        // The rows of a long list lie mostly outside its clip: their quads would leave
        // no piece, or only pieces faded to nothing.
        if (soft && OutsideClip(geometry, toPanel, *soft)) {
            continue;
        }
        for (int quad = 0; quad < geometry.QuadCount(); ++quad) {
            Corner corners[4];
            for (int corner = 0; corner < 4; ++corner) {
                const auto& vertex = geometry.vertices[static_cast<std::size_t>(quad * 4 + corner)];
                corners[corner] = {glm::vec3(toPanel * glm::vec4(vertex.position, 1.0f)), vertex.uv,
                                   glm::vec4(vertex.color)};
            }
            AddQuad(*batch, corners, soft);
        }
    }
}

} // namespace engine
