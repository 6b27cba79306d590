/*
 * Shows the settings page on a popup host and checks which rows it has, what its controls change
 * and how the language selector is filled. Tests first set the situation (level, vibrator,
 * addresses, volumes, language content), then call ShowRows, which builds a new page and lists its
 * visible rows. Row then fetches a typed element from that page, so it needs ShowRows to have run.
 * Titles are compared by their text keys unless a test ships its own language content.
 */
#include "tests/game/meta/settings/SettingsFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/ui/widgets/Slider.h"
#include "framework/core/spaces/Space.h"
#include "framework/ui/audio/SoundController.h"
#include "framework/ui/composed/elements/ComposedButton.h"
#include "framework/ui/composed/elements/ComposedContainer.h"
#include "framework/ui/composed/elements/ComposedSlider.h"
#include "framework/ui/composed/elements/ComposedTitle.h"
#include "framework/ui/composed/elements/ComposedToggle.h"
#include "framework/ui/composed/elements/ComposedValueSelector.h"
#include "framework/ui/vibration/Vibrator.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/meta/settings/SettingsPage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using KMatchThree::SettingsPage;
namespace Composed = Korvane::ComposedPages;

class SettingsPageTest : public SettingsFixture {
protected:
    // The vibrator backend and the spaces are shared by the whole program and the base fixture
    // doesn't clear them, so they are put back here before the rest is torn down.
    void TearDown() override {
        Korvane::Vibrator::SetBackend({});
        Korvane::Spaces::Space::DestroyAll();
        SettingsFixture::TearDown();
    }
    /// The page shown on the host; each row as "kind title".
    std::vector<std::string> ShowRows() {
        page = std::make_shared<SettingsPage>();
        ShowOn(host, page);
        std::vector<std::string> rows;
        for (const auto& element : page->elements) {
            // An inactive element stays in the page's list, so it has to be skipped for the rows
            // to match what a player sees.
            if (!Active(element)) continue;
            // The kinds are tried in turn and the first match names the row. An element of a kind
            // not tried here adds no row.
            if (const auto title = std::dynamic_pointer_cast<Composed::ComposedTitle>(element))
                rows.push_back("title " + title->GetTitle());
            else if (const auto selector = std::dynamic_pointer_cast<Composed::ComposedValueSelector>(element))
                rows.push_back("choice " + selector->GetTitle());
            else if (const auto slider = std::dynamic_pointer_cast<Composed::ComposedSlider>(element))
                rows.push_back("slider " + slider->GetTitle());
            else if (const auto toggle = std::dynamic_pointer_cast<Composed::ComposedToggle>(element))
                rows.push_back("toggle " + toggle->GetTitle());
            else if (const auto button = std::dynamic_pointer_cast<Composed::ComposedButton>(element))
                rows.push_back("button " + button->GetLabel());
        }
        return rows;
    }
    // Counts matches of T alone: with index 1 the first match lowers it to 0 and the second is
    // returned. Unlike ShowRows it doesn't skip inactive elements. It returns null when the page
    // has too few matches, so callers assert the result before use.
    template <class T> std::shared_ptr<T> Row(std::size_t index = 0) const {
        for (const auto& element : page->elements)
            if (const auto typed = std::dynamic_pointer_cast<T>(element))
                if (index-- == 0) return typed;
        return nullptr;
    }
    static void Privacy(std::string address) {
        Korvane::GameParameters::GetModule<Korvane::GameParametersGeneral>()->privacyPolicyURL = std::move(address);
    }

    std::shared_ptr<SettingsPage> page;
};

TEST_F(SettingsPageTest, TheRowsFollowTheSituation) {
    struct Case {
        bool inLevel, vibrator;
        std::string support, privacy;
        std::vector<std::string> rows;
    };
    const std::vector<std::string> common{"title Pages/Settings/title", "choice Pages/Settings/language",
                                          "slider Pages/Settings/music", "slider Pages/Settings/sounds"};
    // Builds an expected list from the four rows present in each case plus the extra ones, in page
    // order.
    auto with = [&](std::vector<std::string> more) {
        auto rows = common;
        rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    };
    const Case cases[] = {
        {false, false, "", "", common},
        {false, true, "", "", with({"toggle Pages/Settings/vibe"})},
        {true, false, "", "", with({"button Pages/Settings/restart", "button Pages/Settings/close"})},
        {false, false, "help@example.org", "https://example.org/privacy",
         with({"button Pages/Settings/support", "button Pages/Settings/privacyPolicy"})},
        {true, true, "help@example.org", "",
         with({"toggle Pages/Settings/vibe", "button Pages/Settings/restart", "button Pages/Settings/close",
               "button Pages/Settings/support"})},
    };
    for (const auto& c : cases) {
        Korvane::Vibrator::Backend backend;
        // The flag is copied into the lambda because the backend stays set until TearDown, when
        // the table of cases is already gone.
        backend.hasVibrator = [vibrator = c.vibrator] { return vibrator; };
        Korvane::Vibrator::SetBackend(backend);
        // Removes the level of the case before; without this, the fourth case would still count as
        // being in a level after the third.
        Korvane::Spaces::Space::DestroyAll();
        if (c.inLevel) Korvane::Spaces::Space::Create<KMatchThree::Core::PuzzleSpace>();
        SupportAddress(c.support);
        Privacy(c.privacy);
        EXPECT_EQ(ShowRows(), c.rows) << "in level " << c.inLevel << ", vibrator " << c.vibrator << ", support "
                                      << c.support << ", privacy " << c.privacy;
        // The page is closed so that the next case shows its own page on a free host.
        CloseOn(host);
    }
}

TEST_F(SettingsPageTest, TheSlidersSetTheMixersVolumesAndThePrivacyButtonOpensItsAddress) {
    // With no support address and no level, the privacy button is the first button on the page,
    // which Row(0) relies on below.
    SupportAddress("");
    Privacy("https://example.org/privacy");
    // Set before the page is shown, since the slider takes its starting value from the stored
    // volume.
    Audio()->MusicVolume(0.5f);
    ShowRows();
    const auto music = Row<Composed::ComposedSlider>(0);
    const auto sounds = Row<Composed::ComposedSlider>(1);
    ASSERT_TRUE(music && sounds);
    EXPECT_FLOAT_EQ(music->slider()->value(), 0.5f) << "the slider starts at the stored volume";
    // A track plays on a real voice of the audio output, so the slider's change must reach the mixer.
    Korvane::Sounds::SoundController::PlayMusic(
        Engine::AudioClip::Create("Track", std::vector<std::int16_t>(4800, 1000)));
    // Lets the track get going first, so the events of its start come before the clearing below.
    Frames(2);
    // Drops the volume events from the start of the track; a match found later can then come only
    // from the slider.
    Engine::Audio::ClearEvents();
    music->slider()->SetValue(0.25f);
    // The voice gets the slider's value times the controller's multiplier, so the search is for
    // 0.25 times that factor, within 0.0001. No frame runs between SetValue and the reading of the
    // events, so the new volume has to go out within SetValue itself.
    bool mixed = false;
    for (const auto& event : Engine::Audio::Events())
        if (event.kind == Engine::Audio::Event::Kind::Volume)
            mixed = mixed ||
                    std::abs(event.volume - 0.25f * Korvane::Sounds::SoundController::MusicVolumeMultiplier()) < 1e-4f;
    EXPECT_TRUE(mixed) << "the playing voice's volume follows the music slider";
    sounds->slider()->SetValue(0.75f);
    // Music is read again after the sounds slider has moved: 0.25 and 0.75 side by side show that
    // the two sliders don't write to each other's volume. The settings and the sound controller
    // must agree on both.
    EXPECT_FLOAT_EQ(Audio()->MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Audio()->SoundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(Korvane::Sounds::SoundController::MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(Korvane::Sounds::SoundController::SoundVolume(), 0.75f);

    const auto privacy = Row<Composed::ComposedButton>(0);
    ASSERT_TRUE(privacy);
    privacy->onClick();
    EXPECT_EQ(Engine::Application::openedURLs(), std::vector<std::string>{"https://example.org/privacy"});
}

TEST_F(SettingsPageTest, TheLanguageChoiceFillsInAfterThePageShowsAndListsEveryKey) {
    // Ships a text for one language name. The other keys have none, which doesn't matter here
    // because the row titles are not compared.
    Korvane::Localizations::Localization::content(
        Korvane::Localizations::LanguageContent::Create({{"Languages/English", "English!"}}));
    ShowRows();
    const auto selector = Row<Composed::ComposedValueSelector>();
    ASSERT_TRUE(selector);
    // The selector's values are an optional that may still be unset right after the page shows, so
    // a few frames pass before it is read.
    Frames(3);
    ASSERT_TRUE(selector->values.has_value());
    ASSERT_FALSE(selector->values->empty());
    // An entry has two lines: the translated name from "Languages/English", then the language's
    // own identifier in smaller type.
    EXPECT_EQ(selector->values->front(), "English!<br><size=60%>English</size>");
    // The list is wider than the rows on screen: it also holds keys such as signOut and
    // saveProgress, and one "Languages/" key for the language passed in. The comparison covers the
    // order too.
    EXPECT_EQ(
        SettingsPage::GetKeys({Korvane::Localizations::Language::English}),
        (std::vector<std::string>{"Pages/Settings/title", "Pages/Settings/language", "Languages/English",
                                  "Pages/Settings/music", "Pages/Settings/sounds", "Pages/Settings/vibe",
                                  "Pages/Settings/close", "Pages/Settings/restart", "Pages/Settings/privacyPolicy",
                                  "Pages/Settings/support", "Pages/Settings/signOut", "Pages/Settings/saveProgress"}));
}

// A player whose stored language the build no longer ships reads the game in the fallback language; the
// selector names that one instead of standing empty.
TEST_F(SettingsPageTest, ALanguageOutsideTheShippedListShowsTheFallbackInTheSelector) {
    using Korvane::Localizations::Language;
    using Korvane::Localizations::Localization;
    Localization::content(Korvane::Localizations::LanguageContent::Create(
        {{"Languages/English", "English!"}, {"Languages/German", "Deutsch!"}}));
    // Danish has no entry in the content above, and it is chosen before the page is built, so the
    // selector meets a current language that isn't in its list.
    Localization::language(Language::Danish);
    ShowRows();
    const auto selector = Row<Composed::ComposedValueSelector>();
    ASSERT_TRUE(selector);
    Frames(3);
    ASSERT_TRUE(selector->values.has_value());
    ASSERT_EQ(*selector->values, (std::vector<std::string>{"English!<br><size=60%>English</size>",
                                                           "Deutsch!<br><size=60%>German</size>"}));
    // The shown text is checked apart from the stored language: the selector falls back to English
    // while the player's choice stays Danish.
    EXPECT_EQ(selector->GetValueText(), "English!<br><size=60%>English</size>");
    EXPECT_EQ(Localization::language(), Language::Danish) << "showing the fallback chooses nothing";
}

} // namespace
