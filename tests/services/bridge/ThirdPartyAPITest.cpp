/*
 * Checks that a bridge class registered through a factory is found by name and runs its methods by
 * name with untyped arguments, and that the Flurry integration sends through such a bridge. The
 * recording bridge writes what it receives into one static list, which set-up empties and the
 * tests compare in call order.
 */
#include "services/bridge/ThirdPartyAPI.h"

#include "services/analytics/FlurryIntegration.h"

#include "tests/services/ServicesFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Korvane::Services::ThirdPartyAPI;

// A function-local static lets the bridge's lambdas and the tests share one list without captures.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

/// A bridge that notes each call with its first text argument.
class RecordingBridge final : public ThirdPartyAPI {
public:
    std::string GetName() const override { return "Flurry"; }

protected:
    void RegisterMethods() override {
        AddMethod("Initialize", [](const std::vector<std::any>& arguments) {
            // The cast needs exactly std::string: a plain string literal inside the std::any would
            // throw. A missing argument throws from at().
            Calls().push_back("Initialize " + std::any_cast<std::string>(arguments.at(0)));
        });
        // The name is repeated on purpose. If the later entry replaced the earlier one, the test
        // would find "second" in the list.
        AddMethod("Initialize", [](const std::vector<std::any>&) { Calls().push_back("second"); });
        AddMethod("EventSegments", [](const std::vector<std::any>& arguments) {
            // Casting to a const reference avoids copying the map. Values arrive as text, so a
            // level of 4 is found here as "4".
            const auto& values = std::any_cast<const std::map<std::string, std::string>&>(arguments.at(1));
            Calls().push_back("EventSegments " + std::any_cast<std::string>(arguments.at(0)) + " " +
                              values.at("Level"));
        });
    }
};

class ThirdPartyAPITest : public ServicesTesting::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Calls().clear();
    }
};

TEST_F(ThirdPartyAPITest, TheApplicationHasNoBridges) {
    EXPECT_TRUE(ThirdPartyAPI::all().empty());
    EXPECT_EQ(ThirdPartyAPI::Get("Flurry"), nullptr);
}

TEST_F(ThirdPartyAPITest, ABridgeIsFoundByItsLowerCaseNameAndCalledByMethodName) {
    ThirdPartyAPI::RegisterClass([] { return std::make_shared<RecordingBridge>(); });
    const auto bridge = ThirdPartyAPI::Get("FLURRY");
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->name(), "flurry");
    EXPECT_EQ(ThirdPartyAPI::Get("flurry"), bridge) << "one instance per class";

    bridge->Call("Initialize", {std::string("key")});
    // An empty method name is quietly ignored, unlike the unknown name below, which throws.
    bridge->Call("");
    EXPECT_EQ(Calls(), std::vector<std::string>{"Initialize key"}) << "the first method of a name wins";
    try {
        bridge->Call("Missing");
        FAIL() << "an unknown method must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Wrong API Call: 'Missing')");
    }

    // With a bridge present, the integration sends through it in the editor.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    auto flurry = std::make_shared<Korvane::Analytics::FlurryIntegration>();
    flurry->Initialize();
    EXPECT_TRUE(flurry->active);
    flurry->Event("level", {Korvane::Analytics::Segment::New("Level", 4)});
    EXPECT_EQ(Calls().back(), "EventSegments level 4");
    // The list now reads "Initialize key" from the direct call, "Initialize EDITOR" from the
    // integration's start, then "EventSegments level 4". Index 1 is therefore the key the
    // integration passed on.
    EXPECT_EQ(Calls()[1], "Initialize EDITOR");
}

} // namespace
