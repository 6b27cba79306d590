#pragma once

#include "framework/serialization/localization/Language.h"
#include "framework/ui/UIRefresh.h"
#include "framework/ui/composed/Page.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::ComposedPages {
class ComposedValueSelector;
}

namespace KMatchThree {

/// The composed settings page: the language, the music and sound volumes, vibration where the device
/// has it, the level's restart and close while a level is played, and the support and privacy
/// buttons where their addresses are configured.
class SettingsPage : public Korvane::ComposedPages::Page, public Korvane::UI::IUIRefresh {
public:
    static constexpr const char* titleKey = "Pages/Settings/title";
    static constexpr const char* languageKey = "Pages/Settings/language";
    static constexpr const char* languagesKey = "Languages/{0}";
    static constexpr const char* languageValueFormat = "{0}<br><size=60%>{1}</size>";
    static constexpr const char* musicKey = "Pages/Settings/music";
    static constexpr const char* soundsKey = "Pages/Settings/sounds";
    static constexpr const char* vibeKey = "Pages/Settings/vibe";
    static constexpr const char* closeKey = "Pages/Settings/close";
    static constexpr const char* restartKey = "Pages/Settings/restart";
    static constexpr const char* supportKey = "Pages/Settings/support";
    static constexpr const char* privacyPolicyKey = "Pages/Settings/privacyPolicy";
    static constexpr const char* signOutKey = "Pages/Settings/signOut";
    static constexpr const char* saveProgressKey = "Pages/Settings/saveProgress";

    /// The localization keys of the page, every supported language's name among them.
    static std::vector<std::string> GetKeys(const std::vector<Korvane::Localizations::Language>& supported);
    /// The text a language choice shows: its localized name over its plain name.
    static std::string LanguageChoice(Korvane::Localizations::Language language);
    /// Fills the language selector once the supported languages are known.
    void SetLanguages(std::vector<Korvane::Localizations::Language> languages);

    /// True while the page is shown.
    bool visible() const override { return Page::visible(); }
    /// Rebuilds the page.
    void Refresh() override { Page::Refresh(); }

protected:
    void Building() override;

private:
    std::shared_ptr<Korvane::ComposedPages::ComposedValueSelector> languageSelector;
    std::vector<Korvane::Localizations::Language> languages;
};

} // namespace KMatchThree
