#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Result.h"
#include "engine/io/ByteVector.h"

namespace devserver {

// The packed charts of the package, the same files the client reads: each file's
// root maps sheet names to their rows.
class Charts {
public:
    // Reads every ".vorp" file under folder (stage tables included, by their path
    // under folder without the extension, such as "stage/field_ch1").
    engine::Status Load(const std::filesystem::path& folder, engine::ByteSpan salt);

    std::size_t FileCount() const { return m_files.size(); }
    // The rows of a sheet from any file; an empty node when no file has it.
    const engine::Json& Sheet(const std::string& name) const;
    // The first row of the sheet whose "iID" reads id; an empty node when there is none.
    const engine::Json& Row(const std::string& sheet, int id) const;
    // A chart value is the Base64 of its text; this gives the text, "" when missing or not Base64.
    static std::string Text(const engine::Json& row, const std::string& key);
    // A whole or decimal number of a chart row; fallback when missing or not a number.
    static int Int(const engine::Json& row, const std::string& key, int fallback = 0);
    static double Number(const engine::Json& row, const std::string& key, double fallback = 0);

private:
    std::map<std::string, engine::Json> m_files;
};

} // namespace devserver
