/*
 * Checks the launch sequence by registering small steps with an order, calling Launch and
 * comparing what the steps wrote to a trace with what was expected. A step hands back either an
 * empty optional, which finishes it on the spot, or a routine, which holds up the later steps
 * while RunFrame drives it. The logged report is a second witness: it is parsed back into
 * checkpoint names. The modifier test calls PreLaunch before Launch, because that call creates the
 * modifiers; their trace is one static vector, so it is cleared before use.
 */
#include "tests/framework/core/CoreFixture.h"

#include "engine/loop/Time.h"
#include "framework/core/launch/OnLaunchModifier.h"

#include <stdexcept>

namespace {

using CoreTesting::NewTrace;
using CoreTesting::Trace;
using Korvane::Enumerator;
using Korvane::Utilities::OnceAccess;
using Korvane::Utilities::OnLaunchAttribute;

/// The launch table of the whole system, in the order it must run.
struct TableRow {
    std::int32_t order;
    const char* type;
    const char* method;
};

constexpr std::int32_t lowest = OnLaunchAttribute::lowest;
constexpr std::int32_t highest = OnLaunchAttribute::highest;

// The rows serve both as the input and as the expected result, so their sequence matters even
// within one order: the four rows at lowest must run exactly as listed. A new step goes where it
// should run, behind the rows it must follow.
const std::vector<TableRow> launchTable = {
    {lowest, "Korvane.Serialization.PropertyStorage", "OnLaunch"},
    {lowest, "Korvane.Serialization.Storage", "OnLaunch"},
    {lowest, "Korvane.Localizations.Localization", "OnLaunch"},
    {lowest, "Korvane.Core.App", "StartLaunch"},
    {-1000, "Korvane.UI.ReferenceValues", "Initialize"},
    {-900, "Korvane.Integrations.Integration", "InitializeOnLoad"},
    {-899, "KMatchThree.Meta.PlayerData", "OnLaunch"},
    {-100, "Korvane.Behaviour", "InitializeOnLoad"},
    {-100, "Korvane.Utilities.ObjectTag", "Initialize"},
    {-99, "Korvane.UI.SetUICamera", "OnLaunch"},
    {-99, "Korvane.UI.Page", "OnLaunch"},
    {-99, "Korvane.UI.UIRefresh", "OnLaunch"},
    {-99, "KMatchThree.Core.GameBinder", "Launch"},
    {0, "Korvane.Adverts", "Initialize"},
    {0, "Korvane.Spaces.Space", "InitializeOnLoad"},
    {0, "Korvane.Jobs.Physics2DJob", "Initialize"},
    {0, "Korvane.Jobs.Physics3DJob", "Initialize"},
    {0, "Korvane.Jobs.JobSystem", "Initialize"},
    {0, "Korvane.Analytics.Analytic", "Initialize"},
    {0, "Korvane.ContentManager.ContextedBehaviour", "InitializeOnLoad"},
    {0, "Korvane.Store.StoreItem", "InitializeOnLoad"},
    {1, "Korvane.Core.UserPath", "Initialize"},
    {100, "Korvane.ComposedPages.ComposedPage", "PrepareElements"},
    {1000, "Korvane.Vibrator", "Start"},
    {1000, "Korvane.Audio.MusicController", "InitializeOnLoad"},
    {1000, "KMatchThree.InitialPoint", "Logic"},
    {highest, "Korvane.Core.App", "EndLaunch"},
};

// Joins the two names as the report does, for example "Korvane.Core.App:StartLaunch". The order is
// left out, so the two rows of Korvane.Core.App differ only by their method.
std::string Checkpoint(const TableRow& row) { return std::string(row.type) + ":" + row.method; }

/// The checkpoint names of the launch report, in report order.
std::vector<std::string> ReportCheckpoints(const std::string& report) {
    std::vector<std::string> names;
    std::size_t start = 0;
    // The bound is inclusive, so a report ending in a newline would give one more, empty name and
    // fail the comparison. An empty report gives a single line, number 0, which is skipped.
    for (int line = 0; start <= report.size(); ++line) {
        // On the last line find gives npos; the minimum turns that into the report's length, and
        // the next start then lies one past it and ends the loop.
        const std::size_t end = std::min(report.find('\n', start), report.size());
        const std::string text = report.substr(start, end - start);
        // The first two lines are the heading and the total. Cutting at the last colon followed by
        // a space keeps the colon inside the name: "Test.Broken:Run: 3" becomes "Test.Broken:Run".
        if (line >= 2) names.push_back(text.substr(0, text.rfind(": ")));
        start = end + 1;
    }
    return names;
}

// Needs four resumes to finish: three stop at a yield and the fourth writes the line and ends.
Enumerator YieldThreeTimes(Trace trace) {
    for (int index = 0; index < 3; ++index) co_yield nullptr;
    trace->push_back("routine step ended");
}

class OnLaunchAttributeTest : public CoreTesting::CoreFixture {
protected:
    // Gives the first logged message that starts with the report's heading, or an empty string
    // when there is none. After two launches it would still give the report of the first.
    std::string Report() const {
        for (const std::string& message : log.Of(Engine::LogType::Log))
            if (message.rfind("OnLaunch:\n", 0) == 0) return message;
        return {};
    }
    void Frame() { Engine::PlayerLoop::RunFrame(1.0f / 60); }
    Trace trace = NewTrace();
};

TEST_F(OnLaunchAttributeTest, TheReportListsTheTableInOrderWithEqualOrdersInRegistrationOrder) {
    // Registered group by group from the highest order down, so only the sort can restore the table.
    std::vector<TableRow> registration;
    // Walks the table backwards, one group of equal orders per round: row stands on the group's
    // last entry and groupEnd on the last entry of the group before it.
    for (auto row = launchTable.rbegin(); row != launchTable.rend();) {
        auto groupEnd = row;
        while (groupEnd != launchTable.rend() && groupEnd->order == row->order) ++groupEnd;
        // The bases of the two reverse iterators bound the group in forward direction, so its
        // members keep their table order. For order 1000 this adds Vibrator, MusicController and
        // InitialPoint, in that sequence.
        for (auto member = groupEnd.base(); member != row.base(); ++member) registration.push_back(*member);
        row = groupEnd;
    }
    // Holds the premise of the test: the registration begins with the highest group, so a launch
    // that merely kept registration order would fail below.
    ASSERT_NE(registration.front().type, launchTable.front().type);
    for (const TableRow& row : registration) {
        // The row is captured by value, since the registration vector is local while the step is
        // kept by the launch table.
        OnLaunchAttribute::Register(row.order, row.type, row.method, [this, row] {
            trace->push_back(Checkpoint(row));
            return std::optional<Enumerator>{};
        });
    }

    OnLaunchAttribute::Launch();

    std::vector<std::string> expected;
    for (const TableRow& row : launchTable) expected.push_back(Checkpoint(row));
    EXPECT_EQ(*trace, expected) << "steps without routines all run inside the launch call";
    const std::string report = Report();
    ASSERT_FALSE(report.empty());
    // The report opens with a checkpoint that no registered step produces. It is added only after
    // the trace has been compared, because the trace does not contain it.
    expected.insert(expected.begin(), "Reflection");
    EXPECT_EQ(ReportCheckpoints(report), expected);
    // The heading and its newline take 10 characters, so the search from 10 finds the end of the
    // second line. The first 17 characters are the heading and "Total: "; the measured value
    // behind them is not compared.
    EXPECT_EQ(report.substr(0, report.find('\n', 10)).substr(0, 17), "OnLaunch:\nTotal: ");
}

TEST_F(OnLaunchAttributeTest, AStepReturningARoutineDelaysTheLaterStepsUntilItEnds) {
    OnLaunchAttribute::Register(0, "Test.Slow", "Run",
                                [this]() -> std::optional<Enumerator> { return YieldThreeTimes(trace); });
    OnLaunchAttribute::Register(1, "Test.Later", "Run", [this] {
        trace->push_back("later step in frame " + std::to_string(Engine::Time::FrameCount()));
        return std::optional<Enumerator>{};
    });
    OnLaunchAttribute::Launch();
    EXPECT_TRUE(trace->empty());
    // The routine ends in frame 3 and the later step runs in that same frame. The two frames left
    // over would show a step that ran twice.
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_EQ(*trace, (std::vector<std::string>{"routine step ended", "later step in frame 3"}));
}

TEST_F(OnLaunchAttributeTest, AThrowingStepIsLoggedCountsAsDoneAndTheLaunchGoesOn) {
    OnLaunchAttribute::Register(0, "Test.Broken", "Run",
                                []() -> std::optional<Enumerator> { throw std::runtime_error("step failed"); });
    // The lambda captures nothing, which matters for a coroutine: captures live in the closure
    // object and not in the coroutine's frame, so a body that used them would depend on the
    // closure outliving it.
    auto failingRoutine = []() -> Enumerator {
        co_yield nullptr;
        throw std::runtime_error("step routine failed");
    };
    OnLaunchAttribute::Register(0, "Test.BrokenRoutine", "Run",
                                [failingRoutine]() -> std::optional<Enumerator> { return failingRoutine(); });
    OnLaunchAttribute::Register(1, "Test.After", "Run", [this] {
        trace->push_back("after");
        return std::optional<Enumerator>{};
    });
    OnLaunchAttribute::Launch();
    // One frame is enough: the broken routine is resumed from its yield, throws, and the step of
    // order 1 follows within the same frame.
    Frame();
    EXPECT_EQ(*trace, (std::vector<std::string>{"after"}));
    // Neither text is contained in the other, so one logged message cannot satisfy both checks.
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "step failed"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "step routine failed"));
    EXPECT_EQ(ReportCheckpoints(Report()),
              (std::vector<std::string>{"Reflection", "Test.Broken:Run", "Test.BrokenRoutine:Run", "Test.After:Run"}));
}

TEST_F(OnLaunchAttributeTest, ASecondLaunchRaisesTheFirstTeardownAndIsRefusedByTheOnceOnlyKeys) {
    auto saveStores = std::make_shared<int>(0);
    auto teardowns = std::make_shared<int>(0);
    // The counters are shared pointers captured by value, so the step and the handlers it adds can
    // outlive this test body. The step is registered once and run by both launches.
    OnLaunchAttribute::Register(lowest, "Korvane.Core.App", "StartLaunch", [=] {
        if (OnceAccess::GetAccess("App_Min")) ++*saveStores;
        // Every launch adds one handler. The second launch raises and drops the first pass's
        // handler before this line adds its own, which is why one handler is left and not two.
        OnLaunchAttribute::unload().Add([=] { ++*teardowns; });
        return std::optional<Enumerator>{};
    });
    OnLaunchAttribute::Launch();
    EXPECT_EQ(*teardowns, 0);

    OnLaunchAttribute::Launch();
    EXPECT_EQ(*teardowns, 1) << "the first pass's handlers, raised once";
    EXPECT_EQ(*saveStores, 1) << "no second save store";
    EXPECT_EQ(OnLaunchAttribute::unload().Count(), 1u) << "only the second pass's handler remains";
}

/// Launch modifiers that write what happens to them into one shared trace.
std::vector<std::string>& ModifierTrace() {
    // The registry is given only a modifier's type and name, so a test cannot pass a trace to the
    // constructor. The vector outlives any single test.
    static std::vector<std::string> trace;
    return trace;
}

class RecordingModifier : public Korvane::Utilities::OnLaunchModifier {
public:
    void BeforeSceneLoaded() override { ModifierTrace().push_back("before scene"); }
    Enumerator PreLoad() override { return TwoPasses("pre-load"); }
    // An ordinary function and no coroutine: the line is written by the call itself, and the null
    // routine leaves nothing to step.
    Enumerator PostLoad() override {
        ModifierTrace().push_back("post-load");
        return nullptr;
    }

private:
    // The label is taken by value so that it lives in the coroutine's frame; a reference would
    // point to a temporary string that is gone by the first resume.
    static Enumerator TwoPasses(std::string label) {
        ModifierTrace().push_back(label + " started");
        co_yield nullptr;
        co_yield nullptr;
        ModifierTrace().push_back(label + " ended in frame " + std::to_string(Engine::Time::FrameCount()));
    }
};

class AbstractModifier : public Korvane::Utilities::OnLaunchModifier {
public:
    virtual void Hook() = 0;
};

class ThrowingModifier : public Korvane::Utilities::OnLaunchModifier {
public:
    ThrowingModifier() { throw std::runtime_error("modifier constructor failed"); }
};

// Its construction succeeds and only the hook throws, so it stays among the created modifiers and
// its place ahead of the recording one still costs a pass.
class FailingHookModifier : public Korvane::Utilities::OnLaunchModifier {
public:
    void BeforeSceneLoaded() override { throw std::runtime_error("before scene failed"); }
};

TEST_F(OnLaunchAttributeTest, ModifiersAreCreatedInRegistrationOrderAndFrameTheLaunchSteps) {
    ModifierTrace().clear();
    using Korvane::Utilities::OnLaunchModifier;
    auto& registry = Korvane::TypeRegistry::Instance();
    registry.Register<OnLaunchModifier>("Korvane.Utilities.OnLaunchModifier");
    registry.Register<AbstractModifier, OnLaunchModifier>("Test.AbstractModifier");
    registry.Register<ThrowingModifier, OnLaunchModifier>("Test.ThrowingModifier");
    registry.Register<FailingHookModifier, OnLaunchModifier>("Test.FailingHookModifier");
    registry.Register<RecordingModifier, OnLaunchModifier>("Test.RecordingModifier");
    OnLaunchAttribute::Register(0, "Test.Step", "Run", [] {
        ModifierTrace().push_back("step in frame " + std::to_string(Engine::Time::FrameCount()));
        return std::optional<Enumerator>{};
    });

    OnLaunchAttribute::PreLaunch();
    // The two are the failing-hook and the recording modifier; the registered base type is not
    // created either.
    EXPECT_EQ(OnLaunchAttribute::launchModifiers().size(), 2u) << "the abstract and the throwing ones are skipped";
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "modifier constructor failed"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Test.AbstractModifier"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "before scene failed"));

    OnLaunchAttribute::Launch();
    for (int frame = 0; frame < 4; ++frame) Frame();
    // The failing-hook modifier's missing pre-load routine waits one pass, then the recording one two.
    EXPECT_EQ(ModifierTrace(), (std::vector<std::string>{"before scene", "pre-load started",
                                                         "pre-load ended in frame 3", "step in frame 3", "post-load"}));
}

} // namespace
