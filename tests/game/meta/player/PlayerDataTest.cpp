/*
 * Covers how the player's seven modules are stored, sent to the server and merged with an incoming
 * save. A recording sender stands in for the network, so the tests count requests and decrypt what
 * was sent. Marking the data dirty stamps its time and leaves a mark that a loop started by
 * OnLaunch checks once a minute. Incoming saves arrive as raw text by module key; depending on
 * their time stamps, their content and the force flag, they replace the live modules or are
 * dropped.
 */
#include "tests/game/meta/MetaFixture.h"

#include "framework/serialization/text/Serializator.h"
#include "game/meta/lives/LifeSystemData.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"

#include <gtest/gtest.h>

namespace {

using KMatchThree::Meta::PlayerData;

// The order is part of what is tested: saves, key lists and detached copies all follow it. Other
// tests rely on it too, with userdata at index 5 and passdata last.
const std::vector<std::string> moduleKeys = {
    "datainfo", "inventory", "levelprogressmodule", "lifesystemdata", "storedata", "userdata", "passdata"};
// Lines up with moduleKeys entry by entry; a new module needs a line in both lists.
const std::vector<std::string> moduleTypes = {"KMatchThree.Meta.PlayerData+DataInfo",
                                              "Korvane.Store.Inventory",
                                              "KMatchThree.Meta.LevelProgressModule",
                                              "Korvane.Features.LifeSystemData",
                                              "Korvane.Store.StoreData",
                                              "Korvane.Store.UserData",
                                              "Korvane.Store.PassData"};

// The classes named by the save's module blocks, in file order.
std::vector<std::string> ModuleTypesInFile(const std::string& text) {
    std::vector<std::string> types;
    // A newline and exactly three tabs pick out the module blocks. Nested objects such as a Level
    // sit deeper, at five tabs, and do not match.
    const std::string marker = "\n\t\t\t\"type\":\"";
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const auto begin = at + marker.size();
        types.push_back(text.substr(begin, text.find('"', begin) - begin));
    }
    return types;
}

class PlayerDataTest : public MetaFixture {
protected:
    // Each test gets its own recorder, so request counts start from zero.
    void SetUp() override {
        MetaFixture::SetUp();
        sender = std::make_shared<RecordingSaveSender>();
        PlayerData::SetSender(sender);
    }
    std::shared_ptr<RecordingSaveSender> sender;
};

TEST_F(PlayerDataTest, AfterARestartTheSaveHoldsTheSevenModulesInOrderWithTheSameValues) {
    PlayerData::OnLaunch();
    PlayerData::inventory()->EarnItems("Coin", 250);
    PlayerData::levelProgress()->SetBestStar(4, 2);
    PlayerData::store()->AddKeychain("no_ads_pack", {"NoAds"});
    PlayerData::userData()->SetUserID("u-17");
    PlayerData::userData()->AddEndTutorial("swap");
    PlayerData::SetDirty();
    // Taken after SetDirty, because marking changes the stamp in datainfo and the comparison below
    // covers that module too.
    const auto before = PlayerData::GetRawData();
    // The save file is written during a frame; without it PlayerText would not show these changes
    // yet.
    Frame();

    EXPECT_EQ(ModuleTypesInFile(PlayerText()), moduleTypes);
    Restart();
    EXPECT_EQ(PlayerData::GetModuleKeys(), moduleKeys);
    EXPECT_EQ(PlayerData::GetRawData(), before);
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 250);
    EXPECT_EQ(PlayerData::levelProgress()->GetBestStar(4), 2);
    EXPECT_TRUE(PlayerData::store()->HasAccess("NoAds"));
    EXPECT_EQ(PlayerData::userData()->GetUserID(), "u-17");
    EXPECT_EQ(PlayerData::userData()->endTuotorial, std::vector<std::string>{"swap"});
    EXPECT_FALSE(PlayerData::info()->IsEmpty()) << "the mark's time travels through the save";
}

TEST_F(PlayerDataTest, ASaveOfAnOlderBuildWithoutSomeModulesLoadsThemWithDefaults) {
    // Holds only an inventory with 40 coins and one level entry, so the other five modules have to
    // come from their defaults.
    const std::string older =
        " {\n\t\"type\":\"Korvane.Serialization.GameData\",\n\t\"modules\":{\n"
        "\t\t{\n\t\t\t\"type\":\"Korvane.Store.Inventory\",\n\t\t\t\"counts\":{\n"
        "\t\t\t\t\"Coin\":\"40\"\n\t\t\t}\n\t\t},\n"
        "\t\t{\n\t\t\t\"type\":\"KMatchThree.Meta.LevelProgressModule\",\n\t\t\t\"levels\":{\n"
        "\t\t\t\t{\n\t\t\t\t\t\"type\":\"KMatchThree.Meta.LevelProgressModule+Level\",\n"
        "\t\t\t\t\t\"levelNumber\":\"3\",\n\t\t\t\t\t\"starCount\":\"1\"\n\t\t\t\t}\n\t\t\t}\n\t\t}\n"
        "\t}\n}";
    // The file has to be encrypted with the same pass phrase the store reads with, and in place
    // before Restart loads it.
    WriteFile(data / "Data/Player.ks", Korvane::Utilities::CryptUtils::Encrypt(older, passPhrase));
    Restart();
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 40);
    EXPECT_EQ(PlayerData::levelProgress()->GetLastLevel(), 3);
    const auto profile = PlayerData::userData();
    EXPECT_EQ(profile->GetUserID(), "-1");
    EXPECT_TRUE(profile->IsFristAttend7());
    EXPECT_FALSE(profile->IsGetFirstInstall());
    EXPECT_TRUE(PlayerData::store()->GetAllKeychains().empty());
    // Without a datainfo block the save counts as never stamped.
    EXPECT_TRUE(PlayerData::info()->IsEmpty());
    EXPECT_EQ(PlayerData::GetModuleKeys(), moduleKeys);
}

TEST_F(PlayerDataTest, MarksWithinOneMinuteOnTheLocalNetworkSendOneSave) {
    PlayerData::SetDirty(); // marked by an earlier launch step: sent by the loop's first check
    PlayerData::OnLaunch();
    // A second loop would show up as a second request in the count below.
    PlayerData::OnLaunch(); // a second launch pass starts no second loop
    ASSERT_EQ(sender->requests.size(), 1u);
    EXPECT_TRUE(sender->requests[0].wifiOnly);
    EXPECT_FALSE(PlayerData::isDirty());

    // Twenty marks 2.5 seconds apart take 50 seconds, which stays inside the minute between two
    // checks.
    for (int mark = 0; mark < 20; ++mark) {
        PlayerData::inventory()->EarnItems("Coin", 1);
        PlayerData::SetDirty();
        Seconds(2.5f);
    }
    EXPECT_EQ(sender->requests.size(), 1u) << "nothing goes out between two checks";
    // 50 + 10.5 = 60.5 seconds, just past the second check. The twenty marks are merged into one
    // request.
    Seconds(10.5f); // the second check, one minute of game time after the first
    ASSERT_EQ(sender->requests.size(), 2u);
    // The request carries the encrypted save, so it is decrypted before the search. Twenty steps
    // of 1 coin give 20.
    const auto sent = Korvane::Utilities::CryptUtils::Decrypt(sender->requests[1].save, passPhrase);
    EXPECT_NE(sent.find("\"Coin\":\"20\""), std::string::npos) << "the whole save goes out";
    // Long enough for two more checks, both of which find no mark.
    Seconds(130);
    EXPECT_EQ(sender->requests.size(), 2u) << "no mark, no send";
}

TEST_F(PlayerDataTest, AFirstLaunchWithoutASaveSendsNothingUntilSomethingIsMarked) {
    PlayerData::OnLaunch();
    // Two further checks pass after the one at launch, and none of them finds a mark.
    Seconds(121);
    EXPECT_TRUE(sender->requests.empty());
    EXPECT_EQ(Korvane::Core::App::data()->Modules().size(), 7u) << "every module exists from the launch on";
    EXPECT_TRUE(PlayerData::info()->IsEmpty());
}

TEST_F(PlayerDataTest, OffTheLocalNetworkNothingIsSentAndTheMarkWaitsForIt) {
    sender->onLocalNetwork = false;
    PlayerData::OnLaunch();
    // Marked after the launch check, so the mark first meets the checks at 60, 120 and 180
    // seconds. Each one finds no local network and must leave it set.
    PlayerData::SetDirty();
    Seconds(181);
    EXPECT_TRUE(sender->requests.empty());
    EXPECT_TRUE(PlayerData::isDirty());

    sender->onLocalNetwork = true;
    // 181 + 60 = 241 seconds takes in the check at 240, which finds the network and sends the
    // waiting mark.
    Seconds(60);
    EXPECT_EQ(sender->requests.size(), 1u);
    EXPECT_FALSE(PlayerData::isDirty());
}

TEST_F(PlayerDataTest, TheGameWithoutAServerHasNoConnectionAndHoldsTheMark) {
    // Without a sender TryToSave reports failure and the mark stays, both on a direct call and in
    // the loop.
    PlayerData::SetSender(nullptr);
    PlayerData::SetDirty();
    EXPECT_FALSE(PlayerData::TryToSave());
    PlayerData::OnLaunch();
    Seconds(61);
    EXPECT_TRUE(PlayerData::isDirty());

    PlayerData::SetSender(sender);
    // Saving already counts as under way, so even with a sender and a mark nothing goes out.
    PlayerData::SetSaving(true);
    EXPECT_FALSE(PlayerData::TryToSave()) << "a held send stays held";
    EXPECT_TRUE(sender->requests.empty());
}

TEST_F(PlayerDataTest, MarkingStampsTheUniversalTimeAndMarksEveryModule) {
    // 12:30 on the fixture's local clock is 03:30 in universal time, a nine-hour difference that
    // shows which of the two is stamped.
    SetClock(5, 12, 30);
    const auto store = Korvane::Core::App::data();
    // Clears what earlier steps left unsaved, so the store's dirty state below can only come from
    // SetDirty. The store's flag concerns the file, while PlayerData's own flag concerns sending.
    store->Flush();
    ASSERT_FALSE(store->IsDirty());
    PlayerData::SetDirty();
    EXPECT_TRUE(store->IsDirty());
    EXPECT_TRUE(PlayerData::isDirty());
    const auto stamped = PlayerData::info()->lastSaveTime;
    EXPECT_EQ(stamped.kind, Korvane::DateTimeKind::Utc);
    // 2026-01-05 03:30 UTC in ticks since year 1.
    EXPECT_EQ(stamped.ticks, 639'031'806'000'000'000);
    EXPECT_NE(PlayerData::GetRawData().at("datainfo").find("\"lastSaveTime\":\"639031806000000000\""),
              std::string::npos);
}

// A detached datainfo module with nothing but a time; a count of 0 stands for a save never
// stamped.
std::shared_ptr<PlayerData::DataInfo> Stamped(std::int64_t ticks) {
    auto info = std::make_shared<PlayerData::DataInfo>();
    info->lastSaveTime.ticks = ticks;
    return info;
}

// A detached inventory holding a single item kind, so one number tells two saves apart.
std::shared_ptr<Korvane::Store::Inventory> Coins(std::int32_t count) {
    auto inventory = std::make_shared<Korvane::Store::Inventory>();
    inventory->counts = {{"Coin", count}};
    return inventory;
}

// A restored save of all seven modules against the live one: the live save holds 10 coins, the incoming one its own
// count.
struct ConflictCase {
    const char* name;
    std::int64_t liveTime;
    std::int64_t cloudTime;
    std::int32_t cloudCoins;
    // True when the incoming save is expected to replace the live one.
    bool cloudWins;
};

TEST_F(PlayerDataTest, TheMergeRuleTakesTheNewerSaveAndTheIncomingOneOnATie) {
    // In the last row both sides hold 10 coins, so the sets differ only in their stamps. That is
    // no conflict, and the incoming save is taken although it is older; the stamp dropping from
    // 900 to 500 is what proves it.
    const ConflictCase cases[] = {
        {"a live save never stamped", 0, 500, 99, true},
        {"a live save never stamped, incoming never stamped either", 0, 0, 99, true},
        {"the live save is newer", 900, 500, 99, false},
        {"the incoming save is newer", 500, 900, 99, true},
        {"both stamped at the same time", 700, 700, 99, true},
        {"a newer live save with the same modules", 900, 500, 10, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Starts each row from fresh modules, so a save taken in one row cannot affect the next.
        PlayerData::Clear();
        sender->requests.clear();
        PlayerData::inventory()->counts = {{"Coin", 10}};
        PlayerData::info()->lastSaveTime.ticks = row.liveTime;
        // The incoming save begins as a copy of the live one and has only datainfo and inventory
        // replaced. The other five modules are equal, so the coin count alone decides whether the
        // sets differ.
        auto incoming = PlayerData::GetRawData();
        for (const auto& [key, text] : PlayerData::ModulesToRawData({Stamped(row.cloudTime), Coins(row.cloudCoins)}))
            incoming[key] = text;

        PlayerData::SetRawData(incoming, false);
        EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), row.cloudWins ? row.cloudCoins : 10);
        EXPECT_EQ(PlayerData::info()->lastSaveTime.ticks, row.cloudWins ? row.cloudTime : row.liveTime);
        EXPECT_EQ(sender->requests.size(), 1u) << "the chosen save is sent at once";
        EXPECT_FALSE(PlayerData::isDirty());
    }
}

TEST_F(PlayerDataTest, AnIncomingSaveWithoutDataInfoOrForcedIsAppliedDirectly) {
    PlayerData::inventory()->counts = {{"Coin", 10}};
    PlayerData::levelProgress()->SetBestStar(8, 3);
    PlayerData::info()->lastSaveTime.ticks = 900;
    int refreshes = 0;
    // Counts interface refreshes, which applying a save has to trigger once.
    Korvane::UI::UIRefresh::Add(std::make_shared<Korvane::UI::UIRefreshAction>([&] { ++refreshes; }));

    auto incoming = PlayerData::ModulesToRawData({Coins(3)});
    // A key that belongs to no module is skipped and does not stop the rest from being applied.
    incoming["unknownmodule"] = " {\n\t\"type\":\"Korvane.Store.Nothing\"\n}";
    PlayerData::SetRawData(incoming, false);
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 3) << "no datainfo: applied without comparing";
    EXPECT_EQ(PlayerData::levelProgress()->GetBestStar(8), 3) << "a module without an entry keeps its state";
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(sender->requests.empty()) << "a direct apply sends nothing";
    EXPECT_FALSE(PlayerData::isDirty());

    // The live stamp is still 900, since the first save brought no datainfo. Unforced, the stamp
    // of 100 would lose.
    PlayerData::SetRawData(PlayerData::ModulesToRawData({Stamped(100), Coins(7)}), true);
    EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 7) << "forced: the older save is taken";
    EXPECT_EQ(PlayerData::info()->lastSaveTime.ticks, 100);
}

TEST_F(PlayerDataTest, ADamagedModuleLeavesEveryLiveModuleAsItWas) {
    PlayerData::inventory()->counts = {{"Coin", 10}};
    PlayerData::levelProgress()->SetBestStar(2, 1);
    auto incoming = PlayerData::ModulesToRawData({Coins(500)});
    // The text breaks off inside the level list, so it cannot be parsed. The inventory entry next
    // to it is valid.
    incoming["levelprogressmodule"] = " {\n\t\"type\":\"KMatchThree.Meta.LevelProgressModule\",\n\t\"levels\":{\n\t\t{";
    for (const bool force : {true, false}) {
        PlayerData::SetRawData(incoming, force);
        // The valid 500 coins must not get in either: a save is applied as a whole or not at all.
        EXPECT_EQ(PlayerData::inventory()->GetItemCount("Coin"), 10);
        EXPECT_EQ(PlayerData::levelProgress()->GetBestStar(2), 1);
    }
    EXPECT_TRUE(sender->requests.empty());
}

TEST_F(PlayerDataTest, RawDataBecomesDetachedCopiesInTheFacadesOrder) {
    PlayerData::userData()->SetNickName("live");
    auto incoming = PlayerData::GetRawData();
    // A key missing from the raw data yields no copy, so the result is one module short.
    incoming.erase("passdata");
    auto profile = Korvane::Store::UserData();
    profile.nickName = "restored";
    incoming["userdata"] =
        Korvane::Serialization::Serializator::ToRaw(std::make_shared<Korvane::Store::UserData>(profile));

    const auto copies = PlayerData::RawDataToModules(incoming);
    std::vector<std::string> keys;
    for (const auto& module : copies) keys.push_back(module->GetKey());
    EXPECT_EQ(keys, std::vector<std::string>(moduleKeys.begin(), moduleKeys.end() - 1));
    // Index 5 is userdata in the fixed module order; removing passdata from the end does not shift
    // it.
    const auto copy = std::dynamic_pointer_cast<Korvane::Store::UserData>(copies[5]);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetNickName(), "restored");
    // The copy is a separate object, so reading a restored save cannot change the live profile.
    EXPECT_NE(copy, PlayerData::userData());
    EXPECT_EQ(PlayerData::userData()->GetNickName(), "live");
}

// Two module sets compared without their DataInfo modules.
struct SamenessCase {
    const char* name;
    PlayerData::ModuleList first;
    PlayerData::ModuleList second;
    bool same;
};

TEST_F(PlayerDataTest, TwoSetsAreTheSameWhenTheyDifferOnlyInDataInfoOrOrder) {
    auto progress = std::make_shared<KMatchThree::Meta::LevelProgressModule>();
    progress->SetBestStar(1, 3);
    // The progress module is one shared object in both sets, but each Coins call makes a new
    // inventory. Rows with equal coin counts therefore pass only if modules are compared by
    // content.
    const SamenessCase cases[] = {
        {"both empty", {}, {}, true},
        {"only their DataInfo differs", {Stamped(1), Coins(5)}, {Stamped(2), Coins(5)}, true},
        {"a DataInfo on one side only", {Stamped(1), Coins(5)}, {Coins(5)}, true},
        {"the same modules in another order", {Coins(5), progress}, {progress, Coins(5)}, true},
        {"one count differs", {Coins(5)}, {Coins(6)}, false},
        {"one more module", {Coins(5), progress}, {Coins(5)}, false},
        {"an empty set against one module", {}, {Coins(5)}, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Compared both ways round, because a check that walks only the first set would miss an
        // extra module in the second.
        EXPECT_EQ(PlayerData::IsTheSame(row.first, row.second), row.same);
        EXPECT_EQ(PlayerData::IsTheSame(row.second, row.first), row.same);
    }
}

TEST_F(PlayerDataTest, ClearEmptiesTheSaveAndTheNextAccessGivesFreshModules) {
    PlayerData::levelProgress()->SetBestStar(3, 2);
    PlayerData::Clear();
    EXPECT_TRUE(Korvane::Core::App::data()->Modules().empty());
    // The store writes the emptied save in this frame, before any access creates modules again.
    Frame();
    EXPECT_TRUE(ModuleTypesInFile(PlayerText()).empty()) << "the store writes an empty save";
    // Asking for a module after Clear creates a new one, so the stars set for level 3 are gone.
    EXPECT_EQ(PlayerData::levelProgress()->GetLastLevel(), 0);
}

} // namespace
