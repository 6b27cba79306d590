#pragma once

#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/localization/ILocalized.h"
#include "framework/serialization/localization/Language.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/LocalizationSettings.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Font;
}

namespace Korvane::Localizations {

/// The current language and its table of texts. A missing key never fails: the key itself is shown.
class Localization {
public:
    /// The settings module of the chosen language; none while the settings store is not loaded.
    static std::shared_ptr<LocalizationSettings> settings();
    /// The chosen language; Unknown without a settings module.
    static Language language();
    /// Stores the language in the settings module and marks the settings for writing.
    static void language(Language value);
    /// The loaded table; none before the first load.
    static const std::shared_ptr<LanguageContent>& content();
    /// Replaces the loaded table.
    static void content(std::shared_ptr<LanguageContent> table);
    /// The fallback language chosen at launch.
    static Language defaultLanguage();
    /// The loaded table's text of the key; the key itself when it lacks it or no table is loaded.
    static std::string localized(std::string_view key);
    /// A routine that loads a language's table, makes it current and raises the refresh event;
    /// nothing when that language is loaded already.
    static Enumerator LearnLanguage(Language language);
    /// The launch step: reads the language list, chooses the language and loads it.
    static std::optional<Enumerator> OnLaunch();
    /// The names of the fonts labels can take, ordered by name; filled by the launch step.
    static const std::vector<std::string>& fonts();
    /// The font at that position of fonts; std::out_of_range for a position outside the list.
    static std::shared_ptr<Engine::Font> GetFont(std::int32_t index);
    /// The two-letter code of the current language ("Un" for none), fixed at its first use.
    static std::string GetLanguageCode();
    /// The two-letter code of a language ("Un" for none).
    static std::string LanguageCode(Language language);
    /// The three-letter ISO region of the device, fixed at its first use.
    static std::string GetCountryCode();
    /// Raised after a new table became current, so visible texts read again (the UI refresh subscribes).
    static Event<>& OnLanguageLoaded();
    /// The console's "localize": the text of a key in the alias style.
    static std::string ShowLocalization(std::string_view key);
    /// Registers "localize" with the debug console.
    static void RegisterCommands();
    /// The keys an object uses.
    static std::vector<std::string> CollectKeys(const ILocalized& object);
    /// The keys of a text (the text itself).
    static std::vector<std::string> CollectKeys(const std::string& key) { return {key}; }
    /// The keys of every element of a sequence, depth first.
    template <class Range>
    requires requires(const Range& range) { range.begin(); }
    static std::vector<std::string> CollectKeys(const Range& range) {
        std::vector<std::string> keys;
        for (const auto& element : range) {
            std::vector<std::string> found = CollectElement(element);
            keys.insert(keys.end(), found.begin(), found.end());
        }
        return keys;
    }
    /// Forgets the language state (a fresh process, for tests).
    static void Reset();

private:
    template <class Element> static std::vector<std::string> CollectElement(const Element& element) {
        if constexpr (requires { element.get(); })
            return element ? CollectKeys(*element) : std::vector<std::string>{};
        else
            return CollectKeys(element);
    }
};

} // namespace Korvane::Localizations
