/*
 * Holds the player's one-time flags, names and attendance cycle, and moves them to and from the
 * save. Plain setters change a field and mark the module dirty. The attendance questions are not
 * pure reads: they compare the stored date with today and may end a cycle on the way. Ask one of
 * them before AttendTody, which neither checks whether today was already counted nor starts a new
 * cycle.
 */
#include "game/meta/profile/UserData.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"
#include "game/meta/clock/MetaClock.h"

#include <algorithm>

namespace Korvane::Store {

using KMatchThree::Meta::MetaClock;

void UserData::SetUserID(std::string id) {
    userID = std::move(id);
    SetDirty();
}

void UserData::SetNickName(std::string name) {
    nickName = std::move(name);
    SetDirty();
}

void UserData::ReceiveFirstInstall() {
    firstInstall = true;
    SetDirty();
}

void UserData::ReceiveFirstReward() {
    firstReward = true;
    SetDirty();
}

void UserData::SetConnectDate(DateTime date) {
    connectDate = date;
    SetDirty();
}

void UserData::SetAttendDate(DateTime date) {
    attendDate = date;
    SetDirty();
}

bool UserData::IsTodayAttend() {
    const DateTime today = MetaClock::Today();
    // A negative distance means the last attendance lies after today. In the first cycle the
    // answer is simply true and nothing changes. Later the count drops to 0 and today is stored as
    // attended: with a stored 10 May and a clock at 8 May, the next day to attend is 9 May.
    if (MetaClock::DaysBetween(attendDate, today) < 0) {
        if (firstAttend7) return true;
        firstAttend7 = false;
        attendCount = 0;
        attendDate = today;
        SetDirty();
    }
    return MetaClock::DateOf(attendDate) == today;
}

std::int32_t UserData::GetAttendCount() {
    // On the day of the seventh attendance the count still reads 7; on the next unattended day it
    // becomes 0, so the following AttendTody gives 1.
    if (attendCount == attendDays && !IsTodayAttend()) {
        firstAttend7 = false;
        attendCount = 0;
    }
    return attendCount;
}

bool UserData::IsFristAttend7() {
    // IsTodayAttend comes first so that a date in the future is handled on each call. The last
    // condition limits the reset to the first cycle; later cycles are ended by GetAttendCount.
    if (!IsTodayAttend() && attendCount == attendDays && firstAttend7) {
        firstAttend7 = false;
        attendCount = 0;
    }
    return firstAttend7;
}

void UserData::AttendTody() {
    // This must run before the count is raised, since a count of 0 in the first cycle marks the
    // very first attendance and starts the texts at 0. Otherwise the index steps on and wraps, 9
    // going to 0.
    notiIndex = (attendCount == 0 && firstAttend7) ? 0 : (notiIndex + 1) % notiTexts;
    // The count stops at 7, so a finished cycle stays at 7 until one of the questions resets it.
    attendCount = std::min(attendCount + 1, attendDays);
    attendDate = MetaClock::Today();
    SetDirty();
}

void UserData::ResetAttend() {
    attendCount = 1;
    attendDate = MetaClock::Today();
    SetDirty();
}

bool UserData::HasEndTutorial(std::string_view id) const {
    return std::find(endTuotorial.begin(), endTuotorial.end(), id) != endTuotorial.end();
}

void UserData::AddEndTutorial(std::string_view id) {
    if (HasEndTutorial(id)) return;
    endTuotorial.emplace_back(id);
    SetDirty();
}

void UserData::ClickRateUs() {
    clickRateUs = true;
    SetDirty();
}

void UserData::UserFreeContinue() {
    freeContinue = true;
    SetDirty();
}

// The keys, including their odd spellings, must match those in Deserialize; changing one cuts off
// the value in existing saves.
void UserData::Serialize(Serialization::Writer& writer) const {
    writer.Write("userID", userID);
    writer.Write("nickName", nickName);
    writer.Write("firstInstall", firstInstall);
    writer.Write("firstReward", firstReward);
    writer.Write("connectDate", connectDate);
    writer.Write("attendDate", attendDate);
    writer.Write("attendCount", attendCount);
    writer.Write("firstAttend7", firstAttend7);
    writer.Write("endTuotorial", endTuotorial);
    writer.Write("notiIndex", notiIndex);
    writer.Write("clickRateUs", clickRateUs);
    writer.Write("freeContinue", freeContinue);
}

void UserData::Deserialize(const Serialization::Reader& reader) {
    reader.Read("userID", userID);
    reader.Read("nickName", nickName);
    reader.Read("firstInstall", firstInstall);
    reader.Read("firstReward", firstReward);
    reader.Read("connectDate", connectDate);
    reader.Read("attendDate", attendDate);
    reader.Read("attendCount", attendCount);
    reader.Read("firstAttend7", firstAttend7);
    // Reading the same save twice must not list a tutorial twice: a list read replaces the one held.
    if (reader.FindEntry("endTuotorial")) {
        endTuotorial.clear();
        // Repeated ids within the saved list are dropped too, keeping the first.
        for (const auto& id : reader.ReadCollection<std::string>("endTuotorial"))
            if (!HasEndTutorial(id)) endTuotorial.push_back(id);
    }
    reader.Read("notiIndex", notiIndex);
    reader.Read("clickRateUs", clickRateUs);
    reader.Read("freeContinue", freeContinue);
}

} // namespace Korvane::Store
