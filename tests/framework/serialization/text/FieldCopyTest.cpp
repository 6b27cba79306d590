#include "tests/framework/serialization/SerializationFixture.h"

#include "framework/serialization/text/FieldCopy.h"
#include "framework/serialization/text/Serializator.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace SerializationTest {
namespace {

using Korvane::Serialization::FieldCopy;
namespace Extensions = Korvane::Serialization::ISerializableExtensions;

struct ShinyChip : Chip {};

// A chip that copies its weight field by field and declines a source of weight 0.
struct CountedChip : Chip {
    bool CopyFieldsFrom(const CountedChip& from) {
        weight = from.weight;
        return from.weight != 0;
    }
};

class FieldCopyTest : public SerializationFixture {
protected:
    void TearDown() override {
        FieldCopy::Clear();
        SerializationFixture::TearDown();
    }
    // A copy that marks what it made, so that a test sees which registration answered.
    static void RegisterMarking(const std::string& mark) {
        FieldCopy::Register<Chip>(std::function<std::shared_ptr<Chip>(const Chip&)>([mark](const Chip& from) {
            auto copy = std::make_shared<Chip>(from);
            copy->secret = mark;
            return copy;
        }));
    }
};

// Copies are found by the class of the object at run time: the last registration answers, a derived class never gets
// its base's copy, and once forgotten the clone goes through the text again.
TEST_F(FieldCopyTest, TheCopyOfTheObjectsOwnClassAnswersUntilItIsForgotten) {
    Chip chip;
    chip.name = "copied";
    chip.weight = 4;
    chip.secret = "source";
    EXPECT_EQ(FieldCopy::TryCopy(chip), nullptr) << "nothing registered";

    RegisterMarking("first");
    ASSERT_TRUE(FieldCopy::Has(std::type_index(typeid(Chip))));
    const auto first = std::dynamic_pointer_cast<Chip>(FieldCopy::TryCopy(chip));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "copied");
    EXPECT_EQ(first->weight, 4);
    EXPECT_EQ(first->secret, "first");

    RegisterMarking("second");
    const auto second = std::dynamic_pointer_cast<Chip>(Extensions::CloneObject(chip));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->secret, "second") << "registering again replaces the copy";

    ShinyChip derived;
    EXPECT_EQ(FieldCopy::TryCopy(derived), nullptr) << "a derived class has no copy of its own";
    EXPECT_FALSE(FieldCopy::Has(std::type_index(typeid(ShinyChip))));

    FieldCopy::Clear();
    EXPECT_FALSE(FieldCopy::Has(std::type_index(typeid(Chip))));
    EXPECT_EQ(FieldCopy::TryCopy(chip), nullptr) << "a forgotten copy is not used";
    const auto throughText = std::dynamic_pointer_cast<Chip>(Extensions::CloneObject(chip));
    ASSERT_TRUE(throughText);
    EXPECT_EQ(throughText->weight, 4);
    EXPECT_EQ(throughText->secret, "kept") << "the text does not carry the unwritten field";

    RegisterMarking("again");
    const auto again = std::dynamic_pointer_cast<Chip>(FieldCopy::TryCopy(chip));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->secret, "again") << "a copy registered after forgetting is found";
}

// Pieces are copied and dropped by the hundred, and a copy may take the block of one just dropped: each copy is
// still a new object with the constructor's values for what the copy leaves alone, and a declined copy leaves none.
TEST_F(FieldCopyTest, AFieldwiseCopyIsANewObjectEvenInTheBlockOfACopyJustDropped) {
    FieldCopy::RegisterFieldwise<CountedChip>();
    CountedChip source;
    source.weight = 7;
    std::weak_ptr<Chip> dropped;
    for (int round = 0; round < 3; ++round) {
        const auto copy = std::dynamic_pointer_cast<CountedChip>(FieldCopy::TryCopy(source));
        ASSERT_TRUE(copy);
        EXPECT_TRUE(dropped.expired());
        EXPECT_EQ(copy->weight, 7);
        EXPECT_EQ(copy->secret, "kept") << "round " << round << " sees what the last copy was given";
        EXPECT_EQ(copy->colour, Colour::Red);
        copy->secret = "given";
        copy->colour = Colour::Blue;
        dropped = copy;
    }
    source.weight = 0;
    EXPECT_EQ(FieldCopy::TryCopy(source), nullptr) << "the copy declined";
}

} // namespace
} // namespace SerializationTest
