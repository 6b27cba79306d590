/*
 * Schedules local reminders when the game loses the focus and clears them on every focus change.
 * Start launches a routine that waits for the tracking answer, asks for notification permission
 * and builds the records. Scheduling also needs StartNotification to have been called, so a focus
 * loss before both are done leaves nothing scheduled. RegistNotification then refreshes the texts
 * if the language changed, and fills and sends the records.
 */
#include "services/notify/NotificationManager.h"

#include "engine/notify/CalendarTime.h"
#include "engine/notify/NotificationScheduler.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/localization/Localization.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "services/notify/NotifySettings.h"
#include "services/toast/Toast.h"

namespace KMatchThree::Services {
namespace {

// Held weakly, so the registry does not prolong the manager's life.
std::weak_ptr<NotificationManager>& Live() {
    static std::weak_ptr<NotificationManager> live;
    return live;
}

constexpr std::int32_t eveningHour = 19;
constexpr std::int32_t friday = 5;
// The sixteen texts fall into three groups: 0 to 4 for the following days, 5 to 14 for this
// evening, and 15 for this evening on a Friday.
constexpr std::size_t fridayText = 15;
constexpr std::int32_t eveningTexts = 10;

// The search resumes behind the inserted text, so a replacement that contains the marker cannot
// loop forever. The marker must not be empty, since an empty one matches at every position.
void ReplaceAll(std::string& text, std::string_view marker, std::string_view by) {
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + by.size()))
        text.replace(at, marker.size(), by);
}

// notiIndex comes from the save, which may hold any number.
std::size_t EveningText() {
    const auto profile = Meta::PlayerData::userData();
    const std::int32_t index = profile ? profile->GetNotiIndex() : 0;
    // The remainder of a negative number is negative in C++, hence the added ten and second
    // remainder. An index of -3 gives 7 and so text 12; 13 gives 3 and so text 8.
    const std::int32_t wrapped = (index % eveningTexts + eveningTexts) % eveningTexts;
    return 5 + static_cast<std::size_t>(wrapped);
}

} // namespace

const std::array<std::string, 12> NotificationManager::emoji = {"🌞",    "🎁", "😥", "🌳", "🎉", "💎",
                                                                "🕶", "🎮", "🎪", "🚗", "🍀", "🎈"};

std::shared_ptr<NotificationManager> NotificationManager::Instance() {
    auto live = Live().lock();
    return live && live->IsAlive() ? live : nullptr;
}

void NotificationManager::Awake() {
    Behaviour::Awake();
    // IsEndRequstTracking is not reset here, so an answer that has already arrived still counts.
    IsStartedNotification = Initialized = IsMakeNotification = false;
    Live() = std::dynamic_pointer_cast<NotificationManager>(shared_from_this());
    // The handler captures a weak pointer, because a shared one in the event's list would keep the
    // manager alive.
    std::weak_ptr<NotificationManager> weak = Live();
    focusToken = Engine::Application::onFocusChanged().Add([weak](bool focus) {
        if (auto self = weak.lock()) self->OnApplicationFocus(focus);
    });
}

void NotificationManager::Start() {
    Behaviour::Start();
    CancelAllNotification();
    Engine::NotificationScheduler::RegisterChannel({ChannelId, "Orvanta", "Orvanta Notification", 4});
    Engine::NotificationScheduler::SetToastHandler(
        [](const Engine::ScheduledNotification& reminder) { Toast::Show(reminder.text); });
    // The token guards against a second Start adding the per-frame check twice.
    if (!dueToken)
        dueToken =
            Engine::PlayerLoop::Add(Engine::PlayerLoopPhase::Update, [] { Engine::NotificationScheduler::ShowDue(); });
    Korvane::Coroutines::GlobalCoroutine::Run(
        SettingUp(std::dynamic_pointer_cast<NotificationManager>(shared_from_this())));
    // Only the iPhone asks for tracking consent; elsewhere nothing would ever answer, and the reminders would
    // never be built.
    if (Engine::Application::platform() != Engine::RuntimePlatform::IPhonePlayer) AuthorizationTrackingReceived(0);
}

// Both registrations outlive this object unless removed here. Resetting the tokens keeps a
// repeated call from removing them again.
void NotificationManager::OnDestroy() {
    if (focusToken) Engine::Application::onFocusChanged().Remove(*focusToken);
    if (dueToken) Engine::PlayerLoop::Remove(*dueToken);
    focusToken.reset();
    dueToken.reset();
    if (Live().lock().get() == this) Live().reset();
    Behaviour::OnDestroy();
}

// Takes the manager by shared pointer, so the suspended routine keeps it in memory while it waits
// for the answer.
Korvane::Enumerator NotificationManager::SettingUp(std::shared_ptr<NotificationManager> self) {
    if (self->Initialized) {
        Engine::Debug::LogError("NotificationsManager already initialized.");
        co_return;
    }
    // Set before the first wait, so a second routine started in the meantime stops at the check
    // above.
    self->Initialized = true;
    while (!self->IsEndRequstTracking) co_yield nullptr;
    Engine::NotificationScheduler::RequestAuthorization();
    self->MakeNotification();
}

void NotificationManager::MakeNotification() {
    // Only the titles are real at this point; RegistNotification supplies text and time just
    // before sending.
    for (auto& record : notifications) record = Record{Title, "", {}};
    IsMakeNotification = true;
}

void NotificationManager::AuthorizationTrackingReceived(std::int32_t) { IsEndRequstTracking = true; }

void NotificationManager::CancelAllNotification() { Engine::NotificationScheduler::CancelAll(); }

void NotificationManager::OnApplicationFocus(bool focus) {
    // Runs for both directions: gaining the focus ends here with nothing pending, while losing it
    // goes on to schedule afresh.
    CancelAllNotification();
    Engine::Debug::Log(std::string("Notification focus: ") + (focus ? "true" : "false"));
    if (!focus && Initialized && IsStartedNotification) RegistNotification();
}

void NotificationManager::RegistNotification() {
    CancelAllNotification();
    const auto settings = Korvane::Notify::NotifySettings::Current();
    // The cancelling above has already happened, so with reminders switched off none stay
    // scheduled. Missing settings count as switched on.
    if (!IsMakeNotification || (settings && !settings->EnabledNotification())) return;
    const auto current = Korvane::Localizations::Localization::language();
    if (!IsInit || language == Korvane::Localizations::Language::Unknown || language != current) SetMsgString();
    const Engine::LocalDateTime now = Engine::CalendarTime::Now();
    // Each fire time is a calendar date at 19:00, so a daylight-saving change between now and then keeps it at 19:00.
    auto evening = [&now](std::int32_t daysAhead) {
        // The day may run past the month's end, such as 30 + 5 = 35, so this relies on FromLocal
        // to carry it into the next month.
        return Engine::CalendarTime::FromLocal(now.year, now.month, now.day + daysAhead, eveningHour, 0, 0);
    };
    // At 18:59 this evening's reminder is still sent; from 19:00 on it is skipped, as its time
    // would not lie ahead.
    if (now.hour < eveningHour)
        Send(notifications[5], notiMsg[now.weekday == friday ? fridayText : EveningText()], evening(0));
    // Record k fires k + 1 days ahead, so record 0 is tomorrow and record 4 is five days away.
    for (std::int32_t k = 0; k < 5; ++k) Send(notifications[k], notiMsg[k], evening(k + 1));
}

void NotificationManager::Send(Record& record, std::string text, Engine::WallClock::TimePoint fireTime) {
    record.text = std::move(text);
    record.fireTime = fireTime;
    Engine::NotificationScheduler::Send({ChannelId, record.title, record.text, record.fireTime});
}

void NotificationManager::SetMsgString() {
    for (std::size_t i = 0; i < notiMsg.size(); ++i)
        notiMsg[i] = ReplaceMarkers(Korvane::Localizations::Localization::localized("noti/msg" + std::to_string(i)));
    // Remembered so that RegistNotification can tell when the texts no longer match the current
    // language.
    language = Korvane::Localizations::Localization::language();
    IsInit = true;
}

std::string NotificationManager::ReplaceMarkers(std::string text) {
    ReplaceAll(text, "[nl]", "\n");
    // The closing bracket is part of the marker, so "[e1]" does not match the start of "[e12]".
    // Markers count from 1, the array from 0.
    for (std::size_t n = 1; n <= emoji.size(); ++n) ReplaceAll(text, "[e" + std::to_string(n) + "]", emoji[n - 1]);
    return text;
}

} // namespace KMatchThree::Services
