#pragma once

#include "engine/platform/WallClock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// A channel notifications are sent on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 0 lowest to 4 high.
    std::int32_t importance = 3;
};

/// One notification waiting to fire.
struct ScheduledNotification {
    std::string channel;
    std::string title;
    std::string text;
    WallClock::TimePoint fireTime;
};

/// The device's local notifications, stood in for by a schedule kept in the data folder: what is sent stays
/// scheduled across runs until it is cancelled, and one that falls due while the game runs shows as a toast.
class NotificationScheduler {
public:
    /// The schedule's file in the data folder.
    static constexpr const char* fileName = "notifications.txt";
    /// Shows the text of a reminder that fell due.
    using ToastHandler = std::function<void(const ScheduledNotification&)>;

    /// Adds or replaces a channel (by id).
    static void RegisterChannel(NotificationChannel channel);
    /// The channels registered, in order.
    static const std::vector<NotificationChannel>& Channels();
    /// Asks the user for the permission to notify; the stand-in always grants it and remembers that it was asked.
    static bool RequestAuthorization();
    /// Whether the permission was asked for.
    static bool AuthorizationRequested();
    /// Adds a notification to the schedule; false (logged) when the channel is unknown or the file cannot be written.
    static bool Send(ScheduledNotification notification);
    /// Empties the schedule.
    static void CancelAll();
    /// The schedule as the data folder keeps it, in order of sending; a damaged line is skipped.
    static std::vector<ScheduledNotification> Scheduled();
    /// Removes the notifications whose time has come and shows each through the toast handler; returns how many.
    static std::size_t ShowDue();
    /// Installs the toast handler (empty: due reminders are only logged).
    static void SetToastHandler(ToastHandler handler);
    /// Forgets the channels, the permission and the handler (a fresh process, for tests); the file stays.
    static void Reset();
};

} // namespace Engine
