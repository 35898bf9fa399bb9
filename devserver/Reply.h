#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace devserver {

// A reply of the API: "result" and the tables "table0", "table1" ..., every value
// carried as Base64 of its text. Rows are built with plain texts and encoded when
// they are added.
class Reply {
public:
    // "result" is the transport and database outcome; 0 is success.
    explicit Reply(int result = 0);
    // A reply given before, sent again as it was.
    static Reply Again(engine::Json tree);

    // Adds the next table; its rows' text leaves are encoded.
    Reply& Table(const std::vector<engine::Json>& rows);
    // The common head: "table0" with one row whose "Result" is result, plus fields.
    Reply& ResultRow(int result, engine::Json fields = engine::Json::Object());
    // The table reply form: "DATA" holds one whole reply per uploaded row.
    Reply& Data(const std::vector<Reply>& parts);

    const engine::Json& Tree() const { return m_tree; }
    std::string Text() const { return m_tree.ToText(); }

private:
    engine::Json m_tree = engine::Json::Object();
    int m_tables = 0;
};

// A copy of a plain tree with every text leaf replaced by its Base64.
engine::Json EncodeValues(const engine::Json& plain);

// A plain row from name and text pairs.
engine::Json Row(std::initializer_list<std::pair<std::string_view, std::string>> fields);

} // namespace devserver
