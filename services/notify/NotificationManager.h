#pragma once

#include "engine/loop/PlayerLoop.h"
#include "engine/platform/WallClock.h"
#include "framework/core/behaviours/Behaviour.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/localization/Language.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace KMatchThree::Services {

/// The evening reminders: one at 19:00 today while it is earlier, and one at 19:00 on each of the next five
/// days. They are scheduled whenever the game loses the focus and cancelled whenever it gets it back, so they
/// only remind a player who is away.
class NotificationManager : public Korvane::Behaviour {
public:
    /// One reminder.
    struct Record {
        std::string title;
        std::string text;
        Engine::WallClock::TimePoint fireTime;
    };
    /// The channel every reminder is sent on.
    static constexpr const char* ChannelId = "orvanta_channel";
    /// The title of every reminder.
    static constexpr const char* Title = "Orvanta";
    /// The emoji the markers "[e1]" to "[e12]" stand for.
    static const std::array<std::string, 12> emoji;

    /// The live manager, or none once its object is gone.
    static std::shared_ptr<NotificationManager> Instance();

    /// Scheduling is allowed (the title has started it).
    bool IsStartedNotification = false;
    /// The set-up routine has started.
    bool Initialized = false;
    /// The six records are built.
    bool IsMakeNotification = false;
    /// The tracking-consent answer has arrived.
    bool IsEndRequstTracking = false;
    /// Records 0 to 4: the next five days; record 5: this evening.
    std::array<Record, 6> notifications;
    /// The reminder texts with their markers replaced.
    std::array<std::string, 16> notiMsg;
    /// The language the texts were built for.
    Korvane::Localizations::Language language = Korvane::Localizations::Language::Unknown;
    /// The texts were built once.
    bool IsInit = false;

    /// Allows scheduling from now on.
    void StartNotification() { IsStartedNotification = true; }
    /// Cancels every scheduled reminder.
    void CancelAllNotification();
    /// Cancels and schedules the reminders.
    void RegistNotification();
    /// The tracking-consent answer has arrived; the status is not used.
    void AuthorizationTrackingReceived(std::int32_t status);
    /// The engine reports a focus change.
    void OnApplicationFocus(bool focus);
    /// Builds the sixteen texts for the current language.
    void SetMsgString();
    /// A text with "[nl]" made a line break and "[e1]".."[e12]" made their emoji.
    static std::string ReplaceMarkers(std::string text);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Korvane::Enumerator SettingUp(std::shared_ptr<NotificationManager> self);
    void MakeNotification();
    void Send(Record& record, std::string text, Engine::WallClock::TimePoint fireTime);
    std::optional<std::uint64_t> focusToken;
    std::optional<Engine::PlayerLoop::Token> dueToken;
};

} // namespace KMatchThree::Services
