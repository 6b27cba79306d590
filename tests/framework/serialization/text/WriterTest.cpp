/*
 * Pins the exact text that Writer produces, including tabs, line breaks, the leading space, nulls
 * and escapes, and then reads it back with Reader to show what survives. Some tests go through
 * Serializator::ToTextData, others drive a Writer directly. A block made with Subwriter must be
 * disposed or destroyed before the text of its parent is complete.
 */
#include "tests/framework/serialization/SerializationFixture.h"

#include <optional>
#include <vector>

namespace SerializationTest {
namespace {

class WriterTest : public SerializationFixture {};

TEST_F(WriterTest, ColoredVariableIsWrittenByteForByte) {
    KMatchThree::Core::ColoredVariable variable;
    variable.info.t = KMatchThree::Core::ColorKind::Known;
    variable.info.ID = 3;
    const std::string expected = " {\n"
                                 "\t\"type\":\"KMatchThree.Core.ColoredVariable\",\n"
                                 "\t\"info\":{\n"
                                 "\t\t\"type\":\"KMatchThree.Core.ItemColorInfo\",\n"
                                 "\t\t\"t\":\"1\",\n"
                                 "\t\t\"ID\":\"3\"\n"
                                 "\t}\n"
                                 "}";
    const std::string text = Serializator::ToTextData(variable);
    EXPECT_EQ(text, expected);

    // The type entry counts as an ordinary child, so the root has two entries: type and info.
    const Reader reader(text);
    ASSERT_EQ(reader.data().childs.size(), 2u);
    EXPECT_EQ(reader.data().childs[0].key, "type");
    const Entry* info = reader.FindEntry("info");
    ASSERT_NE(info, nullptr);
    // An entry that opens a block has an empty value; its content is in childs.
    EXPECT_EQ(info->value, "");
    EXPECT_EQ(info->childs.size(), 3u);
    EXPECT_TRUE(reader.Problems().empty());

    const auto back = Serializator::FromTextData<KMatchThree::Core::ColoredVariable>(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->info.t, KMatchThree::Core::ColorKind::Known);
    EXPECT_EQ(back->info.ID, 3);
}

TEST_F(WriterTest, ListOfThreeTextsIsWrittenByteForByte) {
    // Covers the three cases a text can be in: with characters to escape, null, and empty.
    const std::vector<std::optional<std::string>> texts{"a \"b\"", std::nullopt, ""};
    const std::string text = Serializator::ToTextData(texts);
    // Null and empty differ in the output: null is a lone colon, empty is a pair of quotes.
    EXPECT_EQ(text, " {\n\t\"a \\\"b\\\"\",\n\t:,\n\t\"\"\n}");

    const Reader reader(text);
    std::vector<std::optional<std::string>> back;
    for (const Entry& child : reader.data().childs) {
        // Filled beforehand, so that a null result proves Unpack assigned it.
        std::optional<std::string> value = "untouched";
        EXPECT_TRUE(reader.Unpack(child, value));
        back.push_back(value);
    }
    // The difference between null and empty is lost when reading optional texts: the third item
    // was "" and comes back as null.
    EXPECT_EQ(back, (std::vector<std::optional<std::string>>{"a \"b\"", std::nullopt, std::nullopt}));
}

struct Layout : ISerializable {
    void Serialize(Writer& writer) const override {
        writer.Write("empty", std::vector<int>{});
        writer.Write("nested", std::vector<std::vector<int>>{{1}});
        writer.Write("null", std::shared_ptr<Piece>());
        writer.Write("unpacked", 2.5); // doubles have no packer: nothing is written, not even the key
        // An empty key is left out together with its colon, giving just "4", whereas a null key
        // with a null value below gives a lone colon.
        writer.Write("", 4);
        writer.Write(std::nullopt, std::optional<int>());
        writer.Write("last", true);
    }
    void Deserialize(const Reader&) override {}
};

TEST_F(WriterTest, BlocksNullsAndValuesWithoutPacker) {
    Korvane::TypeRegistry::Instance().Register<Layout, ISerializable>("Test.Layout");
    const std::string text = Serializator::ToTextData(Layout());
    // The double leaves its trace as the line that holds only a comma, because the separator is
    // still written. An empty list keeps a blank indented line between its braces.
    EXPECT_EQ(text, " {\n"
                    "\t\"type\":\"Test.Layout\",\n"
                    "\t\"empty\":{\n\t\t\n\t},\n"
                    "\t\"nested\":{\n\t\t{\n\t\t\t\"1\"\n\t\t}\n\t},\n"
                    "\t\"null\":,\n"
                    "\t,\n"
                    "\t\"4\",\n"
                    "\t:,\n"
                    "\t\"last\":\"1\"\n"
                    "}");
    // The reader skips the empty place the double left.
    const Reader reader(text);
    // The dump has no entry between null and 4, where the double was. It also tells a value
    // without a key, shown as ~=4, from the lone colon, shown as a bare equals sign.
    EXPECT_EQ(Dump(reader.data()), "~=~[type=Test.Layout empty=[] nested=[~=~[~=1]] null= ~=4 = last=1]");
}

TEST_F(WriterTest, EscapesOnlyQuotesAndBackslashes) {
    struct Case {
        std::string value;
        std::string written;
    };
    const std::vector<Case> cases{
        {"plain", "\"plain\""},
        {"ends with \\", "\"ends with \\\\\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"line\nfeed\ttab {brace}, comma: colon", "\"line\nfeed\ttab {brace}, comma: colon\""},
        {"", "\"\""},
    };
    for (const Case& item : cases) {
        Writer writer;
        writer.AddScreened(item.value);
        EXPECT_EQ(writer.ToString(), " " + item.written) << item.value;
        // The entry z shows that k ended where it should. If the backslash in "ends with \" were
        // written unescaped, it would hide the closing quote and the reader would run on into z.
        const std::string text =
            Serializator::ToTextData(std::map<std::string, std::string>{{"k", item.value}, {"z", "after"}});
        const Reader reader(text);
        EXPECT_EQ(reader.Read<std::string>("k"), item.value);
        EXPECT_EQ(reader.Read<std::string>("z"), "after");
    }
}

// Text that is not UTF-8 would make the whole file unreadable: each malformed byte becomes U+FFFD.
TEST_F(WriterTest, BytesThatAreNotUtf8AreWrittenAsReplacementCharacters) {
    struct Case {
        std::string value;
        std::string written;
    };
    const std::string mark = "\xEF\xBF\xBD";
    // One mark is expected for each bad byte, not for each bad sequence: the cut-off E2 82 gives
    // two and the surrogate ED A0 80 gives three. The literal after FF is split because a hex
    // escape would take the following b as a digit.
    const std::vector<Case> cases{
        {"Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC", "Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC"},
        {"a\xFF"
         "b",
         "a" + mark + "b"},
        {"cut \xE2\x82", "cut " + mark + mark},
        {"\xC0\xAF overlong", mark + mark + " overlong"},
        {"\xED\xA0\x80 surrogate", mark + mark + mark + " surrogate"},
        {"\"\xFF\\", "\\\"" + mark + "\\\\"},
    };
    for (const Case& item : cases) {
        Writer writer;
        writer.AddScreened(item.value);
        EXPECT_EQ(writer.ToString(), " \"" + item.written + "\"") << item.value;
    }
}

TEST_F(WriterTest, SubwriterClosesItsBlockOnceAlsoWhenDisposedTwice) {
    Writer top;
    {
        Writer block = top.Subwriter();
        block.Write("a", 1);
        block.Dispose();
        // Neither this second call nor the destructor at the end of the scope may add another
        // closing brace; the two checks cover one each.
        block.Dispose();
        EXPECT_EQ(top.ToString(), " {\n\t\"a\":\"1\"\n}");
    }
    EXPECT_EQ(top.ToString(), " {\n\t\"a\":\"1\"\n}");
}

TEST_F(WriterTest, CanonicalRewriteOfEveryWrittenForm) {
    // Unlike the output of Layout, this text has no lone comma: the reader drops such a place, so
    // it could not be written back.
    const std::string canonical = " {\n"
                                  "\t\"type\":\"Test.Layout\",\n"
                                  "\t\"empty\":{\n\t\t\n\t},\n"
                                  "\t\"nested\":{\n\t\t{\n\t\t\t\"1\"\n\t\t}\n\t},\n"
                                  "\t\"null\":,\n"
                                  "\t\"4\",\n"
                                  "\t:,\n"
                                  "\t\"q\\\"\\\\\":\"\"\n"
                                  "}";
    const Reader reader(canonical);
    Writer top;
    {
        // Needs its own scope, because the closing brace is written when the block is destroyed,
        // and top is compared right after.
        Writer block = top.Subwriter();
        for (const Entry& child : reader.data().childs) block.WriteEntry(child);
    }
    EXPECT_EQ(top.ToString(), canonical);
}

} // namespace
} // namespace SerializationTest
