/*
 * Converts languages to and from their names and finds the language of the system. Both name
 * functions rest on one table whose positions are the numeric values of Language. The system
 * lookup uses a separate table of locale codes, with Chinese decided by region.
 */
#include "framework/serialization/localization/Language.h"

#include "engine/platform/SystemLocale.h"

#include <array>
#include <utility>

namespace Korvane::Localizations {
namespace {

// The order must match the values of Language, since ToName uses the value as an index and
// ParseLanguage casts the index back: "English" stands at index 10. An entry inserted in the
// middle shifts all names after it. With the size fixed at 43, an entry too many does not compile,
// but one too few leaves an empty name at the end.
constexpr std::array<std::string_view, 43> names = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown",
};

// ISO 639 codes of the locale, by language.
constexpr std::pair<std::string_view, Language> systemCodes[] = {
    {"af", Language::Afrikaans},     {"ar", Language::Arabic},        {"eu", Language::Basque},
    {"be", Language::Belarusian},    {"bg", Language::Bulgarian},     {"ca", Language::Catalan},
    {"cs", Language::Czech},         {"da", Language::Danish},        {"nl", Language::Dutch},
    {"en", Language::English},       {"et", Language::Estonian},      {"fo", Language::Faroese},
    {"fi", Language::Finnish},       {"fr", Language::French},        {"de", Language::German},
    {"el", Language::Greek},         {"he", Language::Hebrew},        {"hu", Language::Hungarian},
    {"is", Language::Icelandic},     {"id", Language::Indonesian},    {"it", Language::Italian},
    {"ja", Language::Japanese},      {"ko", Language::Korean},        {"lv", Language::Latvian},
    {"lt", Language::Lithuanian},    {"no", Language::Norwegian},     {"nb", Language::Norwegian},
    {"nn", Language::Norwegian},     {"pl", Language::Polish},        {"pt", Language::Portuguese},
    {"ro", Language::Romanian},      {"ru", Language::Russian},       {"sh", Language::SerboCroatian},
    {"sr", Language::SerboCroatian}, {"hr", Language::SerboCroatian}, {"bs", Language::SerboCroatian},
    {"sk", Language::Slovak},        {"sl", Language::Slovenian},     {"es", Language::Spanish},
    {"sv", Language::Swedish},       {"th", Language::Thai},          {"tr", Language::Turkish},
    {"uk", Language::Ukrainian},     {"vi", Language::Vietnamese},
};

} // namespace

// A value beyond the table gives "Unknown" instead of reading past its end; a negative one becomes
// a huge index and ends the same way.
std::string_view ToName(Language language) {
    const auto index = static_cast<std::size_t>(language);
    return index < names.size() ? names[index] : "Unknown";
}

// The match is exact, case included. The name "Unknown" parses to Language::Unknown, while a name
// not in the table gives no value, so callers can tell the two apart.
std::optional<Language> ParseLanguage(std::string_view name) {
    // This spelling is accepted on reading only; ToName gives "Hungarian" for the result.
    if (name == "Hugarian") return Language::Hungarian;
    for (std::size_t index = 0; index < names.size(); ++index)
        if (names[index] == name) return static_cast<Language>(index);
    return std::nullopt;
}

Language SystemLanguage() {
    const std::string code = Engine::SystemLocale::LanguageCode();
    // Chinese is missing from the code table because the language code alone does not settle the
    // script. Region "TW" gives ChineseTraditional; "CN" or an empty region gives
    // ChineseSimplified. The plain Language::Chinese is never returned here.
    if (code == "zh") {
        const std::string region = Engine::SystemLocale::RegionCode();
        return region == "TW" || region == "HK" || region == "MO" ? Language::ChineseTraditional
                                                                  : Language::ChineseSimplified;
    }
    // Several codes may share a language, as "no", "nb" and "nn" do for Norwegian. Codes are
    // compared whole, so a form such as "en-US" would match nothing and end as Unknown.
    for (const auto& [known, language] : systemCodes)
        if (known == code) return language;
    return Language::Unknown;
}

} // namespace Korvane::Localizations
