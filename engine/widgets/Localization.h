#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

// The table of shown texts: one row a key, one column a language. Read from CSV whose
// first row is "KEY" followed by the language names ("한국어", "English", ...); fields
// may be quoted, with "" for a quote and line breaks inside. Switching the language
// sends "OnLocalize" to every live object, so shown texts refresh.
class Localization {
public:
    // The text asset the table is read from.
    static constexpr std::string_view kAssetName = "JQ_LOCALIZATION";

    // Replaces the table. Fails, keeping the old table, on text that is not a table.
    static Status Load(std::string_view csv);
    // Adds the rows (and languages) of another table at run time; its keys win.
    static Status Merge(std::string_view csv);
    // Forgets every row and language.
    static void Clear();

    static const std::vector<std::string>& Languages();
    // The current language; the first of the table when none was chosen.
    static const std::string& Language();
    // Chooses a language the table has and refreshes the shown texts; other names are
    // ignored (with a warning).
    static void SetLanguage(std::string_view language);

    static bool Exists(std::string_view key);
    // The text in the current language; a missing key (or an empty cell) gives the
    // key itself.
    static std::string Get(std::string_view key);
    // Grows whenever the table or the language changes.
    static int Version();
};

} // namespace engine
