/*
 * Runs an HTTP server on loopback whose numbered POST paths carry Base64 text over AES-CBC. A
 * request is deciphered, logged, paired with the next queued fault if there is one, and then
 * either broken in the way that fault asks or answered through Reply and enciphered with the same
 * key. Packets 1108 to 1112 go on to RankingReply, which reads and changes the contest board.
 * Handlers run on httplib's threads while the owner scripts faults and reads results from its own,
 * so the queue, log, delay, board and nicknames share one mutex. That mutex is not recursive, so a
 * method holding it must not call another that locks it.
 */
#include "tools/game_server/GameServer.h"

#include "engine/net/Json.h"
#include "engine/platform/Aes.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Base64.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace KMatchThree::Tools {

namespace {

using Engine::JsonField;

// A view, not a copy: the string has to outlive the span, so use it only within the call that
// needs the bytes.
std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Encipher and Decipher have to use the same IV, because CBC recovers the first block only with
// the IV it was encrypted with.
const std::array<std::uint8_t, Engine::Aes::IVSize> ZeroIV{};

std::string Encipher(const std::string& plain, const std::string& key) {
    return Engine::Base64::Encode(Engine::Aes::EncryptCbc(Bytes(plain), Bytes(key), ZeroIV));
}

// Fails with nullopt at either stage, Base64 or AES. Callers test the optional and not its text,
// so an empty plain text still counts as deciphered.
std::optional<std::string> Decipher(const std::string& body, const std::string& key) {
    auto cipher = Engine::Base64::Decode(body);
    if (!cipher) return std::nullopt;
    auto plain = Engine::Aes::DecryptCbc(*cipher, Bytes(key), ZeroIV);
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

// A missing member and one with empty text give the same result. The member's kind is not looked
// at, so a number comes back as its text.
std::string Text(const std::map<std::string, JsonField>& members, const std::string& name) {
    auto found = members.find(name);
    return found == members.end() ? std::string() : found->second.text;
}

// Uses the wall clock and not a steady one, because the value is sent as a calendar time. It can
// jump when the system clock is set.
std::int64_t NowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Device ids come from the network: the save's file name is their hex form, so no id can name another path.
std::string HexName(const std::string& id) {
    static const char* digits = "0123456789abcdef";
    std::string name;
    // The loop variable is unsigned because a plain char may be negative for bytes above 127, and
    // shifting it would index before the start of digits.
    for (unsigned char c : id) {
        // High half first, two digits per byte: "a1" is the bytes 0x61 and 0x31 and becomes
        // "6131", so different ids never share a name.
        name += digits[c >> 4];
        name += digits[c & 15];
    }
    // "none" contains letters that are not hex digits, so no real id can produce it. Requests
    // without an id share this one name.
    return name.empty() ? "none" : name;
}

} // namespace

// Keeps httplib out of the header. The type is complete only here, so the destructor that frees it
// has to be defined in this file too.
struct GameServer::Impl {
    httplib::Server server;
};

GameServer::GameServer(std::string bodyKey, std::filesystem::path folder)
    : key(std::move(bodyKey)), dataFolder(std::move(folder)), impl(std::make_unique<Impl>()) {
    // One request per connection: a client's idle kept-alive connection would hold Stop for the keep-alive time-out.
    impl->server.set_keep_alive_max_count(1);
    // The pattern must match the whole path, so "/1106" gives packet 1106 and "/control/fault"
    // does not land here. The handler captures this, so the object has to outlive the serving.
    impl->server.Post(R"(/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
        int packet = std::stoi(request.matches[1].str());
        std::optional<std::string> json = Decipher(request.body, key);
        ServerFault fault = ServerFault::None;
        int delay = 0;
        {
            // Held only to log the request, take one fault and copy the delay. It must be released
            // before Reply, which locks the same mutex through its helpers, and before the TimeOut
            // sleep, which would otherwise stall the other requests.
            std::lock_guard lock(mutex);
            // Logged before a fault is applied, so Received also lists requests that were answered
            // with an error.
            received.push_back({packet, json.value_or("")});
            // A request that does not decipher is refused without using up a scripted fault.
            if (json && !faults.empty()) {
                fault = faults.front();
                faults.pop_front();
            }
            delay = timeOutDelay;
        }
        if (!json) {
            response.status = 400;
            return;
        }
        std::string reply;
        switch (fault) {
        case ServerFault::Status500:
            response.status = 500;
            return;
        case ServerFault::Status404:
            response.status = 404;
            return;
        case ServerFault::EmptyBody:
            response.set_content("", "application/json");
            return;
        case ServerFault::NotBase64:
            // Spaces and "!" are outside the Base64 alphabet, so decoding fails before any
            // decryption. This body is sent as it stands, without Encipher.
            response.set_content("this is not base64!", "application/json");
            return;
        case ServerFault::TimeOut:
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            // The packet is carried out after the wait, so its effects, such as a stored save or a
            // claimed reward, happen even when the client has already given up.
            reply = Reply(packet, *json);
            break;
        // This and the next three faults skip Reply, so the packet has no effect: a 1106 answered
        // with RetZero writes no file. The text is still enciphered below, so the client gets as
        // far as reading the JSON.
        case ServerFault::JsonArray:
            reply = "[1,0]";
            break;
        case ServerFault::RetZero:
            reply = R"({"ret":0,"error":0})";
            break;
        case ServerFault::ErrorFive:
            reply = R"({"ret":1,"error":5})";
            break;
        case ServerFault::RetAsString:
            reply = R"({"ret":"1","error":0})";
            break;
        case ServerFault::None:
            reply = Reply(packet, *json);
            break;
        }
        response.set_content(Encipher(reply, key), "application/json");
    });
    // The body is a plain fault name, neither enciphered nor logged in received. "none" takes a
    // place in the queue: posting "none" and then "500" lets one request through and fails the
    // second. Names must match exactly, so a trailing newline gives 400.
    impl->server.Post("/control/fault", [this](const httplib::Request& request, httplib::Response& response) {
        ServerFault fault;
        if (!ParseFault(request.body, fault)) {
            response.status = 400;
            return;
        }
        ScriptFault(fault);
        response.set_content("ok", "text/plain");
    });
}

// Destroying a joinable std::thread ends the program, and handlers use members that are about to
// go, so the serving thread has to finish first.
GameServer::~GameServer() { Stop(); }

// Call it only while no serving thread is running: assigning to a joinable std::thread ends the
// program.
int GameServer::Start(int wanted) {
    if (wanted == 0) {
        port = impl->server.bind_to_any_port("127.0.0.1");
    } else {
        port = impl->server.bind_to_port("127.0.0.1", wanted) ? wanted : -1;
    }
    // Both ways of binding report failure as a negative number, which becomes 0 for Port and for
    // the caller.
    if (port <= 0) {
        port = 0;
        return 0;
    }
    // listen_after_bind blocks, so it gets a thread of its own. The wait below is bounded at 2000
    // sleeps of one millisecond, so Start returns even if the server never reports that it is
    // running.
    thread = std::thread([this] { impl->server.listen_after_bind(); });
    // The socket is bound already, so clients queue; waiting only makes Stop safe right after Start.
    for (int wait = 0; wait < 2000 && !impl->server.is_running(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port;
}

bool GameServer::Run(int wanted) {
    if (!impl->server.bind_to_port("127.0.0.1", wanted)) return false;
    // Set before the blocking call, so Port is right while requests are being served.
    port = wanted;
    return impl->server.listen_after_bind();
}

// stop has to come first, because it makes listen_after_bind return; joining before it would wait
// forever. The joinable test allows a second call, as when the owner stops the server and the
// destructor does so again.
void GameServer::Stop() {
    impl->server.stop();
    if (thread.joinable()) thread.join();
}

void GameServer::ScriptFault(ServerFault fault) {
    std::lock_guard lock(mutex);
    faults.push_back(fault);
}

// A request that is already waiting keeps the delay it copied; the new value applies to those that
// take the lock later.
void GameServer::SetTimeOutDelay(int milliseconds) {
    std::lock_guard lock(mutex);
    timeOutDelay = milliseconds;
}

// Returns a copy made under the lock, so the caller can walk through it while more requests
// arrive.
std::vector<ReceivedPacket> GameServer::Received() const {
    std::lock_guard lock(mutex);
    return received;
}

// For an unknown name the output argument is left untouched. The comparison is exact and
// case-sensitive.
bool GameServer::ParseFault(const std::string& name, ServerFault& fault) {
    static const std::map<std::string, ServerFault> names{
        {"none", ServerFault::None},           {"500", ServerFault::Status500},
        {"404", ServerFault::Status404},       {"timeout", ServerFault::TimeOut},
        {"notbase64", ServerFault::NotBase64}, {"array", ServerFault::JsonArray},
        {"empty", ServerFault::EmptyBody},     {"ret0", ServerFault::RetZero},
        {"error5", ServerFault::ErrorFive},    {"retstring", ServerFault::RetAsString}};
    auto found = names.find(name);
    if (found == names.end()) return false;
    fault = found->second;
    return true;
}

// The remainder keeps the number to at most eight digits, without padding: a hash of 1234567890123
// gives "u67890123".
std::string GameServer::UserIdFor(const std::string& idfa) {
    // A stable id per device, so a fresh install of the same device is the same player.
    return "u" + std::to_string(std::hash<std::string>{}(idfa) % 100000000u);
}

std::filesystem::path GameServer::SavePath(const std::string& idfa) const {
    return dataFolder / (HexName(idfa) + ".save");
}

// Request text that does not parse is treated as an object without members, so it is answered as a
// request with an empty device id. The caller must not hold the mutex.
std::string GameServer::Reply(int packet, const std::string& requestJson) {
    auto members = Engine::Json::ReadObject(requestJson).value_or(std::map<std::string, JsonField>{});
    std::string idfa = Text(members, "idfa");
    std::string userId = UserIdFor(idfa);
    std::int64_t now = NowMilliseconds();
    // "ret" and "error" have to stay the first two entries, because refusals overwrite them as
    // reply[0] and reply[1]. New members are only appended.
    std::vector<std::pair<std::string, JsonField>> reply{{"ret", JsonField::Integer(1)},
                                                         {"error", JsonField::Integer(0)}};
    auto add = [&reply](std::string name, JsonField value) { reply.emplace_back(std::move(name), std::move(value)); };
    switch (packet) {
    case 1100:
        add("userID", JsonField::String(userId));
        add("serverTime", JsonField::Integer(now));
        add("adView", JsonField::Integer(0));
        add("bTest", JsonField::Integer(0));
        add("nickName", JsonField::String(NickNameOf(userId)));
        add("viewTime", JsonField::Integer(180));
        break;
    // These four are just acknowledged: nothing but the device id is read from the request.
    case 1101:
    case 1102:
    case 1103:
    case 1104:
        add("userID", JsonField::String(userId));
        break;
    case 1106: {
        // The error code overload keeps a failed creation from throwing outside the try block.
        // Only an exception from Write turns the reply into a refusal.
        std::error_code error;
        std::filesystem::create_directories(dataFolder, error);
        try {
            Engine::AtomicFile::Write(SavePath(idfa), Text(members, "saveData"));
        } catch (const std::exception&) {
            reply[0].second = JsonField::Integer(0);
            reply[1].second = JsonField::Integer(1);
        }
        add("userID", JsonField::String(userId));
        break;
    }
    case 1107: {
        // Binary mode returns the stored bytes without line-end translation.
        std::ifstream in(SavePath(idfa), std::ios::binary);
        if (!in) {
            // No save for this device: a reply the client reads as "nothing to restore".
            reply[0].second = JsonField::Integer(2);
            break;
        }
        // An empty save still answers "ret" 1 with empty data, which the client can tell from the
        // 2 sent for a missing file.
        std::ostringstream data;
        data << in.rdbuf();
        add("data", JsonField::String(data.str()));
        break;
    }
    case 1108:
    case 1109:
    case 1110:
    case 1111:
    case 1112:
        RankingReply(packet, userId, members, reply);
        break;
    default:
        // An unknown packet number is refused inside a normal HTTP 200 reply, in the same form as
        // a failed save.
        reply[0].second = JsonField::Integer(0);
        reply[1].second = JsonField::Integer(1);
        break;
    }
    return Engine::Json::WriteObject(reply);
}

// Times, rewards and flags not set here keep their defaults, so the contest window follows the
// clock and no reward is waiting. The reward rows cover ranks 1 to 50 without a gap; the player's
// rank 12 falls in the third row, which gives two bombs.
RankingBoard GameServer::DefaultRanking() {
    RankingBoard board;
    board.thisWeek = {{1, "Marigold", 42, 181500}, {2, "Tamsin", 39, 164200},   {3, "Okonkwo", 37, 150900},
                      {4, "Lise", 33, 132000},     {5, "Bertrand", 30, 118750}, {6, "Yuki", 26, 97300},
                      {7, "Pavla", 21, 80100},     {8, "Ansel", 17, 64400}};
    board.lastWeek = {{1, "Tamsin", 45, 190300}, {2, "Marigold", 40, 171000}, {3, "Lise", 36, 148800}};
    board.myRank = 12;
    board.myStar = 9;
    board.myScore = 31200;
    board.rewardList = {{1, 3, {3, 3, 3, 2, 2, 2}}, {4, 10, {1, 1, 1, 1, 1, 1}}, {11, 50, {0, 0, 0, 0, 2, 0}}};
    return board;
}

// Replaces the whole board, including the taken names added by earlier 1109 requests. Nicknames
// already given to users are kept apart in nickNames and stay.
void GameServer::ScriptRanking(RankingBoard board) {
    std::lock_guard lock(mutex);
    ranking = std::move(board);
}

RankingBoard GameServer::Ranking() const {
    std::lock_guard lock(mutex);
    return ranking;
}

// Takes the mutex itself, so it must not be called from RankingReply, which already holds it.
std::string GameServer::NickNameOf(const std::string& userId) const {
    std::lock_guard lock(mutex);
    const auto found = nickNames.find(userId);
    return found == nickNames.end() ? "-1" : found->second;
}

// Holds the mutex for the whole call, so that reading the board and changing it is one step. The
// reply must arrive with "ret" as its first entry.
void GameServer::RankingReply(int packet, const std::string& userId, const std::map<std::string, JsonField>& members,
                              std::vector<std::pair<std::string, JsonField>>& reply) {
    // Lines up index by index with RewardRow::counts and myReward, so a change in the order here
    // has to be made in the board data too.
    static const std::array<const char*, 6> countNames = {"hammer", "plus", "suffle", "rocket", "bomb", "rainbow"};
    // Wraps finished JSON text as a field of kind Other, so an array or object can be nested; a
    // String field would carry it as quoted text.
    auto raw = [](std::string json) { return JsonField{JsonField::Kind::Other, std::move(json)}; };
    auto add = [&reply](std::string name, JsonField value) { reply.emplace_back(std::move(name), std::move(value)); };
    std::lock_guard lock(mutex);
    RankingBoard& board = ranking;
    reply[0].second = JsonField::Integer(board.ret);
    std::int64_t start = board.rankingStartTime, end = board.rankingEndTime;
    if (start == 0 && end == 0) {
        const std::int64_t now = NowMilliseconds(), week = 7LL * 24 * 3600 * 1000;
        // Rounds down to a whole number of weeks since 1970, which began on a Thursday, so the
        // window turns over on Thursdays at 00:00 UTC. A week is 604800000 ms: a clock at
        // 1000000000 gives a window from 604800000 to 1209600000.
        start = now - now % week;
        end = start + week;
    }
    auto window = [&] {
        add("rankingStartTime", JsonField::Integer(start));
        add("rankingEndTime", JsonField::Integer(end));
    };
    switch (packet) {
    case 1108: {
        const auto type = members.find("type");
        // Compared as text, so the kind of the member does not matter. A missing or different type
        // selects this week's board.
        const bool lastWeek = type != members.end() && type->second.text == "2";
        std::string entries = "[";
        for (const auto& entry : lastWeek ? board.lastWeek : board.thisWeek) {
            // A size above 1 means an entry already follows the bracket. An empty board comes out
            // as "[]".
            if (entries.size() > 1) entries += ',';
            entries += Engine::Json::WriteObject({{"rank", JsonField::Integer(entry.rank)},
                                                  {"nickName", JsonField::String(entry.nickName)},
                                                  {"country", JsonField::String("")},
                                                  {"star", JsonField::Integer(entry.star)},
                                                  {"score", JsonField::Integer(entry.score)}});
        }
        add("rankData", raw(entries + "]"));
        add("myRank", JsonField::Integer(board.myRank));
        add("myStar", JsonField::Integer(board.myStar));
        add("myScore", JsonField::Integer(board.myScore));
        window();
        // Cleared only after the board has been written into the reply. Unlike the claim in 1111,
        // this does not depend on board.ret.
        if (lastWeek) board.oldrankview = 0;
        break;
    }
    case 1109: {
        const std::string name = Text(members, "nickName");
        bool taken = false, bad = false;
        for (const auto& used : board.takenNames) taken = taken || used == name;
        // Refused words match anywhere inside the name. An empty word is skipped because find
        // would report it in any name.
        for (const auto& word : board.badWords) bad = bad || (!word.empty() && name.find(word) != std::string::npos);
        // A refused word outranks a taken name. With a scripted ret other than 1, neither check
        // replaces it.
        if (board.ret == 1 && bad)
            reply[0].second = JsonField::Integer(3);
        else if (board.ret == 1 && taken)
            reply[0].second = JsonField::Integer(2);
        // With "Ana" and "Bo" taken, a request for "Ana" is offered "Ana3": the list size plus
        // one.
        const std::string adopted = taken ? name + std::to_string(board.takenNames.size() + 1) : name;
        // A variant is adopted at once although "ret" is 2, so a later 1100 reports it as the
        // user's nickname. The list grows with it: the next request for "Ana" gets "Ana4".
        if (!bad && board.ret == 1) {
            board.takenNames.push_back(adopted);
            nickNames[userId] = adopted;
        }
        add("nickName", JsonField::String(adopted));
        break;
    }
    case 1110: {
        std::string rows = "[";
        for (const auto& row : board.rewardList) {
            if (rows.size() > 1) rows += ',';
            std::vector<std::pair<std::string, JsonField>> fields{{"stRank", JsonField::Integer(row.stRank)},
                                                                  {"endRank", JsonField::Integer(row.endRank)}};
            for (std::size_t i = 0; i < countNames.size(); ++i)
                fields.emplace_back(countNames[i], JsonField::Integer(row.counts[i]));
            rows += Engine::Json::WriteObject(fields);
        }
        add("rewardList", raw(rows + "]"));
        break;
    }
    case 1111: {
        std::vector<std::pair<std::string, JsonField>> fields;
        for (std::size_t i = 0; i < countNames.size(); ++i)
            fields.emplace_back(countNames[i], JsonField::Integer(board.rankreward == 1 ? board.myReward[i] : 0));
        fields.emplace_back("myRank", JsonField::Integer(board.myRank));
        fields.emplace_back("myStar", JsonField::Integer(board.myStar));
        fields.emplace_back("myScore", JsonField::Integer(board.myScore));
        add("myReward", raw(Engine::Json::WriteObject(fields)));
        // Cleared after the counts were built, so this reply still carries the reward and a second
        // claim gets zeros. A refused claim leaves the reward waiting.
        if (board.ret == 1) board.rankreward = 0;
        break;
    }
    // Reply sends only 1108 to 1112 here, so this branch is 1112.
    default:
        window();
        add("rankreward", JsonField::Integer(board.rankreward));
        add("oldrankview", JsonField::Integer(board.oldrankview));
        add("nickName", JsonField::String(""));
        break;
    }
}

} // namespace KMatchThree::Tools
