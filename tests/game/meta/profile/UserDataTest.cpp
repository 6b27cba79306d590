/*
 * Checks the player profile on its own, outside the player save: daily attendance, the reminder
 * index, finished tutorials, one-time flags and the saved text. The fixture counts the profile's
 * dirty marks through its callback and sets the clock to chosen days of one month. Attendance is
 * mostly driven as the popup does it, by asking IsTodayAttend first and calling AttendTody only
 * when the answer is no.
 */
#include "tests/game/meta/MetaFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/profile/UserData.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Meta::MetaClock;
using Korvane::Store::UserData;

class UserDataTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        profile = std::make_shared<UserData>();
        // Replaces the real marking with a counter, so a test can see whether a change asked to be
        // saved.
        profile->setDirty = [this] { ++marks; };
    }
    // The daily-reward popup's visit of one day: takes the reward when today is not attended yet.
    void VisitOn(int day) {
        // Visits happen at 10 o'clock, well away from midnight, so each falls clearly on its own
        // day.
        SetClock(day, 10);
        if (!profile->IsTodayAttend()) profile->AttendTody();
    }
    std::shared_ptr<UserData> profile;
    int marks = 0;
};

TEST_F(UserDataTest, ANewProfileIsAFreshInstallWaitingForTheServer) {
    EXPECT_EQ(profile->GetUserID(), "-1");
    EXPECT_EQ(profile->GetNickName(), "-1");
    EXPECT_FALSE(profile->IsGetFirstInstall());
    EXPECT_FALSE(profile->IsGetFirstReward());
    EXPECT_TRUE(profile->CanRateUs());
    EXPECT_TRUE(profile->CanFreeContinue());
    EXPECT_TRUE(profile->IsFristAttend7());
    EXPECT_FALSE(profile->IsTodayAttend());
    EXPECT_EQ(profile->GetAttendCount(), 0);
    EXPECT_EQ(profile->GetNotiIndex(), 0);
    // Reading a new profile must not mark it as changed.
    EXPECT_EQ(marks, 0);
}

TEST_F(UserDataTest, SevenDaysOfAttendanceFillTheFirstCycleAndTheEighthDayStartsOver) {
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        VisitOn(day);
        EXPECT_TRUE(profile->IsTodayAttend());
        EXPECT_EQ(profile->GetAttendCount(), day);
        EXPECT_TRUE(profile->IsFristAttend7());
        EXPECT_EQ(profile->GetLastAttendDate(), MetaClock::Today());
    }
    // Attendance goes by calendar date, not by 24 hours: late on day 7 is still taken, and one
    // minute later, at midnight, a new day is open.
    SetClock(7, 23, 59);
    EXPECT_TRUE(profile->IsTodayAttend());
    SetClock(8, 0, 0);
    EXPECT_FALSE(profile->IsTodayAttend());
    EXPECT_EQ(profile->GetAttendCount(), 0);
    // Filling seven days ends the first cycle for good; the count goes back to 0 and the next
    // visit makes it 1.
    EXPECT_FALSE(profile->IsFristAttend7());
    profile->AttendTody();
    EXPECT_EQ(profile->GetAttendCount(), 1);
}

TEST_F(UserDataTest, AttendingOnAFullCycleKeepsTheCountAtSeven) {
    profile->attendCount = 7;
    profile->firstAttend7 = false;
    // Called without asking IsTodayAttend first, which would have started a new cycle. The count
    // has to stop at 7 on its own.
    profile->AttendTody();
    EXPECT_EQ(profile->attendCount, 7);
}

TEST_F(UserDataTest, TheReminderTextMovesOnWithEveryAttendanceAfterTheFirst) {
    std::vector<std::int32_t> indexes;
    for (int day = 1; day <= 12; ++day) {
        VisitOn(day);
        indexes.push_back(profile->GetNotiIndex());
    }
    // The index runs from 0 to 9 and wraps, so day 11 gives 0 again. The new attendance cycle on
    // day 8 does not reset it.
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
}

TEST_F(UserDataTest, AClockSetBackRestartsTheCycleOnlyAfterTheFirstOne) {
    VisitOn(10);
    SetClock(8, 10); // two days back during the first cycle
    EXPECT_TRUE(profile->IsTodayAttend()) << "the first cycle just answers taken";
    EXPECT_EQ(profile->attendCount, 1);
    EXPECT_TRUE(profile->firstAttend7);

    SetClock(10, 10);
    // Sets up a later cycle, four days in, with the 10th as the last attended day.
    profile->firstAttend7 = false;
    profile->attendCount = 4;
    const int before = marks;
    SetClock(9, 23, 0);
    // This question changes the profile: finding the last visit in the future, it sets the count
    // to 0, moves the last date to today and marks the profile. It still answers yes, so no reward
    // is given today.
    EXPECT_TRUE(profile->IsTodayAttend());
    EXPECT_EQ(profile->attendCount, 0);
    EXPECT_EQ(profile->GetLastAttendDate(), MetaClock::Today());
    EXPECT_GT(marks, before);
}

TEST_F(UserDataTest, ResetAttendStartsACycleWithTodaysReward) {
    VisitOn(1);
    VisitOn(2);
    SetClock(5, 9);
    // The count becomes 1 and not 0, because the reset also takes today's reward.
    profile->ResetAttend();
    EXPECT_EQ(profile->GetAttendCount(), 1);
    EXPECT_TRUE(profile->IsTodayAttend());
}

TEST_F(UserDataTest, TutorialsAreListedOnceAndReadingTheSaveTwiceDoesNotRepeatThem) {
    profile->AddEndTutorial("swap");
    profile->AddEndTutorial("swap");
    profile->AddEndTutorial("hammer");
    // Three calls but two marks: a tutorial already listed is neither added nor marked again.
    EXPECT_EQ(marks, 2);
    EXPECT_TRUE(profile->HasEndTutorial("hammer"));
    EXPECT_FALSE(profile->HasEndTutorial("rocket"));

    const std::string text = Korvane::Serialization::Serializator::ToRaw(profile);
    UserData read;
    Korvane::Serialization::Serializator::FromTextData(read, text);
    // The second read has to replace the list; appending would give four entries.
    Korvane::Serialization::Serializator::FromTextData(read, text);
    EXPECT_EQ(read.endTuotorial, (std::vector<std::string>{"swap", "hammer"}));
    Korvane::Serialization::Serializator::FromTextData(read, " {\n\t\"notiIndex\":\"4\"\n}");
    EXPECT_EQ(read.endTuotorial.size(), 2u) << "an absent key leaves the field as it is";
    EXPECT_EQ(read.notiIndex, 4);
}

TEST_F(UserDataTest, TheSaveWritesEveryFieldInItsOrder) {
    // A first attendance on this day gives attendCount 1 and leaves notiIndex at 0.
    SetClock(3, 10);
    profile->SetUserID("42");
    profile->SetNickName("Ann");
    profile->ReceiveFirstInstall();
    profile->ReceiveFirstReward();
    profile->AttendTody();
    profile->AddEndTutorial("swap");
    profile->ClickRateUs();
    profile->UserFreeContinue();
    EXPECT_FALSE(profile->CanRateUs());
    EXPECT_FALSE(profile->CanFreeContinue());
    const std::string text = Korvane::Serialization::Serializator::ToRaw(profile);
    std::size_t at = 0;
    for (const char* entry :
         {"\"userID\":\"42\"", "\"nickName\":\"Ann\"", "\"firstInstall\":\"1\"", "\"firstReward\":\"1\"",
          "\"connectDate\"", "\"attendDate\"", "\"attendCount\":\"1\"", "\"firstAttend7\":\"1\"", "\"endTuotorial\"",
          "\"notiIndex\":\"0\"", "\"clickRateUs\":\"1\"", "\"freeContinue\":\"1\""}) {
        // Each search starts where the previous entry was found, so a field written out of order
        // is not found and fails.
        const auto found = text.find(entry, at);
        ASSERT_NE(found, std::string::npos) << entry << " in " << text;
        at = found;
    }
    UserData read;
    Korvane::Serialization::Serializator::FromTextData(read, text);
    // Writing the profile just read must give the same text, which shows that no written field is
    // lost on reading.
    EXPECT_EQ(Korvane::Serialization::Serializator::ToRaw(std::make_shared<UserData>(read)), text);
}

} // namespace
