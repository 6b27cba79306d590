/*
 * Tests how Reader turns the JSON-like save text into a tree of entries and how values are then
 * taken from it. The parser is lenient: it keeps the entries it could finish, drops the one that
 * was cut, and lists what went wrong in Problems() with line numbers. The first tests compare
 * whole trees and problem lists, the later ones read typed values, collections and dictionaries
 * from the tree. Values that fail to unpack go to the fixture's log instead, so the two kinds of
 * report are checked separately.
 */
#include "tests/framework/serialization/SerializationFixture.h"

#include <vector>

namespace SerializationTest {
namespace {

class ReaderTest : public SerializationFixture {};

TEST_F(ReaderTest, AcceptedForms) {
    // In the expected tree, "~" stands for a key or value that is absent, as opposed to empty, and
    // brackets hold the children. So "~=x" is a value without a key, while a lone "=" has an empty
    // key and an empty value. A keyed block has an empty value, not an absent one.
    struct Case {
        const char* rule;
        std::string text;
        std::string tree;
    };
    // Some cases need a second look. In the unquoted one, spaces around the value go, but the one
    // between the key and its colon stays, giving "key ". In the unterminated quote, the string
    // for "b" ends at the quote before c, the pairing is off by one from there, and the last quote
    // never closes, so just "a" survives. In the last case FF and the lone C3 each become U+FFFD,
    // and the byte 28 after them is kept as a bracket.
    const std::vector<Case> cases{
        {"trailing backslash", R"({"a":"ends\\","b":"2"})", R"(~=~[a=ends\ b=2])"},
        {"quotes and separators inside quotes", R"({"a":"x, y: {z} \"q\"","b":"2"})", R"(~=~[a=x, y: {z} "q" b=2])"},
        {"unquoted key and value with spaces", "{ key :   some value  , b:2}", "~=~[key =some value b=2]"},
        {"white space of any kind between entries", "{\xC2\xA0\"a\":\"1\"\xE2\x80\x83,\t\"b\":\"2\"}", "~=~[a=1 b=2]"},
        {"empty keyed block", R"({"a":{},"b":"2"})", "~=~[a=[] b=2]"},
        {"nothing after the colon before the brace", R"({"a":"1","b":})", "~=~[a=1 b=]"},
        {"keyless scalars and blocks", R"({"x",{"y":"1"},:})", "~=~[~=x ~=~[y=1] =]"},
        {"duplicate keys all stay", R"({"a":"1","a":"2"})", "~=~[a=1 a=2]"},
        {"text before and after the outer block", R"(junk {"a":"1"} trailing {"b":"2"})", "~=~[a=1]"},
        {"truncated inside an entry", R"({"a":"1","b":"2)", "~=~[a=1]"},
        {"truncated inside a nested block", R"({"a":"1","b":{"c":"3",)", "~=~[a=1]"},
        {"no opening brace", R"("a":"1")", "~=~[]"},
        {"unterminated quote takes the rest", R"({"a":"1","b":"2,"c":"3"})", "~=~[a=1]"},
        {"nested block entry needs one more character", "{\"a\":{\"b\":\"1\"}}", "~=~[a=[b=1]]"},
        {"invalid UTF-8 reads as replacement characters", "{\"a\":\"\xFF\xC3\x28\"}",
         "~=~[a=\xEF\xBF\xBD\xEF\xBF\xBD\x28]"},
    };
    for (const Case& item : cases) {
        const Reader reader(item.text);
        EXPECT_EQ(Dump(reader.data()), item.tree) << item.rule;
    }
}

TEST_F(ReaderTest, ReportsWhatItCouldNotReadWithItsLine) {
    struct Case {
        std::string text;
        std::vector<Reader::Problem> problems;
    };
    const std::vector<Case> cases{
        {" {\n\t\"a\":\"1\"\n}\n", {}},
        {"{\n\"a\":\"1\",\n\"b\":\"2\n", {{3, "unterminated quote"}}},
        {"{\n\"a\":\"1\",\n\"b\":{\n\"c\":\"3\"", {{4, "unfinished entry"}}},
        {"{\n\"a\":{\n", {{2, "unfinished block"}}},
        {"{\"a\":\"1\"}\n\n x", {{3, "text after the outer block"}}},
        {"nothing here", {{1, "no opening brace"}}},
        {"{\n\"a\":\"\xFF\xFE\",\n\"\xAA\":\"2\"\n}",
         {{2, "bytes that are not UTF-8 text are read as U+FFFD"},
          {3, "bytes that are not UTF-8 text are read as U+FFFD"}}},
    };
    for (const Case& item : cases) {
        const Reader reader(item.text);
        EXPECT_EQ(reader.Problems(), item.problems) << item.text;
    }
}

TEST_F(ReaderTest, DeepNestingIsBoundedAndKeepsTheRest) {
    // Far deeper than the bound, yet with matching braces, so "after" still belongs to the outer
    // block. Reading it shows that the parser skips the deep part to its proper end, and does so
    // with a single problem reported.
    std::string deep = "{\"before\":\"1\",\"deep\":";
    for (int level = 0; level < 20000; ++level) deep += "{\"k\":";
    deep += "\"x\"";
    for (int level = 0; level < 20000; ++level) deep += "}";
    deep += ",\"after\":\"2\"}";
    const Reader reader(deep);
    EXPECT_EQ(reader.Read<int>("before"), 1);
    EXPECT_EQ(reader.Read<int>("after"), 2);
    ASSERT_EQ(reader.Problems().size(), 1u);
    EXPECT_EQ(reader.Problems()[0].message, "a block nested deeper than 64 levels is read as an empty block");

    // Blocks within the bound are all kept.
    std::string bounded = "{";
    // One brace is already there, so the loop adds MaxDepth - 1 and the text sits exactly at the
    // bound.
    for (std::size_t level = 1; level < Reader::MaxDepth; ++level) bounded += "{";
    bounded += "\"leaf\"";
    for (std::size_t level = 0; level < Reader::MaxDepth; ++level) bounded += "}";
    const Reader kept(bounded);
    const Entry* entry = &kept.data();
    // data() is the outermost block, level 1, so MaxDepth - 1 steps down lead to the block that
    // holds the leaf.
    for (std::size_t level = 1; level < Reader::MaxDepth; ++level) {
        ASSERT_EQ(entry->childs.size(), 1u);
        entry = &entry->childs[0];
    }
    ASSERT_EQ(entry->childs.size(), 1u);
    EXPECT_EQ(entry->childs[0].value, "leaf");
    EXPECT_TRUE(kept.Problems().empty());
}

TEST_F(ReaderTest, MissingEmptyAndUnreadableValues) {
    const Reader reader(R"({"f":"abc","e":"","n":,"b":{},"ok":"2.5"})");
    float value = 7;
    EXPECT_FALSE(reader.Read("missing", value));
    EXPECT_EQ(value, 7) << "an absent key leaves the variable untouched";
    EXPECT_TRUE(log->messages.empty());

    // Unlike an absent key, a value that cannot be read overwrites the variable with 0, returns
    // false and logs.
    EXPECT_FALSE(reader.Read("f", value));
    EXPECT_EQ(value, 0);
    ASSERT_EQ(log->messages.size(), 1u);
    EXPECT_EQ(log->messages[0], "exception: Not a number: abc");

    for (const char* empty : {"e", "n", "b"}) {
        // Set to 7 again each time, so the 0 below shows that Read really wrote. Empty text,
        // nothing at all and an empty block all count as a successful read of the default.
        value = 7;
        EXPECT_TRUE(reader.Read(empty, value)) << empty;
        EXPECT_EQ(value, 0) << empty;
    }
    EXPECT_EQ(reader.Read<float>("ok"), 2.5f);
    EXPECT_EQ(reader.Read<std::shared_ptr<Piece>>("b"), nullptr);
    EXPECT_TRUE(reader.ReadCollection<int>("b").ToVector().empty());
    // Still the one message from "abc": empty values do not log, whether read as a number, an
    // object or a collection.
    EXPECT_EQ(log->messages.size(), 1u);

    double noPacker = 3;
    EXPECT_FALSE(reader.Read("ok", noPacker));
    EXPECT_EQ(noPacker, 3) << "a type without packer leaves the variable untouched";
}

TEST_F(ReaderTest, CollectionsAndDictionariesAreReadLazilyInOrder) {
    const Reader reader(R"({"list":{"1","x","","3",{"a":"1"}},"map":{"a":"1",:,"2","c":"bad"}})");
    // Integers that cannot be read are 0 without a log entry; floats fail and are skipped.
    const auto numbers = reader.ReadCollection<int>("list");
    EXPECT_EQ(numbers.ToVector(), (std::vector<int>{1, 0, 0, 3, 0}));
    EXPECT_EQ(numbers.ToVector(), numbers.ToVector()) << "each enumeration repeats the lookup";
    // Taken as a vector straight away, since each enumeration unpacks again; the message count
    // below therefore belongs to a single pass. The empty string reads as 0, while "x" and the
    // block are left out, so five entries give three floats.
    const auto floats = reader.ReadCollection<float>("list").ToVector();
    EXPECT_EQ(floats, (std::vector<float>{1, 0, 3}));
    EXPECT_EQ(log->messages.size(), 2u) << "\"x\" and the block fail to unpack as floats";

    using Pair = std::pair<std::optional<std::string>, float>;
    // The lone colon has an empty key and value and gives "" with 0. The bare "2" has no key at
    // all and comes back with nullopt, and "bad" is skipped because it is not a number.
    const auto pairs = reader.ReadDictionary<float>("map").ToVector();
    EXPECT_EQ(pairs, (std::vector<Pair>{{"a", 1.0f}, {"", 0.0f}, {std::nullopt, 2.0f}}));
    EXPECT_TRUE(reader.ReadCollection<int>("absent").ToVector().empty());
}

// What the reader takes in, the writer writes so that it reads back byte for byte: keys that differ
// only in bytes that are not UTF-8 do not first come back apart and then merge after a write.
TEST_F(ReaderTest, ADictionaryWithKeysThatAreNotUtf8ReadsBackAsItWasWritten) {
    using Tags = std::map<std::string, std::string>;
    const auto read = [](const std::string& text) {
        Tags tags;
        for (const auto& [key, value] : Reader(text).ReadDictionary<std::string>("tags"))
            if (key) tags[*key] = value;
        return tags;
    };
    const auto write = [](const Tags& tags) {
        Writer top;
        {
            // The inner scope ends the subwriter before the text of top is taken.
            Writer block = top.Subwriter();
            block.Write("tags", tags);
        }
        return top.ToString();
    };
    // In both texts the keys differ only in bytes that are not UTF-8, or in such a byte and a real
    // U+FFFD. They must become one key at the first read; otherwise the map would shrink after a
    // write. The first text is also cut after the dictionary, which is complete and so is kept.
    for (const std::string text :
         {"{\"tags\":{\"\xAA\":,\xD0:},", "{\"tags\":{\"a\xFF\":\"1\",\"a\xEF\xBF\xBD\":\"2\"}}"}) {
        const Tags first = read(text);
        const std::string written = write(first);
        EXPECT_EQ(read(written), first) << written;
        EXPECT_EQ(write(read(written)), written);
    }
}

TEST_F(ReaderTest, FindEntryIsExactAndDeserializeFillsAnExistingObject) {
    // Two keys that differ only in case, so a lookup that ignored case could return the plain "x"
    // in place of the block.
    const Reader reader(R"({"Piece":"x","piece":{"type":"Test.Unrelated","name":"filled","weight":"5"}})");
    EXPECT_EQ(reader.FindEntry("PIECE"), nullptr);
    ASSERT_NE(reader.FindEntry("piece"), nullptr);
    Piece piece;
    EXPECT_TRUE(reader.Deserialize("piece", piece)) << "the type entry is not looked at";
    EXPECT_EQ(piece.name, "filled");
    EXPECT_EQ(piece.weight, 5);
    EXPECT_FALSE(reader.Deserialize("absent", piece));
    // The number counts the children: type, name and weight here, and the two top entries for the
    // outer block, whose key and value are absent.
    EXPECT_EQ(reader.FindEntry("piece")->ToString(), "piece:  (+3)");
    EXPECT_EQ(reader.data().ToString(), "<null>: <null> (+2)");
}

} // namespace
} // namespace SerializationTest
