#include "engine/widgets/Panel.h"

#include "engine/core/Sort.h"
#include "engine/widgets/Font.h"

#include <algorithm>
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
    std::vector<Ref<Panel>> result;
    auto& live = LivePanels();
    std::erase_if(live, [](const auto& panel) { return panel.expired(); });
    std::vector<std::shared_ptr<Panel>> panels;
    for (const auto& weak : live) {
        auto panel = weak.lock();
        if (panel && panel->IsActiveAndEnabled()) {
            panels.push_back(panel);
        }
    }
    StableSort(panels, [](const auto& a, const auto& b) {
        return a->m_depth != b->m_depth ? a->m_depth < b->m_depth : a->m_order < b->m_order;
    });
    for (const auto& panel : panels) {
        result.emplace_back(panel);
    }
    return result;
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
    auto above = parent ? parent->GetComponentInParent<Panel>() : Ref<Panel>();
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
}

void Panel::OnEnable()
{
    m_forceRebuild = true;
}

void Panel::OnDisable()
{
    m_forceRebuild = true;
}

void Panel::CollectWidgets(std::vector<Ref<Widget>>& out) const
{
    auto self = GetObject().TryLock();
    if (!self) {
        return;
    }
    // Depth first; an object with a panel of its own draws through that panel.
    auto visit = [&](auto&& recurse, const Object& object) -> void {
        if (!object.IsActiveSelf()) {
            return;
        }
        if (&object != self.get() && object.GetComponent<Panel>()) {
            return;
        }
        for (const auto& component : object.ComponentsOwned()) {
            auto widget = std::dynamic_pointer_cast<Widget>(component);
            if (widget && widget->IsEnabled() && !widget->IsDestroyed()) {
                out.emplace_back(widget);
            }
        }
        for (const auto& child : object.ChildrenOwned()) {
            if (!child->IsDestroyed()) {
                recurse(recurse, *child);
            }
        }
    };
    visit(visit, *self);
    StableSort(out, [](const Ref<Widget>& a, const Ref<Widget>& b) { return a->Depth() < b->Depth(); });
}

bool Panel::NeedsRebuild(const std::vector<Ref<Widget>>& widgets, std::vector<Snapshot>& snapshot) const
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
    snapshot.clear();
    snapshot.reserve(widgets.size());
    for (const auto& ref : widgets) {
        auto widget = ref.Lock();
        auto object = widget->GetObject().Lock();
        snapshot.push_back(
            {widget.get(), widget->ChangeCount(), toPanel * worldOf(*object), widget->FinalAlpha()});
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
    std::vector<Ref<Widget>> widgets;
    CollectWidgets(widgets);
    std::vector<Snapshot> snapshot;
    float alpha = FinalAlpha();
    bool changed = NeedsRebuild(widgets, snapshot);
    // A grown glyph atlas moves every glyph: the text is laid out again.
    const int fontVersion = Font::Default()->Version();
    // Soft edges are faded into the vertices, so they move with the clip rectangle.
    const std::optional<glm::vec4> soft = SoftEdges();
    bool rebuild = changed || m_forceRebuild || alpha != m_builtAlpha || fontVersion != m_fontVersion ||
                   soft != m_builtSoftEdges;
    m_builtSoftEdges = soft;
    m_fontVersion = fontVersion;
    if (rebuild) {
        m_widgets = std::move(widgets);
        m_snapshot = std::move(snapshot);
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

// Where the soft bands begin and end along one axis, inside (low, high).
std::vector<float> Cuts(float low, float high, float edgeLow, float edgeHigh, float softness)
{
    std::vector<float> cuts{low};
    for (float at : {edgeLow, edgeLow + softness, edgeHigh - softness, edgeHigh}) {
        if (at > low + 0.01f && at < high - 0.01f) {
            cuts.push_back(at);
        }
    }
    cuts.push_back(high);
    std::sort(cuts.begin(), cuts.end());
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
    auto xs = Cuts(x0, x1, clip.x, clip.z, m_clipSoftness.x);
    auto ys = Cuts(y0, y1, clip.y, clip.w, m_clipSoftness.y);
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            // Pieces wholly outside the clip rectangle are left out.
            if (xs[column + 1] <= clip.x || xs[column] >= clip.z || ys[row + 1] <= clip.y ||
                ys[row] >= clip.w) {
                continue;
            }
            Corner piece[4] = {at(xs[column], ys[row]), at(xs[column], ys[row + 1]),
                               at(xs[column + 1], ys[row + 1]), at(xs[column + 1], ys[row])};
            emit(piece);
        }
    }
}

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
        widget->BuildGeometry(geometry);
        if (geometry.Empty()) {
            continue;
        }
        if (!batch || batch->texture != geometry.texture) {
            batch = &m_list->AddBatch(geometry.texture, m_depth, self->Layer());
            batch->turn180 = m_turn180;
        }
        const glm::mat4& toPanel = m_snapshot[i].toPanel;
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
