/*
 * Holds one process-wide pair of callbacks that Install replaces together; the static functions
 * forward to them and skip an empty one.
 */
#include "game/board/field/FieldBoosterHooks.h"

#include <utility>

namespace KMatchThree {
namespace {

struct Hooks {
    std::function<void(const std::shared_ptr<Field>&)> fill;
    std::function<void()> clear;
};

// The local static is built on first use, so Install works even during another file's static
// initialisation.
Hooks& installed() {
    static Hooks hooks;
    return hooks;
}

} // namespace

void FieldBoosterHooks::FillBoosterLists(const std::shared_ptr<Field>& field) {
    if (installed().fill) installed().fill(field);
}

void FieldBoosterHooks::ClearBoosterLists() {
    if (installed().clear) installed().clear();
}

void FieldBoosterHooks::Install(std::function<void(const std::shared_ptr<Field>&)> fill, std::function<void()> clear) {
    installed() = {std::move(fill), std::move(clear)};
}

} // namespace KMatchThree
