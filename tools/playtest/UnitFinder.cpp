#include "tools/playtest/UnitFinder.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <fmt/format.h>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localization.h"
#include "game/data/model/JQ_UnitBaseDB.h"
#include "game/units/JQ_UnitBase.h"

namespace solvane::playtest {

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
        seen.name = unit->a_strNickName();
        if (seen.name.empty()) {
            auto record = unit->a_vUnitBaseDB();
            const auto key = record ? record->a_strNameKey() : std::string();
            seen.name = engine::Localization::Exists(key) ? engine::Localization::Get(key) : object->Name();
        }
        seen.hp = unit->a_iHP();
        seen.maxHp = unit->a_iMaxHP();
        seen.position = object->Position();
        seen.dying = unit->IsDie();
        units.push_back(std::move(seen));
    }
    return units;
}

bool UnitFinder::Meets(const UnitCheck& check)
{
    for (const auto& unit : All()) {
        if (unit.dying || unit.name != check.name) {
            continue;
        }
        const glm::vec2 ground(unit.position.x, unit.position.z);
        if (check.near && glm::distance(ground, check.point) > check.radius) {
            continue;
        }
        if ((check.hp >= 0 && unit.hp != check.hp) || (check.above >= 0 && unit.hp <= check.above)) {
            continue;
        }
        if (check.full >= 0 && (unit.hp >= unit.maxHp) != (check.full == 1)) {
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
        const auto hp = placesOnly ? std::string() : fmt::format(" {}/{}", unit.hp, unit.maxHp);
        text += fmt::format("{}{}{} at ({:.1f}, {:.1f}){}", text.empty() ? "" : "; ", unit.name, hp,
                            unit.position.x, unit.position.z, unit.dying ? " dying" : "");
    }
    return text.empty() ? "no unit of that name" : text;
}

} // namespace solvane::playtest
