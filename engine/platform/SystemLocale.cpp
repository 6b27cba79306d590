/*
 * Answers which language and region the device uses by cutting up one locale name. Name picks it,
 * from the override when one is set and otherwise from the environment on each call. The other
 * getters start from its result and return an empty text when their part is missing or has the
 * wrong length.
 */
#include "engine/platform/SystemLocale.h"

#include <cctype>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <mutex>

namespace Engine {
namespace {

struct LocaleState {
    std::mutex lock;
    std::string override;
};

LocaleState& State() {
    static LocaleState state;
    return state;
}

bool IsPlain(const std::string& name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

} // namespace

std::string SystemLocale::Name() {
    {
        LocaleState& state = State();
        std::lock_guard guard(state.lock);
        if (!state.override.empty()) return state.override;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable with a non-empty value decides, even when it is plain: LC_ALL=C gives
        // an empty name although LANG says "fr_FR.UTF-8".
        if (value && *value) return IsPlain(value) ? std::string() : std::string(value);
    }
    return {};
}

std::string SystemLocale::LanguageCode() {
    const std::string name = Name();
    std::string code;
    for (const char character : name) {
        // Stops at the first non-letter: "fr_FR.UTF-8" gives "fr". The cast matters because
        // isalpha is undefined for negative characters.
        if (!std::isalpha(static_cast<unsigned char>(character))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    }
    return code.size() == 2 || code.size() == 3 ? code : std::string();
}

std::string SystemLocale::RegionCode() {
    const std::string name = Name();
    const std::size_t underscore = name.find('_');
    if (underscore == std::string::npos) return {};
    std::string region;
    for (std::size_t index = underscore + 1; index < name.size(); ++index) {
        if (!std::isalpha(static_cast<unsigned char>(name[index]))) break;
        region += static_cast<char>(std::toupper(static_cast<unsigned char>(name[index])));
    }
    // Only two letters count as a region, so "es_419" gives none.
    return region.size() == 2 ? region : std::string();
}

std::string SystemLocale::RegionCode3() {
    const std::string name = Name();
    if (name.empty()) return {};
    const locale_t locale = ::newlocale(LC_ADDRESS_MASK, name.c_str(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) return {};
    const char* code = ::nl_langinfo_l(_NL_ADDRESS_COUNTRY_AB3, locale);
    // The text belongs to the locale object, so it is copied before freelocale releases it.
    std::string result = code ? code : "";
    ::freelocale(locale);
    return result;
}

void SystemLocale::SetOverride(std::string name) {
    LocaleState& state = State();
    std::lock_guard guard(state.lock);
    state.override = std::move(name);
}

} // namespace Engine
