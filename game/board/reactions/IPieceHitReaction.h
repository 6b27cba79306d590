#pragma once

namespace KMatchThree::Core {

/// A reaction that skips the run after a move in which one of its pieces started being destroyed.
class IPieceHitReaction {
public:
    virtual ~IPieceHitReaction() = default;
    /// One of the reaction's pieces started being destroyed.
    virtual void MarkHit() = 0;
};

} // namespace KMatchThree::Core
