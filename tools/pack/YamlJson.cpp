/*
 * Turns YAML text into a JSON tree in its packed form, with a table from node address to source
 * line. ParseYaml loads the text, Build converts and checks it, and the result goes through the
 * packed form and back. RecordLines then walks the YAML and the final tree side by side. It has to
 * come last, since the round trip replaces the nodes whose addresses are the keys.
 */
#include "tools/pack/YamlJson.h"

#include <yaml-cpp/yaml.h>

namespace solvane::pack {
namespace {

using engine::Json;

// Aliases let a short file name the same subtree many times; this bounds the tree.
constexpr std::size_t kMaxNodes = 1'000'000;

// Serves one document: the node count and the error are not reset. It keeps a reference to the
// file name, so that string must outlive it.
class Converter {
public:
    explicit Converter(const std::string& file) : m_file(file) {}

    // Builds the tree; the line table is filled afterwards, once no node moves.
    bool Build(const YAML::Node& node, Json& out, int depth)
    {
        // Counts visits, not distinct nodes: a subtree of 1,000 nodes reached through five aliases
        // adds 5,000.
        if (++m_nodes > kMaxNodes) {
            return Refuse(node, "the document expands to too many nodes");
        }
        // The root has depth 0. The limit also bounds the recursion of Build and, later, of
        // RecordLines.
        if (depth > Json::MaxDepth) {
            return Refuse(node, "nested too deeply");
        }
        switch (node.Type()) {
        case YAML::NodeType::Null:
        case YAML::NodeType::Undefined:
            out = Json();
            return true;
        case YAML::NodeType::Scalar:
            // Scalars stay text, so 12 and true are not turned into a number or a boolean.
            out = Json(node.Scalar());
            return true;
        case YAML::NodeType::Sequence:
            out = Json::Array();
            for (const auto& item : node) {
                Json element;
                if (!Build(item, element, depth + 1)) {
                    return false;
                }
                out.Add(std::move(element));
            }
            return true;
        case YAML::NodeType::Map:
            out = Json::Object();
            for (const auto& pair : node) {
                if (!pair.first.IsScalar()) {
                    return Refuse(pair.first, "a key must be a plain text");
                }
                const auto& key = pair.first.Scalar();
                // Tested before the value is built, because an object holds one value per key and
                // YAML text can repeat one.
                if (out.Contains(key)) {
                    return Refuse(pair.first, "the key '" + key + "' is repeated");
                }
                Json value;
                if (!Build(pair.second, value, depth + 1)) {
                    return false;
                }
                out.Set(key, std::move(value));
            }
            return true;
        }
        return Refuse(node, "unexpected YAML node");
    }

    void RecordLines(const YAML::Node& node, const Json& tree, YamlDocument& document)
    {
        // yaml-cpp counts lines from 0, people count from 1.
        document.lines[&tree] = node.Mark().line + 1;
        if (node.IsSequence()) {
            std::size_t index = 0;
            for (const auto& item : node) {
                // Items are paired by position, which relies on the packed form keeping the order
                // and number of elements.
                RecordLines(item, tree[index++], document);
            }
        } else if (node.IsMap()) {
            for (const auto& pair : node) {
                const auto& value = tree[pair.first.Scalar()];
                // A null value has no mark of its own worth trusting; use its key's.
                document.lines[&value] = pair.first.Mark().line + 1;
                if (pair.second.IsSequence() || pair.second.IsMap()) {
                    RecordLines(pair.second, value, document);
                    document.lines[&value] = pair.first.Mark().line + 1;
                }
            }
        }
    }

    const std::string& Error() const { return m_error; }

private:
    bool Refuse(const YAML::Node& node, const std::string& message)
    {
        m_error = m_file + ":" + std::to_string(node.Mark().line + 1) + ": " + message;
        return false;
    }

    const std::string& m_file;
    std::size_t m_nodes = 0;
    std::string m_error;
};

} // namespace

int YamlDocument::LineOf(const engine::Json* node) const
{
    auto found = lines.find(node);
    return found == lines.end() ? 0 : found->second;
}

engine::Result<YamlDocument> ParseYaml(std::string_view text, std::string file)
{
    YAML::Node root;
    // yaml-cpp reports bad text by throwing; it is turned into a Failure here so that callers
    // handle a single kind of error.
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception& error) {
        return engine::Failure(file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
    YamlDocument document;
    document.file = std::move(file);
    document.tree = std::make_unique<Json>();
    Converter converter(document.file);
    if (!converter.Build(root, *document.tree, 0)) {
        return engine::Failure(converter.Error());
    }
    // The game reads the packed form, which keeps null as an empty text: check what
    // it will read.
    auto packed = Json::FromPacked(document.tree->ToPacked());
    if (!packed.Ok()) {
        return engine::Failure(document.file + ": " + packed.error);
    }
    *document.tree = std::move(packed.tree);
    // Returning the document moves the pointer and not the tree, so the addresses recorded here
    // stay valid for the caller.
    converter.RecordLines(root, *document.tree, document);
    return document;
}

} // namespace solvane::pack
