/*
 * Exercises PropertyStorage with two small record types, from the first load of a file to a
 * refused save. Files are written into the fixture's content folder, loaded by C++ type, and the
 * result is compared with the values the constructor gave. PropertyStorage and the construction
 * counter keep static state, so SetUp clears both before each test and TearDown resets the store
 * again before the folders are taken down.
 */
#include "tests/framework/serialization/StorageFixture.h"

#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/stores/PropertyStorage.h"

#include <stdexcept>

namespace {

using namespace StorageTest;
using Korvane::Utilities::CryptUtils;

struct Record : IPropertyStorage {
    // Counts the constructor's runs, so a test can tell a shared object from a second one with
    // equal values. Being static it outlives a test, which is why SetUp puts it back to 0.
    static inline int created = 0;
    std::string title = "default";
    int count = 3;
    Record() { ++created; }
    std::string FileName() const override { return "Record.ks"; }
    TextCatalog Catalog() const override { return TextCatalog::StreamingAssets; }
    bool Encrypted() const override { return true; }
    void Serialize(Writer& writer) const override {
        writer.Write("title", title);
        writer.Write("count", count);
    }
    void Deserialize(const Reader& reader) override {
        reader.Read("title", title);
        reader.Read("count", count);
    }
};

// Fails on any file that gets as far as Deserialize. It is not encrypted, so its test can write
// the text plainly.
struct Failing : IPropertyStorage {
    std::string FileName() const override { return "Failing.ks"; }
    TextCatalog Catalog() const override { return TextCatalog::StreamingAssets; }
    bool Encrypted() const override { return false; }
    void Serialize(Writer&) const override {}
    void Deserialize(const Reader&) override { throw std::runtime_error("cannot read the record"); }
};

class PropertyStorageTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        PropertyStorage::Reset();
        Record::created = 0;
        // The name has to match the "type" entry in the text of the first test.
        Korvane::TypeRegistry::Instance().Register<Record, IPropertyStorage>("Test.Record");
    }
    void TearDown() override {
        PropertyStorage::Reset();
        StorageFixture::TearDown();
    }
};

TEST_F(PropertyStorageTest, ARecordIsReadOnceAndShared) {
    WriteFile(
        content / "Data/Record.ks",
        CryptUtils::Encrypt(" {\n\t\"type\":\"Test.Record\",\n\t\"title\":\"shipped\"\n}", PropertyStorage::KEY()));
    const auto record = PropertyStorage::Load<Record>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->title, "shipped");
    EXPECT_EQ(record->count, 3) << "a missing key keeps the constructor's value";
    // With the file gone, the second Load can only answer from the object kept by the first; a
    // fresh read would give the title "default".
    std::filesystem::remove(content / "Data/Record.ks");
    EXPECT_EQ(PropertyStorage::Load<Record>(), record);
    EXPECT_EQ(Record::created, 1);
}

TEST_F(PropertyStorageTest, MissingOrUndecryptableFilesKeepDefaults) {
    Engine::LogCapture log;
    EXPECT_EQ(PropertyStorage::Load<Record>()->title, "default");
    EXPECT_TRUE(log.Messages().empty());
    // Drops whatever the first Load kept, so the next one has to look at the file written below.
    PropertyStorage::Reset();
    WriteFile(content / "Data/Record.ks", CryptUtils::Encrypt(" {\n\t\"title\":\"x\"\n}", "other key"));
    EXPECT_EQ(PropertyStorage::Load<Record>()->title, "default");
}

TEST_F(PropertyStorageTest, AReadingErrorIsLoggedAndNothingIsKept) {
    WriteFile(content / "Data/Failing.ks", " {\n\t\"a\":\"1\"\n}");
    Engine::LogCapture log;
    EXPECT_EQ(PropertyStorage::Load<Failing>(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "cannot read the record"));
    // Without the file Deserialize is not reached, so a non-null result shows that the failure
    // itself was not remembered.
    std::filesystem::remove(content / "Data/Failing.ks");
    EXPECT_NE(PropertyStorage::Load<Failing>(), nullptr) << "the next call tries again";
}

TEST_F(PropertyStorageTest, SaveWritesOnlyToTheDataFolder) {
    Record record;
    // Record names StreamingAssets as its catalog, and that alone makes Save throw.
    EXPECT_THROW(PropertyStorage::Save(record), std::runtime_error);
    // LoadProcess fills the object it is handed, so the text needs no "type" entry: count goes
    // from 3 to 9.
    auto process = std::make_shared<Record>();
    WriteFile(content / "Data/Record.ks", CryptUtils::Encrypt(" {\n\t\"count\":\"9\"\n}", PropertyStorage::KEY()));
    Complete(PropertyStorage::LoadProcess(process));
    EXPECT_EQ(process->count, 9);
}

} // namespace
