/*
 * Turns the JSON text of the ranking replies into typed records. Each record's Read first calls
 * Start, which parses the outer object, fills ret and error and hands back the map of members;
 * Read then picks its own values out of that map by name. Lists and nested objects are kept in the
 * map as text and parsed in a second step. A reply that is an object always gives a record, so a
 * caller cannot tell a member that was absent from one that was zero or empty.
 */
#include "services/ranking/RankingPackets.h"

#include "engine/net/Json.h"

#include <charconv>
#include <map>
#include <string_view>

namespace KMatchThree::Services {
namespace {

using Members = std::map<std::string, Engine::JsonField>;

// A missing or malformed number reads as 0, as every reply record does.
template <class Number> Number Read(const Members& members, const std::string& name) {
    const auto found = members.find(name);
    if (found == members.end()) return 0;
    // The member's kind is not looked at, so the digits are parsed from its text whatever kind it
    // has.
    const std::string& text = found->second.text;
    Number value = 0;
    // Parsing stops at the first character that cannot belong to an integer, so "12.7" gives 12,
    // while a leading space or plus sign gives 0. A number too large for the type also gives 0:
    // 3000000000 is lost in an int32 and kept in an int64.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc() ? value : 0;
}

// Unlike Read, this checks the kind: a number or an object under the name gives an empty string,
// not its raw text.
std::string Text(const Members& members, const std::string& name) {
    const auto found = members.find(name);
    return found != members.end() && found->second.kind == Engine::JsonField::Kind::String ? found->second.text
                                                                                           : std::string();
}

// Returns the members beside the record, so that the caller can go on reading without parsing the
// JSON again. Record must have ret and error, which the replies inherit from RankingReply.
template <class Record> std::optional<std::pair<Record, Members>> Start(const std::string& json) {
    auto members = Engine::Json::ReadObject(json);
    if (!members) return std::nullopt;
    Record record;
    record.ret = Read<std::int32_t>(*members, "ret");
    record.error = Read<std::int32_t>(*members, "error");
    return std::make_pair(std::move(record), std::move(*members));
}

// A missing member, or one that is not an array, gives an empty list. Elements that are not
// objects are skipped, so the list can be shorter than the array: [{...}, 5, {...}] gives two
// entries.
std::vector<Members> Objects(const Members& members, const std::string& name) {
    std::vector<Members> objects;
    const auto found = members.find(name);
    if (found == members.end()) return objects;
    for (const auto& element : Engine::Json::ReadArray(found->second.text).value_or(std::vector<std::string>{}))
        if (auto object = Engine::Json::ReadObject(element)) objects.push_back(std::move(*object));
    return objects;
}

} // namespace

std::optional<Recv_1108> Recv_1108::Read(const std::string& json) {
    auto start = Start<Recv_1108>(json);
    if (!start) return std::nullopt;
    auto& [record, members] = *start;
    // The values fill RankData by position, so their order here must follow the order of its
    // fields.
    for (const auto& entry : Objects(members, "rankData"))
        record.rankData.push_back({Services::Read<std::int32_t>(entry, "rank"), Text(entry, "nickName"),
                                   Text(entry, "country"), Services::Read<std::int32_t>(entry, "star"),
                                   Services::Read<std::int32_t>(entry, "score")});
    // The Services:: prefix is needed because a plain Read inside this method would find the
    // record's own static Read, which hides the template.
    record.myRank = Services::Read<std::int32_t>(members, "myRank");
    record.myStar = Services::Read<std::int32_t>(members, "myStar");
    record.myScore = Services::Read<std::int32_t>(members, "myScore");
    // The times are read as 64-bit numbers, since anything above 2147483647 would come back as 0
    // from a 32-bit read.
    record.rankingStartTime = Services::Read<std::int64_t>(members, "rankingStartTime");
    record.rankingEndTime = Services::Read<std::int64_t>(members, "rankingEndTime");
    return record;
}

std::optional<Recv_1109> Recv_1109::Read(const std::string& json) {
    auto start = Start<Recv_1109>(json);
    if (!start) return std::nullopt;
    start->first.nickName = Text(start->second, "nickName");
    return start->first;
}

std::optional<Recv_1110> Recv_1110::Read(const std::string& json) {
    auto start = Start<Recv_1110>(json);
    if (!start) return std::nullopt;
    for (const auto& row : Objects(start->second, "rewardList")) {
        // The lambda borrows the row and is used within this pass of the loop. The counts go in by
        // position, in the field order of RankRewardData, and the key "suffle" has to keep the
        // spelling the reply uses.
        auto count = [&row](const std::string& name) { return Services::Read<std::int32_t>(row, name); };
        start->first.rewardList.push_back({count("stRank"), count("endRank"), count("hammer"), count("plus"),
                                           count("suffle"), count("rocket"), count("bomb"), count("rainbow")});
    }
    return start->first;
}

std::optional<Recv_1111> Recv_1111::Read(const std::string& json) {
    auto start = Start<Recv_1111>(json);
    if (!start) return std::nullopt;
    const auto found = start->second.find("myReward");
    // When myReward is missing or is not an object, reward stays empty and the record keeps its
    // zero counts; the reply itself is still returned.
    const auto reward = found == start->second.end() ? std::nullopt : Engine::Json::ReadObject(found->second.text);
    if (reward) {
        auto count = [&reward](const std::string& name) { return Services::Read<std::int32_t>(*reward, name); };
        start->first.myReward = {count("hammer"),  count("plus"),   count("suffle"), count("rocket"), count("bomb"),
                                 count("rainbow"), count("myRank"), count("myStar"), count("myScore")};
    }
    return start->first;
}

std::optional<Recv_1112> Recv_1112::Read(const std::string& json) {
    auto start = Start<Recv_1112>(json);
    if (!start) return std::nullopt;
    auto& [record, members] = *start;
    record.rankingStartTime = Services::Read<std::int64_t>(members, "rankingStartTime");
    record.rankingEndTime = Services::Read<std::int64_t>(members, "rankingEndTime");
    record.rankreward = Services::Read<std::int32_t>(members, "rankreward");
    record.oldrankview = Services::Read<std::int32_t>(members, "oldrankview");
    record.nickName = Text(members, "nickName");
    return record;
}

} // namespace KMatchThree::Services
