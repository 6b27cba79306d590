/*
 * Tests the panel that keeps the latest value logged under each pair of name and group. A log call
 * finds or creates the entry, then either updates its message in place or gives it a new one when
 * the kind of value changes, and listeners hear about each of these. Entries can be listed, found
 * and removed, one by one or by group. Entries, events and views are held statically, so the
 * fixture connects its counters before a test and disconnects them afterwards. Further tests cover
 * the listening views and the group colours.
 */
#include "framework/debug/panel/DebugPanel.h"

#include "framework/debug/panel/DebugPanelMessages.h"
#include "framework/debug/panel/TextHash.h"
#include "framework/debug/variables/DebugVariableMessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvane::DebugTools::DebugPanel;
using Korvane::DebugTools::DebugValue;
using Korvane::DebugTools::DebugVariable;

enum class Kind { Null, Text, Action, Variable, Other };

/// A value whose text form has the given number of characters.
struct Shown {
    // The length is counted in characters of the printed form, so a test can place a value exactly
    // on the limit for long text.
    int length;
};

// The panel gets the text of such a value through this stream operator.
std::ostream& operator<<(std::ostream& stream, const Shown& shown) { return stream << std::string(shown.length, 'x'); }

// Tries the message classes in turn. Messages of plain values such as numbers and flags match none
// of them and give Other, and so does a null pointer.
Kind KindOf(const std::shared_ptr<DebugPanel::IMessage>& message) {
    if (std::dynamic_pointer_cast<DebugPanel::NullMessage>(message)) return Kind::Null;
    if (std::dynamic_pointer_cast<DebugPanel::TextMessage>(message)) return Kind::Text;
    if (std::dynamic_pointer_cast<DebugPanel::ActionMessage>(message)) return Kind::Action;
    if (std::dynamic_pointer_cast<Korvane::DebugTools::DebugVariableMessage>(message)) return Kind::Variable;
    return Kind::Other;
}

class DebugPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        DebugPanel::Clear();
        // The tokens are stored in the order log, entry, message, and TearDown relies on these
        // positions. The flag announcedWithoutMessage starts true and stays false once any entry
        // is announced with a message already in it.
        tokens = {DebugPanel::onLog().Add([this] { ++logs; }), DebugPanel::onNewEntry().Add([this](const auto& entry) {
                      ++newEntries;
                      announcedWithoutMessage = announcedWithoutMessage && !entry->message;
                  }),
                  DebugPanel::onNewMessage().Add([this](const auto&) { ++newMessages; })};
    }
    void TearDown() override {
        // The listeners capture this fixture, while the events outlive it. Left in place, they
        // would be called on a destroyed object by the next test that logs.
        DebugPanel::onLog().Remove(tokens[0]);
        DebugPanel::onNewEntry().Remove(tokens[1]);
        DebugPanel::onNewMessage().Remove(tokens[2]);
        DebugPanel::Clear();
    }

    std::vector<std::uint64_t> tokens;
    int logs = 0;
    int newEntries = 0;
    int newMessages = 0;
    bool announcedWithoutMessage = true;
};

// One log call with what it should cause: the number of new entries and new messages, then the
// kind and text left in the entry.
struct Step {
    const char* what;
    std::function<void()> log;
    const char* group;
    int newEntry;
    int newMessage;
    Kind kind;
    const char* shown;
};

TEST_F(DebugPanelTest, EachLogRaisesTheEventsOfWhatItChanged) {
    // The two variables have the same type but are separate objects, which lets the steps show
    // that identity counts: another object means a new message.
    const auto variable = std::make_shared<DebugVariable<int>>([] { return 1; }, [](int) {});
    const auto other = std::make_shared<DebugVariable<int>>([] { return 2; }, [](int) {});
    // The steps build on each other, so their order matters. \"4\" raises no new message because
    // an int is already there, while 4.5f does because the type changes; a second text reuses the
    // first one's message.
    const std::vector<Step> steps = {
        {"3 with an empty group", [] { DebugPanel::Log("A", "", 3); }, "Untitled", 1, 1, Kind::Other, "3"},
        {"4 with no group: the same entry", [] { DebugPanel::Log("A", 4); }, "Untitled", 0, 0, Kind::Other, "4"},
        {"a float: another run-time type", [] { DebugPanel::Log("A", 4.5f); }, "Untitled", 0, 1, Kind::Other, "4.5"},
        {"a text", [] { DebugPanel::Log("A", std::string("ready")); }, "Untitled", 0, 1, Kind::Text, "ready"},
        {"another text", [] { DebugPanel::Log("A", "set"); }, "Untitled", 0, 0, Kind::Text, "set"},
        {"null", [] { DebugPanel::Log("A", nullptr); }, "Untitled", 0, 1, Kind::Null, "null"},
        {"null again", [] { DebugPanel::Log("A", std::optional<int>()); }, "Untitled", 0, 0, Kind::Null, "null"},
        {"1 after null", [] { DebugPanel::Log("A", 1); }, "Untitled", 0, 1, Kind::Other, "1"},
        {"a flag", [] { DebugPanel::Log("B", "UI", true); }, "UI", 1, 1, Kind::Other, "True"},
        {"an action", [] { DebugPanel::Log("C", "UI", [] {}); }, "UI", 1, 1, Kind::Action, ""},
        {"another action", [] { DebugPanel::Log("C", "UI", [] {}); }, "UI", 0, 0, Kind::Action, ""},
        {"a variable", [variable] { DebugPanel::Log("D", "UI", variable); }, "UI", 1, 1, Kind::Variable, ""},
        {"the same variable", [variable] { DebugPanel::Log("D", "UI", variable); }, "UI", 0, 0, Kind::Variable, ""},
        {"another variable", [other] { DebugPanel::Log("D", "UI", other); }, "UI", 0, 1, Kind::Variable, ""},
    };
    for (const Step& step : steps) {
        // Reset for each step, so the counts belong to that step's call alone.
        logs = newEntries = newMessages = 0;
        step.log();
        EXPECT_EQ(logs, 1) << step.what;
        EXPECT_EQ(newEntries, step.newEntry) << step.what;
        EXPECT_EQ(newMessages, step.newMessage) << step.what;
        const auto entries = DebugPanel::GetEntries(step.group);
        ASSERT_FALSE(entries.empty()) << step.what;
        // The last entry is the one just logged because each step writes to the newest entry of
        // its group. A step that went back to \"B\" after \"C\" would need Find instead.
        EXPECT_EQ(KindOf(entries.back()->message), step.kind) << step.what;
        EXPECT_EQ(entries.back()->Text(), step.shown) << step.what;
    }
    EXPECT_TRUE(announcedWithoutMessage) << "a new entry is announced before it has a message";
    const auto action = std::dynamic_pointer_cast<DebugPanel::ActionMessage>(DebugPanel::Find("C", "UI")->message);
    ASSERT_TRUE(action && action->Value);
    const auto shown =
        std::dynamic_pointer_cast<Korvane::DebugTools::DebugVariableMessage>(DebugPanel::Find("D", "UI")->message);
    // The message must hold the variable logged last, not the one the entry was created with.
    EXPECT_EQ(shown->variable, other);
}

TEST_F(DebugPanelTest, AnEmptyNameIsRefusedAndChangesNothing) {
    DebugPanel::Log("A", "UI", 1);
    // The valid call above also raised the event, so the counter starts again before the refused
    // ones.
    logs = 0;
    EXPECT_THROW(DebugPanel::Log("", "UI", 2), std::invalid_argument);
    EXPECT_THROW(DebugPanel::Log("", 2), std::invalid_argument);
    EXPECT_EQ(logs, 0);
    EXPECT_EQ(DebugPanel::GetEntries().size(), 1u);
}

TEST_F(DebugPanelTest, MoreIsOfferedFromTheTwentyFirstCharacter) {
    std::string twentyWide;
    // Each of these characters takes two bytes in UTF-8. The text is 40 bytes long but 20
    // characters wide, so a limit that counted bytes would offer more here.
    for (int index = 0; index < 20; ++index) twentyWide += "é";
    struct Case {
        const char* what;
        DebugValue value;
        bool extendable;
    };
    const std::vector<Case> cases = {
        {"a text of 20", DebugValue::Of(std::string(20, 'x')), false},
        {"a text of 21", DebugValue::Of(std::string(21, 'x')), true},
        {"20 characters of two bytes each", DebugValue::Of(twentyWide), false},
        {"a value shown in 20", DebugValue::Of(Shown{20}), false},
        {"a value shown in 21", DebugValue::Of(Shown{21}), true},
        {"an action", DebugValue::Of(DebugValue::Action([] {})), false},
        {"null", DebugValue(), false},
    };
    for (const Case& c : cases) {
        // All cases write to the same entry, so the answer has to follow the current message and
        // not an earlier one.
        DebugPanel::LogValue("Value", "UI", c.value);
        EXPECT_EQ(DebugPanel::Find("Value", "UI")->message->IsExtendable(), c.extendable) << c.what;
    }
}

TEST_F(DebugPanelTest, PairsWhoseHashesCollideKeepEntriesOfTheirOwn) {
    // "Aa" and "BB" have the same text hash, so their pairs share one combined hash.
    ASSERT_EQ(Korvane::DebugTools::TextHash("Aa"), Korvane::DebugTools::TextHash("BB"));
    // With equal hashes the panel must also compare name and group. Otherwise logging \"BB\" would
    // overwrite the value of \"Aa\".
    ASSERT_EQ(DebugPanel::Entry::Hash("Aa", "UI"), DebugPanel::Entry::Hash("BB", "UI"));
    DebugPanel::Log("Aa", "UI", 1);
    DebugPanel::Log("BB", "UI", 2);
    EXPECT_EQ(DebugPanel::Find("Aa", "UI")->Text(), "1");
    EXPECT_EQ(DebugPanel::Find("BB", "UI")->Text(), "2");
    EXPECT_EQ(DebugPanel::GetEntries("UI").size(), 2u);
    EXPECT_EQ(DebugPanel::Find("Aa", "UI")->GetHashCode(), DebugPanel::Entry::Hash("Aa", "UI"));
}

TEST_F(DebugPanelTest, RemovedEntriesAndGroupsAreForgottenAndAnnouncedAgainWhenLoggedAgain) {
    DebugPanel::Log("A", "UI", 1);
    DebugPanel::Log("B", "UI", 2);
    DebugPanel::Log("C", "Space", 3);
    DebugPanel::Log("D", "Space", 4);
    DebugPanel::RemoveEntry("A", "UI");
    // Removing an entry twice, or one from a group that does not exist, does nothing and raises no
    // error.
    DebugPanel::RemoveEntry("A", "UI");
    DebugPanel::RemoveEntry("Z", "Nowhere");
    EXPECT_EQ(DebugPanel::Find("A", "UI"), nullptr);
    ASSERT_EQ(DebugPanel::GetEntries("UI").size(), 1u);
    EXPECT_EQ(DebugPanel::GetEntries("UI").front()->name, "B");

    newEntries = 0;
    // The entry was forgotten completely, so this counts as new and goes to the end of the list:
    // B, C, D, A instead of its old first place.
    DebugPanel::Log("A", "UI", 5);
    EXPECT_EQ(newEntries, 1);
    std::vector<std::string> names;
    for (const auto& entry : DebugPanel::GetEntries()) names.push_back(entry->name);
    EXPECT_EQ(names, (std::vector<std::string>{"B", "C", "D", "A"}));

    DebugPanel::RemoveGroup("Space");
    EXPECT_TRUE(DebugPanel::GetEntries("Space").empty());
    EXPECT_EQ(DebugPanel::Find("C", "Space"), nullptr);
    // Only B and the second A are left, both in \"UI\".
    EXPECT_EQ(DebugPanel::GetEntries().size(), 2u);
    EXPECT_TRUE(DebugPanel::GetEntries("Never used").empty());

    DebugPanel::Clear();
    EXPECT_TRUE(DebugPanel::GetEntries().empty());
    EXPECT_TRUE(DebugPanel::GetEntries("UI").empty());
}

TEST_F(DebugPanelTest, GetEntryCreatesAndAnnouncesOnlyOnce) {
    // An empty group is turned into \"Untitled\" before the search, so both calls reach one entry.
    // It has no message until something is logged, and a caller of GetEntry has to allow for that.
    const auto first = DebugPanel::GetEntry("A", "");
    const auto second = DebugPanel::GetEntry("A", "Untitled");
    EXPECT_EQ(first, second);
    EXPECT_EQ(newEntries, 1);
    EXPECT_EQ(first->group, "Untitled");
    EXPECT_EQ(first->message, nullptr);
}

// No fixture is used, so the first check needs a panel to which no view is attached.
TEST(DebugPanelListenersTest, ThePanelIsActiveWhileAViewListens) {
    EXPECT_FALSE(DebugPanel::IsActive());
    // A listener is just a shared object here; an int is enough, as its identity is what counts.
    auto view = std::make_shared<int>(0);
    DebugPanel::AddListener(view);
    DebugPanel::AddListener(view);
    EXPECT_TRUE(DebugPanel::IsActive());
    DebugPanel::RemoveListener(view);
    EXPECT_FALSE(DebugPanel::IsActive()) << "a view added twice is removed once";
    DebugPanel::AddListener(view);
    // This releases the last owner. The panel must not keep views alive itself, or it would stay
    // active after the view is gone.
    view.reset();
    EXPECT_FALSE(DebugPanel::IsActive()) << "a view that is gone no longer listens";
}

TEST(DebugPanelColorsTest, GroupsHaveTheirColours) {
    // Names are matched exactly, so \"error\" in lower case is white like any unlisted group. An
    // empty group is white too: the change to \"Untitled\" is not made here.
    const std::vector<std::pair<std::string, Engine::Color>> cases = {
        {"Error", {1, 0.5f, 0.5f, 1}},  {"Exception", {1, 0.5f, 0.5f, 1}},
        {"System", {0.5f, 1, 0.5f, 1}}, {"Warning", {1, 1, 0.3f, 1}},
        {"Log", {0.5f, 1, 1, 1}},       {"Untitled", {0.8f, 0.8f, 0.8f, 1}},
        {"error", {1, 1, 1, 1}},        {"", {1, 1, 1, 1}},
        {"Gameplay", {1, 1, 1, 1}},
    };
    for (const auto& [group, color] : cases) {
        const Engine::Color found = DebugPanel::GroupToColor(group);
        // The four channels are compared as vectors, so a failure prints all the numbers along
        // with the group.
        EXPECT_EQ(std::vector<float>({found.r, found.g, found.b, found.a}),
                  std::vector<float>({color.r, color.g, color.b, color.a}))
            << group;
    }
}

} // namespace
