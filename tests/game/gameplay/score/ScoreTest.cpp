/*
 * Checks how added points turn into a value, events and stars, with the thresholds at 50, 100 and
 * 200, and how the value is saved and capped. The fixture listens to the two script events and
 * keeps the points and the number of stars for the tests to compare.
 */
#include "game/gameplay/score/Score.h"

#include "tests/game/gameplay/GameplayFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace GameplayTest;

class ScoreTest : public GameplayFixture {
protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        scriptEvents->onAddScore.Add([this](int points) { added.push_back(points); });
        scriptEvents->onReachedTheStar.Add([this] { ++stars; });
    }
    std::vector<int> added;
    int stars = 0;
};

TEST_F(ScoreTest, OneAdditionRaisesOneAddEventAndOneStarEventPerStarReached) {
    // Going from 0 to 150 passes both 50 and 100, so a single addition raises two star events.
    score->AddScore(150);
    EXPECT_EQ(added, std::vector<int>{150});
    EXPECT_EQ(stars, 2);
    EXPECT_EQ(score->StarCount(), 2);
    score->AddScore(0);
    score->AddScore(-40);
    EXPECT_EQ(score->value, 150) << "nothing below one point counts";
    EXPECT_EQ(added.size(), 1u);
    // 150 and 49 make 199, one short of the third star; the next point reaches it.
    score->AddScore(49);
    EXPECT_EQ(stars, 2);
    score->AddScore(1);
    EXPECT_EQ(stars, 3);
    score->AddScore(1000);
    EXPECT_EQ(stars, 3) << "past the third star no star is reached again";
}

TEST_F(ScoreTest, StarsByThreshold) {
    const struct {
        int value;
        int count;
    } cases[] = {{0, 0}, {49, 0}, {50, 1}, {99, 1}, {100, 2}, {199, 2}, {200, 3}};
    for (const auto& row : cases) {
        // Set directly, without AddScore, so the star count must follow from the value alone.
        score->value = row.value;
        EXPECT_EQ(score->StarCount(), row.count) << row.value;
        for (int star = 1; star <= 3; ++star) EXPECT_EQ(score->StarIsReached(star), star <= row.count) << row.value;
        EXPECT_FALSE(score->StarIsReached(0));
        EXPECT_FALSE(score->StarIsReached(4));
    }
}

TEST_F(ScoreTest, EnteringTheSpaceShowsTheStartValueAndTheValueRoundTrips) {
    auto fresh = std::make_shared<Score>();
    space->AddItem(fresh);
    EXPECT_EQ(added, std::vector<int>{0});
    fresh->value = 321;
    const std::string text = BoardTest::Text(*fresh);
    EXPECT_NE(text.find("\"score\":\"321\""), std::string::npos) << text;
    Score copy;
    // The reader needs a braced block, so braces are added when the text comes without them.
    copy.Deserialize(Korvane::Serialization::Reader(text.front() == '{' ? text : "{" + text + "}"));
    EXPECT_EQ(copy.value, 321);
}

TEST_F(ScoreTest, AHugeAdditionSaturatesInsteadOfOverflowing) {
    score->value = 2147483000;
    // The sum would be 2147484000, which is 353 more than a 32-bit int can hold.
    score->AddScore(1000);
    EXPECT_EQ(score->value, 2147483647);
}

} // namespace
