/*
 * Splits CSV text into records in one pass over the characters, then takes the first record as the
 * header and checks the width of the others against it. The starting line of a record is kept
 * beside it, so a fault found after the pass can still name its place. The first error ends the
 * parse, and no partial table is returned.
 */
#include "tools/pack/Csv.h"

namespace solvane::pack {
namespace {

engine::Failure At(const std::string& file, int line, const std::string& message)
{
    return engine::Failure(file + ":" + std::to_string(line) + ": " + message);
}

} // namespace

engine::Result<CsvTable> ParseCsv(std::string_view text, const std::string& file)
{
    // A UTF-8 byte order mark would otherwise become part of the first column's name.
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<std::vector<std::string>> records;
    std::vector<int> lines;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    // Tells an empty field from no field at all: a line holding only "" is a record with one empty
    // field, a blank line is none.
    bool fieldStarted = false;
    int line = 1;
    int recordLine = 1;
    auto endRecord = [&] {
        if (fieldStarted || !record.empty()) {
            record.push_back(std::move(field));
            records.push_back(std::move(record));
            lines.push_back(recordLine);
        }
        record.clear();
        field.clear();
        fieldStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote has to be tested before a closing one. "a""b" in quotes yields a"b,
            // the second quote being skipped.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
                if (i + 1 < text.size() && text[i + 1] != ',' && text[i + 1] != '\n' && text[i + 1] != '\r') {
                    return At(file, line, "text after a closing quote");
                }
            } else {
                // Line breaks inside quotes belong to the field but still count, so that later
                // faults name the right line.
                line += c == '\n' ? 1 : 0;
                field += c;
            }
            continue;
        }
        // Set at the first character of a record, since a quoted field may carry `line` further
        // before the record ends.
        if (!fieldStarted && record.empty() && c != '\n' && c != '\r') {
            recordLine = line;
        }
        if (c == '"' && field.empty()) {
            quoted = true;
            fieldStarted = true;
        } else if (c == '"') {
            return At(file, line, "a quote inside an unquoted field");
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            // The comma promises another field, so "a," ends as two fields, the last one empty.
            fieldStarted = true;
        } else if (c == '\n' || c == '\r') {
            // CRLF is taken as one break, otherwise the line would be counted twice.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            endRecord();
            ++line;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted) {
        return At(file, line, "a quoted field is not closed");
    }
    // The last record may end without a line break. After a final break this adds nothing.
    endRecord();
    if (records.empty()) {
        return At(file, 1, "no header row");
    }
    CsvTable table;
    table.header = std::move(records.front());
    for (std::size_t i = 1; i < records.size(); ++i) {
        // `lines` grows together with `records`, so the same index gives the row's line.
        if (records[i].size() != table.header.size()) {
            return At(file, lines[i],
                      "this row has " + std::to_string(records[i].size()) + " fields, the header " +
                          std::to_string(table.header.size()));
        }
        table.rows.push_back(std::move(records[i]));
        table.lines.push_back(lines[i]);
    }
    return table;
}

} // namespace solvane::pack
