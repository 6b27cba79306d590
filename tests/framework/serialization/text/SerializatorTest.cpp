/*
 * Checks how text becomes objects through the Serializator entry points: which class a type entry
 * selects, when that choice is refused, and what is logged or thrown. Most tests build a small
 * text with Block, read it as Piece and then look at the dynamic type of the result and at the
 * messages gathered in log. Type names are looked up in one registry shared by the whole process,
 * so the order of registering, reading and clearing matters. The last test runs without the
 * fixture and therefore fills, clears and refills that registry itself.
 */
#include "tests/framework/serialization/SerializationFixture.h"

#include "framework/serialization/packers/TypeNamePacker.h"

#include <stdexcept>
#include <vector>

namespace SerializationTest {
namespace {

class SerializatorTest : public SerializationFixture {};

// Joins its arguments as they are, without escaping or adding a separator, so a non-empty rest
// must bring its own comma: Block("Test.Chip", R"(,"name":"read")") gives
// {"type":"Test.Chip","name":"read"}.
std::string Block(const std::string& type, const std::string& rest = "") {
    return "{\"type\":\"" + type + "\"" + rest + "}";
}

TEST_F(SerializatorTest, TypeEntryNeedNotComeFirst) {
    const auto first = Serializator::FromTextData<Piece>(R"({"type":"Test.Chip","name":"n","weight":"3"})");
    const auto last = Serializator::FromTextData<Piece>(R"({"name":"n","weight":"3","type":"Test.Chip"})");
    // Both reads ask only for a Piece, so the casts to Chip prove that the type entry was found in
    // either position.
    ASSERT_NE(std::dynamic_pointer_cast<Chip>(first), nullptr);
    ASSERT_NE(std::dynamic_pointer_cast<Chip>(last), nullptr);
    EXPECT_EQ(first->weight, 3);
    EXPECT_EQ(last->weight, 3);
}

TEST_F(SerializatorTest, UnknownOrMissingClassNamesAreLoggedOncePerRead) {
    const std::string unknown = Block("Test.Later");
    EXPECT_EQ(Serializator::FromTextData<Piece>(unknown), nullptr);
    // The size is asserted before the element is read, because indexing an empty vector is
    // undefined. Messages pile up during the test, so the sizes checked here are running totals:
    // 1, 2, then 4.
    ASSERT_EQ(log->messages.size(), 1u);
    EXPECT_EQ(log->messages[0], "exception: Uknown type for deserialization: Test.Later");

    // The miss is remembered: a class registered afterwards under that name is not searched for again.
    struct Later : Piece {};
    Korvane::TypeRegistry::Instance().Register<Later, Piece>("Test.Later");
    EXPECT_EQ(Serializator::FromTextData<Piece>(unknown), nullptr);
    // Remembering the miss does not silence it: the second read adds a message of its own.
    EXPECT_EQ(log->messages.size(), 2u);

    // A block without a type entry and one with an empty type end alike, each with null and one
    // message, which takes the total from 2 to 4.
    EXPECT_EQ(Serializator::FromTextData<Piece>(R"({"name":"x"})"), nullptr);
    EXPECT_EQ(Serializator::FromTextData<Piece>(Block("")), nullptr);
    ASSERT_EQ(log->messages.size(), 4u);
    EXPECT_EQ(log->messages[3], "exception: 'type' parameter is empty or doesn't exist");

    const Reader reader(R"({"list":{)" + Block("Test.Piece") + "," + Block("Nope") + "," + Block("Test.Chip") + "}}");
    EXPECT_EQ(reader.ReadCollection<std::shared_ptr<Piece>>("list").ToVector().size(), 2u)
        << "the unknown one is skipped";
}

TEST_F(SerializatorTest, ANamedClassMustBeTheRequestedBaseBeforeItIsConstructed) {
    const std::string unrelated = R"({"piece":)" + Block("Test.Unrelated") + "}";
    const Reader reader(unrelated);
    // Starts non-null, so that the null check after the failed read shows that Read cleared the
    // pointer and did not merely leave it alone.
    std::shared_ptr<Piece> piece = std::make_shared<Piece>();
    // Reset after the Piece above is made, so that the count covers only what the reads construct.
    constructed = 0;
    EXPECT_FALSE(reader.Read("piece", piece));
    EXPECT_EQ(piece, nullptr);
    EXPECT_EQ(constructed, 0) << "nothing was constructed";
    EXPECT_TRUE(log->messages.empty());

    // The same mismatch ends differently by entry point: for the root object it throws, while for
    // a keyed entry Read returned false without logging.
    EXPECT_THROW(Serializator::FromTextData<Piece>(Block("Test.Unrelated")), InvalidCastError);
    EXPECT_EQ(constructed, 0);
    // A class of the wrong branch of the same base is refused too.
    EXPECT_EQ(Reader(R"({"chip":)" + Block("Test.Piece") + "}").Read<std::shared_ptr<Chip>>("chip"), nullptr);
    // The text refused for Piece is accepted for ISerializable, so the refusals above come from
    // the requested base and not from an unknown name.
    EXPECT_NE(Reader(R"({"any":)" + Block("Test.Unrelated") + "}").Read<std::shared_ptr<ISerializable>>("any"),
              nullptr);
    EXPECT_TRUE(log->messages.empty());

    // A registered class that is not serializable is never created from text.
    EXPECT_EQ(Serializator::FromTextData<Piece>(Block("Korvane.Serialization.FloatPacker")), nullptr);
    // This is the first message of the test: a mismatch of bases logs nothing, whereas a class
    // that is not serializable does.
    ASSERT_EQ(log->messages.size(), 1u);
    EXPECT_EQ(log->messages[0], "exception: Not a serializable class: Korvane.Serialization.FloatPacker");
}

TEST_F(SerializatorTest, AliasesAreAcceptedWhenReadingOnly) {
    struct Case {
        const char* name;
        std::type_index expected;
    };
    const std::vector<Case> cases{
        {"Chip", typeid(Chip)},                         // a short mark: the class's own name
        {"Test.Chip", typeid(Chip)},                    // the full name still works
        {"LevelProgress", typeid(ProgressLevel)},       // an alias key
        {"Case", typeid(OtherCase)},                    // both case classes claim it; the one registered later wins
        {"Test.Generator+Case", typeid(GeneratorCase)}, // a nested class by its enclosing class's name and a plus
    };
    for (const Case& item : cases) {
        const auto object = Serializator::FromTextData<Piece>(Block(item.name));
        ASSERT_NE(object, nullptr) << item.name;
        // typeid of the dereferenced pointer gives the class that was really created, not the
        // static type Piece. The null check before it is an ASSERT because typeid throws on a
        // dereferenced null pointer.
        EXPECT_EQ(std::type_index(typeid(*object)), item.expected) << item.name;
    }
    EXPECT_EQ(Serializator::FromTextData<Piece>(Block("Level")), nullptr) << "an alias key replaces the own name";
    // Writing uses the full registered name, although reading also accepts the short "Chip".
    EXPECT_TRUE(Serializator::ToTextData(Chip()).starts_with(" {\n\t\"type\":\"Test.Chip\",\n"));
    EXPECT_THROW(SerializeAs::Mark<Unrelated>(""), std::invalid_argument);
}

TEST_F(SerializatorTest, GenericNamesResolveThroughTheirArguments) {
    const auto pair = Serializator::FromTextData<Piece>(Block("Test.Pair<Test.Piece,Test.Box<Test.Chip>>"));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(std::type_index(typeid(*pair)), std::type_index(typeid(Pair<Piece, Box<Chip>>)));
    // The expected start is 33 characters long: 11 up to the colon, 21 for the quoted name and 1
    // for the comma.
    EXPECT_EQ(Serializator::ToTextData(Box<Chip>()).substr(0, 33), " {\n\t\"type\":\"Test.Box<Test.Chip>\",");
    EXPECT_EQ(Serializator::FromTextData<Piece>(Block("Test.Box<Test.Missing>")), nullptr);
    // The message names the argument that failed, not the whole generic name around it.
    EXPECT_EQ(log->messages.back(), "exception: Unknown type argument: Test.Missing");

    struct Case {
        const char* list;
        std::vector<std::string> names;
    };
    // A comma inside angle brackets belongs to the nested name, so "A.B,C.D<E.F,G.H>" gives two
    // names and not three.
    const std::vector<Case> cases{
        {"A.B", {"A.B"}},
        {"A.B,C.D", {"A.B", "C.D"}},
        {"A.B,C.D<E.F,G.H>", {"A.B", "C.D<E.F,G.H>"}},
        {"C.D<E.F>,A.B", {"C.D<E.F>", "A.B"}},
        {"A,B.C", {"A,B.C"}}, // a comma after a name shorter than two characters does not split
    };
    for (const Case& item : cases) EXPECT_EQ(TypeNamePacker::ParseArgumentNames(item.list), item.names) << item.list;
}

// A crafted save or cloud import must not exhaust the stack or take quadratic time.
TEST_F(SerializatorTest, ANameThatNestsGenericsTooDeeplyIsRefused) {
    std::string deep;
    for (int level = 0; level < 20000; ++level) deep += "Test.Box<";
    deep += "Test.Chip";
    // Closes every bracket opened above, so the name is well formed and its depth is the only
    // reason to refuse it. It is 20000 * 9 + 9 + 20000 = 200009 characters long.
    deep.append(20000, '>');
    EXPECT_THROW(TypeNamePacker::UnpackType(deep), std::invalid_argument);
    // The exception seen from UnpackType does not leave FromTextData, which turns it into null and
    // a logged message.
    EXPECT_EQ(Serializator::FromTextData<Piece>(Block(deep)), nullptr);
    EXPECT_NE(log->messages.back().find("nests generic classes too deeply"), std::string::npos) << log->messages.back();
    // Ordinary nesting must stay below the limit.
    EXPECT_NE(TypeNamePacker::UnpackType("Test.Pair<Test.Piece,Test.Box<Test.Chip>>"), nullptr);
}

TEST_F(SerializatorTest, EntryPointsAndTheirErrors) {
    // A null pointer is an error for ToTextData, while ToRaw answers it with an empty string.
    EXPECT_THROW(Serializator::ToTextData(std::shared_ptr<Piece>()), std::invalid_argument);
    EXPECT_EQ(Serializator::ToRaw(nullptr), "");
    EXPECT_EQ(Serializator::ToRaw(std::make_shared<Piece>()), Serializator::ToTextData(Piece()));
    EXPECT_EQ(Serializator::ToTextData(5), " \"5\"");

    Piece piece;
    piece.name = "kept";
    // Empty text leaves an existing object as it was; where an object would have to be created, as
    // in the last check, it gives null.
    Serializator::FromTextData(piece, "");
    EXPECT_EQ(piece.name, "kept");
    Serializator::FromTextData(piece, Block("Test.Unrelated", R"(,"name":"filled")"));
    EXPECT_EQ(piece.name, "filled") << "the type entry is not compared with the object";
    EXPECT_EQ(Serializator::FromTextData<Piece>(""), nullptr);
}

TEST_F(SerializatorTest, SetUpSeesTheNewObjectBeforeItIsFilled) {
    std::string seen;
    const auto chip = Serializator::FromTextData<Chip>(Block("Test.Chip", R"(,"name":"read")"), [&](Chip& created) {
        seen = created.name;
        created.scale = 9;
    });
    ASSERT_NE(chip, nullptr);
    // The callback ran before the text was applied, so it saw "piece" and not "read".
    EXPECT_EQ(seen, "piece");
    EXPECT_EQ(chip->name, "read");
    EXPECT_EQ(chip->scale, 9) << "keys missing from the text keep what set-up gave them";
}

TEST_F(SerializatorTest, CloneLeavesUnwrittenFieldsAtTheirConstructorValues) {
    auto chip = std::make_shared<Chip>();
    chip->name = "copied";
    chip->secret = "changed";
    const auto copy = ISerializableExtensions::Clone(chip);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name, "copied");
    // The source holds "changed", so "kept" can only come from the construction of the copy: a
    // field that is not written is not cloned.
    EXPECT_EQ(copy->secret, "kept");
    EXPECT_EQ(ISerializableExtensions::Clone(std::shared_ptr<Chip>()), nullptr);
}

} // namespace
} // namespace SerializationTest

namespace SerializationTest {
namespace {

TEST(SerializatorRegistryTest, AClassNameReadBeforeTheRegistryWasClearedIsLookedUpAfresh) {
    RegisterTestTypes();
    const std::string text = R"({"type":"Test.Chip","name":"n","weight":"3"})";
    // This first read makes the name known to the lookup; without it the read after Clear would
    // not show whether an old result is reused.
    ASSERT_TRUE(std::dynamic_pointer_cast<Chip>(Serializator::FromTextData<Piece>(text)));
    // A fresh registry, as a test program makes for each test: the old type records are gone.
    auto& types = Korvane::TypeRegistry::Instance();
    types.Clear();
    Korvane::RegisterSerializationTypes();
    types.Register<Piece, ISerializable>("Test.Piece");
    types.Register<Chip, Piece>("Test.Chip");
    EXPECT_TRUE(std::dynamic_pointer_cast<Chip>(Serializator::FromTextData<Piece>(text)));
    // Puts the usual test types back, since the registry outlives this test.
    types.Clear();
    RegisterTestTypes();
}

} // namespace
} // namespace SerializationTest
