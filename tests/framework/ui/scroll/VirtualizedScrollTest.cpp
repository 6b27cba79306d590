/*
 * Checks a scroll that measures all its entries but gives bodies only to those in view, and the
 * ways its position can change: Move(), drags, coasting and centring. Entries lie one after
 * another with gaps of 10, and the position is the distance scrolled from the start. Each change
 * of position decides anew which entries own a body; bodies that leave are parked in a pool and
 * taken back later. Most expected values follow from a view 250 long, rows 100 long and a step of
 * 110 from one row to the next.
 */
#include "framework/ui/scroll/VirtualizedScroll.h"
#include "engine/platform/Debug.h"

#include "tests/framework/ui/scroll/ScrollFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ScrollTesting::NumberBody;
using ScrollTesting::NumberItem;
using Orientation = Korvane::UI::VirtualizedScroll::Orientation;

class VirtualizedScrollTest : public ScrollTesting::ScrollFixture {};

TEST_F(VirtualizedScrollTest, EntriesAreMeasuredByTheirTemplatesAndOnlyThoseInViewHaveBodies) {
    const auto scroll = MakeScroll();
    auto items = Numbers(5);
    // The template is chosen before SetList(), which measures the entries. The second starts at
    // 110 and is 200 long, so the third starts at 110 + 200 + 10 = 320.
    items[1]->prefab = "Tall";
    scroll->SetList(items);
    ASSERT_EQ(scroll->infos().size(), 5u);
    EXPECT_EQ(scroll->infos()[1].position, 110);
    EXPECT_EQ(scroll->infos()[2].position, 320);
    EXPECT_EQ(scroll->totalSize(), 100 + 200 + 100 + 100 + 100 + 4 * 10);
    EXPECT_EQ(Shown(*scroll), (std::vector<int>{0, 1})) << "the third entry starts at 330, past the view";
    EXPECT_EQ(LiveBodies(), 2u);

    // The first body sits below the top padding, stretched between the side paddings.
    const auto body = scroll->infos()[0].body->rectTransform();
    EXPECT_EQ(body->parent(), scroll->transform());
    EXPECT_EQ(body->anchorMin(), (Engine::Vector2{0, 1}));
    EXPECT_EQ(body->anchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(body->offsetMax(), (Engine::Vector2{-10, -10}));
    EXPECT_EQ(body->offsetMin(), (Engine::Vector2{10, -110}));
}

TEST_F(VirtualizedScrollTest, AnEntryTouchingAViewEdgeKeepsItsBody) {
    const auto scroll = MakeScroll(0);
    scroll->SetList(Numbers(6));
    // Entry ranges: [10, 110], [120, 220], [230, 330], [340, 440], ...; the view is [position, position + 250].
    struct Row {
        float position;
        std::vector<int> shown;
    };
    for (const Row& row : std::vector<Row>{
             {0, {0, 1, 2}}, {90, {0, 1, 2, 3}}, {110, {0, 1, 2, 3}}, {110.5f, {1, 2, 3}}, {220, {1, 2, 3, 4}}}) {
        // Move() takes a distance, not a target. At 90 the view ends at 340, just where the fourth
        // entry starts, so that entry has a body; at 110 the first entry still touches the top
        // edge, and at 110.5 it is gone. The last position allowed is 420, so none of the rows is
        // clamped.
        scroll->Move(row.position - scroll->position);
        EXPECT_EQ(scroll->position, row.position);
        EXPECT_EQ(Shown(*scroll), row.shown) << "at " << row.position;
        EXPECT_EQ(LiveBodies(), row.shown.size()) << "at " << row.position;
    }
}

// Two rows are 210 long and fit into 250 with the padding, so a drag does not even begin, with or
// without friction.
TEST_F(VirtualizedScrollTest, ContentThatFitsNeverMoves) {
    for (const float friction : {1.0f, 0.0f}) {
        const auto scroll = MakeScroll(friction);
        const auto items = Numbers(2);
        scroll->SetList(items);
        scroll->OnBeginDrag();
        EXPECT_FALSE(scroll->dragging());
        scroll->OnDrag({0, 80});
        scroll->OnEndDrag({0, 80});
        Frame();
        EXPECT_EQ(scroll->position, 0);
        // A duration of 0 jumps within the call. The target would be 110 + 50 - 125 = 35, beyond
        // the range, so the position stays 0.
        scroll->CenterTo(items[1], 0);
        EXPECT_EQ(scroll->position, 0) << "the centre of the second item is clamped back";
        // The clamping range runs the other way: 210 - 250 + 20 is below zero.
        EXPECT_EQ(scroll->Clamp(-100), -20);
        EXPECT_EQ(scroll->Clamp(5), 0);
    }
}

TEST_F(VirtualizedScrollTest, DraggingPastTheStartSpringsBackWithFrictionAndStopsHardWithout) {
    const auto sprung = MakeScroll(1);
    sprung->SetList(Numbers(10));
    sprung->OnBeginDrag();
    ASSERT_TRUE(sprung->dragging());
    sprung->OnDrag({0, -40});
    EXPECT_EQ(sprung->position, -40) << "the finger holds it beyond the start";
    Frame();
    EXPECT_EQ(sprung->position, -40) << "no inertia while held";
    // Released with no last movement, so what follows is the work of the spring alone.
    sprung->OnEndDrag({0, 0});
    float least = sprung->position;
    int frames = 0;
    // The frame limit turns a coast that does not end into a failed check instead of an endless
    // loop.
    while (sprung->velocity != 0 && frames < 2000) {
        Frame();
        least = std::min(least, sprung->position);
        ++frames;
    }
    EXPECT_LT(frames, 2000) << "the coast ends";
    EXPECT_EQ(least, -40) << "the spring only pulls inwards";
    // Clamp() returns a position unchanged only when it lies within the range.
    EXPECT_EQ(sprung->Clamp(sprung->position), sprung->position) << "it comes to rest inside the range";
    const float rest = sprung->position;
    Frame();
    EXPECT_EQ(sprung->position, rest);

    const auto hard = MakeScroll(0);
    hard->SetList(Numbers(10));
    hard->OnBeginDrag();
    hard->OnDrag({0, -40});
    EXPECT_EQ(hard->position, 0);
    hard->OnEndDrag({0, -40});
    Frame();
    EXPECT_EQ(hard->position, 0);
    EXPECT_EQ(hard->velocity, 0) << "no inertia without friction";
    hard->OnBeginDrag();
    hard->OnDrag({0, 5000});
    // The end is at 1090 - 250 + 20 = 860, and the drag of 5000 is cut to it.
    EXPECT_EQ(hard->position, 10 * 110 - 10 - 250 + 20) << "the far end stops it just as hard";
}

TEST_F(VirtualizedScrollTest, ACoastStopsWhenItsSpeedFallsBelowOneUnitPerSecond) {
    const auto scroll = MakeScroll(4);
    scroll->SetList(Numbers(100));
    Frame();
    // Position 500 is far from both ends of the 100 rows, so the spring plays no part in the
    // speeds measured below.
    scroll->Move(500);
    scroll->OnBeginDrag();
    scroll->OnDrag({0, 2});
    scroll->OnEndDrag({0, 2});
    EXPECT_GT(scroll->position, 502) << "the coast takes its first step at once";
    std::vector<float> speeds;
    while (scroll->velocity != 0 && speeds.size() < 5000) {
        // Speeds are noted before each frame, so the last one noted is the last that was not zero.
        // One more decay would have brought it below 1, and there the coast stops.
        speeds.push_back(scroll->velocity);
        Frame();
    }
    ASSERT_GE(speeds.size(), 2u);
    // Two units within a frame of 1/64 second are 128 per second; one decay by 4/64 leaves 120.
    EXPECT_FLOAT_EQ(speeds.front(), 2 * 64 * (1 - 4.0f / 64)) << "the release speed, decayed once";
    EXPECT_GE(speeds.back() * (1 - 4.0f / 64), 0.0f);
    EXPECT_LT(speeds.back() * (1 - 4.0f / 64), 1.0f);
    const float rest = scroll->position;
    Frame();
    EXPECT_EQ(scroll->position, rest);
}

TEST_F(VirtualizedScrollTest, CenteringEasesOntoTheItemAndClampsAtTheEnds) {
    const auto scroll = MakeScroll(1);
    const auto items = Numbers(20);
    scroll->SetList(items);
    scroll->CenterTo(items[10], 0);
    // The centre of entry 10 is at 1100 + 50, and half the view is 125, which gives 1025. For
    // entry 0 the same sum gives -75, hence the clamp below.
    EXPECT_EQ(scroll->position, 1100 + 50 - 125);
    scroll->CenterTo(items[0], 0);
    EXPECT_EQ(scroll->position, 0) << "clamped at the start";
    // Items are found by identity, so another object with the same number is ignored and the
    // position is kept.
    scroll->CenterTo(std::make_shared<NumberItem>(10), 0);
    EXPECT_EQ(scroll->position, 0) << "an equal item that is not in the list";

    scroll->CenterTo<NumberItem>([](const NumberItem& item) { return item.number == 5; }, 0.25f);
    EXPECT_TRUE(scroll->centering());
    EXPECT_EQ(scroll->position, 0) << "the first step starts where the strip was";
    // Sixteen frames of 1/64 second make up the 0.25 seconds.
    for (int frame = 0; frame < 16; ++frame) Frame();
    EXPECT_EQ(scroll->position, 550 + 50 - 125) << "put on the target itself at the end";
    EXPECT_FALSE(scroll->centering());
    // At 475 entry 3, which ends at 440, is out of view, while entry 4 reaches from 450 to 550.
    EXPECT_EQ(Shown(*scroll).front(), 4);

    // A drag ends the centring where it is.
    scroll->CenterTo(items[15], 1);
    Frame();
    Frame();
    scroll->OnBeginDrag();
    const float held = scroll->position;
    Frame();
    EXPECT_EQ(scroll->position, held);
    EXPECT_FALSE(scroll->centering());
}

TEST_F(VirtualizedScrollTest, EachOrientationAnchorsAndOffsetsBodiesItsOwnWay) {
    struct Row {
        Orientation orientation;
        Engine::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
    };
    // Position 20, the first entry at [10, a + its length]; "Row" is 300 x 100.
    const std::vector<Row> rows{
        {Orientation::LeftToRight, {0, 0}, {0, 1}, {-20 + 10, 10}, {-20 + 310, -10}},
        {Orientation::RightToLeft, {1, 0}, {1, 1}, {20 - 310, 10}, {20 - 10, -10}},
        {Orientation::BottomToTop, {0, 0}, {1, 0}, {10, -20 + 10}, {-10, -20 + 110}},
        {Orientation::TopToBottom, {0, 1}, {1, 1}, {10, 20 - 110}, {-10, 20 - 10}},
    };
    for (const Row& row : rows) {
        const auto scroll = MakeScroll(0, row.orientation);
        // Thirty rows are long enough for positions 20 and 25 in both axes; without friction a
        // short strip would be held at 0.
        scroll->SetList(Numbers(30));
        scroll->Move(20);
        const auto body = scroll->infos()[0].body->rectTransform();
        const std::string which = std::to_string(static_cast<int>(row.orientation));
        EXPECT_EQ(body->anchorMin(), row.anchorMin) << which;
        EXPECT_EQ(body->anchorMax(), row.anchorMax) << which;
        EXPECT_EQ(body->offsetMin(), row.offsetMin) << which;
        EXPECT_EQ(body->offsetMax(), row.offsetMax) << which;
        // Dragging towards the strip's start scrolls forward in every orientation.
        scroll->OnBeginDrag();
        // The strip follows the finger, so the sign of a forward drag depends on the side the
        // strip starts from. Five units take the position from 20 to 25.
        const Engine::Vector2 forward = row.orientation == Orientation::LeftToRight   ? Engine::Vector2{-5, 0}
                                        : row.orientation == Orientation::RightToLeft ? Engine::Vector2{5, 0}
                                        : row.orientation == Orientation::BottomToTop ? Engine::Vector2{0, -5}
                                                                                      : Engine::Vector2{0, 5};
        scroll->OnDrag(forward);
        EXPECT_EQ(scroll->position, 25) << which;
    }
}

// Entries 0 and 2 and the null item take up neither space nor a gap, so four rows of 100 and three
// gaps remain. The missing template is named by two items and met again in later passes, yet it is
// logged once.
TEST_F(VirtualizedScrollTest, ItemsWithoutATemplateAreSkippedAndReportedOnce) {
    const auto scroll = MakeScroll();
    auto items = Numbers(6);
    items[0]->prefab = "Missing";
    items[2]->prefab = "Missing";
    std::vector<std::shared_ptr<NumberItem>> withNull = items;
    withNull.push_back(nullptr);
    scroll->SetList(withNull);
    EXPECT_EQ(scroll->totalSize(), 4 * 100 + 3 * 10);
    EXPECT_EQ(Shown(*scroll), (std::vector<int>{1, 3, 4}));
    // Both calls make the scroll go through its entries again, which would be the occasion for a
    // second report.
    scroll->RefreshDimensions();
    scroll->Move(100);
    const auto errors = log.Of(Engine::LogType::Error);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& text) { return text.find("\"Missing\"") != std::string::npos; }),
              1);
}

TEST_F(VirtualizedScrollTest, ReplacingTheListReleasesEveryBodyIntoThePool) {
    const auto scroll = MakeScroll();
    scroll->SetList(Numbers(10));
    const auto first = scroll->infos()[0].body;
    EXPECT_EQ(LiveBodies(), 3u);
    // A null list acts as an empty one: the three bodies leave the live context and wait in the
    // pool.
    scroll->SetList(nullptr);
    EXPECT_TRUE(scroll->infos().empty());
    EXPECT_EQ(scroll->totalSize(), 0);
    EXPECT_EQ(LiveBodies(), 0u);
    EXPECT_EQ(Korvane::Reserve::Count(), 3u);

    scroll->SetList(Numbers(1));
    EXPECT_EQ(Korvane::Reserve::Count(), 2u) << "a parked body is taken back";
    EXPECT_EQ(std::static_pointer_cast<NumberBody>(scroll->infos()[0].body)->shown, 0);

    auto items = Numbers(1);
    scroll->SetList(items);
    // The scroll shares the item objects with the test, so Refresh() is enough to show a changed
    // number without a new list.
    items[0]->number = 7;
    scroll->Refresh();
    EXPECT_EQ(Shown(*scroll), (std::vector<int>{7}));
}

TEST_F(VirtualizedScrollTest, ATenThousandEntryListKeepsOnlyTheVisibleBodiesWhileFlung) {
    const auto scroll = MakeScroll(0.5f);
    scroll->SetList(Numbers(10000));
    EXPECT_EQ(LiveBodies(), 3u);
    std::size_t most = 0;
    for (int fling = 0; fling < 5; ++fling) {
        scroll->OnBeginDrag();
        scroll->OnDrag({0, 60});
        scroll->OnEndDrag({0, 60});
        for (int frame = 0; frame < 120; ++frame) {
            Frame();
            // Counted after every frame and not just at rest, because a body that is released late
            // would show only while the strip moves. Four is the most the view can touch, as at
            // position 90: entries 0 to 3.
            most = std::max(most, LiveBodies());
            EXPECT_EQ(LiveBodies(), Shown(*scroll).size());
        }
    }
    EXPECT_GT(scroll->position, 10000);
    EXPECT_LE(most, 4u) << "never more bodies than fit in the view";
    EXPECT_LE(Korvane::Reserve::Count() + LiveBodies(), 8u) << "bodies are reused through the pool";
}

TEST_F(VirtualizedScrollTest, BreakingThePositionOnEnable) {
    const auto scroll = MakeScroll(1);
    scroll->SetList(Numbers(50));
    scroll->Move(300);
    scroll->gameObject()->SetActive(false);
    scroll->gameObject()->SetActive(true);
    EXPECT_EQ(scroll->position, 300);
    // The option takes effect at the next enabling, so the object is switched off and on again.
    // Without it, the same cycle above kept position 300.
    scroll->options =
        Korvane::UI::ScrollStrip::Options::AllowUserToScroll | Korvane::UI::ScrollStrip::Options::BreakPositionOnEnable;
    scroll->gameObject()->SetActive(false);
    scroll->gameObject()->SetActive(true);
    EXPECT_EQ(scroll->position, 0);
    EXPECT_EQ(Shown(*scroll), (std::vector<int>{0, 1, 2}));

    // Fifty rows overflow the view, so the refused drag is due to the options and not to content
    // that fits.
    scroll->options = Korvane::UI::ScrollStrip::Options::None;
    scroll->OnBeginDrag();
    EXPECT_FALSE(scroll->dragging()) << "user scrolling is not allowed";
}

} // namespace
