/*
 * Loads the body's size after the base fields, passing the current size as the fallback.
 */
#include "framework/ui/scroll/VirtualizedScrollItemBody.h"

#include "engine/scene/FieldValues.h"

namespace Korvane::UI {

void VirtualizedScrollItemBody::SetFields(const Engine::FieldValues& fields) {
    ContextedBehaviour::SetFields(fields);
    size = fields.Vector2Value("size", size);
}

} // namespace Korvane::UI
