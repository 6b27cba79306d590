/*
 * Evaluates a formula over named reference values and uses the result to activate objects or make
 * their buttons interactable. Start registers the mask with UIRefresh and refreshes it once; later
 * refreshes come from UIRefresh or from OnEnable. Refresh evaluates once and applies the same
 * result to the children, if asked to, and to the listed targets.
 */
#include "framework/ui/graphics/ObjectMask.h"

#include "engine/formula/Formula.h"
#include "engine/platform/Debug.h"
#include "engine/scene/FieldValues.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/buttons/Button.h"
#include "framework/ui/labels/ReferenceValues.h"

#include <charconv>

namespace Korvane::UI {
namespace {

/// A reference value's text as a number: 0 when it is not one.
double ToNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number: "12" gives 12, while "12 px" and an empty text give 0.
    return error == std::errc() && stop == end ? value : 0;
}

} // namespace

bool ObjectMask::visible() const {
    const auto object = gameObject();
    return object && object->activeInHierarchy();
}

// A failure is logged and counts as false, so the targets are deactivated or disabled and don't
// keep their last state.
bool ObjectMask::Evaluate() {
    std::vector<Engine::Formula::Argument> values;
    try {
        for (Arg& argument : arguments) {
            argument.value = ToNumber(ReferenceValues::GetText(argument.reference));
            values.emplace_back(argument.name, argument.value);
        }
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
        return false;
    }
    const Engine::FormulaResult result = Engine::Formula::Evaluate(expression, values);
    if (!result.value) {
        Engine::Debug::LogError("ObjectMask \"" + expression + "\": " + result.error);
        return false;
    }
    // Only exactly 1 is true; a formula that yields 2 counts as false.
    return *result.value == 1;
}

void ObjectMask::Refresh() {
    // A disabled mask leaves its targets as they are.
    if (!enabled()) return;
    const bool result = Evaluate();
    const auto object = gameObject();
    if (allChild && object) {
        // A snapshot: activating a child may change the hierarchy.
        const auto children = object->transform()->Children();
        for (const auto& child : children) Apply(*child, result);
    }
    for (const auto& target : targets)
        if (const auto object = target.lock(); object && object->IsAlive()) Apply(*object, result);
}

void ObjectMask::Apply(Engine::GameObject& object, bool result) const {
    if (action == ComparisonAction::MakeActive) {
        object.SetActive(result);
        return;
    }
    // For this action, objects without a Button are left alone.
    if (const auto button = object.GetComponent<Button>()) button->interactable(result);
}

void ObjectMask::Start() {
    registered = true;
    UIRefresh::Add(std::dynamic_pointer_cast<IUIRefresh>(shared_from_this()));
    Refresh();
}

void ObjectMask::OnEnable() {
    // An enable before Start is skipped, since Start does the first refresh itself.
    if (registered) Refresh();
}

void ObjectMask::OnDestroy() { UIRefresh::Remove(std::dynamic_pointer_cast<IUIRefresh>(shared_from_this())); }

void ObjectMask::SetFields(const Engine::FieldValues& fields) {
    BaseBehaviour::SetFields(fields);
    allChild = fields.Bool("allChild", allChild);
    action = static_cast<ComparisonAction>(fields.Int("action", static_cast<int>(action)));
    expression = fields.Text("expression", expression);
    // Without this field the present arguments stay; an empty one clears them. The text is a
    // comma-separated list of name:reference pairs, split at the first colon: "a:x,b:y:z" gives a
    // with "x" and b with "y:z". Items without a colon are dropped.
    if (const std::string* text = fields.Find("arguments")) {
        arguments.clear();
        std::size_t start = 0;
        while (start < text->size()) {
            std::size_t end = text->find(',', start);
            // The last item has no comma after it and runs to the end of the text.
            if (end == std::string::npos) end = text->size();
            const std::string item = text->substr(start, end - start);
            const std::size_t colon = item.find(':');
            if (colon != std::string::npos) arguments.push_back({item.substr(0, colon), item.substr(colon + 1), 0});
            start = end + 1;
        }
    }
}

} // namespace Korvane::UI
