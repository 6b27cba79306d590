#include "framework/core/types/KindCast.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A graph like the board's pieces: interfaces beside the main chain and a virtual base, so the
// subobjects sit at offsets other than zero.
struct Root {
    virtual ~Root() = default;
    int root = 1;
};
struct Stamp {
    virtual ~Stamp() = default;
    int stamp = 2;
};
struct Coloured {
    virtual ~Coloured() = default;
    int colour = 3;
};
struct Piece : Root, virtual Stamp {
    int piece = 4;
};
struct Chip : Piece, Coloured {
    int chip = 5;
};
struct Block : Piece {
    int block = 6;
};
struct Striped : Chip {
    int stripes = 7;
};

// The kept answer is the runtime's answer, for every class met, asked again and again and from any
// base: a wrong offset would read another member, a kept "no" for one class must not leak to another.
TEST(KindCastTest, GivesWhatDynamicCastGivesForEveryClassAndEveryAsking) {
    const std::shared_ptr<Root> pieces[] = {std::make_shared<Chip>(), std::make_shared<Block>(),
                                            std::make_shared<Striped>(), std::make_shared<Root>()};
    for (int round = 0; round < 3; ++round)
        for (const auto& piece : pieces) {
            Root* root = piece.get();
            EXPECT_EQ(Korvane::KindCast<Coloured>(root), dynamic_cast<Coloured*>(root));
            EXPECT_EQ(Korvane::KindCast<Stamp>(root), dynamic_cast<Stamp*>(root));
            EXPECT_EQ(Korvane::KindCast<const Block>(static_cast<const Root*>(root)), dynamic_cast<const Block*>(root));
            if (auto* colour = Korvane::KindCast<Coloured>(root)) {
                EXPECT_EQ(colour->colour, 3);
                Stamp* stamp = Korvane::KindCast<Stamp>(colour);
                ASSERT_NE(stamp, nullptr);
                EXPECT_EQ(stamp->stamp, 2);
                EXPECT_EQ(Korvane::KindCast<Root>(stamp), root);
            }
        }
    EXPECT_EQ(Korvane::KindCast<Coloured>(static_cast<Root*>(nullptr)), nullptr);
}

TEST(KindCastTest, APointerCastSharesOwnership) {
    const std::shared_ptr<Root> chip = std::make_shared<Striped>();
    const auto colour = Korvane::KindPointerCast<Coloured>(chip);
    ASSERT_TRUE(colour);
    EXPECT_EQ(colour.use_count(), 2);
    EXPECT_FALSE(Korvane::KindPointerCast<Block>(chip));
    EXPECT_TRUE(Korvane::IsKind<Piece>(chip.get()));
}

} // namespace
