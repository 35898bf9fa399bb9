#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace engine {

// The device's language, numbered as the game server counts languages.
enum class Language : std::uint8_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The language of a locale text: "ko_KR.UTF-8", "zh_TW", "en" or a name such as
// "Korean". Unknown for anything else ("C", "POSIX", empty).
Language LanguageFromLocale(std::string_view locale);

class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;

    virtual Language Get() const = 0;

    static SystemLanguage& Instance();
    static void Install(std::unique_ptr<SystemLanguage> service);
};

// SOLVANE_LANGUAGE forces a language; otherwise the first of LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG that names one.
class DesktopSystemLanguage : public SystemLanguage {
public:
    DesktopSystemLanguage();
    explicit DesktopSystemLanguage(Language language) : m_language(language) {}
    Language Get() const override { return m_language; }

private:
    Language m_language;
};

} // namespace engine
