#pragma once

#include "framework/core/launch/OnLaunchModifier.h"

#include <memory>
#include <string_view>

namespace KMatchThree::Core {
class LevelScriptBase;
} // namespace KMatchThree::Core

namespace KMatchThree {

/// The game's launch modifier: loads the settings store (language, volumes, vibration, adverts) before any
/// launch step runs, shows the default page once every step has run, and offers the test hook that opens
/// one level named in the player preferences.
class Launcher final : public Korvane::Utilities::OnLaunchModifier {
public:
    /// The player preference naming the test level's ID.
    static constexpr std::string_view testScriptIDKey = "TestScript_ID";
    /// The player preference naming the test level's folder (its level-script class).
    static constexpr std::string_view testScriptTypeKey = "TestScript_Type";

    /// The settings store's load, with its pass phrase.
    Korvane::Enumerator PreLoad() override;
    /// Waits until no page animates, shows the default page, marks the game launched and refreshes the UI.
    Korvane::Enumerator PostLoad() override;
    /// Whether the post-load step has run.
    static bool IsLaunched();
    /// The level the preferences name, read completely from its level file; none when either
    /// preference is missing, names no level-script class or no integer level, or the file is missing or
    /// empty. Both preferences are deleted before the file is read, so the hook fires once and a broken
    /// test level is not retried at the next start.
    static std::shared_ptr<Core::LevelScriptBase> GetTestScript();
    /// The hook for a test level opened by GetTestScript: nothing.
    static void TestScript(const std::shared_ptr<Core::LevelScriptBase>& script);
    /// Names the level that the next GetTestScript opens.
    static void SetTestScript(std::string_view id, std::string_view folder = "LevelScriptOrdered");
    /// Forgets the launched mark (a fresh process, for tests).
    static void Reset();
};

} // namespace KMatchThree
