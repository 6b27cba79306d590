#include "framework/core/types/KindCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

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

// Many classes of a few kinds, some coloured and some not: more classes than a kind keeps at hand, so
// that classes take each other's places and come back.
template <int N> struct Numbered : std::conditional_t<N % 3 == 0, Block, Chip> { int number = N; };

template <int... N> std::vector<std::shared_ptr<Root>> NumberedPieces(std::integer_sequence<int, N...>) {
    return {std::make_shared<Numbered<N>>()...};
}

void ExpectRuntimeAnswers(const std::vector<std::shared_ptr<Root>>& pieces, std::size_t stride) {
    for (std::size_t step = 0; step < pieces.size() * 4; ++step) {
        Root* root = pieces[step * stride % pieces.size()].get();
        ASSERT_EQ(Korvane::KindCast<Coloured>(root), dynamic_cast<Coloured*>(root)) << step;
        ASSERT_EQ(Korvane::KindCast<Block>(root), dynamic_cast<Block*>(root)) << step;
        ASSERT_EQ(Korvane::KindCast<const Stamp>(static_cast<const Root*>(root)), dynamic_cast<const Stamp*>(root));
    }
}

TEST(KindCastTest, ManyClassesAskedInAnyOrderOnAnyThreadGetTheRuntimesAnswer) {
    const auto pieces = NumberedPieces(std::make_integer_sequence<int, 48>());
    for (const std::size_t stride : {1, 7, 13, 47}) ExpectRuntimeAnswers(pieces, stride);
    // Another thread keeps answers of its own, learnt afresh.
    std::thread other([&pieces] { ExpectRuntimeAnswers(pieces, 5); });
    other.join();
    ExpectRuntimeAnswers(pieces, 11);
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
