/*
 * Checks the text form of the supported value kinds in both directions: what is written, what is
 * read back, and what a failed read leaves in the value, the success flag and the log. One helper
 * strips the serializer's wrapping off a scalar; the other puts a scalar under a key and reads it
 * as a given type. Later tests send a whole object through a clone and cover packer precedence,
 * failing packers and gradients. The fixture's log gathers messages during a test, so a count
 * includes earlier ones unless the log is cleared.
 */
#include "tests/framework/serialization/SerializationFixture.h"

#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/serialization/packers/EnginePackers.h"
#include "framework/serialization/packers/ValuePacker.h"
#include "framework/serialization/text/DateTime.h"
#include "framework/serialization/text/NumberText.h"

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <locale>
#include <map>
#include <vector>

namespace SerializationTest {
namespace {

class PackerTest : public SerializationFixture {};

// The scalar text a value is written as ("" when nothing is written).
template <class T> std::string Written(const T& value) {
    const std::string text = Serializator::ToTextData(value);
    // A lone scalar comes out as a space and the quoted text, so three characters are wrapping.
    // For -42 the result has six characters; two are cut in front and one behind. Anything shorter
    // than three is returned as it is.
    return text.size() >= 3 ? text.substr(2, text.size() - 3) : text;
}

// Reads one scalar text as T through a keyed entry.
template <class T> T ReadBack(const std::string& scalar, bool* success = nullptr) {
    Writer top;
    {
        // The sub-writer has its own scope, so it is gone before the text is taken from the top
        // writer.
        Writer block = top.Subwriter();
        block.Write("v", scalar);
    }
    const Reader reader(top.ToString());
    // The value starts from its default, so comparing with the default after a failed read shows
    // that nothing half-read was left behind.
    T value{};
    const bool ok = reader.Read("v", value);
    if (success) *success = ok;
    return value;
}

// Huge is 2 to the power of 40, 1099511627776, and lies beyond the 32-bit range, while Small fits.
// The test of failing packers relies on both.
enum class Wide : std::int64_t { Small = 5, Huge = 1LL << 40 };

// Three colour keys and two alpha keys, stepped.
Engine::Gradient SampleGradient() {
    Engine::Gradient gradient;
    gradient.SetMode(Engine::GradientMode::Fixed);
    // The green of 0.3 is a tie: 0.3 times 255 is 76.5, which is written as 76, so this key does
    // not come back exactly.
    gradient.SetKeys(
        {{Engine::Color(1, 0, 0, 1), 0}, {Engine::Color(0, 0.3f, 0, 1), 0.25f}, {Engine::Color(0, 0, 1, 1), 1}},
        {{1, 0}, {0.5f, 0.75f}});
    return gradient;
}

TEST_F(PackerTest, WrittenFormOfEveryKind) {
    EXPECT_EQ(Written(std::int32_t{-42}), "-42");
    EXPECT_EQ(Written(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(Written(std::uint8_t{0}), "0");
    // Bytes are written in hexadecimal with capitals and no leading zero, unlike the wider
    // integers, which stay decimal.
    EXPECT_EQ(Written(std::uint8_t{10}), "A");
    EXPECT_EQ(Written(std::uint8_t{255}), "FF");
    EXPECT_EQ(Written(std::int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(Written(9000000000LL), "9000000000");
    EXPECT_EQ(Written(std::string("text")), "text");
    EXPECT_EQ(Written("literal"), "literal");
    EXPECT_EQ(Written(true), "1");
    EXPECT_EQ(Written(false), "0");
    EXPECT_EQ(Written(Colour::Blue), "7");
    EXPECT_EQ(Written(static_cast<Colour>(12)), "12") << "a value without member is written as its number";
    // Just the ticks are written; the Utc kind leaves no trace in the text.
    EXPECT_EQ(Written(Korvane::DateTime{637000000000000000, Korvane::DateTimeKind::Utc}), "637000000000000000");
    EXPECT_EQ(Written(Korvane::TimeSpan(-15)), "-15");
    EXPECT_EQ(Written(Engine::Vector2(1.5f, -2)), "1.5x-2");
    EXPECT_EQ(Written(Engine::Vector3(0.00001f, 1, 12345678)), "1E-05x1x1.234568E+07");
    EXPECT_EQ(Written(Engine::Quaternion(0, 0.5f, -1, 1e-05f)), "0x0.5x-1x1E-05");
    EXPECT_EQ(Written(Engine::Color(1, 0.5f, 0, 1)), "255.128.0.255") << "127.5 goes to the even 128";
    // 2 times 255 is 510 and -1 times 255 is -255. The last two components scale to 0.5 and 1.5,
    // ties that go to the even 0 and 2.
    EXPECT_EQ(Written(Engine::Color(2, -1, 0.5f / 255, 1.5f / 255)), "510.-255.0.2") << "nothing is clamped";
}

TEST_F(PackerTest, FloatsUseTheGeneralFormWithSevenDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // The rows sit on both sides of each switch to an exponent: 0.0001 is plain and 0.00001 is
    // not, seven digits are plain and eight are not. 1e-40f is a subnormal float with reduced
    // precision, so its seven digits already differ from the literal.
    const std::vector<Case> cases{
        {0.00001f, "1E-05"},
        {0.0001f, "0.0001"},
        {12345678.0f, "1.234568E+07"},
        {1234567.0f, "1234567"},
        {0.5f, "0.5"},
        {-0.25f, "-0.25"},
        {100.0f, "100"},
        {0.1f, "0.1"},
        {3.14159265f, "3.141593"},
        {1e-40f, "9.999946E-41"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& item : cases) EXPECT_EQ(Written(item.value), item.text) << item.value;
}

TEST_F(PackerTest, ARereadFloatIsWhatItsTextReadsBackAs) {
    // Asked in a row, out of order and repeated: an answer kept for one value must never serve another,
    // 0 and -0 or two NaNs with other bits included.
    const std::vector<float> values{0.0f,
                                    -0.0f,
                                    0.2f,
                                    0.2f,
                                    3.14159265f,
                                    0.0f,
                                    1e-40f,
                                    0.1f,
                                    0.2f,
                                    12345678.f,
                                    std::numeric_limits<float>::quiet_NaN(),
                                    -std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::infinity(),
                                    -0.0f,
                                    0.1f};
    for (const float value : values) {
        // Formatting and parsing step by step is the reference that Reread has to match.
        const auto expected = NumberText::ParseFloat(NumberText::FormatFloat(value));
        const auto reread = NumberText::Reread(value);
        ASSERT_TRUE(expected && reread) << value;
        // The bits are compared because a NaN is unequal to itself and 0 equals -0: a float
        // comparison would reject a right NaN and let a wrong sign of zero pass.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*reread), std::bit_cast<std::uint32_t>(*expected)) << value;
    }
    // Reread is not the identity: this value is written as 3.141593, which parses to a different
    // float.
    EXPECT_NE(*NumberText::Reread(3.14159265f), 3.14159265f);
    // Far more values than answers are kept, in turn and then back again, so that answers give way to others.
    for (int round = 0; round < 3; ++round)
        for (int step = 0; step < 500; ++step) {
            // Rounds 0 and 2 climb from 0.01 to 49.91 and round 1 runs back down, so the latest
            // values are asked for again at once and the oldest after the longest gap.
            const float value = 0.1f * static_cast<float>(round % 2 == 0 ? step : 499 - step) + 0.01f;
            const auto expected = NumberText::ParseFloat(NumberText::FormatFloat(value));
            const auto reread = NumberText::Reread(value);
            ASSERT_TRUE(expected && reread) << value;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(*reread), std::bit_cast<std::uint32_t>(*expected)) << value;
        }
}

TEST_F(PackerTest, NumbersIgnoreTheProcessLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // The name is copied because a later setlocale call may overwrite the string that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/setup.sh)";
    // Switches the C++ locale as well as the C one. German writes a decimal comma, so formatting
    // that followed the locale would give 0,5. The check above must come first, since std::locale
    // throws for a name it does not know.
    std::locale::global(std::locale("de_DE.UTF-8"));
    EXPECT_EQ(Written(0.5f), "0.5");
    EXPECT_EQ(Written(1234.25f), "1234.25");
    EXPECT_EQ(Written(Engine::Vector2(0.5f, 1.25f)), "0.5x1.25");
    // The comma is a group separator here and the point the decimal sign, although German uses
    // them the other way round.
    EXPECT_EQ(ReadBack<float>("1,234.5"), 1234.5f);
    EXPECT_EQ(ReadBack<float>("0.75"), 0.75f);
    EXPECT_EQ(Written(1234567), "1234567");
    std::locale::global(std::locale::classic());
    // This has to be the last step: setting the classic C++ locale also sets the C locale to "C"
    // and would overwrite the restored one.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(PackerTest, ReadingEveryKindWithItsFailures) {
    // One row holds a rule, a check and the exact number of messages expected. That number tells a
    // silent fallback from a reported failure.
    struct Case {
        const char* rule;
        std::function<bool()> check;
        std::size_t logged;
    };
    // Shared by the rows through reference capture. A row that tests it passes its address in the
    // same expression, and && runs the read first, so the flag is not left over from an earlier
    // row.
    bool ok = false;
    // Bad integers become 0 silently, but a bad byte is logged: "100" is hexadecimal for 256, one
    // past the largest byte. For floats, 1E-50 becomes 0 without a message, while 1E+39 exceeds
    // the maximum of about 3.4E+38 and is logged. A wrong number of parts silently gives zeros for
    // vector3, quaternion and colour, whereas a vector2 without x is logged, as is an unreadable
    // part.
    const std::vector<Case> cases{
        {"int with sign and spaces", [&] { return ReadBack<int>(" -12 ") == -12; }, 0},
        {"int overflow is 0", [&] { return ReadBack<int>("2147483648") == 0; }, 0},
        {"int text is 0 without a log", [&] { return ReadBack<int>("1.5") == 0; }, 0},
        {"byte of either case",
         [&] { return ReadBack<std::uint8_t>("ff") == 255 && ReadBack<std::uint8_t>("0A") == 10; }, 0},
        {"byte failure logged", [&] { return ReadBack<std::uint8_t>("100", &ok) == 0 && !ok; }, 1},
        {"long", [&] { return ReadBack<std::int64_t>("-9000000000") == -9000000000; }, 0},
        {"long text is 0", [&] { return ReadBack<std::int64_t>("x") == 0; }, 0},
        {"float exponent and group separator",
         [&] { return ReadBack<float>("1E-05") == 0.00001f && ReadBack<float>("+1,000.5") == 1000.5f; }, 0},
        {"float specials",
         [&] {
             return std::isnan(ReadBack<float>("NaN")) && ReadBack<float>("-Infinity") == -INFINITY &&
                    ReadBack<float>("Infinity") == INFINITY;
         },
         0},
        {"float tiny rounds to 0", [&] { return ReadBack<float>("1E-50") == 0; }, 0},
        {"float failure logged", [&] { return ReadBack<float>("1,5e", &ok) == 0 && !ok; }, 1},
        {"float overflow logged", [&] { return ReadBack<float>("1E+39", &ok) == 0 && !ok; }, 1},
        {"float locale words refused", [&] { return ReadBack<float>("inf", &ok) == 0 && !ok; }, 1},
        {"bool is exactly 1",
         [&] {
             return ReadBack<bool>("1") && !ReadBack<bool>("true") && !ReadBack<bool>("True") && !ReadBack<bool>("0");
         },
         0},
        {"enum without member", [&] { return ReadBack<Colour>("12") == static_cast<Colour>(12); }, 0},
        {"enum failure logged", [&] { return ReadBack<Colour>("Blue", &ok) == Colour::Red && !ok; }, 1},
        {"date-time ticks", [&] { return ReadBack<Korvane::DateTime>("5").ticks == 5; }, 0},
        {"date-time text is the default", [&] { return ReadBack<Korvane::DateTime>("x").ticks == 0; }, 0},
        {"date-time out of range logged",
         [&] { return ReadBack<Korvane::DateTime>("3155378976000000000", &ok).ticks == 0 && !ok; }, 1},
        {"time span text is zero", [&] { return ReadBack<Korvane::TimeSpan>("x").count() == 0; }, 0},
        {"vector2 splits at the last x",
         [&] { return ReadBack<Engine::Vector2>("1E-05x-2") == Engine::Vector2(0.00001f, -2); }, 0},
        {"vector2 without x logged", [&] { return ReadBack<Engine::Vector2>("12", &ok) == Engine::Vector2() && !ok; },
         1},
        {"vector3 with two parts is zero", [&] { return ReadBack<Engine::Vector3>("1x2") == Engine::Vector3(); }, 0},
        {"vector3 unreadable logged",
         [&] { return ReadBack<Engine::Vector3>("1xax2", &ok) == Engine::Vector3() && !ok; }, 1},
        {"quaternion of four parts",
         [&] { return ReadBack<Engine::Quaternion>("1x2x3x4") == Engine::Quaternion(1, 2, 3, 4); }, 0},
        {"quaternion of three parts is all 0",
         [&] { return ReadBack<Engine::Quaternion>("1x2x3") == Engine::Quaternion(0, 0, 0, 0); }, 0},
        {"quaternion unreadable logged",
         [&] { return ReadBack<Engine::Quaternion>("1x2x3xw", &ok) == Engine::Quaternion() && !ok; }, 1},
        {"colour of four parts",
         [&] { return ReadBack<Engine::Color>("255.0.51.255") == Engine::Color(1, 0, 0.2f, 1); }, 0},
        {"colour of three parts is all 0",
         [&] { return ReadBack<Engine::Color>("255.128.0") == Engine::Color(0, 0, 0, 0); }, 0},
        {"colour unreadable logged", [&] { return ReadBack<Engine::Color>("a.0.0.0", &ok) == Engine::Color() && !ok; },
         1},
    };
    for (const Case& item : cases) {
        // Cleared before the check, so that the size afterwards counts the messages of this row
        // alone.
        log->messages.clear();
        EXPECT_TRUE(item.check()) << item.rule;
        EXPECT_EQ(log->messages.size(), item.logged) << item.rule;
    }
}

// Gathers the supported kinds in one object for the round trip. A new field needs a write and a
// read under the same key, and a value and a comparison in the test below; with its default value,
// a lost field would go unnoticed.
struct AllKinds : ISerializable {
    std::int32_t number = 0;
    std::uint8_t byte = 0;
    std::int64_t large = 0;
    float real = 0;
    std::string text;
    bool flag = false;
    Colour colour = Colour::Red;
    Korvane::DateTime when;
    Korvane::TimeSpan span{};
    Engine::Vector2 planar;
    Engine::Vector3 spatial;
    Engine::Quaternion rotation;
    Engine::Color tint{0, 0, 0, 0};
    Engine::Gradient ramp;
    std::vector<int> numbers;
    std::vector<std::string> names;
    std::map<std::string, float> weights;
    std::shared_ptr<Piece> piece;
    std::vector<std::shared_ptr<Piece>> pieces;
    KMatchThree::Core::ItemColorInfo info;

    void Serialize(Writer& writer) const override {
        writer.Write("number", number);
        writer.Write("byte", byte);
        writer.Write("large", large);
        writer.Write("real", real);
        writer.Write("text", text);
        writer.Write("flag", flag);
        writer.Write("colour", colour);
        writer.Write("when", when);
        writer.Write("span", span);
        writer.Write("planar", planar);
        writer.Write("spatial", spatial);
        writer.Write("rotation", rotation);
        writer.Write("tint", tint);
        writer.Write("ramp", ramp);
        writer.Write("numbers", numbers);
        writer.Write("names", names);
        writer.Write("weights", weights);
        writer.Write("piece", piece);
        writer.Write("pieces", pieces);
        writer.Write("info", info);
    }
    void Deserialize(const Reader& reader) override {
        reader.Read("number", number);
        reader.Read("byte", byte);
        reader.Read("large", large);
        reader.Read("real", real);
        reader.Read("text", text);
        reader.Read("flag", flag);
        reader.Read("colour", colour);
        reader.Read("when", when);
        reader.Read("span", span);
        reader.Read("planar", planar);
        reader.Read("spatial", spatial);
        reader.Read("rotation", rotation);
        reader.Read("tint", tint);
        reader.Read("ramp", ramp);
        // Lists need ReadCollection: a plain Read of a vector gives an empty one and logs a
        // message.
        numbers = reader.ReadCollection<int>("numbers").ToVector();
        names = reader.ReadCollection<std::string>("names").ToVector();
        // Cleared first, so that entries held before the read do not survive it. The key is
        // optional, and an entry without one is skipped.
        weights.clear();
        for (const auto& [key, weight] : reader.ReadDictionary<float>("weights"))
            if (key) weights[*key] = weight;
        reader.Read("piece", piece);
        pieces = reader.ReadCollection<std::shared_ptr<Piece>>("pieces").ToVector();
        reader.Read("info", info);
    }
};

TEST_F(PackerTest, EveryKindRoundTripsAndCloneEqualsFieldByField) {
    // Registration ties the type to the name under which it appears in the text, so it comes
    // before the first write.
    Korvane::TypeRegistry::Instance().Register<AllKinds, ISerializable>("Test.AllKinds");
    auto original = std::make_shared<AllKinds>();
    original->number = -7;
    original->byte = 200;
    original->large = 1LL << 50;
    original->real = -1.25e-7f;
    // Holds the delimiters of the format itself and a line break, so it survives only if they are
    // escaped on writing and restored on reading.
    original->text = "quote \" backslash \\ brace } comma , colon : line\n";
    original->flag = true;
    original->colour = Colour::Blue;
    original->when = Korvane::DateTime{Korvane::DateTime::MaxTicks, Korvane::DateTimeKind::Local};
    original->span = Korvane::TimeSpan(123456789);
    original->planar = Engine::Vector2(-0.5f, 1e10f);
    original->spatial = Engine::Vector3(1, 2, 3);
    original->rotation = Engine::Quaternion(0.5f, -0.5f, 0.25f, 0.625f);
    // In steps of 1/255 these components are 255, 51, 153 and 0, so rounding to whole steps loses
    // nothing.
    original->tint = Engine::Color(1, 0.2f, 0.6f, 0);
    original->ramp = SampleGradient();
    original->numbers = {3, 1, 2};
    original->names = {"b", "a"};
    original->weights = {{"x", 0.5f}, {"y", 2}};
    auto chip = std::make_shared<Chip>();
    chip->name = "chip";
    chip->colour = Colour::Green;
    chip->scale = 0.75f;
    original->piece = chip;
    // The same chip stands in piece and in pieces, here next to a plain Piece, to show whether the
    // derived type is kept in both places.
    original->pieces = {std::make_shared<Piece>(), chip};
    original->info.t = KMatchThree::Core::ColorKind::Universal;
    original->info.ID = 4;

    const auto copy = ISerializableExtensions::Clone(original);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->number, original->number);
    EXPECT_EQ(copy->byte, original->byte);
    EXPECT_EQ(copy->large, original->large);
    EXPECT_EQ(copy->real, original->real);
    EXPECT_EQ(copy->text, original->text);
    EXPECT_EQ(copy->flag, original->flag);
    EXPECT_EQ(copy->colour, original->colour);
    EXPECT_EQ(copy->when, original->when);
    EXPECT_EQ(copy->span, original->span);
    EXPECT_EQ(copy->planar, original->planar);
    EXPECT_EQ(copy->spatial, original->spatial);
    EXPECT_EQ(copy->rotation, original->rotation);
    EXPECT_EQ(copy->tint, original->tint) << "multiples of 1/255 come back exactly";
    EXPECT_EQ(copy->ramp.AlphaKeys(), original->ramp.AlphaKeys());
    // Only the number of colour keys is compared, because the 0.3 green comes back as 76/255,
    // about 0.298.
    EXPECT_EQ(copy->ramp.ColorKeys().size(), 3u);
    EXPECT_EQ(copy->numbers, original->numbers);
    EXPECT_EQ(copy->names, original->names);
    EXPECT_EQ(copy->weights, original->weights);
    // The cast gives null for a plain Piece, so it checks that the derived type came back. The
    // differing pointers show that the chip was copied, not shared.
    const auto copiedChip = std::dynamic_pointer_cast<Chip>(copy->piece);
    ASSERT_NE(copiedChip, nullptr);
    EXPECT_NE(copiedChip, chip);
    EXPECT_EQ(copiedChip->name, "chip");
    EXPECT_EQ(copiedChip->colour, Colour::Green);
    EXPECT_EQ(copiedChip->scale, 0.75f);
    ASSERT_EQ(copy->pieces.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Chip>(copy->pieces[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Chip>(copy->pieces[1]), nullptr);
    EXPECT_EQ(copy->info.t, original->info.t);
    EXPECT_EQ(copy->info.ID, original->info.ID);
    EXPECT_TRUE(log->messages.empty());
    // Comparing the texts also reaches the colour keys skipped above: 76/255 is written as 76
    // again, so rounding does not make the texts differ.
    EXPECT_EQ(Serializator::ToTextData(copy), Serializator::ToTextData(original));
}

TEST_F(PackerTest, PrecedenceListsAndDictionaries) {
    std::vector<std::string> order;
    for (const IValuePacker* packer : Serializator::Packers()) order.push_back(typeid(*packer).name());
    ASSERT_FALSE(order.empty());
    // What typeid names look like depends on the compiler, so the class name is searched for
    // instead of compared.
    EXPECT_NE(order.front().find("SerializablePacker"), std::string::npos);

    PieceList list;
    // PieceList is both a list and a serializable object. The object form shows that the packer at
    // the front of the order gets it.
    list.push_back(1);
    EXPECT_EQ(Serializator::ToTextData(list), " {\n\t\"type\":\"Test.PieceList\",\n\t\"count\":\"1\"\n}")
        << "a serializable list is written as an object";

    const Reader reader(Serializator::ToTextData(std::map<std::string, std::vector<int>>{{"list", {1, 2}}}));
    EXPECT_TRUE(reader.Read<std::vector<int>>("list").empty());
    ASSERT_EQ(log->messages.size(), 1u);
    EXPECT_EQ(log->messages[0], "exception: Don't try to unpack IList using this method. Use ReadList");
    EXPECT_EQ(reader.ReadCollection<int>("list").ToVector(), (std::vector<int>{1, 2}));

    const std::string nested =
        Serializator::ToTextData(std::map<std::string, std::map<std::string, int>>{{"map", {{"a", 1}}}});
    // The message of the refused list is still in the log, so the newest entry is the one to
    // compare.
    EXPECT_TRUE((Reader(nested).Read<std::map<std::string, int>>("map").empty()));
    EXPECT_EQ(log->messages.back(), "exception: Don't try to unpack IDictionary using this method. Use ReadDictionary");

    EXPECT_EQ(Serializator::ToTextData(std::map<int, int>{{1, 2}}), " {\n\t\n}")
        << "keys that are not texts are left out";
}

TEST_F(PackerTest, AFailingPackerLeavesTheKeyAndGoesOn) {
    // Writes two values that fail and then one that works. A failed value leaves its key with
    // nothing after the colon and adds one message, and the fields after it are still written.
    struct Failing : ISerializable {
        void Serialize(Writer& writer) const override {
            writer.Write("wide", Wide::Huge);
            // NaN has no whole number to stand for it, so the colour cannot be written.
            writer.Write("nan", Engine::Color(std::nanf(""), 0, 0, 0));
            writer.Write("after", 1);
        }
        void Deserialize(const Reader&) override {}
    };
    Korvane::TypeRegistry::Instance().Register<Failing, ISerializable>("Test.Failing");
    const std::string text = Serializator::ToTextData(Failing());
    EXPECT_EQ(text, " {\n\t\"type\":\"Test.Failing\",\n\t\"wide\":,\n\t\"nan\":,\n\t\"after\":\"1\"\n}");
    EXPECT_EQ(log->messages.size(), 2u);
    // A small value of the same enum is written normally, so it is the size of Huge that fails and
    // not the type.
    EXPECT_EQ(Written(Wide::Small), "5");
}

TEST_F(PackerTest, ColourComponentsRoundHalfToEven) {
    EXPECT_EQ(EngineColorPacker::ToInt(0.5f), 128);
    EXPECT_EQ(EngineColorPacker::ToInt(1.5f / 255), 2);
    // The tie that tells the rounding rules apart: 2.5 goes down to the even 2, where rounding
    // halves up would give 3.
    EXPECT_EQ(EngineColorPacker::ToInt(2.5f / 255), 2);
    EXPECT_EQ(EngineColorPacker::ToInt(-1), -255);
    EXPECT_FLOAT_EQ(EngineColorPacker::ToFloat(51), 0.2f);
}

TEST_F(PackerTest, GradientsAreBlocksOfParallelKeyLists) {
    const std::string text = Serializator::ToTextData(std::map<std::string, Engine::Gradient>{{"g", SampleGradient()}});
    EXPECT_EQ(text, " {\n\t\"g\":{\n\t\t\"mode\":\"1\",\n\t\t\"alphaTime\":{\n\t\t\t\"0\",\n\t\t\t\"0.75\"\n\t\t},"
                    "\n\t\t\"alphaValue\":{\n\t\t\t\"1\",\n\t\t\t\"0.5\"\n\t\t},"
                    "\n\t\t\"colorTime\":{\n\t\t\t\"0\",\n\t\t\t\"0.25\",\n\t\t\t\"1\"\n\t\t},\n\t\t\"colorValue\":{"
                    "\n\t\t\t\"255.0.0.255\","
                    "\n\t\t\t\"0.76.0.255\",\n\t\t\t\"0.0.255.255\"\n\t\t}\n\t}\n}");

    const auto gradient = Reader(text).Read<Engine::Gradient>("g");
    EXPECT_EQ(gradient.mode(), Engine::GradientMode::Fixed);
    EXPECT_EQ(gradient.AlphaKeys(), SampleGradient().AlphaKeys());
    ASSERT_EQ(gradient.ColorKeys().size(), 3u);
    EXPECT_EQ(gradient.ColorKeys()[1].time, 0.25f);
    EXPECT_EQ(gradient.ColorKeys()[1].color, Engine::Color(0, EngineColorPacker::ToFloat(76), 0, 1))
        << "colours come back to the nearest 1/255 (76.5 to the even 76)";
    EXPECT_TRUE(log->messages.empty());
}

TEST_F(PackerTest, GradientListsOfUnequalLengthsAreCutToTheShorter) {
    // Three times and two colours give two keys, and the time 1 is dropped. One alpha time and two
    // alpha values give a single key, alpha 1 at time 0.
    const auto gradient = Reader(R"({"g":{"colorTime":{"0","0.5","1"},"colorValue":{"255.0.0.255","0.0.255.255"},)"
                                 R"("alphaTime":{"0"},"alphaValue":{"1","0.5"}}})")
                              .Read<Engine::Gradient>("g");
    EXPECT_EQ(gradient.mode(), Engine::GradientMode::Blend) << "a missing mode is the default";
    ASSERT_EQ(gradient.ColorKeys().size(), 2u);
    EXPECT_EQ(gradient.ColorKeys()[1].color, Engine::Color(0, 0, 1, 1));
    EXPECT_EQ(gradient.ColorKeys()[1].time, 0.5f);
    EXPECT_EQ(gradient.AlphaKeys(), (std::vector<Engine::GradientAlphaKey>{{1, 0}}));
    // A gradient with just a mode is read without colour keys.
    EXPECT_TRUE(Reader(R"({"g":{"mode":"1"}})").Read<Engine::Gradient>("g").ColorKeys().empty());
}

} // namespace
} // namespace SerializationTest
