#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ObjectReference.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/debug/console/ConsoleMarkup.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
namespace UI {
class Label;
}
namespace UI {
class InputField;
}
} // namespace Engine

namespace Korvane {
class Button;
}

namespace Korvane::Console {

class DebugConsoleUpdater;

/// The in-game text console: an output area, a one-line input field, an enter and a cancel button.
/// A submitted line runs as a command routine on the hidden updater and prints into the output,
/// which keeps its last 64 KiB of lines.
class KConsole : public Engine::Behaviour, public ConsoleMarkup {
public:
    /// The most bytes of output kept; the oldest lines go first.
    static constexpr std::size_t outputCapacity = 64 * 1024;

    /// The console in use: one in the scene, else an inactive copy of the template "KConsole"; none
    /// without a template.
    static std::shared_ptr<KConsole> Instance();
    /// The host of the command routines, found in the scene or made.
    static std::shared_ptr<DebugConsoleUpdater> Updater();
    /// Registers the panel entry "KConsole" in the group "System" that locks the panel and shows the
    /// console.
    static void InitializeOnLoad();
    /// Forgets the console and the updater in use (the scene is cleared between tests).
    static void Reset();

    /// Writes the two greeting lines in grey.
    void Hello();
    /// Appends the text and a line break to the output.
    void WriteLine(std::string_view text);
    /// Empties the output (clear does this, then greets again).
    void ClearOutput();
    /// Submits the input field's line: the field is emptied and focused again.
    void OnSubmit();
    /// Submits a line: trimmed, echoed in italics and run; an empty line does nothing.
    void OnSubmit(std::string_view text);
    /// The routine that runs one line with the enter button hidden and the cancel button shown.
    Enumerator Execute(std::string text);
    /// Asks the running command to stop at its next step.
    void OnCancel();
    /// The whole output text, as the output label shows it once the frame ends.
    std::string OutputText() const;
    /// Whether a cancel was asked for and not yet taken.
    bool cancelRequested() const { return cancelRequest; }

    /// Reads "output", "input", "enter" and "cancel" (paths).
    void SetFields(const Engine::FieldValues& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::UI::Label> OutputLabel() const;
    std::shared_ptr<Engine::UI::InputField> InputField() const;
    std::shared_ptr<Button> EnterButton() const;
    std::shared_ptr<Button> CancelButton() const;
    void ShowRunning(bool running);
    void DropOldestLines();

    std::string builder;
    bool outputDirty = false;
    Engine::ObjectReference output;
    Engine::ObjectReference input;
    Engine::ObjectReference enter;
    Engine::ObjectReference cancel;
    bool wasFocused = false;
    bool cancelRequest = false;
};

} // namespace Korvane::Console
