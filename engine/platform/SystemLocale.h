#pragma once

#include <string>

namespace Engine {

/// The device's language and region, from the process locale (LC_ALL, LC_MESSAGES, LANG).
class SystemLocale {
public:
    /// The locale name in use ("fr_FR.UTF-8"); empty for the plain C locale.
    static std::string Name();
    /// The two-letter language of the locale in lower case ("fr"); empty when unknown.
    static std::string LanguageCode();
    /// The region of the locale in upper case ("FR"); empty when it names none.
    static std::string RegionCode();
    /// The three-letter ISO region name of the locale ("FRA"), as the system's locale data gives
    /// it; empty when the locale is not installed or names no region.
    static std::string RegionCode3();
    /// Uses this locale name instead of the environment's (an empty name restores the environment; for tests).
    static void SetOverride(std::string name);
};

} // namespace Engine
