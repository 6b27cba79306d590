#pragma once

#include <memory>

namespace KMatchThree::Core {

/// The simulation mode of a field: board content asks it before it plays a sound, a clip or an
/// effect, waits for time to pass, or makes a body. A mode holds no state.
class PuzzleSimulation {
public:
    virtual ~PuzzleSimulation() = default;
    /// Whether named sounds of content may play.
    virtual bool AllowSounds() const = 0;
    /// Whether clips may play and chips may move by impulses or along their falls.
    virtual bool AllowAnimations() const = 0;
    /// Whether effects may be emitted and chips pushed.
    virtual bool AllowEffects() const = 0;
    /// Whether routines may wait for time or animations.
    virtual bool AllowToWait() const = 0;
    /// Whether slot content may make its body.
    virtual bool AllowBodies() const = 0;
};

/// The mode of a field that is played and shown: everything is allowed.
class GeneralPuzzleSimulation final : public PuzzleSimulation {
public:
    /// True.
    bool AllowSounds() const override { return true; }
    /// True.
    bool AllowAnimations() const override { return true; }
    /// True.
    bool AllowEffects() const override { return true; }
    /// True.
    bool AllowToWait() const override { return true; }
    /// True.
    bool AllowBodies() const override { return true; }
};

/// The mode of a field that is only computed: nothing is shown, heard or waited for.
class FastForwardSimulation final : public PuzzleSimulation {
public:
    /// False.
    bool AllowSounds() const override { return false; }
    /// False.
    bool AllowAnimations() const override { return false; }
    /// False.
    bool AllowEffects() const override { return false; }
    /// False.
    bool AllowToWait() const override { return false; }
    /// False.
    bool AllowBodies() const override { return false; }
};

} // namespace KMatchThree::Core

namespace KMatchThree {

/// An object that is told when the simulation mode of its field changes.
class IPuzzleSimulationSensitive {
public:
    virtual ~IPuzzleSimulationSensitive() = default;
    /// Takes the new mode.
    virtual void OnChangeSimulation(const std::shared_ptr<Core::PuzzleSimulation>& simulation) = 0;
};

} // namespace KMatchThree
