/*
 * Reads the units of the live scene, to test them against a journey's checks and to put them into
 * words. All takes a full snapshot of each enabled unit, and the two describing methods filter
 * that snapshot by name and format it. Meets walks the same components itself and stops at the
 * first unit that passes, so that it can skip costly questions. Both ways share the helpers for
 * name, skill, look, gear and visibility, so a check and its failure text judge a unit alike.
 * Nothing is kept between calls.
 */
#include "tools/playtest/UnitFinder.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "game/data/charts/JQ_CharSkillData.h"
#include "game/data/charts/JQ_ItemData.h"
#include "game/data/charts/JQ_MeshPart.h"
#include "game/data/model/JQ_CharSkillBase.h"
#include "game/data/model/JQ_CharacterDB.h"
#include "game/data/model/JQ_GearItem.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/units/JQ_UnitBase.h"

namespace solvane::playtest {

namespace {

// A key without a translation comes back as it is, so the missing entry shows in the text.
std::string Localized(const std::string& key)
{
    return engine::Localization::Exists(key) ? engine::Localization::Get(key) : key;
}

// The character skill the unit performs now: a monster's skills have no names to show.
std::string SkillInUse(const Ref<JQ_UnitBase>& unit)
{
    auto skill = unit->a_vActiveSkill().As<JQ_CharSkillBase>();
    auto row = skill ? skill->a_vCharSkillData() : nullptr;
    return row ? Localized(row->a_strNameKey()) : std::string();
}

// Gives "-" for a part with no mesh or a nameless one, so the part still has its place in the
// look. A skinned renderer is asked first, and a mesh filter only when there is none.
std::string MeshNameOf(const Ref<engine::Object>& part)
{
    Shared<engine::Mesh> mesh;
    if (auto skinned = part->GetComponent<engine::SkinnedMeshRenderer>()) {
        mesh = skinned->SharedMesh();
    } else if (auto filter = part->GetComponent<engine::MeshFilter>()) {
        mesh = filter->SharedMesh();
    }
    return mesh && !mesh->Name().empty() ? mesh->Name() : std::string("-");
}

// Hidden parts are left out, so an index into the result is not a part's number.
std::vector<std::string> LookOf(const Ref<JQ_UnitBase>& unit)
{
    std::vector<std::string> look;
    for (const auto& part : unit->a_vMeshParts()) {
        if (part && part->IsActiveInHierarchy()) {
            look.push_back(MeshNameOf(part));
        }
    }
    return look;
}

// A mesh pack is found by its path; its mesh bears the pack's own name.
std::string PackName(const std::string& path)
{
    // "meshes/body/mesh_1_0_2" gives "mesh_1_0_2"; a path without a slash is the name already.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A part's place in the list is also its JQ_MeshPart number, which is how it is matched with the
// record's gear. Only a shown part whose gear names a mesh pack can fail; one without gear or pack
// is passed over. A unit without a character record is never geared.
bool WearsItsGear(const Ref<JQ_UnitBase>& unit)
{
    auto record = unit->a_vCharacterDB();
    if (!record) {
        return false;
    }
    const auto& parts = unit->a_vMeshParts();
    for (std::size_t at = 0; at < parts.size() && at < static_cast<std::size_t>(JQ_MeshPart::count); ++at) {
        if (!parts[at] || !parts[at]->IsActiveInHierarchy()) {
            continue;
        }
        auto gear = record->GetGearItem(static_cast<JQ_MeshPart>(at));
        auto row = gear ? gear->a_vItemData() : nullptr;
        if (row && !row->a_strMeshPack().empty() && MeshNameOf(parts[at]) != PackName(row->a_strMeshPack())) {
            return false;
        }
    }
    return true;
}

// Whether the segment from `from` to `to` passes through the box.
bool SegmentCrosses(glm::vec3 from, glm::vec3 to, const engine::Bounds& box)
{
    // Each axis gives the stretch of the segment, as fractions of its length, that lies between
    // the box's two faces; the box is hit when the three stretches overlap. With x from 0 to 10
    // and the box at 4 to 6, the stretch is 0.4 to 0.6. If y also runs from 0 to 10 with the box
    // at 7 to 9, its stretch is 0.7 to 0.9, so enter 0.7 passes leave 0.6 and the box is missed.
    const glm::vec3 low = box.Min();
    const glm::vec3 high = box.Max();
    const glm::vec3 way = to - from;
    // Starting from 0 and 1 keeps boxes behind the start or beyond the end from counting.
    float enter = 0.0f;
    float leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // The segment hardly moves along this axis, and dividing by that would give huge or
        // undefined fractions. It is either between the faces all the way or misses the box.
        if (std::abs(way[axis]) < 1e-6f) {
            if (from[axis] < low[axis] || from[axis] > high[axis]) {
                return false;
            }
            continue;
        }
        float near = (low[axis] - from[axis]) / way[axis];
        float far = (high[axis] - from[axis]) / way[axis];
        // Travel toward lower values meets the high face first: from 10 to 0 with the box at 4 to
        // 6 gives 0.6 and 0.4, which are swapped.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

// "" when the main camera sees the unit's chest and head with no mesh of the scene
// in the way, else what hides it. Boxes around the meshes stand for them, so a check
// errs toward hidden.
std::string WhatHides(const engine::Object& unit)
{
    auto camera = engine::Camera::Main().TryLock();
    if (!camera) {
        return "no camera";
    }
    const glm::vec3 eye = camera->GetObject()->Position();
    const glm::vec4 screen = camera->PixelRect();
    // Heights above the unit's position for chest and head. Both points must be on screen and
    // clear; the first obstacle found is the answer.
    for (const float height : {1.0f, 1.6f}) {
        const glm::vec3 point = unit.Position() + glm::vec3(0.0f, height, 0.0f);
        const glm::vec3 shown = camera->WorldToScreenPoint(point);
        // A depth of zero or less is behind the camera, where x and y could still fall inside the
        // rectangle. The rectangle holds its corner in x and y and its size in z and w.
        if (shown.z <= 0.0f || shown.x < screen.x || shown.y < screen.y || shown.x > screen.x + screen.z ||
            shown.y > screen.y + screen.w) {
            return "off screen";
        }
        for (const auto& component : engine::World::FindAll(engine::Renderer::StaticClass())) {
            auto renderer = component.As<engine::Renderer>();
            if (!renderer || !renderer->IsActiveAndEnabled()) {
                continue;
            }
            auto object = renderer->GetObject().Lock();
            // The unit's own meshes surround the points tested and would hide it from itself.
            // Layers this camera does not draw cannot block its view.
            if (object.get() == &unit || object->IsChildOf(unit.Self()) ||
                !camera->SeesLayer(object->Layer())) {
                continue;
            }
            if (SegmentCrosses(eye, point, renderer->WorldBounds())) {
                return object->Name();
            }
        }
    }
    return {};
}

std::string NameOf(const Ref<JQ_UnitBase>& unit, const engine::Object& object)
{
    // The nickname wins, then the localized name key, then the object's name. Unlike Localized, a
    // key with no translation is not shown.
    if (auto nickname = unit->a_strNickName(); !nickname.empty()) {
        return nickname;
    }
    auto record = unit->a_vUnitBaseDB();
    const auto key = record ? record->a_strNameKey() : std::string();
    return engine::Localization::Exists(key) ? engine::Localization::Get(key) : object.Name();
}

} // namespace

std::vector<SeenUnit> UnitFinder::All()
{
    std::vector<SeenUnit> units;
    for (const auto& component : engine::World::FindAll(JQ_UnitBase::StaticClass())) {
        auto unit = component.As<JQ_UnitBase>();
        if (!unit || !unit->IsActiveAndEnabled()) {
            continue;
        }
        auto object = unit->GetObject().Lock();
        SeenUnit seen;
        seen.name = NameOf(unit, *object);
        seen.hp = unit->a_iHP();
        seen.maxHp = unit->a_iMaxHP();
        seen.position = object->Position();
        // A figure that has no HP at all (a town NPC) is not on its way out.
        seen.dying = unit->IsDie() && seen.maxHp > 0;
        seen.skill = SkillInUse(unit);
        seen.look = LookOf(unit);
        seen.geared = WearsItsGear(unit);
        seen.hiddenBy = WhatHides(*object);
        seen.inView = seen.hiddenBy.empty();
        units.push_back(std::move(seen));
    }
    return units;
}

bool UnitFinder::Meets(const UnitCheck& check)
{
    // A wait checks every frame: only the units of the name are looked at, and only for
    // what the check asks (what hides a unit is a ray through every renderer).
    for (const auto& component : engine::World::FindAll(JQ_UnitBase::StaticClass())) {
        auto unit = component.As<JQ_UnitBase>();
        if (!unit || !unit->IsActiveAndEnabled()) {
            continue;
        }
        auto object = unit->GetObject().Lock();
        if (NameOf(unit, *object) != check.name) {
            continue;
        }
        const int hp = unit->a_iHP();
        const int maxHp = unit->a_iMaxHP();
        // A figure that has no HP at all (a town NPC) is not on its way out.
        if (unit->IsDie() && maxHp > 0) {
            continue;
        }
        // Distance is measured on the ground, without height: a unit at (3, 7, 4) is 5 from the
        // point (0, 0) and still meets a radius of 5.
        const glm::vec2 ground(object->Position().x, object->Position().z);
        if (check.near && glm::distance(ground, check.point) > check.radius) {
            continue;
        }
        // A negative number means the check does not ask. "Above" is strict: with above at 100, a
        // unit with 100 HP is refused and one with 101 passes.
        if ((check.hp >= 0 && hp != check.hp) || (check.above >= 0 && hp <= check.above)) {
            continue;
        }
        // Negative does not ask, 1 wants full HP, and 0 wants less than full.
        if (check.full >= 0 && (hp >= maxHp) != (check.full == 1)) {
            continue;
        }
        if (!check.skill.empty() && SkillInUse(unit) != check.skill) {
            continue;
        }
        // dressedAs only switches this test on; the text compared is check.look. It must have the
        // form DescribeLook prints for one unit, names in part order joined by ", ".
        if (!check.dressedAs.empty() && fmt::format("{}", fmt::join(LookOf(unit), ", ")) != check.look) {
            continue;
        }
        if (check.geared && !WearsItsGear(unit)) {
            continue;
        }
        // Kept for last, as it goes through the scene's renderers for each of the two points.
        if (check.inView && !WhatHides(*object).empty()) {
            continue;
        }
        return true;
    }
    return false;
}

std::string UnitFinder::Describe(const std::string& name, bool placesOnly)
{
    std::string text;
    for (const auto& unit : All()) {
        if (unit.name != name) {
            continue;
        }
        // placesOnly drops the HP, the skill and what hides the unit; the dying mark stays.
        const auto hp = placesOnly ? std::string() : fmt::format(" {}/{}", unit.hp, unit.maxHp);
        const auto skill = placesOnly || unit.skill.empty() ? std::string() : " using " + unit.skill;
        const auto hidden = placesOnly || unit.inView ? std::string() : " hidden by " + unit.hiddenBy;
        // The second number of the place is z, the other ground axis, as in the distance test of
        // Meets.
        text += fmt::format("{}{}{} at ({:.1f}, {:.1f}){}{}{}", text.empty() ? "" : "; ", unit.name, hp,
                            unit.position.x, unit.position.z, unit.dying ? " dying" : "", skill, hidden);
    }
    return text.empty() ? "no unit of that name" : text;
}

std::string UnitFinder::DescribeLook(const std::string& name)
{
    // Units are parted by "; " and the meshes of one unit by ", ".
    std::string text;
    for (const auto& unit : All()) {
        if (unit.name == name) {
            text += fmt::format("{}{}", text.empty() ? "" : "; ", fmt::join(unit.look, ", "));
        }
    }
    return text.empty() ? "no unit of that name" : text;
}

} // namespace solvane::playtest
