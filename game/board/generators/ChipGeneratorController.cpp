#include "game/board/generators/ChipGeneratorController.h"

#include "game/board/chips/Chip.h"
#include "game/board/generators/ChipGenerator.h"
#include "game/board/limiters/ChipCountLimiter.h"
#include "game/board/slots/Slot.h"

namespace KMatchThree::Core {

std::vector<std::shared_ptr<ChipCountLimiter>> ChipGeneratorController::CountLimiters() const {
    std::vector<std::shared_ptr<ChipCountLimiter>> living;
    for (const auto& entry : countLimiters)
        if (auto limiter = entry.lock()) living.push_back(std::move(limiter));
    return living;
}

bool ChipGeneratorController::Generate() {
    // Whether a generator may work is a question about the slots and the generators alone, and one
    // that may not costs no draw: until one of them changes, a step that found none finds none.
    const std::uint64_t stamp = Slot::BoardStamp();
    if (idleStamp == stamp && idleGenerators == generators.size()) return false;
    bool generated = false;
    bool worked = false;
    // A generator that a chip's arrival removes leaves the list; walk a copy, kept between steps so
    // that a step allocates nothing. A step started from inside a step walks a copy of its own.
    std::vector<std::weak_ptr<ChipGenerator>> nested;
    auto& walk = walking ? nested : walkBuffer;
    walk.assign(generators.begin(), generators.end());
    const bool outer = !walking;
    walking = true;
    struct Done {
        bool& walking;
        std::vector<std::weak_ptr<ChipGenerator>>& walk;
        bool outer;
        ~Done() {
            walk.clear();
            if (outer) walking = false;
        }
    } done{walking, walk, outer};
    for (const auto& entry : walk) {
        const auto generator = entry.lock();
        // A generator whose slot still holds its last chip is the common case and the cheaper question.
        if (!generator || !generator->IsEmpty() || !generator->IsActual()) continue;
        worked = true;
        const auto chip = generator->Generate(generator->GetNext());
        if (!chip || !chip->IsAlive()) continue;
        chip->IsNewGen = true;
        if (generator->events) generator->events->onGenerate.Invoke(generator, chip);
        generated = true;
    }
    idleStamp = worked ? 0 : stamp;
    idleGenerators = generators.size();
    return generated;
}

} // namespace KMatchThree::Core
