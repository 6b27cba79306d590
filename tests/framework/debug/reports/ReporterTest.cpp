/*
 * Checks the store of named debug reports: adding a text function, looking it up and listing the
 * names. A lookup runs the report's function again, and one that fails there is logged and removed
 * instead of being returned. The store and the list of secret texts are static, so the fixture
 * empties the store around each test and the secrets after it.
 */
#include "framework/debug/reports/Reporter.h"

#include "engine/platform/Debug.h"
#include "framework/debug/reports/TextReport.h"
#include "framework/debug/secrets/SecretTexts.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Korvane::InEngineReporting::Reporter;

class ReporterTest : public ::testing::Test {
protected:
    void SetUp() override { Reporter::Clear(); }
    void TearDown() override {
        Reporter::Clear();
        Korvane::DebugTools::SecretTexts::Clear();
    }
};

TEST_F(ReporterTest, ATextReportShowsItsFunctionsTextTidied) {
    struct Case {
        const char* what;
        std::string produced;
        std::string shown;
    };
    Korvane::DebugTools::SecretTexts::Add("s3cr3t");
    // A tab turns into three spaces, so two in a row give six. Empty text shows as "NULL", and a
    // text registered as secret is masked wherever it occurs.
    for (const Case& c : std::vector<Case>{{"plain", "coins 5", "coins 5"},
                                           {"tabs", "a\tb\t\tc", "a   b      c"},
                                           {"empty", "", "NULL"},
                                           {"secret", "key=s3cr3t", "key=***"}}) {
        // The case is captured by copy because the stored function stays in the reporter after
        // this pass of the loop ends.
        Reporter::AddTextReport("Report", [c] { return c.produced; });
        const auto report = Reporter::GetReport("Report");
        ASSERT_TRUE(report) << c.what;
        EXPECT_EQ(report->GetTextReport(), c.shown) << c.what;
        EXPECT_FALSE(report->OnGUI());
    }
}

TEST_F(ReporterTest, AThrowingReportIsDroppedAndLoggedAndThenUnknown) {
    Reporter::AddTextReport("Broken", []() -> std::string { throw std::runtime_error("cannot read the save"); });
    Reporter::AddTextReport("Empty", nullptr);
    Engine::LogCapture log;
    // Looking the report up runs its function; the exception stops there, is logged with its
    // message, and costs only this report its place in the list.
    EXPECT_EQ(Reporter::GetReport("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "cannot read the save"));
    EXPECT_EQ(Reporter::GetActionsList(), std::vector<std::string>{"Empty"});

    log.Clear();
    EXPECT_EQ(Reporter::GetReport("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Broken")) << "a name no longer stored is logged";
    EXPECT_EQ(Reporter::GetReport("Empty"), nullptr) << "a report without a function is dropped too";
    EXPECT_TRUE(Reporter::GetActionsList().empty());
}

TEST_F(ReporterTest, AReportOfTheSameNameReplacesTheEarlierOneInItsPlace) {
    int refreshes = 0;
    Reporter::AddTextReport("Player", [] { return std::string("first"); });
    Reporter::AddTextReport("Settings", [] { return std::string("settings"); });
    // Counts real runs: adding and listing must not call the function, so the two lookups below
    // give exactly 2.
    Reporter::AddTextReport("Player", [&] {
        ++refreshes;
        return std::string("second");
    });
    EXPECT_EQ(Reporter::GetActionsList(), (std::vector<std::string>{"Player", "Settings"}));
    EXPECT_EQ(Reporter::GetReport("Player")->GetTextReport(), "second");
    EXPECT_EQ(Reporter::GetReport("Player")->GetTextReport(), "second");
    EXPECT_EQ(refreshes, 2) << "every look refreshes the report";
}

} // namespace
