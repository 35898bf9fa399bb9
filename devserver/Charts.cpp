/*
 * Loads a folder tree of chart files into memory and answers look-ups in them. Load must succeed
 * first; then Sheet searches the files, Row searches one sheet, and Text, Int and Number decode a
 * cell of the row found. Sheet and Row return references into the loaded map, so a later Load,
 * which clears it, ends them.
 */
#include "devserver/Charts.h"

#include <system_error>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/io/DataFile.h"
#include "engine/io/Files.h"

namespace devserver {

engine::Status Charts::Load(const std::filesystem::path& folder, engine::ByteSpan salt)
{
    m_files.clear();
    std::error_code error;
    // A folder that can't be opened sets error and gives the end iterator, so the loop is skipped
    // and the check after it reports the failure. An early return inside the loop leaves the files
    // read so far in the map.
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".vorp") {
            continue;
        }
        auto bytes = engine::ReadFile(it->path());
        if (!bytes) {
            return engine::Failure(bytes.Error());
        }
        // The pass phrase of a data file is its own file name.
        const std::string name = it->path().filename().string();
        auto tree = engine::LoadDataFile(bytes.Value(), name, salt);
        if (!tree) {
            return engine::Failure(it->path().string() + ": " + tree.Error());
        }
        auto key = std::filesystem::relative(it->path(), folder).replace_extension().generic_string();
        m_files.emplace(std::move(key), std::move(tree.Value()));
    }
    if (error) {
        return engine::Failure(folder.string() + ": " + error.message());
    }
    return {};
}

const engine::Json& Charts::Sheet(const std::string& name) const
{
    // Files are tried in the map's key order: a sheet held by both "a" and "b" comes from "a".
    for (const auto& [file, tree] : m_files) {
        if (tree.Contains(name)) {
            return tree[name];
        }
    }
    return engine::Json::None();
}

const engine::Json& Charts::Row(const std::string& sheet, int id) const
{
    for (const auto& row : Sheet(sheet).Items()) {
        // An "iID" that is not a number gives an empty optional, which equals no id.
        if (engine::TryParseInt(Text(row, "iID")) == id) {
            return row;
        }
    }
    return engine::Json::None();
}

std::string Charts::Text(const engine::Json& row, const std::string& key)
{
    return engine::Base64DecodeText(row[key].Text()).value_or("");
}

int Charts::Int(const engine::Json& row, const std::string& key, int fallback)
{
    const std::string text = Text(row, key);
    if (auto whole = engine::TryParseInt(text)) {
        return *whole;
    }
    // Some whole columns are written with a fraction ("1.0").
    const auto number = engine::TryParseDouble(text);
    return number ? engine::TruncToInt(*number) : fallback;
}

double Charts::Number(const engine::Json& row, const std::string& key, double fallback)
{
    return engine::TryParseDouble(Text(row, key)).value_or(fallback);
}

} // namespace devserver
