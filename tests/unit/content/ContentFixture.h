/*
 * Turns YAML text into engine templates for tests and serves them back by path. Add parses the
 * text through Yaml, reads it with a TemplateReader that looks things up in this same object, and
 * keeps the root; later reads find it through FindTemplate. A template therefore has to be added
 * before those that build on it or refer to it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Object.h"
#include "engine/scene/TemplateReader.h"
#include "tools/pack/YamlJson.h"

namespace solvane::testing {

// Template data written as YAML, the way content is.
inline engine::Json Yaml(std::string_view text)
{
    auto document = pack::ParseYaml(text, "test.yaml");
    EXPECT_TRUE(document.Ok()) << document.Error();
    return document ? *document.Value().tree : engine::Json();
}

// Templates by path, for "@" references and base:.
class MapLookup final : public engine::TemplateLookup {
public:
    engine::Ref<engine::Object> FindTemplate(std::string_view path) override
    {
        auto found = m_roots.find(std::string(path));
        return found == m_roots.end() ? nullptr : engine::Ref<engine::Object>(found->second);
    }

    // Reads a template and keeps it under `path`.
    std::shared_ptr<engine::Object> Add(const std::string& path, std::string_view yaml)
    {
        engine::TemplateReader reader(this);
        // The name handed over is the last part of the path: "Prefabs/Button" gives "Button".
        // Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole path is used.
        auto root = reader.ReadTemplate(Yaml(yaml), path.substr(path.rfind('/') + 1));
        EXPECT_TRUE(root.Ok()) << root.Error();
        if (!root) {
            return nullptr;
        }
        m_roots[path] = root.Value();
        return root.Value();
    }

private:
    std::map<std::string, std::shared_ptr<engine::Object>> m_roots;
};

} // namespace solvane::testing
