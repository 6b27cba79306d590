#pragma once

#include "engine/math/Vector.h"

#include <memory>

namespace KMatchThree {
class Field;
} // namespace KMatchThree

namespace KMatchThree::Core {

class ExplosionParameters;

/// The push of an explosion on the icons of the chips around a point of the board.
class ChipExplosion {
public:
    /// Gives every chip that is a slot's current content within the radius an impulse away from the
    /// centre, strongest near it. Nothing when effects are not allowed, without parameters or with a
    /// radius of 0 or less; a chip exactly at the centre has no direction to go and is left alone.
    static void Explode(const std::shared_ptr<Field>& field, Engine::Vector2 centre,
                        const std::shared_ptr<ExplosionParameters>& parameters);
};

} // namespace KMatchThree::Core
