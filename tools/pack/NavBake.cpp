/*
 * Turns the navigation section of a scene into geometry and agent settings and hands both to the
 * mesh builder. A section reader walks the tree, writes values straight into the builder's input
 * and stops at the first fault, which it keeps with its file and line. Unknown keys are refused,
 * so a misspelt setting cannot silently fall back to a default. The bake starts only after the
 * whole section has been read without a fault.
 */
#include "tools/pack/NavBake.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Json.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "tools/pack/YamlJson.h"

namespace solvane::pack {
namespace {

using engine::Json;

// Its reading methods return false on a fault, with the text left in Error(). It holds the
// document by reference, so the document must outlive it.
class SectionReader {
public:
    explicit SectionReader(const YamlDocument& document) : m_document(document) {}

    const std::string& Error() const { return m_error; }

    // Keeps the first message only, and returns false in every case so that callers can report and
    // leave in one statement.
    bool Fail(const Json& node, const std::string& message)
    {
        if (m_error.empty()) {
            m_error = m_document.file + ":" + std::to_string(m_document.LineOf(&node)) + ": " + message;
        }
        return false;
    }

    bool Number(const Json& node, float& out)
    {
        const std::string& text = node.Text();
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
        // The number must fill the whole text: "2m" stops before the m and is refused. from_chars
        // also accepts "inf" and "nan", which the finite test turns away.
        if (!node.IsText() || error != std::errc() || end != text.data() + text.size() ||
            !std::isfinite(out)) {
            return Fail(node, "expected a number");
        }
        return true;
    }

    // A list of `count` numbers; `fallback` when the member is missing.
    bool Numbers(const Json& node, int count, float* out, std::optional<float> fallback)
    {
        // Without a fallback a missing member falls through to the list test and fails, which is
        // how a required member is expressed.
        if (node.IsEmpty() && fallback) {
            for (int i = 0; i < count; ++i) {
                out[i] = *fallback;
            }
            return true;
        }
        if (!node.IsArray() || node.Count() != static_cast<std::size_t>(count)) {
            return Fail(node, "expected a list of " + std::to_string(count) + " numbers");
        }
        for (int i = 0; i < count; ++i) {
            if (!Number(node[i], out[i])) {
                return false;
            }
        }
        return true;
    }

    bool Agent(const Json& node, engine::NavBuildSettings& settings)
    {
        if (node.IsEmpty()) {
            return true;
        }
        if (!node.IsObject()) {
            return Fail(node, "expected agent: {radius, height, climb, slope}");
        }
        for (const auto& [key, value] : node.Members()) {
            // Values are written straight into the settings, so a key that is not given keeps the
            // builder's own default.
            float* target = key == "radius"   ? &settings.agentRadius
                            : key == "height" ? &settings.agentHeight
                            : key == "climb"  ? &settings.maxClimb
                            : key == "slope"  ? &settings.maxSlopeDegrees
                                              : nullptr;
            if (!target) {
                return Fail(value, "unknown agent setting '" + key + "'");
            }
            if (!Number(value, *target)) {
                return false;
            }
        }
        return true;
    }

    // One entry of walkable or obstacles: a plane or a box.
    bool Shape(const Json& entry, bool walkable, engine::NavBuildInput& input)
    {
        // The count test refuses an entry that holds both a plane and a box, which would otherwise
        // be read as a plane only.
        if (!entry.IsObject() || entry.Count() != 1 || !(entry.Contains("plane") || entry.Contains("box"))) {
            return Fail(entry, "expected one of plane: {...} or box: {...}");
        }
        const bool plane = entry.Contains("plane");
        const Json& shape = entry[plane ? "plane" : "box"];
        if (!shape.IsObject()) {
            return Fail(shape, "expected {center, size, rotation}");
        }
        for (const auto& [key, value] : shape.Members()) {
            if (key != "center" && key != "size" && key != "rotation") {
                return Fail(value, "unknown shape setting '" + key + "'");
            }
        }
        glm::vec3 center{0.0f};
        glm::vec3 rotation{0.0f};
        glm::vec3 size{1.0f};
        // The vectors are filled as consecutive floats starting at x. A plane gives two sizes,
        // which land in x and y, and size.z keeps its 1 and is not used. Centre and rotation
        // default to zero, the size is required.
        if (!Numbers(shape["center"], 3, &center.x, 0.0f) ||
            !Numbers(shape["rotation"], 3, &rotation.x, 0.0f) ||
            !Numbers(shape["size"], plane ? 2 : 3, &size.x, std::nullopt)) {
            return false;
        }
        if (plane) {
            const glm::quat turn(glm::radians(rotation));
            // The second size of a plane runs along z, so size.y is used there. Size [20, 6] gives
            // half extents (10, 0, 3), and corner(-1, 1) lies at (-10, 0, 3) before turning and
            // moving.
            const glm::vec3 half(size.x * 0.5f, 0.0f, size.y * 0.5f);
            const auto corner = [&](float x, float z) {
                return center + turn * (half * glm::vec3(x, 0.0f, z));
            };
            // The corners go around the rectangle in order. For an unrotated plane the right-hand
            // normal of this order points up, so swapping two of them would flip or cross the
            // quad.
            input.AddQuad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), walkable);
        } else {
            input.AddBox(center, size, rotation, walkable);
        }
        return true;
    }

    bool Shapes(const Json& list, bool walkable, engine::NavBuildInput& input)
    {
        // A missing list is no fault and adds nothing, so either list may be left out as far as
        // reading goes.
        if (list.IsEmpty()) {
            return true;
        }
        if (!list.IsArray()) {
            return Fail(list, "expected a list of shapes");
        }
        for (const auto& entry : list.Items()) {
            if (!Shape(entry, walkable, input)) {
                return false;
            }
        }
        return true;
    }

private:
    const YamlDocument& m_document;
    std::string m_error;
};

} // namespace

engine::Result<std::vector<std::uint8_t>> BakeSceneNavigation(const Json& section,
                                                              const YamlDocument& document)
{
    SectionReader reader(document);
    if (!section.IsObject()) {
        reader.Fail(section, "expected navigation: {agent, walkable, obstacles}");
        return engine::Failure(reader.Error());
    }
    for (const auto& [key, value] : section.Members()) {
        if (key != "agent" && key != "walkable" && key != "obstacles") {
            reader.Fail(value, "unknown navigation setting '" + key + "'");
            return engine::Failure(reader.Error());
        }
    }
    engine::NavBuildSettings settings;
    engine::NavBuildInput input;
    if (!reader.Agent(section["agent"], settings) || !reader.Shapes(section["walkable"], true, input) ||
        !reader.Shapes(section["obstacles"], false, input)) {
        return engine::Failure(reader.Error());
    }
    auto baked = engine::BakeNavMesh(input, settings);
    if (!baked) {
        // The builder's error carries no place in the YAML, so it is reported at the line of the
        // section.
        reader.Fail(section, baked.Error());
        return engine::Failure(reader.Error());
    }
    return std::move(baked).Value();
}

} // namespace solvane::pack
