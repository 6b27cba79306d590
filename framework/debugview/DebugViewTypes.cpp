/*
 * Fills the type registry with the console, its commands, the panel view and the message builders,
 * then registers two launch steps. Each registration ties a C++ type, mostly with its base, to a
 * fixed text name. The launch steps only store lambdas here; their bodies do the work when they
 * are called.
 */
#include "framework/debugview/DebugViewTypes.h"

#include "framework/core/launch/OnLaunchAttribute.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/debugview/builders/MessageUIBuilder.h"
#include "framework/debugview/commands/ConsoleCommands.h"
#include "framework/debugview/commands/SceneResearch.h"
#include "framework/debugview/commands/SetCommands.h"
#include "framework/debugview/console/DebugConsoleUpdater.h"
#include "framework/debugview/console/KConsole.h"
#include "framework/debugview/panel/DebugPanelEntryUI.h"
#include "framework/debugview/panel/DebugPanelGroupUI.h"
#include "framework/debugview/panel/DebugPanelOpener.h"
#include "framework/debugview/panel/DebugPanelUI.h"
#include "framework/debugview/panel/MessageUI.h"

namespace Korvane {

// The names are plain string literals, so renaming a C++ class does not change the name it is
// registered under. Code that looks a type up by name depends on the literal.
void RegisterDebugViewTypes() {
    auto& registry = TypeRegistry::Instance();
    registry.Register<Console::KConsole, Engine::Behaviour>("Korvane.Console.KConsole");
    registry.Register<Console::DebugConsoleUpdater, Engine::Behaviour>("Korvane.Console.DebugConsoleUpdater");
    // Registered without a base; the commands below name it as theirs.
    registry.Register<Console::ICommand>("Korvane.Console.ICommand");
    registry.Register<Console::HelpCommand, Console::ICommand>("Korvane.Console.HelpCommand");
    registry.Register<Console::HideCommand, Console::ICommand>("Korvane.Console.HideCommand");
    registry.Register<Console::ClearCommand, Console::ICommand>("Korvane.Console.ClearCommand");
    registry.Register<Console::HelloCommand, Console::ICommand>("Korvane.Console.HelloCommand");
    registry.Register<Console::SetCommands, Console::ICommand>("Korvane.Console.SetCommands");
    registry.Register<Console::SceneResearch, Console::ICommand>("Korvane.Console.SceneResearch");

    using namespace DebugTools;
    registry.Register<DebugPanelUI, Engine::Behaviour>("Korvane.DebugTools.DebugPanelUI");
    registry.Register<DebugPanelEntryUI, UI::VirtualizedScrollItemBody>("Korvane.DebugTools.DebugPanelEntryUI");
    registry.Register<DebugPanelGroupUI, Engine::Behaviour>("Korvane.DebugTools.DebugPanelGroupUI");
    registry.Register<MessageUI, Engine::Component>("Korvane.DebugTools.MessageUI");
    // The base of the four builders that follow, itself registered without one.
    registry.Register<MessageUIBuilder>("Korvane.DebugTools.MessageUIBuilder");
    registry.Register<TextMessageUIBuilder, MessageUIBuilder>("Korvane.DebugTools.TextMessageUIBuilder");
    registry.Register<ActionMessageUIBuilder, MessageUIBuilder>("Korvane.DebugTools.ActionMessageUIBuilder");
    registry.Register<VariableMessageUIBuilder, MessageUIBuilder>("Korvane.DebugTools.VariableMessageUIBuilder");
    // The registered name differs from the C++ class name: it presents the type as a Builder
    // nested in the log handler.
    registry.Register<EngineLogMessageUIBuilder, MessageUIBuilder>(
        "Korvane.DebugTools.DebugPanelEngineLogHandler.Builder");

    // InitializeOnLoad finishes within the call, so the step returns an empty optional instead of
    // a routine.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.Console.KConsole", "InitializeOnLoad", [] {
        Console::KConsole::InitializeOnLoad();
        return std::optional<Enumerator>();
    });
    // The routine made by Watch is handed to GlobalCoroutine, so this step too returns an empty
    // optional.
    Utilities::OnLaunchAttribute::Register(0, "Korvane.DebugTools.DebugPanelOpener", "Watch", [] {
        Coroutines::GlobalCoroutine::Run(DebugPanelOpener::Watch());
        return std::optional<Enumerator>();
    });
}

} // namespace Korvane
