/*
 * Tests catalogues, the typed element lists that Storage reads from a file, against real files in
 * the fixture's folders. The helpers build catalogue text by hand, and its type names must agree
 * with those given to the type registry, or the elements cannot be made. CatalogueTest writes one
 * shared Items file of eight blocks, and the tests then look at lookups, flags, filters, sorting,
 * encryption, log messages and writing back. The build kind is static state of Storage, so it is
 * set before a catalogue is made and restored after each test.
 */
#include "tests/framework/serialization/StorageFixture.h"

#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/stores/Storage.h"

#include <stdexcept>

namespace {

using namespace StorageTest;
using Korvane::Utilities::CryptUtils;

// A catalogue element with both an ID and flags, so one type serves the lookups by ID, the default
// lookups and the build filter.
struct Item : ISerializableID, IStorageElementExtraData {
    std::string id;
    StorageElementFlags flags = StorageElementFlags::None;
    std::string ID() const override { return id; }
    void ID(std::string value) override { id = std::move(value); }
    StorageElementFlags storageElementFlags() const override { return flags; }
    void storageElementFlags(StorageElementFlags value) override { flags = value; }
    void Serialize(Writer& writer) const override {
        writer.Write("ID", id);
        writer.Write("flags", flags);
    }
    void Deserialize(const Reader& reader) override {
        reader.Read("ID", id);
        reader.Read("flags", flags);
    }
};
// Adds no fields; it exists so that lookups by class have a derived type to tell from Item.
struct SpecialItem : Item {};

struct Ranked : ISerializable {
    int rank = 0;
    // Negative, zero or positive as this rank is below, equal to or above the other: rank 1
    // against rank 3 gives -2 and sorts first.
    int CompareTo(const Ranked& other) const { return rank - other.rank; }
    void Serialize(Writer& writer) const override { writer.Write("rank", rank); }
    void Deserialize(const Reader& reader) override { reader.Read("rank", rank); }
};

void RegisterCatalogueTypes() {
    // The registry is one instance for the whole process while SetUp runs for each test, so the
    // types are registered a single time.
    static std::once_flag once;
    std::call_once(once, [] {
        auto& types = Korvane::TypeRegistry::Instance();
        types.Register<Item, ISerializableID, IStorageElementExtraData>("Test.Item");
        types.Register<IStorageElementExtraData>("Korvane.Serialization.IStorageElementExtraData");
        types.Register<SpecialItem, Item>("Test.SpecialItem");
        types.Register<Ranked, ISerializable>("Test.Ranked");
        // Each element type needs its own Storage entry, because the outer block of a catalogue
        // file names the full type, element included.
        types.Register<Storage<Item>, Storage<>>("Korvane.Serialization.Storage<Test.Item>");
        types.Register<Storage<Ranked>, Storage<>>("Korvane.Serialization.Storage<Test.Ranked>");
    });
}

// Renders one element the way it stands inside "items", two tabs deep. The flags are written as
// their decimal number, which Deserialize turns back into StorageElementFlags.
std::string ItemBlock(const std::string& type, const std::string& id, int flags) {
    return "\t\t{\n\t\t\t\"type\":\"" + type + "\",\n\t\t\t\"ID\":\"" + id + "\",\n\t\t\t\"flags\":\"" +
           std::to_string(flags) + "\"\n\t\t}";
}

std::string Catalogue(const std::string& type, const std::vector<std::string>& blocks) {
    std::string text = " {\n\t\"type\":\"" + type + "\",\n\t\"items\":{\n";
    // The separator goes in front of each block but the first, so no comma trails the last one.
    for (std::size_t index = 0; index < blocks.size(); ++index) text += (index ? ",\n" : "") + blocks[index];
    return text + "\n\t}\n}";
}

class CatalogueTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        RegisterCatalogueTypes();
        // Set before any catalogue is created, since the build kind decides which flagged elements
        // stay in the list.
        Storage<>::SetDevelopmentBuild(true);
        // Eight blocks, of which a development build keeps six: "gone" has a type that is not
        // registered, and "release" carries flag 16, which only the other build kind keeps. Flag 2
        // marks a default, 8 an element for development builds, and 4 leaves "wip" in both. The
        // order matters too, as several tests expect the first match.
        WriteFile(content / "Data/Items.ks",
                  Catalogue("Korvane.Serialization.Storage<Test.Item>",
                            {ItemBlock("Test.Item", "first", 0), ItemBlock("Test.SpecialItem", "special", 0),
                             ItemBlock("Test.Item", "chosen", 2), ItemBlock("Test.Missing", "gone", 0),
                             ItemBlock("Test.SpecialItem", "debug", 8), ItemBlock("Test.Item", "release", 16),
                             ItemBlock("Test.Item", "wip", 4), ItemBlock("Test.Item", "also", 2)}));
    }
    void TearDown() override {
        // The setting is static, so a test that switched it to false would otherwise pass that on
        // to whatever runs next.
        Storage<>::SetDevelopmentBuild(true);
        StorageFixture::TearDown();
    }
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<Item>>& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item->id);
        return ids;
    }
};

TEST_F(CatalogueTest, LookupsByClassIdPredicateAndDefaultFlag) {
    Storage<Item> items("Items", TextCatalog::StreamingAssets, false);
    EXPECT_EQ(Ids(items.items()), (std::vector<std::string>{"first", "special", "chosen", "debug", "wip", "also"}));
    // "special" and "debug" are the two SpecialItem elements; GetItem then takes the earlier one.
    EXPECT_EQ(items.Items<SpecialItem>().size(), 2u);
    EXPECT_EQ(items.GetItem<SpecialItem>()->id, "special");
    EXPECT_EQ(items.GetItem<Item>([](const Item& item) { return item.id.starts_with("w"); })->id, "wip");
    EXPECT_EQ(items.GetItem<Item>([](const Item&) { return false; }), nullptr);
    EXPECT_EQ(items.GetItemByID("chosen")->id, "chosen");
    EXPECT_EQ(items.GetItemByID("Chosen"), nullptr) << "IDs are case-sensitive";
    // The ID exists but belongs to a plain Item, so asking for it as the derived class finds
    // nothing.
    EXPECT_EQ(items.GetItemByID<SpecialItem>("chosen"), nullptr);
    EXPECT_EQ(items.GetItemByID<SpecialItem>("debug")->id, "debug");
    // "chosen" stands third in the list, behind "first" and "special", yet is picked for its flag
    // 2. "also" has the same flag but comes later.
    EXPECT_EQ(items.GetDefault<Item>()->id, "chosen") << "the flagged element wins over earlier ones";
    EXPECT_EQ(items.GetDefault<SpecialItem>()->id, "special") << "without a flagged one, the first";
    EXPECT_EQ(Ids(items.GetAllDefault<Item>()), (std::vector<std::string>{"chosen", "also"}));
    EXPECT_EQ(items.Name(), "Items.ks");
}

TEST_F(CatalogueTest, BuildKindDecidesWhichFlaggedElementsShip) {
    Storage<>::SetDevelopmentBuild(false);
    Storage<Item> release("Items", TextCatalog::StreamingAssets, false);
    EXPECT_EQ(Ids(release.items()), (std::vector<std::string>{"first", "special", "chosen", "release", "wip", "also"}));
    Storage<>::SetDevelopmentBuild(true);
    // A second object is needed because a catalogue reads its file once; changing the build kind
    // is tested on a fresh list. Against the release list "debug" comes in and "release" goes out.
    Storage<Item> development("Items", TextCatalog::StreamingAssets, false);
    EXPECT_EQ(Ids(development.items()),
              (std::vector<std::string>{"first", "special", "chosen", "debug", "wip", "also"}));
}

TEST_F(CatalogueTest, LoadFiltersApplyAtOnceOrAtLoad) {
    Storage<Item> loaded("Items", TextCatalog::StreamingAssets, false);
    // The lengths decide: "first" and "debug" have 5 letters and stay, "also" has 4 and "wip" 3
    // and go. "release" would pass the filter but was already left out by the build kind.
    loaded.SetLoadFilter([](const Item& item) { return item.id.size() > 4; });
    EXPECT_EQ(Ids(loaded.items()), (std::vector<std::string>{"first", "special", "chosen", "debug"}));

    // Has no file name, so there is nothing to filter yet; setting a filter on an empty catalogue
    // must leave it empty.
    Storage<Item> fromText;
    fromText.SetLoadFilter([](const Item& item) { return item.id == "x"; });
    EXPECT_TRUE(fromText.items().empty());
}

TEST_F(CatalogueTest, ComparableElementsAreSorted) {
    // The ranks are stored as 3, 1, 2, so neither file order nor its reverse gives the expected 1,
    // 2, 3.
    WriteFile(content / "Data/Ranks.ks",
              Catalogue("Korvane.Serialization.Storage<Test.Ranked>",
                        {"\t\t{\n\t\t\t\"type\":\"Test.Ranked\",\n\t\t\t\"rank\":\"3\"\n\t\t}",
                         "\t\t{\n\t\t\t\"type\":\"Test.Ranked\",\n\t\t\t\"rank\":\"1\"\n\t\t}",
                         "\t\t{\n\t\t\t\"type\":\"Test.Ranked\",\n\t\t\t\"rank\":\"2\"\n\t\t}"}));
    Storage<Ranked> ranks("Ranks", TextCatalog::StreamingAssets, false);
    std::vector<int> order;
    for (const auto& ranked : ranks.items()) order.push_back(ranked->rank);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(CatalogueTest, EncryptedMissingAndUnreadableCatalogues) {
    const std::string plain = ReadFile(content / "Data/Items.ks");
    WriteFile(content / "Data/Secret.ks", CryptUtils::Encrypt(plain, Storage<>::KEY()));
    EXPECT_EQ(Storage<Item>("Secret", TextCatalog::StreamingAssets, true).items().size(), 6u);
    WriteFile(content / "Data/Wrong.ks", CryptUtils::Encrypt(plain, "another key"));
    EXPECT_TRUE(Storage<Item>("Wrong", TextCatalog::StreamingAssets, true).items().empty());

    // The capture starts after the wrong-key case, which does log an error; a file that is merely
    // absent must log nothing.
    Engine::LogCapture log;
    Storage<Item> missing("Missing", TextCatalog::StreamingAssets, false);
    EXPECT_TRUE(missing.IsLoaded());
    EXPECT_TRUE(missing.items().empty());
    // The file appears only now, after the catalogue has counted as loaded, so the list stays
    // empty.
    WriteFile(content / "Data/Missing.ks", plain);
    EXPECT_TRUE(missing.items().empty()) << "a catalogue never reads its file twice";
    EXPECT_TRUE(log.Messages().empty());
}

// A catalogue that cannot be read loses its items; the game says which file, and where.
TEST_F(CatalogueTest, JunkInACatalogueIsReportedNamingTheFile) {
    const std::string plain = ReadFile(content / "Data/Items.ks");
    // The name makes both the file name and the path in the expected message. The flag is what the
    // Storage is told about the file, not a property of the stored text: "Junk" is plain text
    // opened as encrypted.
    struct Case {
        std::string name;
        std::string stored;
        bool encrypted;
        Engine::LogType type;
        std::string message;
    };
    // The first two fail at decryption and are errors. "Cut" decrypts with the right key but holds
    // half of the text, and "Trailing" has extra text behind the outer block; both are parsing
    // problems and give warnings. Those messages stop at "line " so that the exact line number is
    // not pinned.
    const std::vector<Case> cases = {
        {"Junk", "not encrypted at all", true, Engine::LogType::Error,
         "The catalogue Data/Junk.ks could not be decrypted"},
        {"Wrong", CryptUtils::Encrypt(plain, "another key"), true, Engine::LogType::Error,
         "The catalogue Data/Wrong.ks could not be decrypted"},
        {"Cut", CryptUtils::Encrypt(plain.substr(0, plain.size() / 2), Storage<>::KEY()), true,
         Engine::LogType::Warning, "The catalogue Data/Cut.ks, line "},
        {"Trailing", plain + "junk", false, Engine::LogType::Warning, "The catalogue Data/Trailing.ks, line "},
    };
    for (const Case& c : cases) {
        WriteFile(content / ("Data/" + c.name + ".ks"), c.stored);
        // A new capture for each case, so an earlier message cannot satisfy a later check.
        Engine::LogCapture log;
        Storage<Item>(c.name, TextCatalog::StreamingAssets, c.encrypted).items();
        EXPECT_TRUE(log.Contains(c.type, c.message)) << c.name;
    }
}

TEST_F(CatalogueTest, ApplyWritesOnlyToTheDataFolder) {
    Storage<Item> shipped("Items", TextCatalog::StreamingAssets, false);
    EXPECT_THROW(shipped.Apply(), std::runtime_error);
    WriteFile(data / "Data/Edited.ks", CryptUtils::Encrypt(ReadFile(content / "Data/Items.ks"), Storage<>::KEY()));
    Storage<Item> edited("Edited", TextCatalog::Persistent, true);
    // Has to stop the test here, as front() on an empty vector is undefined.
    ASSERT_FALSE(edited.items().empty());
    // The list holds shared pointers, so this changes the catalogue's own element and Apply writes
    // it out.
    edited.items().front()->id = "renamed";
    edited.Apply();
    // A new Storage object reads from disk, so the new ID proves that Apply wrote the file, and in
    // a form the same key decrypts.
    EXPECT_EQ(Storage<Item>("Edited", TextCatalog::Persistent, true).items().front()->id, "renamed");
}

} // namespace
