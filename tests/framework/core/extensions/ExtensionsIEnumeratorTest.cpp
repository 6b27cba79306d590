/*
 * Checks sequence helpers on vectors, lists, maps, nested untyped sequences and coroutine
 * enumerators. The lazy ones do their work when ToVector walks them, so several tests look at a
 * counter or generator both before and after a walk. The helpers that change a container are
 * tested as a chain, each step starting from what the last one left. The coroutine tests record
 * progress in a shared trace, which shows how far a tree of routines has run after each step.
 */
#include "framework/core/extensions/ExtensionsIEnumerator.h"
#include "engine/platform/WallClock.h"
#include "framework/core/routines/Waits.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>

namespace {

using Korvane::Extensions::ExtensionsIEnumerator;
using Korvane::Utilities::KRandom;
using Any = ExtensionsIEnumerator::AnySequence;

// Comparable by value, so whole vectors can be compared, and a default Item can stand for the
// result of an empty search.
struct Item {
    int key;
    std::string name;
    bool operator==(const Item&) const = default;
};

// The virtual destructor makes the type polymorphic, which dynamic casts from Piece to Chip
// require.
struct Piece {
    virtual ~Piece() = default;
};
struct Chip : Piece {};
// Carries its own default mark, so a test can place marked entries anywhere in a sequence.
struct Entry : Korvane::Utilities::IDefault {
    Entry(std::string name, bool marked) : name(std::move(name)), marked(marked) {}
    bool isDefault() const override { return marked; }
    std::string name;
    bool marked;
};

TEST(ExtensionsIEnumeratorTest, ShuffleWithAFixedSeedGivesTheSameOrder) {
    const std::vector<int> digits{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto random = std::make_shared<KRandom>(7);
    const auto shuffled = ExtensionsIEnumerator::Shuffle(digits, random);
    EXPECT_EQ(random->last(), 7); // nothing is drawn until the first step
    // The order is fixed by the seed and by how the draws are used. A change to either shows here,
    // and would also change every order already derived from a seed.
    EXPECT_EQ(shuffled.ToVector(), (std::vector<int>{4, 5, 6, 9, 8, 3, 1, 2, 7, 0}));

    // A second generator with the same seed is advanced nine times; equal last values show that
    // the shuffle made just as many draws.
    KRandom counter(7);
    for (int i = 0; i < 9; ++i) counter.Next();
    EXPECT_EQ(random->last(), counter.last()); // one draw per position from 9 down to 1
}

TEST(ExtensionsIEnumeratorTest, ShuffleRules) {
    const auto random = std::make_shared<KRandom>(99);
    // Two elements swap on all twenty rounds: the draw for position 1 cannot pick 1 itself, which
    // leaves only position 0.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ExtensionsIEnumerator::Shuffle(std::vector<char>{'a', 'b'}, random).ToVector(),
                  (std::vector<char>{'b', 'a'}));
    const std::int64_t before = random->last();
    const std::vector<int> values{1, 2, 3, 4, 5, 6};
    const auto keyed = ExtensionsIEnumerator::Shuffle(values, random, "level").ToVector();
    EXPECT_EQ(random->last(), before); // a keyed shuffle leaves the caller's generator alone
    // The first generator has moved on through twenty shuffles while this one is fresh, yet the
    // orders agree. A keyed order thus depends on the seed and the key, not on how many draws came
    // before.
    EXPECT_EQ(ExtensionsIEnumerator::Shuffle(values, std::make_shared<KRandom>(99), "level").ToVector(), keyed);
    // The result must be walked, because building the lazy sequence draws nothing.
    const auto unkeyedEmptyKey = ExtensionsIEnumerator::Shuffle(values, random, "");
    (void)unkeyedEmptyKey.ToVector();
    EXPECT_NE(random->last(), before); // the empty key draws from the generator itself
    EXPECT_TRUE(ExtensionsIEnumerator::Shuffle(std::vector<int>{}, random).ToVector().empty());
}

TEST(ExtensionsIEnumeratorTest, CollectFlattensNestedSequencesDepthFirst) {
    // Values of other types, here 5 and 3.5, are passed over at whatever depth they lie.
    const Any items{std::string("a"), Any{std::string("b"), 5, Any{std::string("c")}}, 3.5, std::string("d")};
    EXPECT_EQ(ExtensionsIEnumerator::Collect<std::string>(items).ToVector(),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(ExtensionsIEnumerator::CastIfPossible<int>(Any{1, std::string("x"), 2}).ToVector(),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(ExtensionsIEnumerator::CastOne<int>(Any{std::string("x"), 4, 5}), 4);
    // With nothing of the wanted type, the result is that type's default value.
    EXPECT_EQ(ExtensionsIEnumerator::CastOne<int>(Any{}), 0);
    // Wraps one text in 10000 levels, enough to strain a flattening that called itself once per
    // level. Moving the inner sequence keeps each wrap from copying all the levels below.
    Any deep{std::string("z")};
    for (int i = 0; i < 10000; ++i) {
        Any wrapper;
        wrapper.push_back(std::move(deep));
        deep = std::move(wrapper);
    }
    EXPECT_EQ(ExtensionsIEnumerator::Collect<std::string>(deep).ToVector(), (std::vector<std::string>{"z"}));
}

TEST(ExtensionsIEnumeratorTest, TypedSharedObjects) {
    // A plain piece, two chips and a null. The null counts as neither a chip nor an element, which
    // gives two casts and three non-null entries.
    const std::vector<std::shared_ptr<Piece>> pieces{std::make_shared<Piece>(), std::make_shared<Chip>(), nullptr,
                                                     std::make_shared<Chip>()};
    EXPECT_EQ(ExtensionsIEnumerator::CastIfPossible<Chip>(pieces).ToVector().size(), 2u);
    EXPECT_EQ(ExtensionsIEnumerator::CastOne<Chip>(pieces), std::dynamic_pointer_cast<Chip>(pieces[1]));
    EXPECT_TRUE(ExtensionsIEnumerator::ContainsType<Chip>(pieces));
    EXPECT_FALSE(ExtensionsIEnumerator::ContainsType<Chip>(std::vector<std::shared_ptr<Piece>>{pieces[0]}));
    EXPECT_EQ(ExtensionsIEnumerator::NotNull(pieces).ToVector().size(), 3u);
    EXPECT_TRUE(ExtensionsIEnumerator::HasElements(pieces));
    // A sequence holding only nulls counts as having no elements, although its size is 1.
    EXPECT_FALSE(ExtensionsIEnumerator::HasElements(std::vector<std::shared_ptr<Piece>>{nullptr}));
    EXPECT_TRUE(ExtensionsIEnumerator::IsEmpty(std::vector<int>{}));
}

TEST(ExtensionsIEnumeratorTest, LazySequencesWorkAgainOnEveryWalk) {
    int calls = 0;
    const std::vector<int> values{1, 2, 2, 3, 1};
    const auto initialized = ExtensionsIEnumerator::Initialize(values, [&calls](int) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(initialized.ToVector(), values);
    EXPECT_EQ(initialized.ToVector(), values);
    // Five elements over two walks: the action runs anew each time, and results are not kept.
    EXPECT_EQ(calls, 10);
    // The remainders are 1, 0, 0, 1, 1, and the first element for each one is kept.
    EXPECT_EQ(ExtensionsIEnumerator::DistinctBy(values, [](int v) { return v % 2; }).ToVector(),
              (std::vector<int>{1, 2}));
    // Exclusion removes both 2s but leaves the repeated 1, so it is not a set difference. A value
    // that does not occur, such as 9, has no effect.
    EXPECT_EQ(ExtensionsIEnumerator::Exclude(values, std::list<int>{2, 9}).ToVector(), (std::vector<int>{1, 3, 1}));
}

TEST(ExtensionsIEnumeratorTest, ExtremesAndTheirTies) {
    const std::vector<Item> items{{3, "a"}, {5, "b"}, {5, "c"}, {2, "d"}, {2, "e"}};
    const auto key = [](const Item& item) { return item.key; };
    // On a tie the earlier element wins, for the maximum as well as the minimum.
    EXPECT_EQ(ExtensionsIEnumerator::GetMax(items, key).name, "b");
    EXPECT_EQ(ExtensionsIEnumerator::GetMin(items, key).name, "d");
    EXPECT_EQ(ExtensionsIEnumerator::GetAllMax(items, key), (std::vector<Item>{{5, "b"}, {5, "c"}}));
    // An empty sequence gives a default Item rather than an exception.
    EXPECT_EQ(ExtensionsIEnumerator::GetMax(std::vector<Item>{}, key), Item{});
    EXPECT_TRUE(ExtensionsIEnumerator::GetAllMax(std::vector<Item>{}, key).empty());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Comparisons with NaN are false, so a NaN taken as the first maximum would never be
    // displaced; -5 must win even though it comes later.
    EXPECT_EQ(ExtensionsIEnumerator::GetMax(std::vector<float>{nan, -5.0f}, [](float v) { return v; }), -5.0f);
    int selections = 0;
    ExtensionsIEnumerator::GetMax(items, [&selections](const Item& item) { return ++selections, item.key; });
    EXPECT_EQ(selections, 5); // once per element
}

TEST(ExtensionsIEnumeratorTest, FirstOrDefaultFilteredAndDefaults) {
    const std::vector<int> values{0, 4, 7, 8};
    EXPECT_EQ(ExtensionsIEnumerator::FirstOrDefaultFiltered(values), 0);
    // Filters are tried in order, and one that yields only the type's default counts as having
    // found nothing.
    EXPECT_EQ(ExtensionsIEnumerator::FirstOrDefaultFiltered(values, {[](const int& v) { return v > 5; }}), 7);
    // The first filter finds only the default value, so the second one decides.
    EXPECT_EQ(ExtensionsIEnumerator::FirstOrDefaultFiltered(
                  values, {[](const int& v) { return v == 0; }, [](const int& v) { return v % 2 == 0 && v > 0; }}),
              4);
    EXPECT_EQ(ExtensionsIEnumerator::FirstOrDefaultFiltered(values, {[](const int& v) { return v > 100; }}), 0);

    const auto plain = std::make_shared<Entry>("plain", false);
    const auto marked = std::make_shared<Entry>("marked", true);
    const auto later = std::make_shared<Entry>("later", true);
    const std::vector<std::shared_ptr<Entry>> entries{plain, marked, later};
    EXPECT_EQ(ExtensionsIEnumerator::IDefaultOrFirst(entries), marked);
    EXPECT_EQ(ExtensionsIEnumerator::IDefaultOrFirst(entries, [](const auto& e) { return e->name == "later"; }), later);
    // A filter without a match falls back to the first marked entry.
    EXPECT_EQ(ExtensionsIEnumerator::IDefaultOrFirst(entries, [](const auto& e) { return e->name == "none"; }), marked);
    EXPECT_EQ(ExtensionsIEnumerator::IDefaultOrFirst(std::vector<std::shared_ptr<Entry>>{plain}), plain);
    // With no match and no marked entry the result is null: the plain first entry is used only
    // when no filter was given.
    EXPECT_EQ(ExtensionsIEnumerator::IDefaultOrFirst(std::vector<std::shared_ptr<Entry>>{plain},
                                                     [](const auto&) { return false; }),
              nullptr);
    EXPECT_EQ(ExtensionsIEnumerator::IDefaultOrFirst(std::vector<std::shared_ptr<Entry>>{}), nullptr);
}

TEST(ExtensionsIEnumeratorTest, Actions) {
    const std::vector<int> values{1, 2, 3};
    std::vector<std::string> log;
    // The first action finishes the whole sequence before the second begins; they do not alternate
    // per element.
    ExtensionsIEnumerator::ForEachConsistently(
        values, [&log](int v) { log.push_back("a" + std::to_string(v)); },
        [&log](int v) { log.push_back("b" + std::to_string(v)); });
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "a3", "b1", "b2", "b3"}));
    std::vector<std::pair<int, int>> pairs;
    // Each unordered pair comes once, with the earlier element first: four elements give 4 * 3 / 2
    // = 6 pairs. A single element has no partner.
    ExtensionsIEnumerator::ForEachPair(std::vector<int>{0, 1, 2, 3}, [&pairs](int a, int b) {
        pairs.push_back({a, b});
    });
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}));
    pairs.clear();
    ExtensionsIEnumerator::ForEachPair(std::vector<int>{5}, [&pairs](int a, int b) { pairs.push_back({a, b}); });
    EXPECT_TRUE(pairs.empty());
    EXPECT_EQ(ExtensionsIEnumerator::Count(values, [](int v) { return v > 1; }), 2);
    EXPECT_EQ(ExtensionsIEnumerator::IndexOf(values, 3), 2);
    EXPECT_EQ(ExtensionsIEnumerator::IndexOf(values, 9), -1);
}

TEST(ExtensionsIEnumeratorTest, Dictionaries) {
    std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    EXPECT_EQ(ExtensionsIEnumerator::Get(map, "z"), 0);
    EXPECT_EQ(map.count("z"), 0u); // reading does not add
    ExtensionsIEnumerator::Set(map, "a", 5);
    ExtensionsIEnumerator::Set(map, "c", 3);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 5}, {"b", 2}, {"c", 3}}));
    EXPECT_EQ(ExtensionsIEnumerator::GetKey(map, 2), "b");
    // A value that is not in the map gives a default key, which for strings is the empty one.
    EXPECT_EQ(ExtensionsIEnumerator::GetKey(map, 9), "");
    const std::vector<std::pair<std::string, int>> pairs{{"x", 1}, {"x", 2}};
    // Repeated keys are not an error; the later pair overwrites the earlier, so "x" ends at 2.
    ExtensionsIEnumerator::AddPairs(map, pairs);
    EXPECT_EQ(map.at("x"), 2);
    // The entries that do not match are returned in a new map. The source keeps all four of its
    // own.
    const auto kept = ExtensionsIEnumerator::RemoveAll(map, [](const auto& pair) { return pair.second > 2; });
    EXPECT_EQ(kept, (std::map<std::string, int>{{"b", 2}, {"x", 2}}));
    EXPECT_EQ(map.size(), 4u);
    // The old entries are dropped before the new pairs go in, so only "x" is left.
    ExtensionsIEnumerator::Reuse(map, pairs);
    EXPECT_EQ(map, (std::map<std::string, int>{{"x", 2}}));
    const std::vector<Item> items{{1, "a"}, {1, "b"}, {2, "c"}};
    const auto byKey = ExtensionsIEnumerator::ToDictionaryKey<std::unordered_map<int, Item>>(
        items, [](const Item& item) { return item.key; });
    // Two items share key 1, and the later one is kept.
    EXPECT_EQ(byKey.at(1).name, "b");
    const auto lengths = ExtensionsIEnumerator::ToDictionaryValue<std::map<std::string, std::size_t>>(
        std::vector<std::string>{"ab", "c"}, [](const std::string& s) { return s.size(); });
    EXPECT_EQ(lengths, (std::map<std::string, std::size_t>{{"ab", 2}, {"c", 1}}));
    EXPECT_EQ((ExtensionsIEnumerator::ToDictionary<std::map<std::string, int>>(pairs)).at("x"), 2);
    std::map<int, std::shared_ptr<int>> pointers{{1, nullptr}, {2, std::make_shared<int>(3)}};
    EXPECT_EQ(ExtensionsIEnumerator::GetKey(pointers, std::shared_ptr<int>()), 0); // null values never match
}

TEST(ExtensionsIEnumeratorTest, Lists) {
    std::vector<int> list{1, 2, 3, 2, 4};
    // Without a match Grab returns the default value and takes nothing out.
    EXPECT_EQ(ExtensionsIEnumerator::Grab(list, [](const int& v) { return v > 10; }), 0);
    EXPECT_EQ(list.size(), 5u);
    // Removes the first match and returns it: the 2 at index 1 goes, while the later 2 stays.
    // Without a filter the front element is taken.
    EXPECT_EQ(ExtensionsIEnumerator::Grab(list, [](const int& v) { return v % 2 == 0; }), 2);
    EXPECT_EQ(ExtensionsIEnumerator::Grab(list), 1);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 4}));
    // Removes by value, not by position; the 9 is not in the list and is passed over.
    ExtensionsIEnumerator::RemoveRange(list, std::vector<int>{2, 9});
    EXPECT_EQ(list, (std::vector<int>{3, 4}));
    ExtensionsIEnumerator::Reuse(list, std::vector<int>{9, 8, 7});
    ExtensionsIEnumerator::Sort(list, [](int v) { return v; });
    EXPECT_EQ(list, (std::vector<int>{7, 8, 9}));
    ExtensionsIEnumerator::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{9, 8, 7}));
    try {
        // Index 3 is one past the end of three elements. The exception names which of the two
        // arguments was out of range.
        ExtensionsIEnumerator::Swap(list, 3, 0);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "index1");
    }
    try {
        ExtensionsIEnumerator::Swap(list, 0, 5);
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "index2");
    }
    EXPECT_EQ(ExtensionsIEnumerator::ToCollection(std::list<int>{1, 2}), (std::vector<int>{1, 2}));
    std::list<int> empty;
    EXPECT_EQ(ExtensionsIEnumerator::Grab(empty), 0);
}

using Trace = std::shared_ptr<std::vector<std::string>>;

// Logs a labelled step and then yields, so the trace counts how often the routine was resumed. The
// parameters are taken by value because the body runs only when stepped, after the caller's
// temporaries are gone.
Korvane::Enumerator Leaf(Trace trace, std::string label, int steps) {
    for (int step = 1; step <= steps; ++step) {
        trace->push_back(label + std::to_string(step));
        co_yield nullptr;
    }
}

// Yields two nested routines with a wait between them, and logs its own start and end around them.
// A complete run leaves five entries: start, a1, a2, b1, end.
Korvane::Enumerator Tree(Trace trace) {
    trace->push_back("start");
    co_yield Leaf(trace, "a", 2);
    co_yield Korvane::Coroutines::Wait(100.0f); // a wait object takes no time here
    co_yield Leaf(trace, "b", 1);
    trace->push_back("end");
}

TEST(ExtensionsIEnumeratorTest, CompleteWithoutAGateRunsTheTreeInItsFirstStep) {
    const auto trace = std::make_shared<std::vector<std::string>>();
    Korvane::Enumerator complete = ExtensionsIEnumerator::Complete(Tree(trace));
    EXPECT_TRUE(trace->empty()); // nothing runs before the first step
    // One step reports that nothing is left, since without a gate there is no point at which to
    // pause.
    EXPECT_FALSE(complete.MoveNext());
    EXPECT_EQ(*trace, (std::vector<std::string>{"start", "a1", "a2", "b1", "end"}));
}

TEST(ExtensionsIEnumeratorTest, CompleteCutsTheWorkIntoOneSlicePerGrant) {
    // The manual clock comes before the gate, so the gate's one-second interval is measured on
    // time that the test controls.
    Engine::ManualWallClock clock;
    const auto trace = std::make_shared<std::vector<std::string>>();
    const auto gate = std::make_shared<Korvane::Utilities::DelayedAccess>(1.0f);
    Korvane::Enumerator complete = ExtensionsIEnumerator::Complete(Tree(trace), gate);
    // A grant from the gate ends the current slice and hands control back; while the gate refuses,
    // the work goes on. The slice covers "start" and the first step of the nested routine.
    EXPECT_TRUE(complete.MoveNext()); // the first grant comes at once: a slice of one step
    EXPECT_EQ(*trace, (std::vector<std::string>{"start", "a1"}));
    clock.AdvanceSeconds(1);
    EXPECT_TRUE(complete.MoveNext()); // granted again inside the nested routine
    EXPECT_EQ(trace->size(), 3u);
    EXPECT_FALSE(complete.MoveNext()); // no grant without time: the rest runs to the end
    EXPECT_EQ(*trace, (std::vector<std::string>{"start", "a1", "a2", "b1", "end"}));
}

TEST(ExtensionsIEnumeratorTest, EnumeratorValuesFlattenedAndListed) {
    const auto trace = std::make_shared<std::vector<std::string>>();
    const auto values = ExtensionsIEnumerator::ToList(Tree(trace));
    EXPECT_EQ(values.size(), 3u); // the tree's own yields: two routines and a wait
    EXPECT_EQ(trace->size(), 2u); // nested routines are not run by listing
    // The first nested routine yields two nulls and the second one. The wait object is not a null
    // and is left out.
    const auto nulls = ExtensionsIEnumerator::Collect<std::nullptr_t>(Tree(trace)).ToVector();
    EXPECT_EQ(nulls.size(), 3u); // the nested routines' one-pass yields, flattened
}

} // namespace
