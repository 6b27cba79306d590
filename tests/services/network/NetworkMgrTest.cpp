/*
 * Tests the network manager against the fixture's scripted server. SendData takes a packet number,
 * optional fields, a Wi-Fi-only flag and a callback; the result comes back as text plus a success
 * flag, either at once when nothing can be sent or while the loop runs until idle. Outcomes
 * collects the callbacks so that a test can count them, and the server's record shows what really
 * went out. The version and cipher tests at the end need no manager.
 */
#include "tests/services/network/ServerFixture.h"

#include "engine/platform/Debug.h"
#include "engine/platform/DeviceInfo.h"
#include "framework/ui/App.h"
#include "services/network/PacketCipher.h"

#include <gtest/gtest.h>

namespace KMatchThree::Services::Testing {
namespace {

using Engine::NetworkReachability;
using Tools::ServerFault;

class NetworkMgrTest : public ServerFixture {};

TEST_F(NetworkMgrTest, ReachabilityDecidesWhetherAnythingIsSent) {
    struct Case {
        NetworkReachability state;
        bool wifiOnly;
        bool sent;
    };
    // All six combinations: the Wi-Fi-only flag matters on carrier data alone, since no network
    // refuses both ways and a local network allows both.
    const Case cases[] = {
        {NetworkReachability::NotReachable, false, false},
        {NetworkReachability::NotReachable, true, false},
        {NetworkReachability::ReachableViaCarrierData, true, false},
        {NetworkReachability::ReachableViaCarrierData, false, true},
        {NetworkReachability::ReachableViaLocalArea, true, true},
        {NetworkReachability::ReachableViaLocalArea, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << " wifiOnly " << c.wifiOnly);
        Engine::Reachability::Set(c.state);
        // The server's record grows over the whole loop, so each case compares with the count
        // taken just before it.
        std::size_t before = server->Received().size();
        Outcomes outcomes;
        manager->SendData(1107, c.wifiOnly, outcomes.Callback());
        if (!c.sent) {
            // Refused at once: the callback has run before SendData returned.
            ASSERT_EQ(outcomes.calls.size(), 1u);
            EXPECT_EQ(outcomes.calls[0], std::make_pair(std::string(), false));
            EXPECT_EQ(manager->InFlight(), 0u);
        }
        // Runs for refused requests as well, so a stray request or a second, late callback would
        // show in the counts below.
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(server->Received().size(), before + (c.sent ? 1 : 0));
        ASSERT_EQ(outcomes.calls.size(), 1u);
    }
}

TEST_F(NetworkMgrTest, EveryReplyGivesExactlyOneCallback) {
    struct Case {
        ServerFault fault;
        bool succeeded;
        std::string text;
    };
    // A ret of "1" as text is as good as the number. Each failing case gives the empty text, so a
    // handler never sees the body of a bad reply.
    const Case cases[] = {
        {ServerFault::RetAsString, true, R"({"ret":"1","error":0})"},
        {ServerFault::RetZero, false, ""},
        {ServerFault::ErrorFive, false, ""},
        {ServerFault::NotBase64, false, ""},
        {ServerFault::JsonArray, false, ""},
        {ServerFault::EmptyBody, false, ""},
        {ServerFault::Status404, false, ""},
        {ServerFault::Status500, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        server->ScriptFault(c.fault);
        Outcomes outcomes;
        manager->SendData(1110, false, outcomes.Callback());
        // Unlike a refused request, one that was sent must not call back from inside SendData.
        EXPECT_TRUE(outcomes.calls.empty());
        ASSERT_TRUE(RunUntilIdle());
        ASSERT_EQ(outcomes.calls.size(), 1u);
        EXPECT_EQ(outcomes.calls[0].second, c.succeeded);
        EXPECT_EQ(outcomes.calls[0].first, c.text);
    }
}

TEST_F(NetworkMgrTest, TimeOutFailsOnce) {
    NetworkSettings settings = Settings();
    // The manager gives up after 200 ms while the server waits 1500 ms, so the time-out comes well
    // before the answer.
    settings.timeoutMilliseconds = 200;
    // The settings are handed over at creation, so the shorter time-out needs a new manager.
    manager = NetworkMgr::Create(settings);
    server->SetTimeOutDelay(1500);
    server->ScriptFault(ServerFault::TimeOut);
    Engine::LogCapture log;
    Outcomes outcomes;
    manager->SendData(1112, false, outcomes.Callback());
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(outcomes.calls.size(), 1u);
    EXPECT_EQ(outcomes.calls[0], std::make_pair(std::string(), false));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "1112"));
}

TEST_F(NetworkMgrTest, NonAsciiTextSurvivesBothWays) {
    // The server echoes the nickname, so the text crosses the cipher in both directions.
    std::string reply = R"({"ret":1,"error":0,"nickName":"Zoë"})";
    Outcomes good;
    manager->SendData(1109, std::string("Zoë"), std::string(), false, good.Callback());
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(good.calls.size(), 1u);
    EXPECT_TRUE(good.calls[0].second);
    EXPECT_EQ(good.calls[0].first, reply);
}

TEST_F(NetworkMgrTest, TwoRequestsInOneFrameReachOnlyTheirOwnCallbacks) {
    Outcomes first, second;
    manager->SendData(1109, std::string("first"), std::string(), false, first.Callback());
    // Sent before the loop has run, so both requests are pending together; a shared reply buffer
    // or callback would mix up the names.
    manager->SendData(1109, std::string("second"), std::string(), false, second.Callback());
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_EQ(first.calls.size(), 1u);
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_NE(first.calls[0].first.find("\"first\""), std::string::npos);
    EXPECT_NE(second.calls[0].first.find("\"second\""), std::string::npos);
}

TEST_F(NetworkMgrTest, ThrowingCallbackIsCalledOnceAndLogged) {
    int calls = 0;
    Engine::LogCapture log;
    // The counter goes up before the throw, so a second call, for example one reporting the
    // exception as a failed request, would be noticed. The exception must not escape into the loop
    // either.
    manager->SendData(1110, false, [&calls](const std::string&, bool) {
        ++calls;
        throw std::runtime_error("handler broke");
    });
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "error on network:1110,handler broke"));
}

// Also shows that a null callback is accepted.
TEST_F(NetworkMgrTest, RequestCarriesTheEnvelopeAndAPacketWithoutRecordSendsTheEmptyText) {
    manager->userID = "u42";
    manager->SendData(1102, 7, 3, false, nullptr);
    manager->SendData(1113, false, nullptr);
    ASSERT_TRUE(RunUntilIdle());
    auto received = server->Received();
    ASSERT_EQ(received.size(), 2u);
    // Both were in flight at once, so they may arrive in either order.
    if (received[0].packet != 1102) std::swap(received[0], received[1]);
    EXPECT_EQ(received[1].packet, 1113);
    // Packet 1113 has no record, so even the common fields such as userID are left out.
    EXPECT_EQ(received[1].json, "");
    auto members = Engine::Json::ReadObject(received[0].json);
    ASSERT_TRUE(members);
    // Compares the member's text, so numbers and strings are checked alike; a missing key throws
    // from at() and fails the test.
    auto text = [&](const char* key) { return members->at(key).text; };
    EXPECT_EQ(received[0].packet, 1102);
    EXPECT_EQ(text("comm"), "AOS");
    EXPECT_EQ(text("idfa"), Engine::DeviceInfo::UniqueIdentifier());
    // The dots are dropped from the version, as "1.0.12" gives 1012 in the version test below.
    EXPECT_EQ(text("gamever"), "1012");
    EXPECT_EQ(text("gameid"), "20000");
    EXPECT_EQ(text("socialID"), "-1");
    EXPECT_EQ(text("socialType"), "-1");
    EXPECT_EQ(text("socialIdx"), "-1");
    EXPECT_EQ(text("userID"), "u42");
    EXPECT_EQ(text("level"), "7");
    EXPECT_EQ(text("difficult"), "3");
    // Just the presence of these members is checked, not their values.
    for (const char* key : {"countryCode", "langCode", "levelType", "time"}) EXPECT_EQ(members->count(key), 1u) << key;
}

TEST_F(NetworkMgrTest, ARequestThatCannotBeBuiltFailsAtOnce) {
    // Without a launched save store there is no save to upload.
    ASSERT_FALSE(Korvane::Core::App::data());
    Engine::LogCapture log;
    Outcomes outcomes;
    // This packet carries the save, so building it fails before anything is sent and the callback
    // has already run when SendData returns.
    manager->SendData(1106, false, outcomes.Callback());
    ASSERT_EQ(outcomes.calls.size(), 1u);
    EXPECT_EQ(outcomes.calls[0], std::make_pair(std::string(), false));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "error on network:1106,"));
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(server->Received().empty());
}

TEST_F(NetworkMgrTest, LogNeverShowsTheKeyOrTheDeviceId) {
    // Body logging is switched on so that the log shows as much as it can. The switch is static
    // and goes off again before the checks.
    NetworkMgr::SetLogBodies(true);
    Engine::LogCapture log;
    manager->SendData(1107, false, nullptr);
    ASSERT_TRUE(RunUntilIdle());
    NetworkMgr::SetLogBodies(false);
    bool sawPacket = false;
    for (const auto& message : log.Messages()) {
        EXPECT_EQ(message.message.find(serverKey), std::string::npos) << message.message;
        EXPECT_EQ(message.message.find(Engine::DeviceInfo::UniqueIdentifier()), std::string::npos) << message.message;
        // Without this flag an empty log would pass the two searches above.
        sawPacket = sawPacket || message.message.find("1107") != std::string::npos;
    }
    EXPECT_TRUE(sawPacket);
}

TEST(NetworkMgrVersionTest, GameverIsTheVersionDigits) {
    // The digits are joined without the dots: "1.0.12" gives 1012. A letter, a sign or an empty
    // name gives 0, and so does 99999999999, which is beyond the 32-bit maximum of 2147483647.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"1.2.3", 123}, {"1.0.12", 1012}, {"2", 2}, {"1.2a", 0}, {"", 0}, {"-1.2", 0}, {"99.999.999.999", 0},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(NetworkMgr::GameVersion(name), expected) << name;
}

// The cipher text is Base64: the empty text becomes one block of 16 bytes, which takes 24
// characters.
TEST(PacketCipherTest, RoundTripAndDamage) {
    std::string text = R"({"ret":1,"error":0,"nickName":"Zoë"})";
    std::string cipher = PacketCipher::AESEncrypt256(text, serverKey);
    EXPECT_EQ(PacketCipher::Decrypt256(cipher, serverKey), text);
    // The empty text is one whole block of padding.
    EXPECT_EQ(PacketCipher::AESEncrypt256("", serverKey).size(), 24u);
    EXPECT_THROW(PacketCipher::Decrypt256("not base64!", serverKey), std::runtime_error);
    // This key has the 32 characters that AES-256 needs, so the failure comes from deciphering. A
    // key of the wrong length is refused earlier, with invalid_argument, as the next line shows.
    EXPECT_THROW(PacketCipher::Decrypt256(cipher, "another0123456789abcdefghijklmno"), std::runtime_error);
    EXPECT_THROW(PacketCipher::AESEncrypt256(text, "short"), std::invalid_argument);
}

} // namespace
} // namespace KMatchThree::Services::Testing
