/*
 * Checks the condition nodes that answer from player data, and that the shipped user path
 * catalogue loads completely. A test builds a small path as text, joins the condition to an IfNode
 * and pulls the value through the branch's port, as the running path would. The result is true,
 * false or none, and none is a separate answer that means the node offers nothing. The catalogue
 * test compares the loaded objects with counts taken from the raw text.
 */
#include "framework/flow/logic/IfNode.h"
#include "framework/flow/userpath/UserPath.h"
#include "framework/serialization/text/Serializator.h"
#include "game/meta/store/StoreData.h"
#include "tests/game/meta/MetaFixture.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using Korvane::Core::UserPath;

class MetaUserPathNodesTest : public MetaFixture {
protected:
    // What an IfNode pulls from the condition node of that block: its bool, or none when nothing is offered.
    static std::optional<bool> Condition(const std::string& block) {
        // The branch has ID 1 and the tested block must have ID 2, since the connection is written
        // for those two.
        const auto path = Korvane::Serialization::Serializator::FromTextData<UserPath>(
            "{\"type\":\"Korvane.Core.UserPath\",\"ID\":\"conditions\",\"nodes\":{{\"type\":\"Korvane.Nodes.IfNode\","
            "\"ID\":\"1\"}," +
            block + "},\"connections\":{\"(1, 1)-(2, 1)\"}}");
        EXPECT_NE(path, nullptr);
        // A node that could not be created leaves fewer than two in the path. That also ends as
        // none, like a port that gives no value.
        if (!path || path->nodes.size() != 2) return std::nullopt;
        const auto branch = std::dynamic_pointer_cast<Korvane::Nodes::IfNode>(path->nodes.front());
        bool value = false;
        if (!branch || !branch->Pull(branch->conditionPort, value)) return std::nullopt;
        return value;
    }
    // The extra keys are appended right after the ID, so they have to begin with a comma.
    static std::string Block(const std::string& type, const std::string& keys = "") {
        return "{\"type\":\"Korvane.Store." + type + "\",\"ID\":\"2\"" + keys + "}";
    }
};

TEST_F(MetaUserPathNodesTest, TheConditionsOfferWhatThePlayerDataSays) {
    struct Case {
        std::string block;
        std::optional<bool> answer;
    };
    // An access key that is not held answers false, while a missing key offers nothing at all. For
    // the day check, leaving out "checkDay" acts like 0, and a day that does not match gives none
    // and not false.
    const std::vector<Case> cases{
        {Block("HasAccessNode", ",\"accessKey\":\"NoAds\""), false},
        {Block("HasAccessNode"), std::nullopt},
        {Block("HasAccessNode", ",\"accessKey\":\"\""), std::nullopt},
        {Block("AfterDayFromInstallNode", ",\"checkDay\":\"0\""), true},
        {Block("AfterDayFromInstallNode"), true},
        {Block("AfterDayFromInstallNode", ",\"checkDay\":\"1\""), std::nullopt},
        {Block("AfterDayFromInstallNode", ",\"checkDay\":\"-1\""), std::nullopt},
        {Block("IsWaitFirstAdsNode"), std::nullopt},
    };
    for (const Case& test : cases) EXPECT_EQ(Condition(test.block), test.answer) << test.block;

    KMatchThree::Meta::PlayerData::store()->AddKeychain("remove_ads", {"NoAds"});
    // The same block as the first case now answers true: the condition reads the player data when
    // it is pulled.
    EXPECT_EQ(Condition(Block("HasAccessNode", ",\"accessKey\":\"NoAds\"")), true) << "after the pack's keys";
}

TEST_F(MetaUserPathNodesTest, TheConditionsWriteTheirKeysAfterTheNodesID) {
    const auto path = Korvane::Serialization::Serializator::FromTextData<UserPath>(
        "{\"type\":\"Korvane.Core.UserPath\",\"ID\":\"p\",\"nodes\":{" +
        Block("HasAccessNode", ",\"accessKey\":\"NoAds\"") + "," +
        Block("AfterDayFromInstallNode", ",\"checkDay\":\"3\"") + "}}");
    ASSERT_NE(path, nullptr);
    const std::string text = Korvane::Serialization::Serializator::ToTextData(path);
    EXPECT_LT(text.find("\"ID\":\"2\""), text.find("\"accessKey\":\"NoAds\"")) << text;
    EXPECT_NE(text.find("\"checkDay\":\"3\""), std::string::npos) << text;
}

// How often the text holds the part.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Continues behind each match, so matches do not overlap: "aa" is found once in "aaa". The
    // part must not be empty, or the search would never move on.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST_F(MetaUserPathNodesTest, TheShippedCatalogueReadsWithEveryNodeAndConnection) {
    const std::string text = ReadFile(std::filesystem::path(KMT_BINARY_DIR) / "content/Data/UserPath.ks");
    // The shipped file is copied into the test's own content folder, where the storage will look
    // for it.
    WriteFile(content / "Data/UserPath.ks", text);
    // Drops the catalogue loaded so far, so the next call to storage reads the copied file.
    UserPath::SetStorage(nullptr);
    const auto& items = UserPath::storage().items();
    ASSERT_FALSE(items.empty());
    // The text has one "type" for the storage, one for each path and one for each node: 2 paths
    // with 3 nodes each would give 1 + 2 + 6 = 9.
    std::size_t nodes = 0;
    std::size_t connections = 0;
    for (const auto& path : items) {
        EXPECT_FALSE(path->id.empty());
        nodes += path->nodes.size();
        connections += path->connections.size();
    }
    // A node of a class the game does not know, or a connection to a port it lacks, is dropped silently.
    EXPECT_EQ(1 + items.size() + nodes, Occurrences(text, "\"type\""));
    // Each connection is written like "(1, 1)-(2, 1)", so the middle part occurs once in each.
    EXPECT_EQ(connections, Occurrences(text, ")-("));
    // Forgets the shipped catalogue, so later tests do not find it in the shared storage.
    UserPath::SetStorage(nullptr);
}

} // namespace
