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
    // A generator that a chip's arrival removes leaves the list. Until the first chip of the step
    // nothing can change it, and most steps make none: the list itself is walked up to there, and
    // only the generators still to ask are copied, into a buffer kept between steps so that a step
    // allocates nothing. A step started from inside a step copies into a buffer of its own.
    std::vector<std::weak_ptr<ChipGenerator>> nested;
    auto& rest = walking ? nested : walkBuffer;
    const bool outer = !walking;
    walking = true;
    struct Done {
        bool& walking;
        std::vector<std::weak_ptr<ChipGenerator>>& rest;
        bool outer;
        ~Done() {
            rest.clear();
            if (outer) walking = false;
        }
    } done{walking, rest, outer};
    const auto ready = [](const std::shared_ptr<ChipGenerator>& generator) {
        // A generator whose slot still holds its last chip is the common case and the cheaper question.
        return generator && generator->IsEmpty() && generator->IsActual();
    };
    const auto work = [&](const std::shared_ptr<ChipGenerator>& generator) {
        worked = true;
        const auto chip = generator->GenerateNext();
        if (!chip || !chip->IsAlive()) return;
        chip->IsNewGen = true;
        if (generator->events) generator->events->onGenerate.Invoke(generator, chip);
        generated = true;
    };
    std::size_t first = 0;
    std::shared_ptr<ChipGenerator> starter;
    for (; first < generators.size(); ++first)
        if (auto generator = generators[first].lock(); ready(generator)) {
            starter = std::move(generator);
            break;
        }
    if (starter) {
        rest.assign(generators.begin() + static_cast<std::ptrdiff_t>(first) + 1, generators.end());
        work(starter);
        starter.reset();
        for (const auto& entry : rest)
            if (const auto generator = entry.lock(); ready(generator)) work(generator);
    }
    idleStamp = worked ? 0 : stamp;
    idleGenerators = generators.size();
    return generated;
}

} // namespace KMatchThree::Core
