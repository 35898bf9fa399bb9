/*
 * Builds reply trees from plain rows. ResultRow and Row prepare the texts, Table encodes them
 * through EncodeValues, and Data nests finished replies. Encoding happens in Table, so rows must
 * reach it plain.
 */
#include "devserver/Reply.h"

#include "engine/core/Text.h"

namespace devserver {

Reply::Reply(int result)
{
    m_tree.Set("result", engine::Base64Encode(std::to_string(result)));
}

Reply Reply::Again(engine::Json tree)
{
    // The stored tree is already encoded and is taken as it is.
    Reply reply;
    reply.m_tree = std::move(tree);
    return reply;
}

Reply& Reply::Table(const std::vector<engine::Json>& rows)
{
    auto table = engine::Json::Array();
    for (const auto& row : rows) {
        table.Add(EncodeValues(row));
    }
    // Numbered by call order: the first Table call makes "table0", the next "table1". Readers find
    // tables by number, so the order of calls matters.
    m_tree.Set("table" + std::to_string(m_tables++), std::move(table));
    return *this;
}

Reply& Reply::ResultRow(int result, engine::Json fields)
{
    auto row = engine::Json::Object();
    row.Set("Result", std::to_string(result));
    for (const auto& [key, value] : fields.Members()) {
        row.Set(key, value);
    }
    // Left plain here, because Table encodes the row and a second pass would wrap it twice.
    return Table({row});
}

Reply& Reply::Data(const std::vector<Reply>& parts)
{
    auto list = engine::Json::Array();
    for (const auto& part : parts) {
        // Each part was encoded when its own tables were added.
        list.Add(part.Tree());
    }
    m_tree.Set("DATA", std::move(list));
    return *this;
}

engine::Json EncodeValues(const engine::Json& plain)
{
    switch (plain.Kind()) {
    case engine::JsonKind::Text:
        return engine::Json(engine::Base64Encode(plain.Text()));
    case engine::JsonKind::Array: {
        auto copy = engine::Json::Array();
        for (const auto& item : plain.Items()) {
            copy.Add(EncodeValues(item));
        }
        return copy;
    }
    case engine::JsonKind::Object: {
        auto copy = engine::Json::Object();
        for (const auto& [key, value] : plain.Members()) {
            copy.Set(key, EncodeValues(value));
        }
        return copy;
    }
    case engine::JsonKind::Empty:
        break;
    }
    return {};
}

engine::Json Row(std::initializer_list<std::pair<std::string_view, std::string>> fields)
{
    auto row = engine::Json::Object();
    for (const auto& [key, value] : fields) {
        row.Set(key, value);
    }
    return row;
}

} // namespace devserver
