#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace KMatchThree::Core {

/// A counter for one more goal of a goal container: a hidden one of the pool is used again, else one
/// is made from the container's counter template under the container, its parts found and its pose
/// reset. Nothing when the template makes no object or the object carries no such counter.
template <class Counter>
std::shared_ptr<Counter> NewPooledCounter(std::vector<std::shared_ptr<Counter>>& counters,
                                          const std::string& counterTemplate,
                                          const std::shared_ptr<Engine::GameObject>& container) {
    for (const auto& counter : counters) {
        const auto owner = counter ? counter->gameObject() : nullptr;
        if (owner && !owner->activeSelf()) return counter;
    }
    const auto made = Engine::Templates::Instantiate(counterTemplate, container ? container->transform() : nullptr);
    if (!made) return nullptr;
    auto counter = made->template GetComponent<Counter>();
    if (!counter) return nullptr;
    counter->FindParts();
    const auto transform = made->transform();
    transform->SetLocalPosition({0, 0, 0});
    transform->SetLocalRotation(Engine::Quaternion::identity());
    transform->SetLocalScale({1, 1, 1});
    counters.push_back(counter);
    return counter;
}

} // namespace KMatchThree::Core
