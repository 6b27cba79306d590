/*
 * Lets the console walk and edit the scene through one remembered selection. Execute looks up the
 * first word in a table and passes the remaining words to the matching coroutine, which yields its
 * output line by line. The selection is a weak reference, and an empty or dead one means the scene
 * root, so the sub-commands read it through Selected or Children rather than directly. List and
 * Select both number objects through Children, which keeps a printed index usable for selecting.
 */
#include "framework/debugview/commands/SceneResearch.h"

#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/debug/console/ConsoleMarkup.h"
#include "framework/debug/inspection/DebugMembers.h"
#include "framework/debug/secrets/SecretTexts.h"

#include <array>
#include <cstdlib>
#include <cxxabi.h>
#include <sstream>
#include <typeinfo>

namespace Korvane::Console {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> helpLines{{
    {"list", "show list of child objects"},
    {"select @3", "select third child object"},
    {"select @root", "select root of the scene"},
    {"select @parent", "select parent object"},
    {"select ABC", "select child object with ABC name"},
    {"details", "show details of selected object"},
    {"destroy", "destroy selected object"},
}};

// Only a display name for "nothing selected"; no scene object stands behind it.
constexpr std::string_view rootName = "@Root";

// Changes ASCII letters alone and leaves other bytes as they are. It is applied to words after
// "@", so "@Root" and "@ROOT" mean the same, while object names stay case-sensitive.
std::string Lower(std::string text) {
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

// Falls back to the raw type name when demangling fails. The demangler allocates its result with
// malloc, so the text is copied into a string first and the buffer then released with free, which
// accepts null.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    // Keeps what follows the last "::": in "Engine::Transform" it is found at 6, so the text from
    // 8 on, "Transform", is returned.
    const std::size_t colon = result.rfind("::");
    return colon == std::string::npos ? result : result.substr(colon + 2);
}

std::string VectorText(Engine::Vector3 value) {
    std::ostringstream stream;
    stream << "(" << Engine::FieldValues::FormatFloat(value.x) << ", " << Engine::FieldValues::FormatFloat(value.y)
           << ", " << Engine::FieldValues::FormatFloat(value.z) << ")";
    return stream.str();
}

// Takes the lines by value so that the coroutine owns them while it is suspended; a reference
// could outlive the caller's vector.
CommandRoutine PrintLines(std::vector<std::string> lines) {
    for (std::string line : lines) co_yield line;
}

std::string SelectedLine(std::string_view name) { return ConsoleMarkup::Success(std::string(name) + " is selected"); }

} // namespace

// The handlers capture this, and the coroutines they start keep using it, so the command has to
// stay at its address and outlive any routine still running.
SceneResearch::SceneResearch() {
    sublogics.emplace("list", [this](std::vector<std::string>) { return List(); });
    sublogics.emplace("select", [this](std::vector<std::string> words) { return Select(std::move(words)); });
    sublogics.emplace("details", [this](std::vector<std::string>) { return Details(); });
    sublogics.emplace("destroy", [this](std::vector<std::string>) { return Destroy(); });
}

// Joins the table with line breaks between entries and none at the end; Execute splits the same
// text again to print it line by line.
std::optional<std::string> SceneResearch::Help() const {
    std::string text;
    for (const auto& [example, description] : helpLines) {
        if (!text.empty()) text += '\n';
        text += GetName() + " " + std::string(example) + " - " + std::string(description);
    }
    return text;
}

CommandRoutine SceneResearch::Execute(std::vector<std::string> arguments) {
    // The empty case is tested first because front() on an empty vector is undefined; both no word
    // and an unknown word end up at the usage text.
    const auto found = arguments.empty() ? sublogics.end() : sublogics.find(arguments.front());
    if (found == sublogics.end()) {
        // Without a known sub-command the inspector shows how to use it.
        std::vector<std::string> lines;
        std::istringstream help(*Help());
        for (std::string line; std::getline(help, line);) lines.push_back(line);
        return PrintLines(std::move(lines));
    }
    // Drops the sub-command itself: "select A B" reaches Select as the two words A and B.
    return found->second(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
}

// A destroyed object can still be held by someone else, so lock alone is not enough and IsAlive is
// asked too. Callers treat null as the root.
std::shared_ptr<Engine::GameObject> SceneResearch::Selected() const {
    auto selected = currentObject.lock();
    return selected && selected->IsAlive() ? selected : nullptr;
}

std::string SceneResearch::SelectedName() const {
    const auto selected = Selected();
    return selected ? selected->name() : std::string(rootName);
}

std::vector<std::shared_ptr<Engine::GameObject>> SceneResearch::Children() const {
    std::vector<std::shared_ptr<Engine::GameObject>> children;
    if (const auto selected = Selected()) {
        children = selected->transform()->Children();
    } else {
        children = Engine::Scene::RootObjects();
    }
    // Null and dead entries are removed before numbering, so the indexes that List prints have no
    // gaps and match those Select accepts while the scene is unchanged.
    std::erase_if(children, [](const auto& child) { return !child || !child->IsAlive(); });
    return children;
}

CommandRoutine SceneResearch::List() {
    std::string title = ConsoleMarkup::ColorizeText("Childs of " + SelectedName(), Engine::Color::green(), true);
    co_yield title;
    // One snapshot serves the whole listing; its shared pointers keep the objects readable even if
    // the scene changes between two yields.
    const auto children = Children();
    if (children.empty()) {
        std::string none = "None...";
        co_yield none;
    }
    for (std::size_t index = 0; index < children.size(); ++index) {
        std::string line = std::to_string(index) + ". " + children[index]->name();
        co_yield line;
    }
}

// Treats the words as a path and moves the selection one step per word, so "select A B" picks A
// and then B among A's children. A failing word ends the walk, but the steps before it stay in
// effect.
CommandRoutine SceneResearch::Select(std::vector<std::string> words) {
    if (words.empty()) {
        std::string usage = ConsoleMarkup::Error("scene select @1 - to select a child with index # 1\n"
                                                 "scene select @root - to select the root\n"
                                                 "scene select @parent - to select a parent\n"
                                                 "scene select ABC - to select a child with ABC name");
        co_yield usage;
        co_return;
    }
    for (const std::string& word : words) {
        // Fetched anew for each word, since the previous word moved the selection and the scene
        // may have changed while the coroutine was suspended.
        const auto children = Children();
        // Stays empty for a plain name, which therefore never counts as "root" or "parent" here.
        const std::string target = word.starts_with("@") ? Lower(word.substr(1)) : std::string();
        // Going up needs no children: a leaf would otherwise be a trap that only destroy leaves.
        if (children.empty() && target != "root" && target != "parent") {
            std::string error = ConsoleMarkup::Error("Current object doesn't have any childs");
            co_yield error;
            co_return;
        }
        if (word.starts_with("@")) {
            if (target == "root") {
                currentObject.reset();
                std::string line = SelectedLine(rootName);
                co_yield line;
                continue;
            }
            if (target == "parent") {
                const auto selected = Selected();
                const auto parent = selected ? selected->transform()->parent() : nullptr;
                if (!parent) {
                    std::string error = ConsoleMarkup::Error("@Root is already selected");
                    co_yield error;
                    co_return;
                }
                currentObject = parent->gameObject();
                std::string line = SelectedLine(parent->gameObject()->name());
                co_yield line;
                continue;
            }
            // Whatever else follows "@" has to be a number, so an object whose own name starts
            // with "@" can be reached by index but not by name.
            const auto index = Engine::FieldValues::ParseInt(target);
            if (!index) {
                std::string error = ConsoleMarkup::Error("Wrong format!");
                co_yield error;
                co_return;
            }
            // Indexes count from zero: with three children, 0 to 2 pass and 3 is refused.
            if (*index < 0 || static_cast<std::size_t>(*index) >= children.size()) {
                std::string error = ConsoleMarkup::Error("Out or range!");
                co_yield error;
                co_return;
            }
            const auto& child = children[static_cast<std::size_t>(*index)];
            currentObject = child;
            std::string line = SelectedLine(child->name());
            co_yield line;
            continue;
        }
        std::shared_ptr<Engine::GameObject> named;
        // The comparison is exact, and among children of the same name the first in order wins;
        // the others need an index.
        for (const auto& child : children)
            if (child->name() == word) {
                named = child;
                break;
            }
        if (!named) {
            std::string error = ConsoleMarkup::Error("The child is not found");
            co_yield error;
            co_return;
        }
        currentObject = named;
        std::string line = SelectedLine(named->name());
        co_yield line;
    }
}

// Prefers the name in the type registry. typeid on the reference gives the component's actual
// class, not the base class, in both the lookup and the fallback.
std::string SceneResearch::TypeName(const Engine::Component& component) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(typeid(component))))
        return std::string(info->Name());
    return Demangled(typeid(component));
}

// The checks are independent, so a component gets the lines of each kind it matches, followed by
// its tag and its own list.
std::string SceneResearch::DescribeMembers(const Engine::Component& component) {
    std::vector<DebugTools::DebugMember> members;
    if (const auto* transform = dynamic_cast<const Engine::Transform*>(&component)) {
        members.push_back({"localPosition", VectorText(transform->localPosition())});
        members.push_back({"localEulerAngles", VectorText(transform->localEulerAngles())});
        members.push_back({"localScale", VectorText(transform->localScale())});
        members.push_back({"childCount", std::to_string(transform->childCount())});
    }
    if (const auto* behaviour = dynamic_cast<const Engine::Behaviour*>(&component)) {
        members.push_back({"enabled", behaviour->enabled() ? "True" : "False"});
        members.push_back({"isActiveAndEnabled", behaviour->isActiveAndEnabled() ? "True" : "False"});
    }
    members.push_back({"tag", component.tag()});
    // A cross-cast: a component need not derive from this interface, and one that does not simply
    // adds nothing.
    if (const auto* listed = dynamic_cast<const DebugTools::IDebugMembers*>(&component)) {
        try {
            for (auto& member : listed->GetDebugMembers()) members.push_back(std::move(member));
        } catch (const std::exception&) {
            // A member list that cannot be read shows what was gathered before it.
        }
    }
    std::string text;
    for (const auto& member : members) {
        // A member marked secret is dropped with its name, before the separator is added, so no
        // blank line shows where it was.
        if (member.secret) continue;
        if (!text.empty()) text += '\n';
        // Unmarked values still pass through SecretTexts::Hide before they are shown. A line comes
        // out like "   enabled: True".
        text += "   " + member.name + ": " + DebugTools::SecretTexts::Hide(member.value);
    }
    return text;
}

CommandRoutine SceneResearch::Details() {
    // The shared pointer lives in the coroutine, so the object stays readable until the last
    // component has been printed.
    const auto selected = Selected();
    if (!selected) {
        std::string error = ConsoleMarkup::Error("Can't show details of @Root");
        co_yield error;
        co_return;
    }
    std::string title = ConsoleMarkup::Success("Details of " + selected->name());
    co_yield title;
    for (const auto& component : selected->GetAllComponents()) {
        if (!component) continue;
        std::string type = ConsoleMarkup::Alias(TypeName(*component));
        co_yield type;
        std::string members = DescribeMembers(*component);
        co_yield members;
    }
}

CommandRoutine SceneResearch::Destroy() {
    const auto selected = Selected();
    if (!selected) {
        std::string error = ConsoleMarkup::Error("@Root can't be removed");
        co_yield error;
        co_return;
    }
    // Read before the object is destroyed, because the parent becomes the next selection.
    const auto parent = selected->transform()->parent();
    Engine::GameObject::Destroy(selected);
    // The name is still available here because selected holds a reference to the object.
    std::string removed = ConsoleMarkup::Success(selected->name() + " is removed");
    co_yield removed;
    // The selection moves up one level, or back to the root for a top-level object, so further
    // commands have a place to continue from.
    if (parent)
        currentObject = parent->gameObject();
    else
        currentObject.reset();
    std::string line = SelectedLine(parent ? parent->gameObject()->name() : std::string(rootName));
    co_yield line;
}

} // namespace Korvane::Console
