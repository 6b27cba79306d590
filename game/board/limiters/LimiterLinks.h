#pragma once

#include "framework/core/contexts/LiveContext.h"
#include "game/board/events/LevelEvents.h"
#include "game/board/generators/ChipGeneratorController.h"
#include "game/board/slots/Slots.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace KMatchThree::Core {

/// What a limiter holds on to while it is in a field: the slot registry, the generator controller
/// and its handlers on the field's events. Both limiters join and leave a field the same way.
class LimiterLinks {
public:
    /// Finds the field's slots and generator controller and subscribes the limiter's task and
    /// generation handlers (and its level-start handler when it has one); the controller found.
    template <class Limiter> std::shared_ptr<ChipGeneratorController> Join(const std::shared_ptr<Limiter>& limiter) {
        const auto own = limiter->context();
        registry = own ? own->template GetArgument<Slots>() : nullptr;
        const auto controller = own ? own->template Get<ChipGeneratorController>() : nullptr;
        hub = controller;
        if (const auto& events = limiter->events) {
            listened = events;
            std::weak_ptr<Limiter> weak = limiter;
            if constexpr (requires { limiter->OnLevelStart(); }) {
                listensStart = true;
                startToken = events->onLevelStart.Add([weak] {
                    if (const auto self = weak.lock()) self->OnLevelStart();
                });
            }
            taskToken = events->onStartTask.Add([weak](std::shared_ptr<LevelGameplayTask> task) {
                if (const auto self = weak.lock()) self->OnStartTask(task);
            });
            generateToken =
                events->onGenerate.Add([weak](std::shared_ptr<ChipGenerator> generator, std::shared_ptr<Chip> chip) {
                    if (const auto self = weak.lock()) self->OnGenerate(generator, chip);
                });
        }
        return controller;
    }

    /// Removes the handlers from the events they were added to.
    void Leave() {
        if (const auto events = listened.lock()) {
            if (listensStart) events->onLevelStart.Remove(startToken);
            events->onStartTask.Remove(taskToken);
            events->onGenerate.Remove(generateToken);
        }
        listened.reset();
        listensStart = false;
    }

    /// Takes a limiter (and every entry already gone) out of one of the controller's lists.
    template <class Limiter> static void Unlist(std::vector<std::weak_ptr<Limiter>>& list, const Limiter* limiter) {
        std::erase_if(list, [limiter](const std::weak_ptr<Limiter>& entry) {
            const auto alive = entry.lock();
            return !alive || alive.get() == limiter;
        });
    }

    std::shared_ptr<Slots> slots() const { return registry.lock(); }
    std::shared_ptr<ChipGeneratorController> controller() const { return hub.lock(); }

private:
    std::weak_ptr<Slots> registry;
    std::weak_ptr<ChipGeneratorController> hub;
    std::weak_ptr<LevelEvents> listened;
    std::uint64_t startToken = 0, taskToken = 0, generateToken = 0;
    bool listensStart = false;
};

} // namespace KMatchThree::Core
