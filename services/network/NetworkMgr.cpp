/*
 * Turns packet numbers and parameters into enciphered POSTs to the game server and hands the
 * deciphered replies to callbacks. The SendData overloads fill a PacketItem for SendPacket, which
 * builds and enciphers the JSON and keeps the request in flights. Step, run by the player loop on
 * the live manager, takes out finished requests, and Finish checks them before Call runs the
 * handler. Failures reach the same handler with empty text, sometimes before SendData has
 * returned. Play and reward logs must be opened before they are sent.
 */
#include "services/network/NetworkMgr.h"

#include "engine/loop/PlayerLoop.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Debug.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/WallClock.h"
#include "framework/analytics/Analytic.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/localization/Localization.h"
#include "framework/ui/App.h"
#include "game/meta/levels/LevelManager.h"
#include "game/meta/player/PlayerData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/Inventory.h"
#include "services/cloudsave/MyConverter.h"
#include "services/network/PacketCipher.h"
#include "services/network/logs/PlayLogData.h"
#include "services/network/logs/RewardLogData.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace KMatchThree::Services {

namespace {

using Engine::JsonField;
using Members = std::vector<std::pair<std::string, JsonField>>;

// Held inside a function so the pointer is constructed on first use, whatever order static objects
// start in. It is returned by reference because Create assigns to it and Destroy clears it.
std::shared_ptr<NetworkMgr>& Live() {
    static std::shared_ptr<NetworkMgr> live;
    return live;
}

bool logBodies = false;

// The analytics' standard names of a level's start and end.
constexpr std::string_view levelStartEvent = "level_start";
constexpr std::string_view levelEndEvent = "level_end";

// The text form of a reply code: a number or a string of digits; anything else (1.5, "x", a number past
// int32) is a damaged reply.
std::int32_t ReadCode(const std::map<std::string, JsonField>& members, const char* name) {
    auto found = members.find(name);
    if (found == members.end()) throw std::runtime_error(std::string("the reply has no \"") + name + "\"");
    const std::string& text = found->second.text;
    std::int32_t value = 0;
    // from_chars stops at the first character it cannot use, so the end is compared too: "12"
    // gives 12, while "12a" reads 12, stops at the letter and is rejected. An empty text fails as
    // well.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() ||
        (found->second.kind != JsonField::Kind::Number && found->second.kind != JsonField::Kind::String))
        throw std::runtime_error(std::string("the reply's \"") + name + "\" is not an int32");
    return value;
}

// Bodies can carry the whole save and the device id: even the debug log shows them elided.
std::string Loggable(const std::string& json) { return Engine::Json::Elide(json, {"saveData", "data", "idfa"}); }

} // namespace

NetworkSettings NetworkSettings::FromEnvironment() {
    NetworkSettings settings;
    if (const char* server = std::getenv("KMATCHTHREE_SERVER"); server != nullptr && *server != '\0')
        settings.serverUrl = server;
    settings.aes256Key = Korvane::Utilities::SecretSettings::Get(Korvane::Utilities::SecretSettings::GameServerKey);
    return settings;
}

NetworkMgr::NetworkMgr(NetworkSettings values) : settings(std::move(values)) {}

std::shared_ptr<NetworkMgr> NetworkMgr::Create(NetworkSettings settings) {
    // The check of requests in flight runs as an engine system, after the web client's poll of the same frame.
    static const bool hooked = [] {
        // Registered once per process through the static initializer, as a second Create must not
        // add a second Step per frame. The system looks up the live manager on each run, so a
        // replacement is picked up without registering again.
        Engine::PlayerLoop::AddSystem(Engine::PlayerLoopPhase::Update, [] {
            // The local shared_ptr keeps the manager alive through Step even when a reply handler
            // calls Destroy or Create.
            if (auto live = Instance()) live->Step();
        });
        return true;
    }();
    (void)hooked;
    // The constructor is private, so make_shared cannot reach it. Assigning here drops the
    // previous manager; if someone else still holds it, the player loop no longer steps it and its
    // waiting requests get no callbacks.
    Live() = std::shared_ptr<NetworkMgr>(new NetworkMgr(std::move(settings)));
    return Live();
}

std::shared_ptr<NetworkMgr> NetworkMgr::Instance() { return Live(); }

void NetworkMgr::Destroy() { Live().reset(); }

void NetworkMgr::SendData(std::int32_t packetNum, bool bOnlyWifi, OnServerReturn onReturn) {
    PacketItem item;
    item.packet_number = packetNum;
    item.IsOnlyWifi = bOnlyWifi;
    item.onReturn = std::move(onReturn);
    SendPacket(std::move(item));
}

// Read by 1101 (param1 as the play time), 1102 (level and difficulty) and 1108 (param1 as the
// type); other packets ignore both numbers.
void NetworkMgr::SendData(std::int32_t packetNum, std::int32_t param1, std::int32_t param2, bool bOnlyWifi,
                          OnServerReturn onReturn) {
    PacketItem item;
    item.packet_number = packetNum;
    item.param1 = param1;
    item.param2 = param2;
    item.IsOnlyWifi = bOnlyWifi;
    item.onReturn = std::move(onReturn);
    SendPacket(std::move(item));
}

void NetworkMgr::SendData(std::int32_t packetNum, std::string param1, std::string param2, bool bOnlyWifi,
                          OnServerReturn onReturn) {
    PacketItem item;
    item.packet_number = packetNum;
    item.str_param1 = std::move(param1);
    item.str_param2 = std::move(param2);
    item.IsOnlyWifi = bOnlyWifi;
    item.onReturn = std::move(onReturn);
    SendPacket(std::move(item));
}

void NetworkMgr::SendData(std::int32_t packetNum, std::vector<std::int32_t> params, bool bOnlyWifi,
                          OnServerReturn onReturn) {
    PacketItem item;
    item.packet_number = packetNum;
    item.params_arr = std::move(params);
    item.IsOnlyWifi = bOnlyWifi;
    item.onReturn = std::move(onReturn);
    SendPacket(std::move(item));
}

void NetworkMgr::SendData(std::int32_t packetNum, std::int32_t param1, std::int32_t param2, float float1, float float2,
                          bool bOnlyWifi, OnServerReturn onReturn) {
    PacketItem item;
    item.packet_number = packetNum;
    item.param1 = param1;
    item.param2 = param2;
    item.float_param1 = float1;
    item.float_param2 = float2;
    item.IsOnlyWifi = bOnlyWifi;
    item.onReturn = std::move(onReturn);
    SendPacket(std::move(item));
}

std::vector<std::pair<std::string, JsonField>> NetworkMgr::Header() const {
    return {
        {"comm", JsonField::String("AOS")},
        {"idfa", JsonField::String(Engine::DeviceInfo::UniqueIdentifier())},
        {"gamever", JsonField::Integer(GameVersion(versionName))},
        {"gameid", JsonField::Integer(GameID)},
        {"countryCode", JsonField::String(Korvane::Localizations::Localization::GetCountryCode())},
        {"langCode", JsonField::String(Korvane::Localizations::Localization::GetLanguageCode())},
        {"levelType", JsonField::String(::LevelManager::GetLevelType())},
        {"time", JsonField::Integer(UtcNowMilliseconds())},
        {"socialID", JsonField::String(socialID)},
        {"socialType", JsonField::Integer(socialType)},
        {"socialIdx", JsonField::String(socialIdx)},
    };
}

std::string NetworkMgr::makePacketData(const PacketItem& item) {
    auto user = [this](Members members) {
        // Header yields 11 members, so the id lands at index 11, directly after the envelope and
        // ahead of the packet's own members. The position is taken from Header itself, so adding
        // an envelope member there needs no change here.
        members.emplace(members.begin() + static_cast<std::ptrdiff_t>(Header().size()), "userID",
                        JsonField::String(userID));
        return members;
    };
    Members members = Header();
    switch (item.packet_number) {
    case 1100:
        members.emplace_back("deviceInfo", JsonField::String(Engine::DeviceInfo::Model()));
        break;
    case 1101:
        members = user(std::move(members));
        members.emplace_back("playTime", JsonField::Integer(item.param1));
        break;
    case 1102:
        members = user(std::move(members));
        members.emplace_back("level", JsonField::Integer(item.param1));
        members.emplace_back("difficult", JsonField::Integer(item.param2));
        break;
    case 1103:
    case 1104: {
        // Each number checks its own log: 1103 with just a reward log pending still yields an
        // empty text. No user id is inserted in this case; the log was given one when it was
        // opened.
        if (item.packet_number == 1103 ? !PlayLog : !RewardLog) return "";
        auto own = item.packet_number == 1103 ? PlayLog->Members() : RewardLog->Members();
        members.insert(members.end(), own.begin(), own.end());
        break;
    }
    case 1106: {
        const auto& store = Korvane::Core::App::data();
        // SendPacket catches this and reports a failure to the callback, so nothing is uploaded
        // without a store.
        if (!store) throw std::runtime_error("there is no save store to upload");
        members = user(std::move(members));
        members.emplace_back("saveData", JsonField::String(MyConverter::Pack(store->GetRawData())));
        break;
    }
    case 1107:
    case 1110:
    case 1111:
    case 1112:
        members = user(std::move(members));
        break;
    case 1108:
        members = user(std::move(members));
        members.emplace_back("type", JsonField::Integer(item.param1));
        break;
    case 1109:
        members = user(std::move(members));
        members.emplace_back("nickName", JsonField::String(item.str_param1));
        break;
    default:
        return "";
    }
    return Engine::Json::WriteObject(members);
}

void NetworkMgr::SendCheckRanking(OnServerReturn onReturn) {
    SendData(1112, false, std::move(onReturn));
}

bool NetworkMgr::IsReachability() {
    return Engine::Reachability::Current() != Engine::NetworkReachability::NotReachable;
}

bool NetworkMgr::IsWifiReachability() {
    return Engine::Reachability::Current() == Engine::NetworkReachability::ReachableViaLocalArea;
}

std::int64_t NetworkMgr::UtcNowMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Engine::WallClock::Now().time_since_epoch()).count();
}

std::int32_t NetworkMgr::GameVersion(const std::string& name) {
    std::string digits;
    for (char c : name) {
        if (c != '.') digits += c;
    }
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value < 0) {
        Engine::Debug::LogWarning("game server: the version name \"" + name + "\" is not digits and dots; gamever 0");
        return 0;
    }
    return value;
}

void NetworkMgr::StartLevel(std::int32_t levelNum, std::int32_t difficulty,
                            const std::vector<std::string>& chosenBoosters) {
    // The bound matches the one in SendPlayLog, so a level that reports its start also reports its
    // end: 30 does both, 31 neither.
    if (levelNum <= 30)
        Korvane::Analytics::Analytic::Event(levelStartEvent, {Korvane::Analytics::Segment::New("Level", levelNum)});
    // The handler captures a raw this, so the weak pointer tells it whether the manager still
    // exists before any member is touched.
    std::weak_ptr<NetworkMgr> self = Instance();
    SendData(1102, levelNum, difficulty, false, [this, self](const std::string& text, bool succeeded) {
        if (!self.expired()) OnReturnUserID(text, succeeded);
    });
    PlayLog = std::make_shared<PlayLogData>(userID, levelNum, difficulty);
    PlayLog->SetChosenBoosters(chosenBoosters);
}

void NetworkMgr::SendPlayLog(std::int32_t result, std::int32_t score, std::int32_t stars) {
    if (!PlayLog) return;
    if (PlayLog->Level() <= 30)
        Korvane::Analytics::Analytic::Event(levelEndEvent,
                                            {Korvane::Analytics::Segment::New("Level", PlayLog->Level())});
    // The outcome must be set before SendData, which builds the body at once from the pending log;
    // later changes would not be sent.
    PlayLog->SetResult(result, score, stars);
    std::shared_ptr<PlayLogData> sent = PlayLog;
    // Only the log that went out is dropped: one opened while the reply was on its way is a newer run's.
    std::weak_ptr<NetworkMgr> self = Instance();
    SendData(1103, false, [this, sent, self](const std::string& text, bool succeeded) {
        if (self.expired()) return;
        // Runs on failure too, so a log that could not be sent is dropped and not retried. The
        // shared pointer held by the handler keeps the compared address from being reused by a
        // newer log.
        if (PlayLog == sent) PlayLog.reset();
        OnReturnUserID(text, succeeded);
    });
}

std::shared_ptr<RewardLogData> NetworkMgr::OpenRewardLog(std::int32_t rewardIndex) {
    std::array<std::int32_t, 7> holdings{};
    if (auto inventory = KMatchThree::Meta::PlayerData::inventory()) {
        // Index i ties a count to itemIds[i], so both arrays must keep the same order and itemIds
        // needs at least seven entries. Without an inventory the counts stay 0.
        for (std::size_t i = 0; i < holdings.size(); ++i)
            holdings[i] = inventory->GetItemCount(RewardLogData::itemIds[i]);
    }
    RewardLog = std::make_shared<RewardLogData>(userID, rewardIndex, holdings);
    return RewardLog;
}

void NetworkMgr::SendRewardLog() {
    if (!RewardLog) return;
    std::shared_ptr<RewardLogData> sent = RewardLog;
    std::weak_ptr<NetworkMgr> self = Instance();
    SendData(1104, false, [this, sent, self](const std::string&, bool) {
        if (!self.expired() && RewardLog == sent) RewardLog.reset();
    });
}

void NetworkMgr::OnReturnUserID(const std::string& wwwData, bool bSucc) {
    if (!bSucc) return;
    auto members = Engine::Json::ReadObject(wwwData);
    // Finish lets through a non-zero ret with error 0, so ret 2 arrives here as a success and is
    // turned away. A damaged code throws, and Call logs it when this runs as a handler.
    if (!members || ReadCode(*members, "ret") != 1) return;
    auto found = members->find("userID");
    // A missing, empty or non-text id would leave the player without a name on the server.
    if (found == members->end() || found->second.kind != JsonField::Kind::String || found->second.text.empty() ||
        found->second.text == userID)
        return;
    // The member is set first, so later packets carry the new id even when there is no profile to
    // store it in. An unchanged id has already returned above and causes no write.
    userID = found->second.text;
    if (auto profile = KMatchThree::Meta::PlayerData::userData()) profile->SetUserID(userID);
}

void NetworkMgr::SendSave(bool bOnlyWifi) {
    std::weak_ptr<NetworkMgr> self = Instance();
    SendData(1106, bOnlyWifi, [this, self](const std::string& text, bool succeeded) {
        if (!self.expired()) OnReturnUserID(text, succeeded);
    });
}

void NetworkMgr::SendLoad(OnServerReturn onReturn) { SendData(1107, false, std::move(onReturn)); }

bool NetworkMgr::OnRetLoad(const std::string& wwwData, bool bSucc) {
    if (!bSucc) return false;
    const auto& store = Korvane::Core::App::data();
    std::string text;
    try {
        auto members = Engine::Json::ReadObject(wwwData);
        if (!store || !members || ReadCode(*members, "ret") != 1) return false;
        auto found = members->find("data");
        if (found == members->end() || found->second.kind != JsonField::Kind::String) return false;
        text = MyConverter::Unpack(found->second.text);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("game server: the cloud save was not restored: ") + exception.what());
        return false;
    }
    // Replacing the store comes last, after reading, checking and unpacking have all succeeded, so
    // an earlier fault leaves the local save as it was. A throw from SetRawData itself is not
    // caught here.
    store->SetRawData(text);
    return true;
}

void NetworkMgr::SetLogBodies(bool enabled) { logBodies = enabled; }

std::string NetworkMgr::Url(const PacketItem& item) const {
    std::string base = settings.serverUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The scheme's colon must not count as a port, so the host starts three characters past the
    // position found; for http that is 4 + 3 = 7. A base without a scheme starts at 0.
    std::size_t hostStart = base.find("://");
    hostStart = hostStart == std::string::npos ? 0 : hostStart + 3;
    std::size_t pathStart = base.find('/', hostStart);
    std::string authority = base.substr(hostStart, pathStart - hostStart);
    // A bracketed IPv6 address holds colons of its own; only a colon after it names a port.
    std::size_t bracket = authority.rfind(']');
    bool hasPort = authority.find(':', bracket == std::string::npos ? 0 : bracket) != std::string::npos;
    if (!hasPort) {
        // The port belongs after the host, not at the end: a host followed by /api becomes
        // host:18201/api, and packet 1100 then makes host:18201/api/1100. A base that names a port
        // keeps it.
        std::size_t at = pathStart == std::string::npos ? base.size() : pathStart;
        base.insert(at, ":" + std::to_string(item.port_number));
    }
    return base + "/" + std::to_string(item.packet_number);
}

void NetworkMgr::SendPacket(PacketItem item) {
    const int packet = item.packet_number;
    std::string body;
    std::string url;
    try {
        // Building and enciphering can throw, as with a missing save store or a key of the wrong
        // length. The catch turns that into one failure callback, made before SendData returns.
        url = Url(item);
        std::string json = makePacketData(item);
        if (logBodies) Engine::Debug::Log("game server: request " + std::to_string(packet) + " " + Loggable(json));
        body = PacketCipher::AESEncrypt256(json, settings.aes256Key);
        Engine::Debug::Log("game server: send " + std::to_string(packet) + " (" + std::to_string(json.size()) +
                           " bytes)");
    } catch (const std::exception& exception) {
        Engine::Debug::LogError("error on network:" + std::to_string(packet) + "," + exception.what());
        SendFail(item);
        return;
    }
    // Checked before the request starts, so an offline device gets its failure at once. A
    // Wi-Fi-only packet also fails on carrier data; it is not queued for later.
    if ((item.IsOnlyWifi && !IsWifiReachability()) || !IsReachability()) {
        SendFail(item);
        return;
    }
    auto request = Engine::HttpClient::Post(url, std::move(body), {{"Content-Type", "application/json"}},
                                            settings.timeoutMilliseconds);
    // The item moves into the flight here, after its last use above; moving it earlier would leave
    // SendFail without a callback.
    flights.push_back({std::move(item), std::move(request)});
}

void NetworkMgr::Step() {
    // Callbacks may start new requests; those wait for a later frame.
    std::vector<Flight> done;
    // Finished flights leave the list before any handler runs: a handler's SendData appends to
    // flights, which could invalidate the iterators of a loop still running. erase returns the
    // next position, so the iterator is advanced by hand in the other branch alone.
    for (auto it = flights.begin(); it != flights.end();) {
        if (it->request->isDone()) {
            done.push_back(std::move(*it));
            it = flights.erase(it);
        } else {
            ++it;
        }
    }
    for (Flight& flight : done) Finish(flight);
}

void NetworkMgr::Finish(Flight& flight) {
    // This reference points into Step's local list, which handlers cannot reach, so it stays valid
    // while they send new packets.
    const PacketItem& item = flight.item;
    const int packet = item.packet_number;
    const Engine::HttpResult& result = flight.request->Result();
    if (!result.succeeded) {
        Engine::Debug::LogError("game server: " + std::to_string(packet) + " failed: " + result.error);
        SendFail(item);
        return;
    }
    if (result.body.empty()) {
        Engine::Debug::LogWarning("game server: " + std::to_string(packet) + " replied with an empty body");
        SendFail(item);
        return;
    }
    std::string plain;
    try {
        plain = PacketCipher::Decrypt256(result.body, settings.aes256Key);
        auto members = Engine::Json::ReadObject(plain);
        if (!members) throw std::runtime_error("the reply is not a JSON object");
        std::int32_t ret = ReadCode(*members, "ret");
        std::int32_t error = ReadCode(*members, "error");
        Engine::Debug::Log("game server: " + std::to_string(packet) + " replied ret " + std::to_string(ret) +
                           " error " + std::to_string(error) + " (" + std::to_string(plain.size()) + " bytes)");
        if (logBodies) Engine::Debug::Log("game server: reply " + std::to_string(packet) + " " + Loggable(plain));
        // Success needs a non-zero ret and error 0: ret 1 with error 0 passes, ret 1 with error 5
        // fails. The handler of a failed reply gets no text, so it cannot see the codes.
        if (ret == 0 || error != 0) {
            SendFail(item);
            return;
        }
    } catch (const std::exception& exception) {
        Engine::Debug::LogError("error on network:" + std::to_string(packet) + "," + exception.what());
        SendFail(item);
        return;
    }
    Call(item, plain, true);
}

void NetworkMgr::SendFail(const PacketItem& item) { Call(item, "", false); }

void NetworkMgr::Call(const PacketItem& item, const std::string& text, bool succeeded) {
    if (!item.onReturn) return;
    // A handler that throws has still had its one call: calling it again with failure would run its work twice.
    try {
        item.onReturn(text, succeeded);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError("error on network:" + std::to_string(item.packet_number) + "," + exception.what());
    }
}

} // namespace KMatchThree::Services
