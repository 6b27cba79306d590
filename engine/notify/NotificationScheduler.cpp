/*
 * Keeps reminders in a text file, one line each, and hands them to a toast handler when they fall
 * due. The file is the only record of the schedule: Send and ShowDue read it whole, change the
 * list and write it back. Channels, the permission flag and the handler live in memory only, so
 * each run must register its channels before it sends. Nothing is locked, so calls must not
 * overlap.
 */
#include "engine/notify/NotificationScheduler.h"

#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Debug.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

struct SchedulerState {
    std::vector<NotificationChannel> channels;
    bool asked = false;
    NotificationScheduler::ToastHandler toast;
};

SchedulerState& State() {
    static SchedulerState state;
    return state;
}

std::filesystem::path SchedulePath() { return ApplicationPaths::DataFolder() / NotificationScheduler::fileName; }

// Tabs and line breaks are the file's separators, so they travel escaped inside the texts.
std::string Escape(std::string_view text) {
    // The backslash is escaped too, so that a real tab and a typed backslash followed by t stay
    // distinct after a round trip.
    std::string escaped;
    for (char c : text) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    return escaped;
}

// Undoes Escape in a single pass, so an escaped backslash is never read as the start of the next
// escape. A lone backslash at the end is kept as it is.
std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char next = text[++i];
        // Any other character stands for itself, which is also how a doubled backslash becomes
        // one.
        plain += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return plain;
}

// Empty fields are kept: two tabs in a row yield an empty field between them, so an empty title
// does not shift the text. The views point into the line, which must outlive them.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// Writes time, channel, title and text, the order in which Scheduled reads them back. The time is
// in milliseconds since the epoch; anything finer is dropped.
std::string Line(const ScheduledNotification& notification) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(notification.fireTime.time_since_epoch()).count();
    return std::to_string(ms) + '\t' + Escape(notification.channel) + '\t' + Escape(notification.title) + '\t' +
           Escape(notification.text) + '\n';
}

// Replaces the whole schedule, so the caller must pass every notification that is to remain. An
// exception from writing ends here as a logged false.
bool WriteAll(const std::vector<ScheduledNotification>& notifications) {
    std::string text;
    for (const auto& notification : notifications) text += Line(notification);
    try {
        std::error_code error;
        std::filesystem::create_directories(ApplicationPaths::DataFolder(), error);
        AtomicFile::Write(SchedulePath(), text);
        return true;
    } catch (const std::exception& exception) {
        Debug::LogError(std::string("The reminder schedule cannot be written: ") + exception.what());
        return false;
    }
}

} // namespace

void NotificationScheduler::RegisterChannel(NotificationChannel channel) {
    for (auto& known : State().channels)
        if (known.id == channel.id) {
            // Replaced in place, so the channel keeps its position in the list.
            known = std::move(channel);
            return;
        }
    State().channels.push_back(std::move(channel));
}

// The reference is to the live list, so a later RegisterChannel or Reset changes what the caller
// sees.
const std::vector<NotificationChannel>& NotificationScheduler::Channels() { return State().channels; }

bool NotificationScheduler::RequestAuthorization() {
    State().asked = true;
    return true;
}

bool NotificationScheduler::AuthorizationRequested() { return State().asked; }

bool NotificationScheduler::Send(ScheduledNotification notification) {
    bool known = false;
    for (const auto& channel : State().channels) known = known || channel.id == notification.channel;
    if (!known) {
        Debug::LogError("A reminder was sent on the unknown channel " + notification.channel);
        return false;
    }
    // The list is read afresh from the file, so reminders from earlier runs are carried over.
    auto notifications = Scheduled();
    notifications.push_back(std::move(notification));
    return WriteAll(notifications);
}

void NotificationScheduler::CancelAll() {
    std::error_code error;
    // With no file there is nothing to cancel, and none is created.
    if (std::filesystem::exists(SchedulePath(), error)) WriteAll({});
}

std::vector<ScheduledNotification> NotificationScheduler::Scheduled() {
    std::vector<ScheduledNotification> notifications;
    // A missing file leaves the stream unreadable, the loop does not run and the schedule is
    // empty.
    std::ifstream in(SchedulePath(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        const auto fields = Split(line);
        std::int64_t ms = 0;
        // Tabs inside the texts are escaped, so an intact line has exactly four fields.
        if (fields.size() != 4) continue;
        const auto parsed = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), ms);
        // The number must fill the whole field: 12x parses as 12 but stops before the x, so the
        // line is skipped.
        if (parsed.ec != std::errc() || parsed.ptr != fields[0].data() + fields[0].size()) continue;
        // Unescaped only after the split, otherwise a tab within a title would act as a separator.
        notifications.push_back({Unescape(fields[1]), Unescape(fields[2]), Unescape(fields[3]),
                                 WallClock::TimePoint(std::chrono::milliseconds(ms))});
    }
    return notifications;
}

std::size_t NotificationScheduler::ShowDue() {
    auto notifications = Scheduled();
    const auto now = WallClock::Now();
    std::vector<ScheduledNotification> due, waiting;
    // A reminder set for exactly this moment counts as due. Both lists keep the order of sending.
    for (auto& notification : notifications)
        (notification.fireTime <= now ? due : waiting).push_back(std::move(notification));
    if (due.empty()) return 0;
    // The file is rewritten before any handler runs, so a handler may call Send or CancelAll
    // without its change being overwritten by this older list.
    WriteAll(waiting);
    for (const auto& notification : due) {
        Debug::Log("Reminder due: " + notification.title);
        // Caught for each reminder, so one failing toast does not hold back the rest; it still
        // counts in the result.
        try {
            if (State().toast) State().toast(notification);
        } catch (const std::exception& exception) {
            Debug::LogException(exception);
        }
    }
    return due.size();
}

void NotificationScheduler::SetToastHandler(ToastHandler handler) { State().toast = std::move(handler); }

void NotificationScheduler::Reset() { State() = SchedulerState{}; }

} // namespace Engine
