#include "engine/device/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/ServiceSlot.h"

namespace engine {
namespace {

ServiceSlot<SystemLanguage>& Slot()
{
    static ServiceSlot<SystemLanguage> slot(
        [] { return std::unique_ptr<SystemLanguage>(std::make_unique<DesktopSystemLanguage>()); });
    return slot;
}

struct Code {
    std::string_view code;
    Language language;
};

constexpr std::array kCodes = {
    Code{"af", Language::Afrikaans},     Code{"ar", Language::Arabic},
    Code{"eu", Language::Basque},        Code{"be", Language::Belarusian},
    Code{"bg", Language::Bulgarian},     Code{"ca", Language::Catalan},
    Code{"zh", Language::Chinese},       Code{"cs", Language::Czech},
    Code{"da", Language::Danish},        Code{"nl", Language::Dutch},
    Code{"en", Language::English},       Code{"et", Language::Estonian},
    Code{"fo", Language::Faroese},       Code{"fi", Language::Finnish},
    Code{"fr", Language::French},        Code{"de", Language::German},
    Code{"el", Language::Greek},         Code{"he", Language::Hebrew},
    Code{"iw", Language::Hebrew},        Code{"hu", Language::Hungarian},
    Code{"is", Language::Icelandic},     Code{"id", Language::Indonesian},
    Code{"in", Language::Indonesian},    Code{"it", Language::Italian},
    Code{"ja", Language::Japanese},      Code{"ko", Language::Korean},
    Code{"lv", Language::Latvian},       Code{"lt", Language::Lithuanian},
    Code{"no", Language::Norwegian},     Code{"nb", Language::Norwegian},
    Code{"nn", Language::Norwegian},     Code{"pl", Language::Polish},
    Code{"pt", Language::Portuguese},    Code{"ro", Language::Romanian},
    Code{"ru", Language::Russian},       Code{"sh", Language::SerboCroatian},
    Code{"sr", Language::SerboCroatian}, Code{"hr", Language::SerboCroatian},
    Code{"bs", Language::SerboCroatian}, Code{"sk", Language::Slovak},
    Code{"sl", Language::Slovenian},     Code{"es", Language::Spanish},
    Code{"sv", Language::Swedish},       Code{"th", Language::Thai},
    Code{"tr", Language::Turkish},       Code{"uk", Language::Ukrainian},
    Code{"vi", Language::Vietnamese},
};

constexpr std::array<std::string_view, 43> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

Language ChineseOf(std::string_view rest)
{
    // Region or script after the language code: "CN", "TW", "Hans", "Hant"...
    const auto lower = ToLowerAscii(rest);
    for (std::string_view simplified : {"cn", "sg", "hans"}) {
        if (lower.starts_with(simplified)) {
            return Language::ChineseSimplified;
        }
    }
    for (std::string_view traditional : {"tw", "hk", "mo", "hant"}) {
        if (lower.starts_with(traditional)) {
            return Language::ChineseTraditional;
        }
    }
    return Language::Chinese;
}

Language FromFirstNaming(std::initializer_list<const char*> variables)
{
    for (const char* variable : variables) {
        const char* value = std::getenv(variable);
        if (!value) {
            continue;
        }
        // LANGUAGE holds a list: "ko:en".
        std::string_view list(value);
        while (!list.empty()) {
            const auto end = list.find(':');
            const auto language = LanguageFromLocale(list.substr(0, end));
            if (language != Language::Unknown) {
                return language;
            }
            list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        }
    }
    return Language::Unknown;
}

Language FromEnvironment()
{
    if (const char* forced = std::getenv("SOLVANE_LANGUAGE"); forced && *forced) {
        const auto language = LanguageFromLocale(forced);
        if (language == Language::Unknown) {
            Log::Warning("SystemLanguage", std::string("SOLVANE_LANGUAGE names no language: ") + forced);
        }
        return language;
    }
    return FromFirstNaming({"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"});
}

} // namespace

Language LanguageFromLocale(std::string_view locale)
{
    locale = Trim(locale);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (ToLowerAscii(locale) == ToLowerAscii(kNames[i])) {
            return static_cast<Language>(i);
        }
    }
    const auto codeEnd = locale.find_first_of("_-.@");
    const auto code = ToLowerAscii(locale.substr(0, codeEnd));
    std::string_view rest;
    if (codeEnd != std::string_view::npos && (locale[codeEnd] == '_' || locale[codeEnd] == '-')) {
        rest = locale.substr(codeEnd + 1);
    }
    for (const auto& entry : kCodes) {
        if (entry.code == code) {
            return entry.language == Language::Chinese ? ChineseOf(rest) : entry.language;
        }
    }
    return Language::Unknown;
}

SystemLanguage& SystemLanguage::Instance()
{
    return Slot().Get();
}

void SystemLanguage::Install(std::unique_ptr<SystemLanguage> service)
{
    Slot().Set(std::move(service));
}

DesktopSystemLanguage::DesktopSystemLanguage() : m_language(FromEnvironment()) {}

} // namespace engine
