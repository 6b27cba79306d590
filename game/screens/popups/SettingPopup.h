#pragma once

#include "engine/platform/Signal.h"
#include "framework/serialization/localization/Language.h"
#include "framework/ui/popups/PopupPage.h"
#include "game/screens/parts/PartPaths.h"
#include "game/screens/popups/PopupMarks.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Korvane::Audio {
class AudioSettings;
}
namespace Engine::UI {
class Dropdown;
}

/// The lobby's settings popup: sound and music switches, the support mail, the terms and privacy
/// pages, the language, the level-set choice of test builds and clearing the player's data.
class SettingPopup : public Korvane::PopupPages::PopupPage {
public:
    /// The popup's ID.
    static constexpr const char* popupID = "SettingPopup";
    /// The support mail's subject.
    static constexpr const char* supportSubject = "[Orvanta] Feedback / Issues / Questions";

    /// The player's volumes, taken from the settings store when the popup opens.
    std::shared_ptr<Korvane::Audio::AudioSettings> audio;
    /// The sound and music off marks.
    VolumeMarks marks;
    /// Blocks input while the popup opens; hidden once it is ready.
    Engine::ObjectReference goUIBlock;
    /// The test-build tools, hidden in the popup.
    Engine::ObjectReference goTestMode;
    /// The mark shown while reminders are off.
    Engine::ObjectReference goNotiOff;
    /// The level-set choice of test builds (a dropdown).
    Engine::ObjectReference dropdown;
    /// The level sets the choice offers, in index order.
    static constexpr std::array<const char*, 4> levelSetNames = {"Levels Set A", "Levels Set B", "Levels Set C",
                                                                 "Levels Set D"};
    /// The reminders' switch; the notification service installs it (without one the switch does nothing).
    struct NotificationSwitch {
        /// Whether reminders are on.
        std::function<bool()> enabled;
        /// Stores the switch; switched off, every scheduled reminder is cancelled.
        std::function<void(bool)> set;
    };
    static NotificationSwitch& notifications();
    /// The publisher's pages, English and Korean; an empty address is never opened.
    std::string termsURL, termsURLKorean, privacyURL, privacyURLKorean;

    /// Switches the sounds off or back on.
    void OnClickSFX();
    /// Switches the music off or back on.
    void OnClickBGM();
    /// Switches the reminders off or back on.
    void OnClickNotification();
    /// Opens a mail to the configured support address; nothing without one.
    void OnClickSupport();
    /// The support mail's address: "mailto:" + address + subject and body, escaped.
    static std::string SupportMail(const std::string& address);
    /// The support mail's body, each line ended by a line break.
    static std::string SupportBody();
    /// Opens the terms of service (true) or the privacy policy, in Korean for a Korean region.
    void OnClickTermsOrPrivacy(bool bTerm);
    /// Uses the level set of the index.
    void OnChangeSet(int index);
    /// Switches to the next shipped language, after the last back to the first; every shown text follows.
    void OnClickLanguage();
    /// The language after the current one in the shipped list; the first when the current one is not listed.
    static Korvane::Localizations::Language NextLanguage();
    /// Clears every player datum and starts again at the launcher page.
    void OnClicDateClear() { ClearAndRestart(); }
    /// Clears every player datum and shows the launcher page (the default page without one).
    static void ClearAndRestart();
    /// Closes the popup.
    void OnClickClose() { Close(); }

    /// Reads the marks, "goNotiOff", "goUIBlock", "goTestMode", "dropdown", the pages' addresses and the buttons'
    /// paths: "btnSFX", "btnBGM", "btnNotification", "btnSupport", "btnTerms", "btnPrivacy", "btnLanguage",
    /// "btnDataClear" and "btnClose".
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void OnInitialize() override;
    void OnEnable() override;

private:
    void UpdateNotificationMark() const;
    void FillLevelSets();
    void Bind(const std::string& path, const std::function<void(SettingPopup&)>& action);
    std::string sfxButtonPath, bgmButtonPath, notificationButtonPath, supportButtonPath, termsButtonPath,
        privacyButtonPath, languageButtonPath, dataClearButtonPath, closeButtonPath;
    // The list the choice's listener was added to, so that a reopened popup does not add a second one.
    std::weak_ptr<Engine::UI::Dropdown> levelSetList;
    Engine::Signal<int>::Token levelSetListener = 0;
};

/// The pause popup of a level: sound and music switches, leaving the level and closing.
class PausePopup : public Korvane::PopupPages::PopupPage {
public:
    /// The player's volumes, taken once.
    std::shared_ptr<Korvane::Audio::AudioSettings> audio;
    /// The sound and music off marks.
    VolumeMarks marks;

    /// Switches the sounds off or back on.
    void OnClickSFX();
    /// Switches the music off or back on.
    void OnClickBGM();
    /// Closes the popup and leaves the level for the lobby, past the lose-life warning.
    void OnClickExit();
    /// Closes the popup.
    void OnClickClose() { Close(); }
    /// A press beside the card closes the popup.
    void OnClickBackground() { Close(); }

    /// Reads the marks and the buttons' paths ("btnSFX", "btnBGM", "btnExit", "btnClose", "btnBackground")
    /// besides the popup's own fields.
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    /// Binds the buttons.
    void OnInitialize() override;
    void OnEnable() override;

private:
    KMatchThree::Screens::PartPaths parts{"btnSFX", "btnBGM", "btnExit", "btnClose", "btnBackground"};
};

/// The rate-us popup the clear panel opens.
class RateUsPopup : public Korvane::PopupPages::PopupPage {
public:
    /// The popup's ID.
    static constexpr const char* popupID = "RateUsPopup";
    /// Told not to show the resume advert when the player comes back from the store page.
    static std::function<void()>& skipResumeAdvert();
    /// Records the answer, opens the application's store page and closes at once.
    void OnClickRate();
};
