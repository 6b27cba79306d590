/*
 * Builds the settings page and ties each control to the service it changes: language, volumes,
 * vibration, the running level, support and the privacy policy. Building creates the controls and
 * leaves out those that do not apply at that moment. The language selector is filled later, when a
 * background read hands its list to SetLanguages. From then on the page's language list and the
 * selector's values share one order, which lets the click handler turn an index back into a
 * language.
 */
#include "game/meta/settings/SettingsPage.h"

#include "engine/platform/Application.h"
#include "framework/core/extensions/TextFormat.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/values/FloatRange.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/GameParameters.h"
#include "framework/serialization/stores/GameSettings.h"
#include "framework/serialization/stores/ProjectSettings.h"
#include "framework/serialization/stores/PropertyStorage.h"
#include "framework/ui/App.h"
#include "framework/ui/audio/AudioSettings.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedContainer.h"
#include "framework/ui/composed/elements/ComposedSlider.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/composed/elements/ComposedToggle.h"
#include "framework/ui/composed/elements/ComposedValueSelector.h"
#include "framework/ui/vibration/Vibrator.h"
#include "framework/ui/vibration/VibratorSettings.h"
#include "game/levelscripts/space/PuzzleSpace.h"

#include <algorithm>

namespace KMatchThree {
namespace {

using Korvane::Extensions::TextFormat;
using Korvane::Localizations::Language;
using Korvane::Localizations::Localization;
namespace Composed = Korvane::ComposedPages;

std::string LanguageKey(Language language) {
    return TextFormat::Format(SettingsPage::languagesKey, std::string(Korvane::Localizations::ToName(language)));
}

bool InActualLevel() {
    const auto space = Core::PuzzleSpace::Current();
    return space && space->IsActual();
}

} // namespace

// The keys of the language names depend on the supported list, so they are built here, one per
// language, between the fixed ones. A label added to the page needs its key added here as well.
std::vector<std::string> SettingsPage::GetKeys(const std::vector<Language>& supported) {
    std::vector<std::string> keys{titleKey, languageKey};
    for (const Language language : supported) keys.push_back(LanguageKey(language));
    for (const char* key : {musicKey, soundsKey, vibeKey, closeKey, restartKey, privacyPolicyKey, supportKey,
                            signOutKey, saveProgressKey})
        keys.emplace_back(key);
    return keys;
}

// Passes the name translated into the current language first and the language's own identifier
// second; the format decides how they are joined.
std::string SettingsPage::LanguageChoice(Language language) {
    return TextFormat::Format(languageValueFormat, Localization::localized(LanguageKey(language)),
                              std::string(Korvane::Localizations::ToName(language)));
}

void SettingsPage::SetLanguages(std::vector<Language> supported) {
    // The list is kept even without a selector. It must be replaced together with the selector's
    // values, or an index would point to a different language than the one displayed.
    languages = std::move(supported);
    if (!languageSelector) return;
    std::vector<std::string> values;
    for (const Language language : languages) values.push_back(LanguageChoice(language));
    languageSelector->SetValues(values);
    // A language outside the list (a table the build no longer ships) reads in the fallback, so the
    // selector shows that one rather than nothing; the first entry when even the fallback is missing.
    auto current = std::find(languages.begin(), languages.end(), Localization::language());
    if (current == languages.end())
        current = std::find(languages.begin(), languages.end(), Localization::defaultLanguage());
    if (current == languages.end()) current = languages.begin();
    // The position in the list is the selector's value: with three languages and the second one
    // current, it is set to 1. An empty list leaves begin equal to end, so nothing is selected.
    if (current != languages.end()) languageSelector->SetValue(static_cast<std::int32_t>(current - languages.begin()));
}

void SettingsPage::Building() {
    if (const auto title = AddElement<Composed::ComposedTitle>()) title->SetTitle(Localization::localized(titleKey));
    const auto scroll = AddElement<Composed::ComposedContainer>("ComposedScroll");
    // All further controls live inside the scroll container, so without it the page has just its
    // title.
    if (!scroll) return;

    languageSelector = scroll->AddElement<Composed::ComposedValueSelector>();
    if (languageSelector) {
        languageSelector->SetTitle(Localization::localized(languageKey));
        // Handlers keep the page weakly, so neither a control nor the background read prolongs its
        // life. The cast is needed because shared_from_this yields the base page type.
        const std::weak_ptr<SettingsPage> self = std::static_pointer_cast<SettingsPage>(shared_from_this());
        languageSelector->onSelect = [self](std::int32_t index) {
            const auto page = self.lock();
            // The list is empty until the background read ends, so the index is checked against
            // its present size. The test for negative values has to precede the conversion to an
            // unsigned index, which would make them huge.
            if (!page || index < 0 || index >= static_cast<std::int32_t>(page->languages.size())) return;
            // Picking the language already in use starts no load. When the selector shows the
            // fallback for an unlisted language, picking that fallback does load it, since it
            // differs from the current one.
            if (page->languages[static_cast<std::size_t>(index)] == Localization::language()) return;
            Korvane::Coroutines::GlobalCoroutine::Run(
                Localization::LearnLanguage(page->languages[static_cast<std::size_t>(index)]));
        };
        // The language list is read in the background; until it arrives the selector stays empty.
        Korvane::Coroutines::GlobalCoroutine::Run(
            Korvane::Localizations::LanguageContent::GetSupportedLanguagesProgess([self](std::vector<Language> found) {
                // The page may be gone when the list arrives; the result is then dropped.
                if (const auto page = self.lock()) page->SetLanguages(std::move(found));
            }));
    }

    const auto audio = Korvane::Audio::AudioSettings::Current();
    if (const auto music = scroll->AddElement<Composed::ComposedSlider>()) {
        music->SetTitle(Localization::localized(musicKey));
        // The starting value is set before the handler is attached, so filling the slider does not
        // write the volume back. Without audio settings both sliders start at 1 and moving them
        // has no effect.
        music->SetRange(Korvane::Utilities::FloatRange(0, 1), audio ? audio->MusicVolume() : 1.0f);
        music->onValueChanged = [audio](float value) {
            if (audio) audio->MusicVolume(value);
        };
    }
    if (const auto sounds = scroll->AddElement<Composed::ComposedSlider>()) {
        sounds->SetTitle(Localization::localized(soundsKey));
        sounds->SetRange(Korvane::Utilities::FloatRange(0, 1), audio ? audio->SoundVolume() : 1.0f);
        sounds->onValueChanged = [audio](float value) {
            if (audio) audio->SoundVolume(value);
        };
    }
    // A device without a vibrator gets no toggle. With a vibrator but no settings module, the
    // toggle shows on and its changes go nowhere.
    if (Korvane::Vibrator::HasVibrator())
        if (const auto vibe = scroll->AddElement<Composed::ComposedToggle>()) {
            const auto settings =
                Korvane::Serialization::GameSettings::Instance()
                    ? Korvane::Serialization::GameSettings::Instance()->GetModule<Korvane::VibratorSettings>()
                    : nullptr;
            vibe->SetTitle(Localization::localized(vibeKey));
            vibe->SetValue(settings ? settings->vibeEnabled : true, false);
            vibe->onValueChanged = [settings](bool value) {
                if (settings) settings->SetVibeEnable(value);
            };
        }
    // This is decided once, while the page is built; outside an actual level neither the restart
    // nor the leave button is added.
    if (InActualLevel()) {
        const std::weak_ptr<SettingsPage> self = std::static_pointer_cast<SettingsPage>(shared_from_this());
        if (const auto restart = scroll->AddElement<Composed::ComposedButton>()) {
            restart->SetLabel(Localization::localized(restartKey));
            restart->onClick = [self] {
                // The page is closed before the level is restarted, so it does not stay open over
                // the new start. The restart itself does not depend on the page and goes ahead
                // even if it is already gone.
                if (const auto page = self.lock()) page->Close();
                Core::PuzzleSpace::Restart();
            };
        }
        if (const auto close = scroll->AddElement<Composed::ComposedButton>()) {
            // The label key says close, but the button leaves the level as well as closing the
            // page.
            close->SetLabel(Localization::localized(closeKey));
            close->onClick = [self] {
                if (const auto page = self.lock()) page->Close();
                Core::PuzzleSpace::Leave();
            };
        }
    }
    const auto project = Korvane::Serialization::PropertyStorage::Load<Korvane::Core::ProjectSettings>();
    // The support address only decides whether the button exists; the click opens the help popup
    // without passing it on.
    if (project && !project->supportEmail.empty())
        if (const auto support = scroll->AddElement<Composed::ComposedButton>()) {
            support->SetLabel(Localization::localized(supportKey));
            support->onClick = [] { Korvane::Core::App::OpenHelpPopup(); };
        }
    const auto general = Korvane::GameParameters::GetModule<Korvane::GameParametersGeneral>();
    if (general && !general->privacyPolicyURL.empty())
        if (const auto privacy = scroll->AddElement<Composed::ComposedButton>()) {
            // The address is copied into the handler, so a click does not rely on the parameters
            // module still being there. An empty address means no button.
            const std::string address = general->privacyPolicyURL;
            privacy->SetLabel(Localization::localized(privacyPolicyKey));
            privacy->onClick = [address] { Engine::Application::OpenURL(address); };
        }
}

} // namespace KMatchThree
