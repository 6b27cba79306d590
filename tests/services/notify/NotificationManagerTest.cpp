/*
 * Tests the evening reminders the game schedules when it loses focus and cancels when it gets
 * focus back, and the scheduler that stores them. The manager tests set a fake clock, flip the
 * focus and read the resulting schedule in local time. Message texts are numbered by index, so an
 * entry shows which message was picked. The last test uses the scheduler alone, to check its file.
 */
#include "tests/game/meta/MetaFixture.h"

#include "engine/notify/CalendarTime.h"
#include "engine/notify/NotificationScheduler.h"
#include "engine/platform/ApplicationPaths.h"
#include "engine/scene/GameObject.h"
#include "framework/serialization/localization/LanguageContent.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/serialization/stores/GameSettings.h"
#include "game/meta/profile/UserData.h"
#include "services/notify/NotificationManager.h"
#include "services/notify/NotifySettings.h"
#include "services/toast/Toast.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <tuple>

namespace KMatchThree::Services::Testing {
namespace {

using Engine::CalendarTime;
using Engine::NotificationScheduler;

class NotificationManagerTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        NotificationScheduler::Reset();
        Toast::Reset();
        // Load gives a routine, which is stepped by hand here instead of being left to the frame
        // loop.
        Korvane::Serialization::GameSettings::Load({}).MoveNext();
        auto table = std::make_shared<Korvane::Localizations::LanguageContent>();
        // Each text carries its own index, so the schedule shows which message was chosen.
        for (int i = 0; i < 16; ++i) table->Set("noti/msg" + std::to_string(i), "text " + std::to_string(i));
        Korvane::Localizations::Localization::content(table);
        // Focus starts as true so that a test's first LoseFocus is a real change of state.
        Engine::Application::SetFocused(true);
        object = Engine::GameObject::Create("Notifications");
        manager = object->AddComponent<NotificationManager>();
        // The manager becomes ready over some frames. The bound of ten lets the assertion below
        // fail instead of the loop running for ever.
        for (int frame = 0; frame < 10 && !manager->IsMakeNotification; ++frame) Frame();
        ASSERT_TRUE(manager->IsMakeNotification);
        EXPECT_TRUE(NotificationScheduler::AuthorizationRequested());
        // Focus loss schedules nothing until this has been called;
        // NothingIsScheduledBeforeTheTitleStartsIt clears the flag again to show it.
        manager->StartNotification();
    }
    // The manager's object goes first, while the texts and settings are still in place.
    void TearDown() override {
        Engine::GameObject::DestroyImmediate(object);
        Korvane::Localizations::Localization::content(nullptr);
        Korvane::Serialization::GameSettings::Reset();
        NotificationScheduler::Reset();
        Toast::Reset();
        MetaFixture::TearDown();
    }
    /// The game goes to the background and comes back, as the window reports it.
    static void LoseFocus() { Engine::Application::SetFocused(false); }
    static void GainFocus() { Engine::Application::SetFocused(true); }
    /// Each scheduled reminder as its local day of month, hour and minute, and its text.
    static std::vector<std::tuple<int, int, int, std::string>> Schedule() {
        // The month is left out, so a day 1 that follows a day 31 means the first of the next
        // month.
        std::vector<std::tuple<int, int, int, std::string>> seen;
        for (const auto& reminder : NotificationScheduler::Scheduled()) {
            const auto local = CalendarTime::ToLocal(reminder.fireTime);
            seen.emplace_back(local.day, local.hour, local.minute, reminder.text);
        }
        return seen;
    }

    std::shared_ptr<Engine::GameObject> object;
    std::shared_ptr<NotificationManager> manager;
};

// Today's reminder is included only while 19:00 is still ahead. At 18:59 there are six entries,
// today's with "text 15" and five more days with texts 0 to 4; at 19:00 exactly today's is gone
// and five remain. The first day of every case is a Friday, which has its own message.
TEST_F(NotificationManagerTest, LosingFocusSchedulesTheEveningRemindersByTheLocalClock) {
    struct Case {
        int day, hour, minute;
        std::vector<std::tuple<int, int, int, std::string>> expected;
    };
    // 2026-01-02 is a Friday; the fixture's clocks are nine hours east of UTC.
    const Case cases[] = {
        {2,
         18,
         59,
         {{2, 19, 0, "text 15"},
          {3, 19, 0, "text 0"},
          {4, 19, 0, "text 1"},
          {5, 19, 0, "text 2"},
          {6, 19, 0, "text 3"},
          {7, 19, 0, "text 4"}}},
        {2,
         19,
         0,
         {{3, 19, 0, "text 0"},
          {4, 19, 0, "text 1"},
          {5, 19, 0, "text 2"},
          {6, 19, 0, "text 3"},
          {7, 19, 0, "text 4"}}},
        // Past the end of the month the days roll into February.
        {30,
         8,
         0,
         {{30, 19, 0, "text 15"},
          {31, 19, 0, "text 0"},
          {1, 19, 0, "text 1"},
          {2, 19, 0, "text 2"},
          {3, 19, 0, "text 3"},
          {4, 19, 0, "text 4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " " << c.hour << ":" << c.minute);
        SetClock(c.day, c.hour, c.minute);
        LoseFocus();
        EXPECT_EQ(Schedule(), c.expected);
        for (const auto& reminder : NotificationScheduler::Scheduled()) {
            EXPECT_EQ(reminder.title, "Orvanta");
            EXPECT_EQ(reminder.channel, "orvanta_channel");
        }
        // Getting focus back must empty the schedule, which also gives the next case a clean
        // start.
        GainFocus();
        EXPECT_TRUE(NotificationScheduler::Scheduled().empty());
    }
}

TEST_F(NotificationManagerTest, TheEveningTextOfOtherDaysComesFromTheSavedIndexWrapped) {
    // 2026-01-06 is a Tuesday.
    SetClock(6, 10);
    // The expected numbers fit 5 plus the index wrapped into 0 to 9: 3, 13 and -7 all wrap to 3
    // and give text 8, while 2147483647 wraps to 7 and gives text 12. The negative and the largest
    // value guard against a negative remainder and an overflow.
    for (std::int32_t index : {3, 13, -7, 2147483647}) {
        SCOPED_TRACE(index);
        Meta::PlayerData::userData()->notiIndex = index;
        LoseFocus();
        const auto schedule = Schedule();
        // At 10:00 today's evening is still ahead, so there are six entries and the first is
        // today's. The check is fatal because the next lines read entry 0.
        ASSERT_EQ(schedule.size(), 6u);
        const std::int32_t expected = index == 2147483647 ? 12 : 8;
        EXPECT_EQ(std::get<3>(schedule[0]), "text " + std::to_string(expected));
        GainFocus();
    }
}

TEST_F(NotificationManagerTest, MarkersBecomeLineBreaksAndEmoji) {
    // The closing bracket is part of a marker, so [e12] is not taken for [e1] followed by other
    // text.
    EXPECT_EQ(NotificationManager::ReplaceMarkers("Hello[nl]a gift [e2] for you [e12][e1][e10]"),
              "Hello\na gift 🎁 for you 🎈🌞🚗");
    // Numbers outside the known range and a marker without its closing bracket stay in the text as
    // they are.
    EXPECT_EQ(NotificationManager::ReplaceMarkers("[e0] [e13] [nl"), "[e0] [e13] [nl");
    auto table = std::make_shared<Korvane::Localizations::LanguageContent>();
    for (int i = 0; i < 16; ++i) table->Set("noti/msg" + std::to_string(i), "texte " + std::to_string(i));
    // Set after the loop, so it replaces the plain text of message 0.
    table->Set("noti/msg0", "Come back![nl][e5][e5]");
    table->language = Korvane::Localizations::Language::French;
    Korvane::Localizations::Localization::content(table);
    Korvane::Localizations::Localization::language(Korvane::Localizations::Language::French);
    // By 20:00 today's reminder has passed, so the first entry is tomorrow's, which uses message
    // 0, the one with markers.
    SetClock(6, 20);
    LoseFocus();
    // The texts were rebuilt for the new language.
    EXPECT_EQ(std::get<3>(Schedule()[0]), "Come back!\n🎉🎉");
}

TEST_F(NotificationManagerTest, SwitchedOffRemindersOnlyCancel) {
    SetClock(6, 10);
    LoseFocus();
    EXPECT_EQ(NotificationScheduler::Scheduled().size(), 6u);
    auto settings = Korvane::Notify::NotifySettings::Current();
    ASSERT_TRUE(settings);
    settings->EnabledNotification(false);
    // With reminders switched off, registering still removes the six already scheduled but adds
    // none, and the focus change below adds none either.
    manager->RegistNotification();
    EXPECT_TRUE(NotificationScheduler::Scheduled().empty());
    GainFocus();
    LoseFocus();
    EXPECT_TRUE(NotificationScheduler::Scheduled().empty());
}

TEST_F(NotificationManagerTest, NothingIsScheduledBeforeTheTitleStartsIt) {
    // The fixture has already started the notifications, so the flag is taken back by hand.
    manager->IsStartedNotification = false;
    SetClock(6, 10);
    LoseFocus();
    EXPECT_TRUE(NotificationScheduler::Scheduled().empty());
}

TEST_F(NotificationManagerTest, RemindersKeepSevenInTheEveningAcrossADaylightSavingChange) {
    // Clocks in this zone go forward on 2026-03-08 at 02:00.
    ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    ::tzset();
    using namespace std::chrono;
    // The clock is moved by the difference between the target and now. 15:00 UTC is 10:00 in this
    // zone on 6 March, so today's evening is still ahead and entries 1 and 2 are the evenings of
    // the 7th and 8th.
    clock.Advance(duration_cast<microseconds>(sys_days{year{2026} / 3 / 6} + hours{15} - clock.Now()));
    LoseFocus();
    const auto reminders = NotificationScheduler::Scheduled();
    ASSERT_EQ(reminders.size(), 6u);
    for (const auto& reminder : reminders) EXPECT_EQ(CalendarTime::ToLocal(reminder.fireTime).hour, 19);
    // The evening of the change is 23 hours after the one before it.
    EXPECT_EQ(duration_cast<hours>(reminders[2].fireTime - reminders[1].fireTime).count(), 23);
    // The evenings after the change are a full day apart again, so only one gap is short.
    EXPECT_EQ(duration_cast<hours>(reminders[3].fireTime - reminders[2].fireTime).count(), 24);
}

TEST_F(NotificationManagerTest, AReminderThatFallsDueWhileTheGameRunsShowsAsAToast) {
    // One minute before the reminder is due. Frames go on running after the focus is lost, and the
    // first of them must not show anything early.
    SetClock(6, 18, 59);
    LoseFocus();
    Frame();
    EXPECT_TRUE(Toast::Shown().empty());
    // Sixty seconds bring the clock to 19:00. The due reminder is shown once as a toast and leaves
    // the schedule, so five of the six remain.
    clock.AdvanceSeconds(60);
    Frame();
    EXPECT_EQ(Toast::Shown(), std::vector<std::string>{"text 5"});
    EXPECT_EQ(NotificationScheduler::Scheduled().size(), 5u);
}

TEST(NotificationSchedulerTest, TheScheduleLivesInTheDataFolderAndSurvivesDamage) {
    const auto folder = std::filesystem::temp_directory_path() / "kmt-notification-scheduler";
    std::filesystem::remove_all(folder);
    const auto previous = Engine::ApplicationPaths::DataFolder();
    Engine::ApplicationPaths::SetDataFolder(folder);
    NotificationScheduler::Reset();
    // A reminder for a channel that was never registered is refused.
    EXPECT_FALSE(NotificationScheduler::Send({"nowhere", "T", "x", {}}));
    NotificationScheduler::RegisterChannel({"c", "C", "Channel", 4});
    const Engine::WallClock::TimePoint when{std::chrono::milliseconds(1767258000000)};
    ASSERT_TRUE(NotificationScheduler::Send({"c", "Title", "two\nlines\twith a tab \\ and 🎁", when}));
    // Drops what is held in memory, so the reminder read below has to come from the file.
    NotificationScheduler::Reset();
    {
        std::ofstream out(folder / NotificationScheduler::fileName, std::ios::app | std::ios::binary);
        // Two damaged lines, one whose time is not a number and one with too few fields. Both must
        // be skipped without losing the good entry.
        out << "not a number\tc\tT\tx\n1\ttoo few\n";
    }
    const auto kept = NotificationScheduler::Scheduled();
    ASSERT_EQ(kept.size(), 1u);
    // Entries are lines with tab-separated fields, so a line break, tab or backslash inside a text
    // must be escaped when written and restored when read.
    EXPECT_EQ(kept[0].text, "two\nlines\twith a tab \\ and 🎁");
    EXPECT_EQ(kept[0].fireTime, when);
    NotificationScheduler::CancelAll();
    EXPECT_TRUE(NotificationScheduler::Scheduled().empty());
    // The data folder is a global setting, so the earlier one is put back for the tests that
    // follow.
    Engine::ApplicationPaths::SetDataFolder(previous);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace KMatchThree::Services::Testing
