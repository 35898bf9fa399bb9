#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "tests/support/WorldTest.h"

namespace engine {
class Object;
}

namespace solvane::testing {

// A world whose built-in resources are the templates a test gives, written as JSON
// template data ({name, components: [{class, fields}], children}) by resource path.
class UiTest : public WorldTest {
protected:
    using Templates = std::vector<std::pair<std::string, std::string>>;

    void SetUp() override;

    // Writes the built-in bundle with these templates. The process opens that bundle
    // once, at its first lookup, so a test calls this once, before any lookup.
    void UseTemplates(const Templates& vTemplates);
    // A copy of a template in the current scene.
    engine::Ref<engine::Object> Spawn(const std::string& strPath);
    // The children of an object, by name, in order.
    static std::vector<std::string> ChildNames(const engine::Ref<engine::Object>& vParent);
};

} // namespace solvane::testing
