#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace solvane::pack {

struct CsvTable {
    // The first row: one name per column.
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    // The line each row starts on, for faults.
    std::vector<int> lines;
};

// Comma-separated values: fields may be quoted with '"' (a quote inside written
// twice) and then hold commas and line breaks; lines end in LF or CRLF; empty lines
// are skipped. Every row must have as many fields as the header. Errors read
// "file:line: message".
engine::Result<CsvTable> ParseCsv(std::string_view text, const std::string& file);

} // namespace solvane::pack
