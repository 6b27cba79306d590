/*
 * Follows a cloud save from compression to restored player data. The payload is the raw save text,
 * gzipped and then written as Base64; the server tests upload it through the network manager and
 * give replies to the load handler, which either replaces the local save or leaves it untouched.
 * Requests finish while the loop runs until idle, so results are checked after that, and text to
 * compare with is taken before it.
 */
#include "tests/game/meta/MetaFixture.h"
#include "tests/services/network/ServerFixture.h"

#include "engine/net/Gzip.h"
#include "engine/platform/Base64.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/store/Inventory.h"
#include "services/cloudsave/MyConverter.h"

#include <gtest/gtest.h>

namespace KMatchThree::Services::Testing {
namespace {

TEST(MyConverterTest, RoundTripKeepsEveryByte) {
    // Covers multi-byte UTF-8, the empty text and a long run of one character.
    for (std::string text : {std::string("Coin=250\nnick=Zoë 숲 🌲\n"), std::string(), std::string(70000, 'x')}) {
        std::vector<std::uint8_t> zipped = MyConverter::Zip(text);
        // Every stream is gzip, also the empty one: magic bytes first.
        ASSERT_GE(zipped.size(), 18u);
        // Eighteen bytes are gzip's ten-byte header plus its eight-byte trailer. The assert above
        // must stop the test on anything shorter, because these reads are not range-checked.
        EXPECT_EQ(zipped[0], 0x1f);
        EXPECT_EQ(zipped[1], 0x8b);
        EXPECT_EQ(MyConverter::Unzip(zipped), text);
        EXPECT_EQ(MyConverter::Unpack(MyConverter::Pack(text)), text);
    }
}

TEST(MyConverterTest, DamagedPayloadsAndBombsAreRefused) {
    // Forty MiB of one byte shrink to a small stream, so the size of the input gives no warning;
    // the limit has to act on the unpacked size.
    std::string bomb(40u * 1024u * 1024u, '\0');
    std::vector<std::uint8_t> zippedBomb = MyConverter::Zip(bomb);
    bomb.clear();
    EXPECT_THROW(MyConverter::Unzip(zippedBomb), std::runtime_error);
    // Just at the limit is still a save.
    EXPECT_EQ(MyConverter::Unzip(MyConverter::Zip(std::string(MyConverter::UnzipLimit, 'a'))).size(),
              MyConverter::UnzipLimit);

    std::vector<std::uint8_t> good = MyConverter::Zip("hello");
    // The last four bytes of a gzip stream hold the length of the unpacked text, so all the
    // compressed data is still there and just the closing check is cut.
    std::vector<std::uint8_t> truncated(good.begin(), good.end() - 4);
    std::vector<std::uint8_t> trailing = good;
    trailing.push_back(0);
    // Valid Base64 whose bytes are not gzip, so the refusal has to come from the unzip step.
    const std::string notGzip = Engine::Base64::Encode(std::vector<std::uint8_t>{'h', 'i'});
    for (const std::string& payload :
         {std::string("not base64!"), notGzip, Engine::Base64::Encode(truncated), Engine::Base64::Encode(trailing)})
        EXPECT_THROW(MyConverter::Unpack(payload), std::runtime_error) << payload;
}

// Puts the test server on top of the game data fixture, since these tests need a launched save as
// well as a manager.
class CloudSaveTest : public BasicServerFixture<MetaFixture> {
protected:
    // Earns the difference, so the result does not depend on the starting amount: with 600 held
    // and 555 wanted it earns -45.
    void Coins(std::int32_t count) {
        auto inventory = Meta::PlayerData::inventory();
        inventory->EarnItems("Coin", count - inventory->GetItemCount("Coin"));
    }
    /// A cloud-save reply carrying the payload, as the transport hands it to the handler.
    static std::string Reply(const std::string& payload) {
        return Engine::Json::WriteObject({{"ret", Engine::JsonField::Integer(1)},
                                          {"error", Engine::JsonField::Integer(0)},
                                          {"data", Engine::JsonField::String(payload)}});
    }
};

TEST_F(CloudSaveTest, AFreshInstallRestoresASaveUploadedFromAnotherDataFolder) {
    Coins(777);
    Meta::PlayerData::userData()->SetNickName("Zoë");
    manager->SendSave(true);
    // The payload is made when the request starts; the reply's user id changes the save after that.
    const std::string uploaded = Korvane::Core::App::data()->GetRawData();
    ASSERT_TRUE(RunUntilIdle());

    // Another data folder on the same device: a fresh install.
    auto other = std::filesystem::temp_directory_path() / ("kmt-cloud-other-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; a folder that does not
    // exist is no error.
    std::filesystem::remove_all(other);
    // The folder must change before Fresh and Launch, so that the new session starts from the
    // empty folder and not from the save made above.
    Engine::ApplicationPaths::SetDataFolder(other);
    Fresh();
    Launch();
    manager = NetworkMgr::Create(Settings());
    // Without this check, coins that were already at 777 would make the restore look successful.
    ASSERT_NE(Meta::PlayerData::inventory()->GetItemCount("Coin"), 777);

    bool restored = false;
    manager->SendLoad(
        [&restored](const std::string& text, bool succeeded) { restored = NetworkMgr::OnRetLoad(text, succeeded); });
    // The callback writes to a local by reference, so the request has to finish before this test
    // returns.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_TRUE(restored);
    EXPECT_EQ(Meta::PlayerData::inventory()->GetItemCount("Coin"), 777);
    EXPECT_EQ(Meta::PlayerData::userData()->GetNickName(), "Zoë");
    // Coins and nickname are samples; equal raw text shows that the whole save came back
    // unchanged.
    EXPECT_EQ(Korvane::Core::App::data()->GetRawData(), uploaded);
    // Goes back to the fixture's own folder before the temporary one is deleted.
    Engine::ApplicationPaths::SetDataFolder(data);
    std::filesystem::remove_all(other);
}

TEST_F(CloudSaveTest, TheUploadCarriesTheEncipheredSaveOnly) {
    Meta::PlayerData::userData()->SetNickName("Plaintext-Nick");
    manager->SendSave(false);
    // Taken before the loop runs, because the reply may change the save after the payload was
    // made.
    const std::string atSend = Korvane::Core::App::data()->GetRawData();
    ASSERT_TRUE(RunUntilIdle());
    auto members = Engine::Json::ReadObject(server->Received().back().json);
    ASSERT_TRUE(members);
    std::string save = MyConverter::Unpack(members->at("saveData").text);
    EXPECT_EQ(save, atSend);
    // The payload equals the raw save, so this also shows that the raw save does not hold the
    // nickname in readable form.
    EXPECT_EQ(save.find("Plaintext-Nick"), std::string::npos);
}

TEST_F(CloudSaveTest, ABadPayloadLeavesTheLocalSave) {
    Coins(555);
    const std::string before = Korvane::Core::App::data()->GetRawData();
    std::vector<std::uint8_t> bomb = MyConverter::Zip(std::string(40u * 1024u * 1024u, 'a'));
    // Each reply fails at another stage: Base64, gzip, the unpacked size, and a ret other than 1.
    const std::string replies[] = {Reply("not base64!"), Reply(Engine::Base64::Encode(std::vector<std::uint8_t>{1, 2})),
                                   Reply(Engine::Base64::Encode(bomb)), R"({"ret":2,"error":0})"};
    for (const std::string& reply : replies) {
        EXPECT_FALSE(NetworkMgr::OnRetLoad(reply, true));
        // Compared after every reply, so a change is pinned to the reply that caused it.
        EXPECT_EQ(Korvane::Core::App::data()->GetRawData(), before);
    }
    EXPECT_FALSE(NetworkMgr::OnRetLoad("", false));
    EXPECT_EQ(Meta::PlayerData::inventory()->GetItemCount("Coin"), 555);
}

} // namespace
} // namespace KMatchThree::Services::Testing
