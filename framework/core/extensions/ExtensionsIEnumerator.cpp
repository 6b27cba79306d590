#include "framework/core/extensions/ExtensionsIEnumerator.h"

namespace Korvane::Extensions {

std::vector<Korvane::YieldValue> ExtensionsIEnumerator::ToList(Korvane::Enumerator enumerator) {
    std::vector<Korvane::YieldValue> values;
    while (enumerator.MoveNext()) values.push_back(enumerator.Current());
    if (const auto& object = enumerator.Object()) {
        try {
            object->Reset();
        } catch (const std::exception&) {
            // A sequence that cannot start again keeps its end; the values are already taken.
        }
    }
    return values;
}

bool ExtensionsIEnumerator::IsRoutineBody(const Korvane::YieldValue& value) {
    const auto* nested = std::get_if<Korvane::Enumerator>(&value);
    return nested && dynamic_cast<const Korvane::CoroutineEnumerator*>(nested->Object().get()) != nullptr;
}

Korvane::Enumerator ExtensionsIEnumerator::Complete(Korvane::Enumerator routine,
                                                    std::shared_ptr<Utilities::DelayedAccess> gate) {
    while (routine.MoveNext()) {
        if (IsRoutineBody(routine.Current())) {
            Korvane::Enumerator inner = Complete(std::get<Korvane::Enumerator>(routine.Current()), gate);
            while (inner.MoveNext()) co_yield nullptr;
        }
        if (gate && gate->GetAccess()) co_yield nullptr;
    }
}

} // namespace Korvane::Extensions
