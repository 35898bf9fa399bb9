#include "engine/widgets/Panel.h"

#include "engine/widgets/Font.h"
#include "engine/widgets/StableSort.h"

#include <algorithm>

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
    snapshot.clear();
    snapshot.reserve(widgets.size());
    for (const auto& ref : widgets) {
        auto widget = ref.Lock();
        auto object = widget->GetObject().Lock();
        snapshot.push_back(
            {widget.get(), widget->ChangeCount(), toPanel * object->LocalToWorld(), widget->FinalAlpha()});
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
    bool rebuild = changed || m_forceRebuild || alpha != m_builtAlpha || fontVersion != m_fontVersion;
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

void Panel::Rebuild()
{
    ++m_rebuildCount;
    m_list->Clear();
    auto self = GetObject().Lock();
    WidgetGeometry geometry;
    DrawBatch* batch = nullptr;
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
            glm::vec3 corners[4];
            glm::vec2 uvs[4];
            glm::u8vec4 color = geometry.vertices[quad * 4].color;
            for (int corner = 0; corner < 4; ++corner) {
                const auto& vertex = geometry.vertices[quad * 4 + corner];
                corners[corner] = glm::vec3(toPanel * glm::vec4(vertex.position, 1.0f));
                uvs[corner] = vertex.uv;
            }
            auto base = static_cast<std::uint32_t>(batch->vertices.size());
            DrawList::AddQuad(*batch, corners, uvs, color);
            // Keep each corner's own colour (gradients, markup).
            for (int corner = 0; corner < 4; ++corner) {
                batch->vertices[base + corner].color = geometry.vertices[quad * 4 + corner].color;
            }
        }
    }
}

} // namespace engine
