#pragma once

namespace KMatchThree::Core {

/// Makes the goals' collected pieces fly: the collecting flight is played as an effect whose body
/// travels on a transition to the counter's icon.
class CollectingFlightEmitter {
public:
    /// Installs the emitter into the collecting flight.
    static void Install();
};

} // namespace KMatchThree::Core
