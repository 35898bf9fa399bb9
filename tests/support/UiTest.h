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

// Templates written as JSON template data ({name, components: [{class, fields}],
// children}) by resource path.
using TemplateList = std::vector<std::pair<std::string, std::string>>;

// Points the package at a fresh folder of the data folder; before the world starts.
void UseFreshPackageFolder();
// Writes the built-in bundle with these templates. The process opens that bundle once,
// at its first lookup, so a test calls this once, before any lookup.
void WriteBuiltInTemplates(const TemplateList& vTemplates);
// A copy of a template in the current scene.
engine::Ref<engine::Object> SpawnTemplate(const std::string& strPath);
// The live children of an object, by name, in order.
std::vector<std::string> ChildNamesOf(const engine::Ref<engine::Object>& vParent);

// A world whose built-in resources are the templates a test gives.
class UiTest : public WorldTest {
protected:
    using Templates = TemplateList;

    void SetUp() override;

    void UseTemplates(const Templates& vTemplates) { WriteBuiltInTemplates(vTemplates); }
    engine::Ref<engine::Object> Spawn(const std::string& strPath) { return SpawnTemplate(strPath); }
    static std::vector<std::string> ChildNames(const engine::Ref<engine::Object>& vParent)
    {
        return ChildNamesOf(vParent);
    }
};

} // namespace solvane::testing
