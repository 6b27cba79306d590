/*
 * Answers a group's questions about one child by scanning the components on its object. The three
 * size queries share one selection routine and differ only in the number they read and in what
 * they do with the result. Nothing is cached, so answers follow the components' current values and
 * the size passes must have run first.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/layout/LayoutInterfaces.h"

#include <algorithm>

namespace Engine::UI {
namespace {

bool Enabled(const Component& component) {
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->enabled();
}

// Picks the winning value among the enabled layout elements; the fallback is returned when the
// object is gone or no element has an opinion.
template <class Read> float Value(const RectTransform& rect, Read read, float fallback) {
    const auto object = rect.gameObject();
    if (!object) return fallback;
    float value = fallback;
    // Starts at minus 2 to the power 30, so an element with an ordinary negative priority still
    // beats the fallback.
    int priority = -1 << 30;
    for (const auto& component : object->GetAllComponents()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !Enabled(*component)) continue;
        const float candidate = read(*element);
        // Skipped before priorities are compared, so an element without an opinion cannot block a
        // lower one: priority 1 saying -1 and priority 0 saying 40 gives 40.
        if (candidate < 0) continue;
        const int candidatePriority = element->layoutPriority();
        if (candidatePriority > priority) {
            priority = candidatePriority;
            value = candidate;
        } else if (candidatePriority == priority) {
            // Equal priorities take the larger value, so component order does not matter: 30 and
            // 50 give 50.
            value = std::max(value, candidate);
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Value(
                           rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                     : Value(
                           rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0 ? Value(
                                            rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                      : Value(
                                            rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
    // The two sizes may come from different elements, so they can disagree: preferred 20 with
    // minimum 50 gives 50.
    return std::max(preferred, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Value(
                           rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                     : Value(
                           rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const auto object = rect.gameObject();
    // A rectangle without an object has nothing to lay out, so it counts as ignored.
    if (!object) return true;
    // One enabled ignorer that says true is enough; others on the object cannot overrule it.
    for (const auto& component : object->GetAllComponents())
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
            ignorer && Enabled(*component) && ignorer->ignoreLayout())
            return true;
    return false;
}

} // namespace Engine::UI
