#include "engine/widgets/Localization.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

struct Table {
    std::vector<std::string> languages;
    // Key to one text per language, in the order of `languages`.
    OrderedMap<std::string, std::vector<std::string>> rows;
    std::string language;
    int version = 0;
    bool triedAsset = false;
};

Table& State()
{
    static Table table;
    return table;
}

// Splits CSV text into records of fields: commas between fields, quotes around
// fields with commas, quotes or line breaks, "" for a quote inside.
Result<std::vector<std::vector<std::string>>> ParseCsv(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.push_back(c);
            }
            continue;
        }
        if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            record.push_back(std::move(field));
            field.clear();
            fieldStarted = false;
            bool blank = record.size() == 1 && record[0].empty();
            if (!blank) {
                records.push_back(std::move(record));
            }
            record.clear();
        } else {
            field.push_back(c);
            fieldStarted = true;
        }
    }
    if (quoted) {
        return Failure("a quoted field is not closed");
    }
    if (fieldStarted || !record.empty()) {
        record.push_back(std::move(field));
        records.push_back(std::move(record));
    }
    return records;
}

Status ReadInto(Table& table, std::string_view csv)
{
    auto parsed = ParseCsv(csv);
    if (!parsed) {
        return Failure("localization table: " + parsed.Error());
    }
    const auto& records = parsed.Value();
    if (records.empty() || records[0].size() < 2) {
        return Failure("localization table: the first row must be the key column and the languages");
    }
    const auto& header = records[0];
    std::vector<std::size_t> columns;
    for (std::size_t i = 1; i < header.size(); ++i) {
        auto found = std::find(table.languages.begin(), table.languages.end(), header[i]);
        if (found == table.languages.end()) {
            table.languages.push_back(header[i]);
            for (auto& [key, texts] : table.rows) {
                texts.resize(table.languages.size());
            }
            columns.push_back(table.languages.size() - 1);
        } else {
            columns.push_back(static_cast<std::size_t>(found - table.languages.begin()));
        }
    }
    for (std::size_t r = 1; r < records.size(); ++r) {
        const auto& record = records[r];
        if (record.empty() || record[0].empty()) {
            continue;
        }
        auto& texts = table.rows[record[0]];
        texts.resize(table.languages.size());
        for (std::size_t i = 1; i < record.size() && i - 1 < columns.size(); ++i) {
            texts[columns[i - 1]] = record[i];
        }
    }
    if (table.language.empty() ||
        std::find(table.languages.begin(), table.languages.end(), table.language) == table.languages.end()) {
        table.language = table.languages.front();
    }
    ++table.version;
    return {};
}

// The table from the text asset, read once on first use when nothing was loaded.
Table& Loaded()
{
    auto& table = State();
    if (table.rows.empty() && !table.triedAsset) {
        table.triedAsset = true;
        if (auto text = Resources::LoadText(Localization::kAssetName)) {
            auto status = ReadInto(table, *text);
            if (!status) {
                Log::Error("Localization", status.Error());
            }
        }
    }
    return table;
}

void Broadcast()
{
    std::set<const Object*> seen;
    std::vector<Ref<Object>> objects;
    for (const auto& component : World::FindAll(Component::StaticClass())) {
        auto object = component->GetObject();
        if (auto live = object.TryLock(); live && seen.insert(live.get()).second) {
            objects.push_back(object);
        }
    }
    for (const auto& object : objects) {
        if (auto live = object.TryLock(); live && !live->IsDestroyed()) {
            live->SendMessage("OnLocalize");
        }
    }
}

} // namespace

Status Localization::Load(std::string_view csv)
{
    Table fresh;
    fresh.language = State().language;
    auto status = ReadInto(fresh, csv);
    if (!status) {
        return status;
    }
    fresh.version = State().version + 1;
    fresh.triedAsset = true;
    State() = std::move(fresh);
    return {};
}

Status Localization::Merge(std::string_view csv)
{
    auto& table = Loaded();
    Table copy = table;
    auto status = ReadInto(copy, csv);
    if (!status) {
        return status;
    }
    table = std::move(copy);
    return {};
}

void Localization::Clear()
{
    int version = State().version;
    State() = Table{};
    State().version = version + 1;
    State().triedAsset = true;
}

const std::vector<std::string>& Localization::Languages()
{
    return Loaded().languages;
}

const std::string& Localization::Language()
{
    return Loaded().language;
}

void Localization::SetLanguage(std::string_view language)
{
    auto& table = Loaded();
    if (std::find(table.languages.begin(), table.languages.end(), language) == table.languages.end()) {
        Log::Warning("Localization", "the table has no language \"" + std::string(language) + "\"");
        return;
    }
    if (table.language == language) {
        return;
    }
    table.language = std::string(language);
    ++table.version;
    Broadcast();
}

bool Localization::Exists(std::string_view key)
{
    const auto& rows = Loaded().rows;
    return rows.find(key) != rows.end();
}

std::string Localization::Get(std::string_view key)
{
    auto& table = Loaded();
    auto found = table.rows.find(key);
    if (found == table.rows.end()) {
        return std::string(key);
    }
    auto column = std::find(table.languages.begin(), table.languages.end(), table.language);
    auto index = static_cast<std::size_t>(column - table.languages.begin());
    if (index < found->second.size() && !found->second[index].empty()) {
        return found->second[index];
    }
    return std::string(key);
}

int Localization::Version()
{
    return State().version;
}

} // namespace engine
