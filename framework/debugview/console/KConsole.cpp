/*
 * Shows the text console and connects its field and buttons to the command routines. A submitted
 * line is echoed, wrapped in Execute and run on the updater, so it does not depend on the console
 * being active. Printed lines gather in one bounded buffer, and LateUpdate copies it to the label
 * when the dirty flag is set. Instance and Updater find or create the two objects and remember
 * them through weak pointers, which do not keep them alive.
 */
#include "framework/debugview/console/KConsole.h"

#include "engine/input/Input.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/widgets/InputField.h"
#include "framework/core/assets/AssetManager.h"
#include "framework/debug/panel/DebugPanel.h"
#include "framework/debugview/console/Commands.h"
#include "framework/debugview/console/DebugConsoleUpdater.h"
#include "framework/debugview/panel/DebugPanelUI.h"
#include "framework/ui/buttons/Button.h"

namespace Korvane::Console {
namespace {

std::weak_ptr<KConsole>& CurrentConsole() {
    static std::weak_ptr<KConsole> console;
    return console;
}

std::weak_ptr<DebugConsoleUpdater>& CurrentUpdater() {
    static std::weak_ptr<DebugConsoleUpdater> updater;
    return updater;
}

// Searches the root objects in order and returns the first match, skipping destroyed roots and the
// template holder.
template <class C> std::shared_ptr<C> FindInScene() {
    // The asset registry's template copies wait under its inactive holder; they are not in the scene.
    const auto templates = ContentManager::AssetManager::TemplatesRoot();
    for (const auto& root : Engine::Scene::RootObjects())
        if (root && root->IsAlive() && root != templates)
            if (auto found = root->GetComponentInChildren<C>(true)) return found;
    return nullptr;
}

bool IsSpace(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v'; }

// Returns a view into the argument, so the result is valid only as long as the caller's text.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Looks the target up anew at each call, relative to the console's object; a missing object or
// component gives null, which callers must check.
template <class C> std::shared_ptr<C> Resolve(const KConsole& console, const Engine::ObjectReference& reference) {
    const auto object = console.gameObject();
    if (!object) return nullptr;
    const auto target = reference.Resolve(*object);
    return target ? target->GetComponent<C>() : nullptr;
}

} // namespace

std::shared_ptr<KConsole> KConsole::Instance() {
    // The weak pointer may still lock after the object was destroyed in the scene, hence the extra
    // IsAlive test.
    if (auto console = CurrentConsole().lock(); console && console->IsAlive()) return console;
    if (auto found = FindInScene<KConsole>()) {
        CurrentConsole() = found;
        return found;
    }
    if (!Engine::Templates::Find("KConsole")) return nullptr;
    // Typing reaches the console only through an event system; a scene without UI of its own has none.
    if (!Engine::UI::EventSystem::current())
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    const auto object = Engine::Templates::Instantiate("KConsole");
    if (!object) return nullptr;
    const auto transform = object->transform();
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalRotation({});
    transform->SetLocalScale({1, 1, 1});
    // The new console starts hidden; the panel entry's action activates it.
    object->SetActive(false);
    object->SetName("KConsole");
    auto console = object->GetComponent<KConsole>();
    if (console) CurrentConsole() = console;
    return console;
}

std::shared_ptr<DebugConsoleUpdater> KConsole::Updater() {
    if (auto updater = CurrentUpdater().lock(); updater && updater->IsAlive()) return updater;
    auto updater = FindInScene<DebugConsoleUpdater>();
    if (!updater) updater = Engine::GameObject::Create("DebugConsoleUpdater")->AddComponent<DebugConsoleUpdater>();
    CurrentUpdater() = updater;
    return updater;
}

void KConsole::InitializeOnLoad() {
    DebugTools::DebugPanel::Log("KConsole", "System", DebugTools::DebugValue::Action([] {
                                    // The console is looked up or created when the action runs,
                                    // not when the entry is registered.
                                    DebugTools::DebugPanelUI::Hide();
                                    if (const auto console = Instance()) console->gameObject()->SetActive(true);
                                }));
}

// Only the remembered pointers are dropped; the objects themselves are not destroyed, and a later
// lookup can find them again.
void KConsole::Reset() {
    CurrentConsole().reset();
    CurrentUpdater().reset();
}

void KConsole::SetFields(const Engine::FieldValues& fields) {
    Engine::Behaviour::SetFields(fields);
    output.SetPath(fields.Text("output"));
    input.SetPath(fields.Text("input"));
    enter.SetPath(fields.Text("enter"));
    cancel.SetPath(fields.Text("cancel"));
}

std::shared_ptr<Engine::UI::Label> KConsole::OutputLabel() const { return Resolve<Engine::UI::Label>(*this, output); }

std::shared_ptr<Engine::UI::InputField> KConsole::InputField() const {
    return Resolve<Engine::UI::InputField>(*this, input);
}

std::shared_ptr<Button> KConsole::EnterButton() const { return Resolve<Button>(*this, enter); }

std::shared_ptr<Button> KConsole::CancelButton() const { return Resolve<Button>(*this, cancel); }

void KConsole::Awake() {
    // A console placed in the scene registers itself here, but does not displace one that is
    // already remembered.
    if (!CurrentConsole().lock()) CurrentConsole() = std::static_pointer_cast<KConsole>(shared_from_this());
    // The button actions hold the console weakly, so an action stored in a button does not keep
    // the console alive.
    const std::weak_ptr<KConsole> self = std::static_pointer_cast<KConsole>(shared_from_this());
    if (const auto button = EnterButton())
        button->SetAction([self] {
            if (const auto console = self.lock()) console->OnSubmit();
        });
    if (const auto button = CancelButton())
        button->SetAction([self] {
            if (const auto console = self.lock()) console->OnCancel();
        });
    builder.clear();
    outputDirty = true;
    if (const auto label = OutputLabel()) label->SetText({});
    if (const auto field = InputField()) field->SetTextWithoutNotify({});
}

// Runs at each activation and greets again; earlier output stays, since the buffer is not cleared
// here.
void KConsole::OnEnable() {
    ShowRunning(false);
    cancelRequest = false;
    Hello();
}

void KConsole::OnDestroy() {
    // The comparison keeps the destruction of a second console from forgetting the one in use.
    if (CurrentConsole().lock().get() == this) CurrentConsole().reset();
}

void KConsole::Update() {
    const auto field = InputField();
    // Uses the focus seen at the previous update, so Return still submits if the field gave up
    // focus earlier in this frame. The flag is refreshed afterwards, once OnSubmit has had its
    // chance to select the field again.
    if (wasFocused && Engine::Input::GetKeyDown(Engine::KeyCode::Return)) OnSubmit();
    wasFocused = field && field->isFocused();
}

void KConsole::LateUpdate() {
    if (!outputDirty) return;
    outputDirty = false;
    if (const auto label = OutputLabel()) label->SetText(OutputText());
}

void KConsole::Hello() {
    const Engine::Color grey(0.5f, 0.5f, 0.5f, 1);
    WriteLine(ColorizeText("Write 'help' to see the command list.", grey));
    WriteLine(ColorizeText("Write 'hide' to close the console.", grey));
}

void KConsole::WriteLine(std::string_view text) {
    builder += text;
    builder += '\n';
    DropOldestLines();
    // The label takes the text once per frame, however many lines a frame writes.
    outputDirty = true;
}

void KConsole::DropOldestLines() {
    if (builder.size() <= outputCapacity) return;
    // The buffer is over the limit here, so cut is at least 1 and cut - 1 cannot wrap. At 65540
    // bytes cut is 4 and the search starts at byte 3: a line break there removes exactly four
    // bytes, while one at byte 9 moves cut to 10 and leaves 65530.
    std::size_t cut = builder.size() - outputCapacity;
    const std::size_t lineEnd = builder.find('\n', cut - 1);
    // Whole lines go; one line longer than the whole output keeps its end, cut at a character start.
    if (lineEnd != std::string::npos && lineEnd + 1 < builder.size()) {
        cut = lineEnd + 1;
    } else {
        while (cut < builder.size() && (static_cast<unsigned char>(builder[cut]) & 0xC0) == 0x80) ++cut;
    }
    builder.erase(0, cut);
}

void KConsole::ClearOutput() {
    builder.clear();
    // The label is emptied at once, and the flag stays set so that lines written later in the same
    // frame still reach it.
    outputDirty = true;
    if (const auto label = OutputLabel()) label->SetText({});
}

std::string KConsole::OutputText() const { return std::string(Trim(builder)); }

void KConsole::OnSubmit() {
    const auto field = InputField();
    if (!field) return;
    // The text is copied before the field is emptied. Selecting the field again lets the next line
    // be typed without a click.
    const std::string text = field->text();
    field->SetText({});
    if (const auto events = Engine::UI::EventSystem::current()) events->SetSelectedGameObject(field->gameObject());
    OnSubmit(text);
}

void KConsole::OnSubmit(std::string_view text) {
    const std::string line(Trim(text));
    if (line.empty()) return;
    // The echo must be written before Run, which takes the routine's first step at once and may
    // already print.
    WriteLine("<i>> " + line + "</i>");
    Updater()->Run(Execute(line));
}

// Shows one of the two buttons and hides the other; a button that cannot be resolved is skipped.
void KConsole::ShowRunning(bool running) {
    if (const auto button = EnterButton()) button->gameObject()->SetActive(!running);
    if (const auto button = CancelButton()) button->gameObject()->SetActive(running);
}

// Wraps the command's routine to switch the buttons and to honour a cancel. Texts are already
// printed inside Commands::Execute, so they arrive here as plain one-frame waits. A command that
// ends in its first step never yields, and the buttons are switched back within the same call.
Enumerator KConsole::Execute(std::string text) {
    ShowRunning(true);
    // Drops a cancel left over from before this command, which would otherwise stop it after its
    // first yield.
    cancelRequest = false;
    const std::weak_ptr<KConsole> self = std::static_pointer_cast<KConsole>(shared_from_this());
    Enumerator routine = Commands::Execute(std::move(text), [self](const std::string& line) {
        if (const auto console = self.lock()) console->WriteLine(line);
    });
    while (routine.MoveNext()) {
        const YieldValue current = routine.Current();
        if (const auto* nested = std::get_if<Enumerator>(&current)) {
            Enumerator wait = *nested;
            co_yield wait;
        } else if (const auto* operation = std::get_if<std::shared_ptr<Engine::AsyncOperation>>(&current)) {
            std::shared_ptr<Engine::AsyncOperation> pending = *operation;
            co_yield pending;
        } else {
            co_yield nullptr;
        }
        // Tested after the yield resumes, so a cancel during a nested wait takes effect when that
        // wait is over. The command then gets no further step.
        if (cancelRequest) break;
    }
    cancelRequest = false;
    ShowRunning(false);
}

void KConsole::OnCancel() { cancelRequest = true; }

} // namespace Korvane::Console
