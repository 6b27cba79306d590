#pragma once

#include "framework/flow/userpath/UserPathState.h"

#include <memory>

namespace Korvane::Core {

class UserPathData;

/// The base of filters whose run survives a restart: a run records the node as its path's saved
/// state while it goes on, and the launch starts the node again when the save names it.
class SaveStateNode : public UserPathFilter {
public:
    /// Starts a run when the player save names this node as its path's running state.
    void Initialize() override;
    /// Records this node as its path's running state.
    void OnStart() override;
    /// Pushes "Output", then clears its path's running state.
    void OnEnd() override;

private:
    static std::shared_ptr<UserPathData> Data();
};

} // namespace Korvane::Core
