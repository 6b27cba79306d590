#pragma once

#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/text/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Store {

/// The save module of who the player is to the game server and which one-time events already happened: user id and
/// nickname, the first-install and first-clear gifts, the seven-day attendance cycle, finished tutorials, the reminder
/// text's place, the rate-us answer and the one free continue.
class UserData final : public Serialization::GameData::Module {
public:
    /// Days in one attendance cycle.
    static constexpr std::int32_t attendDays = 7;
    /// Reminder texts in their cycle.
    static constexpr std::int32_t notiTexts = 10;

    /// The id the game server gave; "-1" until it answered.
    std::string userID = "-1";
    /// The nickname of the weekly ranking; "-1" until one is set.
    std::string nickName = "-1";
    /// The first-install gift was granted (false: a fresh install).
    bool firstInstall = false;
    /// The first clear reward was granted.
    bool firstReward = false;
    /// The last connection date; only travels through the save.
    DateTime connectDate;
    /// Local date (00:00) of the last attendance.
    DateTime attendDate;
    /// Attendance days in the current cycle, 0 to 7.
    std::int32_t attendCount = 0;
    /// The first seven-day cycle is still running.
    bool firstAttend7 = true;
    /// Ids of finished tutorials.
    std::vector<std::string> endTuotorial;
    /// Index, 0 to 9, of the next reminder text.
    std::int32_t notiIndex = 0;
    /// The player pressed the rate button.
    bool clickRateUs = false;
    /// The one free continue was used.
    bool freeContinue = false;

    /// Stores the server's user id.
    void SetUserID(std::string id);
    /// The server's user id.
    const std::string& GetUserID() const { return userID; }
    /// Stores the ranking's nickname.
    void SetNickName(std::string name);
    /// The ranking's nickname.
    const std::string& GetNickName() const { return nickName; }
    /// Whether the first-install gift was granted.
    bool IsGetFirstInstall() const { return firstInstall; }
    /// Records the first-install gift.
    void ReceiveFirstInstall();
    /// Whether the first clear reward was granted.
    bool IsGetFirstReward() const { return firstReward; }
    /// Records the first clear reward.
    void ReceiveFirstReward();
    /// The last connection date.
    DateTime GetLastConnectDate() const { return connectDate; }
    /// Stores the last connection date.
    void SetConnectDate(DateTime date);
    /// The date of the last attendance.
    DateTime GetLastAttendDate() const { return attendDate; }
    /// Stores the date of the last attendance.
    void SetAttendDate(DateTime date);

    /// Whether today's daily reward was taken; a date in the future (the clock set back) restarts the cycle after the
    /// first one.
    bool IsTodayAttend();
    /// Attendance days of the cycle; a finished cycle on an unattended day ends and counts 0.
    std::int32_t GetAttendCount();
    /// Whether the first cycle still runs; it ends on the unattended day after its seventh attendance.
    bool IsFristAttend7();
    /// Records today's attendance and moves the reminder text on.
    void AttendTody();
    /// Restarts the cycle with today's attendance.
    void ResetAttend();

    /// Whether the tutorial is finished.
    bool HasEndTutorial(std::string_view id) const;
    /// Records a finished tutorial once.
    void AddEndTutorial(std::string_view id);
    /// The index of the next reminder text.
    std::int32_t GetNotiIndex() const { return notiIndex; }
    /// Whether the rate request may still be shown.
    bool CanRateUs() const { return !clickRateUs; }
    /// Records that the player pressed the rate button.
    void ClickRateUs();
    /// Whether the one free continue is still there.
    bool CanFreeContinue() const { return !freeContinue; }
    /// Uses the one free continue.
    void UserFreeContinue();

    void Serialize(Serialization::Writer& writer) const override;
    void Deserialize(const Serialization::Reader& reader) override;
};

} // namespace Korvane::Store
