/*
 * Implements the settings, pause and rating popups. For the first two, SetFields stores part and
 * button paths, OnInitialize binds the buttons through a shared helper, and OnEnable brings the
 * marks up to date with the audio settings. Button presses change shared state such as volumes,
 * notifications, language or level set, and then refresh what shows it. The rating popup records
 * the press and opens the store page.
 */
#include "game/screens/popups/SettingPopup.h"

#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Dropdown.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/ProjectSettings.h"
#include "framework/serialization/stores/PropertyStorage.h"
#include "framework/ui/App.h"
#include "framework/ui/audio/AudioSettings.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/pages/Page.h"
#include "game/levelscripts/space/PuzzleSpace.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/screens/parts/ScreenParts.h"

#include <algorithm>

namespace {

using Korvane::Localizations::Localization;

// Turns "1.2.3" into "123": remove moves the kept characters forward and erase cuts off the
// leftover tail.
std::string WithoutDots(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    return text;
}

/// Opens a configured page; an empty address is not opened.
void OpenPage(const std::string& address, const char* what) {
    if (address.empty()) {
        Engine::Debug::LogWarning(std::string("No address is configured for the ") + what);
        return;
    }
    Engine::Application::OpenURL(address);
}

/// Makes the button at the path below the popup run the action on the popup, for as long as the popup lives.
template <class Popup>
void BindButton(Popup& popup, const std::string& path, const std::function<void(Popup&)>& action) {
    // A popup without an object, or a path that finds no button, leaves nothing bound and raises
    // no error, so layouts may omit buttons.
    const auto owner = popup.gameObject();
    std::shared_ptr<Korvane::Button> button;
    if (owner) KMatchThree::Screens::FindPart(*owner, path, button);
    if (!button) return;
    // The action holds the popup weakly, since the button belongs to the popup's own objects and a
    // strong reference could keep both alive.
    const std::weak_ptr<Popup> self = std::static_pointer_cast<Popup>(popup.shared_from_this());
    button->SetAction([self, action] {
        if (const auto live = self.lock()) action(*live);
    });
}

} // namespace

void SettingPopup::OnClickSFX() {
    // The settings are fetched in OnEnable; while there are none, the press does nothing.
    if (!audio) return;
    VolumeMarks::ToggleSounds(*audio);
    marks.Update(*gameObject(), audio.get());
}

void SettingPopup::OnClickBGM() {
    if (!audio) return;
    VolumeMarks::ToggleMusic(*audio);
    marks.Update(*gameObject(), audio.get());
}

SettingPopup::NotificationSwitch& SettingPopup::notifications() {
    // One switch is shared by every settings popup and created on first use. It is returned by
    // reference, so other code can install its two functions here.
    static NotificationSwitch installed;
    return installed;
}

void SettingPopup::OnClickNotification() {
    const auto& reminders = notifications();
    // Both functions are needed: one reads the state to invert, the other stores it.
    if (!reminders.enabled || !reminders.set) return;
    reminders.set(!reminders.enabled());
    // The mark is read back from the switch instead of being assumed, so it shows the real state
    // even if the change did not take effect.
    UpdateNotificationMark();
}

void SettingPopup::UpdateNotificationMark() const {
    const auto& reminders = notifications();
    // Without an enabled function the mark is hidden, as if notifications were on.
    VolumeMarks::Show(*gameObject(), goNotiOff, reminders.enabled && !reminders.enabled());
}

void SettingPopup::FillLevelSets() {
    const auto object = dropdown.Resolve(*gameObject());
    const auto list = object ? object->GetComponent<Engine::UI::Dropdown>() : nullptr;
    if (!list) return;
    list->SetOptions({levelSetNames.begin(), levelSetNames.end()});
    // The current set is selected silently, so filling the list does not count as a choice by the
    // player.
    list->SetValueWithoutNotify(::LevelManager::useWorldKind);
    // OnEnable comes here each time the popup is enabled. Without this removal the listeners would
    // pile up on the list, and one choice would run OnChangeSet several times.
    if (const auto previous = levelSetList.lock(); previous && levelSetListener)
        previous->onValueChanged().Remove(levelSetListener);
    const std::weak_ptr<SettingPopup> self = std::static_pointer_cast<SettingPopup>(shared_from_this());
    levelSetListener = list->onValueChanged().Add([self](int index) {
        if (const auto popup = self.lock()) popup->OnChangeSet(index);
    });
    levelSetList = list;
}

void SettingPopup::OnClickSupport() {
    const auto settings = Korvane::Serialization::PropertyStorage::Load<Korvane::Core::ProjectSettings>();
    if (!settings || settings->supportEmail.empty()) {
        Engine::Debug::LogWarning("No support address is configured");
        return;
    }
    Engine::Application::OpenURL(SupportMail(settings->supportEmail));
}

std::string SettingPopup::SupportMail(const std::string& address) {
    // Subject and body are escaped separately because the spaces and line breaks in the text, or
    // an "&" in a device name, would otherwise break the link or cut the body short.
    return "mailto:" + address + "?subject=" + Korvane::Core::App::EscapeDataString(supportSubject) +
           "&body=" + Korvane::Core::App::EscapeDataString(SupportBody());
}

std::string SettingPopup::SupportBody() {
    const auto settings = Korvane::Serialization::PropertyStorage::Load<Korvane::Core::ProjectSettings>();
    // Missing settings leave the version empty, and the rest of the body is still written.
    const std::string version = settings ? WithoutDots(settings->versionName) : std::string();
    const std::string system(Engine::Application::PlatformName(Engine::Application::platform()));
    std::string body = "Version : " + version + "\n" + "Device Model : " + Engine::DeviceInfo::Model() + "\n" +
                       "Device OS : " + system + "\n";
    const auto user = KMatchThree::Meta::PlayerData::userData();
    // The user line is left out when there is no user data or the ID is "-1".
    if (user && user->userID != "-1") body += "UID : " + user->userID + "\n";
    body += "___________________________________\n\n\n\nPlease write your questions here.\n";
    return body;
}

void SettingPopup::OnClickTermsOrPrivacy(bool bTerm) {
    // The country code picks the address, not the language chosen in this popup.
    const bool korean = Localization::GetCountryCode() == "KOR";
    if (bTerm)
        OpenPage(korean ? termsURLKorean : termsURL, "terms of service");
    else
        OpenPage(korean ? privacyURLKorean : privacyURL, "privacy policy");
}

// The dropdown position is stored as the world kind itself, so the order of levelSetNames has to
// match the kinds' numbering.
void SettingPopup::OnChangeSet(int index) { ::LevelManager::useWorldKind = index; }

Korvane::Localizations::Language SettingPopup::NextLanguage() {
    const auto shipped = Korvane::Localizations::LanguageContent::GetSupportedLanguages();
    if (shipped.empty()) return Localization::language();
    // With three shipped languages, the second leads to the third and the third wraps to the
    // first. A current language outside the list also leads to the first, and an empty list keeps
    // the current one.
    const auto current = std::find(shipped.begin(), shipped.end(), Localization::language());
    if (current == shipped.end() || current + 1 == shipped.end()) return shipped.front();
    return *(current + 1);
}

void SettingPopup::OnClickLanguage() {
    const auto next = NextLanguage();
    // With a single shipped language the next one is the current one, so no load is started.
    if (next == Localization::language()) return;
    // The table loads in the background; the refresh that follows rewrites every shown text.
    Korvane::Coroutines::GlobalCoroutine::Run(Localization::LearnLanguage(next));
}

void SettingPopup::ClearAndRestart() {
    KMatchThree::Meta::PlayerData::Clear();
    // The popup is looked up by ID because this function has no instance to work on; it may be
    // closed already or not exist.
    if (const auto popup = PopupPage::ByID(popupID); popup && popup->IsShown()) popup->Close(true);
    auto page = Korvane::UI::Page::Get("Launcher");
    // The default page stands in when no "Launcher" page is found, and with neither the cleared
    // data is the sole effect.
    if (!page) page = Korvane::UI::Page::GetDefault();
    if (page) page->Show();
}

void SettingPopup::SetFields(const Engine::FieldValues& fields) {
    PopupPage::SetFields(fields);
    marks.Read(fields);
    VolumeMarks::Read(fields, "goNotiOff", goNotiOff);
    VolumeMarks::Read(fields, "goUIBlock", goUIBlock);
    VolumeMarks::Read(fields, "goTestMode", goTestMode);
    VolumeMarks::Read(fields, "dropdown", dropdown);
    // An address is replaced just when its field is present, so an omitted field keeps the earlier
    // value.
    if (const std::string* value = fields.Find("termsURL")) termsURL = *value;
    if (const std::string* value = fields.Find("termsURLKorean")) termsURLKorean = *value;
    if (const std::string* value = fields.Find("privacyURL")) privacyURL = *value;
    if (const std::string* value = fields.Find("privacyURLKorean")) privacyURLKorean = *value;
    // The current path is passed along as the fallback for a field that is not given.
    sfxButtonPath = fields.Text("btnSFX", sfxButtonPath);
    bgmButtonPath = fields.Text("btnBGM", bgmButtonPath);
    notificationButtonPath = fields.Text("btnNotification", notificationButtonPath);
    supportButtonPath = fields.Text("btnSupport", supportButtonPath);
    termsButtonPath = fields.Text("btnTerms", termsButtonPath);
    privacyButtonPath = fields.Text("btnPrivacy", privacyButtonPath);
    languageButtonPath = fields.Text("btnLanguage", languageButtonPath);
    dataClearButtonPath = fields.Text("btnDataClear", dataClearButtonPath);
    closeButtonPath = fields.Text("btnClose", closeButtonPath);
}

void SettingPopup::Bind(const std::string& path, const std::function<void(SettingPopup&)>& action) {
    BindButton(*this, path, action);
}

void SettingPopup::OnInitialize() {
    PopupPage::OnInitialize();
    // The paths are used here once, so SetFields has to run before initialization; a path changed
    // later does not rebind its button.
    Bind(sfxButtonPath, [](SettingPopup& popup) { popup.OnClickSFX(); });
    Bind(bgmButtonPath, [](SettingPopup& popup) { popup.OnClickBGM(); });
    Bind(notificationButtonPath, [](SettingPopup& popup) { popup.OnClickNotification(); });
    Bind(supportButtonPath, [](SettingPopup& popup) { popup.OnClickSupport(); });
    Bind(termsButtonPath, [](SettingPopup& popup) { popup.OnClickTermsOrPrivacy(true); });
    Bind(privacyButtonPath, [](SettingPopup& popup) { popup.OnClickTermsOrPrivacy(false); });
    Bind(languageButtonPath, [](SettingPopup& popup) { popup.OnClickLanguage(); });
    Bind(dataClearButtonPath, [](SettingPopup& popup) { popup.OnClicDateClear(); });
    Bind(closeButtonPath, [](SettingPopup& popup) { popup.OnClickClose(); });
}

void SettingPopup::OnEnable() {
    PopupPage::OnEnable();
    const auto& self = *gameObject();
    VolumeMarks::Show(self, goTestMode, false);
    // Fetched again at each enabling, unlike in the pause popup, which keeps the first settings it
    // gets. The marks are updated afterwards because they read these volumes.
    audio = Korvane::Audio::AudioSettings::Current();
    marks.Update(self, audio.get());
    UpdateNotificationMark();
    FillLevelSets();
    VolumeMarks::Show(self, goUIBlock, false);
}

void PausePopup::OnClickSFX() {
    if (!audio) return;
    VolumeMarks::ToggleSounds(*audio);
    marks.Update(*gameObject(), audio.get());
}

void PausePopup::OnClickBGM() {
    if (!audio) return;
    VolumeMarks::ToggleMusic(*audio);
    marks.Update(*gameObject(), audio.get());
}

void PausePopup::OnClickExit() {
    Close();
    KMatchThree::Core::PuzzleSpace::Leave();
}

void PausePopup::SetFields(const Engine::FieldValues& fields) {
    PopupPage::SetFields(fields);
    marks.Read(fields);
    parts.Read(fields);
}

void PausePopup::OnInitialize() {
    PopupPage::OnInitialize();
    // The popup type is spelled out because a lambda is not a std::function, so the compiler could
    // not deduce the template argument from it. SettingPopup::Bind passes a real std::function and
    // needs no such help.
    BindButton<PausePopup>(*this, parts.Path("btnSFX"), [](PausePopup& popup) { popup.OnClickSFX(); });
    BindButton<PausePopup>(*this, parts.Path("btnBGM"), [](PausePopup& popup) { popup.OnClickBGM(); });
    BindButton<PausePopup>(*this, parts.Path("btnExit"), [](PausePopup& popup) { popup.OnClickExit(); });
    BindButton<PausePopup>(*this, parts.Path("btnClose"), [](PausePopup& popup) { popup.OnClickClose(); });
    BindButton<PausePopup>(*this, parts.Path("btnBackground"), [](PausePopup& popup) { popup.OnClickBackground(); });
}

void PausePopup::OnEnable() {
    PopupPage::OnEnable();
    if (!audio) audio = Korvane::Audio::AudioSettings::Current();
    marks.Update(*gameObject(), audio.get());
}

std::function<void()>& RateUsPopup::skipResumeAdvert() {
    // A single hook shared by all callers; it starts empty, which is why OnClickRate tests it
    // before the call.
    static std::function<void()> skip;
    return skip;
}

void RateUsPopup::OnClickRate() {
    if (const auto user = KMatchThree::Meta::PlayerData::userData()) user->ClickRateUs();
    // The hook runs before the store page opens, because opening it can take the player out of the
    // game and the skip must be set by the time they come back.
    if (const auto& skip = skipResumeAdvert()) skip();
    Korvane::Core::App::OpenAppStorePage();
    Close(true);
}
