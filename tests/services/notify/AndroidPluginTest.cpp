/*
 * Checks that calls on the plugin component reach the Java side under the right method names, by
 * reading the calls the Java bridge recorded. The bridge's record and its scripted answers are
 * static, so the fixture resets them before and after the test.
 */
#include "tests/game/meta/MetaFixture.h"

#include "engine/android/AndroidJavaBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "services/notify/AndroidPlugin.h"

#include <gtest/gtest.h>

namespace KMatchThree::Services::Testing {
namespace {

class AndroidPluginTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        Engine::AndroidJavaClass::Reset();
    }
    void TearDown() override {
        Engine::AndroidJavaClass::Reset();
        MetaFixture::TearDown();
    }
};

TEST_F(AndroidPluginTest, ThePluginIsFetchedOnceAndEveryCallReachesItsMethod) {
    const std::string name = "com.orvanta.plugin.OrvantaPlugin";
    // Scripted before Instance() is first called, so the answer is in place for GetPackageName.
    Engine::AndroidJavaClass::SetAnswer(name, "getPackageName", "com.orvanta.match");
    const auto plugin = AndroidPlugin::Instance();
    ASSERT_TRUE(plugin);
    EXPECT_EQ(plugin->gameObject()->name(), "AndroidPlugin");
    EXPECT_EQ(AndroidPlugin::Instance(), plugin);
    EXPECT_EQ(plugin->GetPackageName(), "com.orvanta.match");
    plugin->ShowToastLong("long");
    plugin->ShowToastShort("short");
    plugin->CancleToast();
    std::vector<std::string> calls;
    for (const auto& call : Engine::AndroidJavaClass::Calls()) {
        EXPECT_EQ(call.className, name);
        // Only the first argument is written, in brackets, which is enough because no call here
        // passes more than one.
        calls.push_back(call.method + (call.arguments.empty() ? "" : "(" + call.arguments[0] + ")"));
    }
    // The whole list is compared in order, so a second fetch of the class or instance would fail
    // here even though Instance() was called twice. The Java names differ from the C++ ones:
    // ShowToastLong calls showToast, and CancleToast calls cancelToast.
    EXPECT_EQ(calls, (std::vector<std::string>{"<class>", "instance", "getPackageName", "showToast(long)",
                                               "showToastShort(short)", "cancelToast"}));
}

} // namespace
} // namespace KMatchThree::Services::Testing
