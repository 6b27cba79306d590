#pragma once

#include "framework/core/contexts/ILiveContexted.h"

#include <string>

namespace Korvane {

/// The editor-set record of a behaviour: its id for look-ups and whether the launch registers it.
struct ContextTag {
    /// The behaviour id used by GetByID and GetAllByID.
    std::string ID;
    /// Register and initialise the behaviour at launch even when its object is inactive.
    bool registerOnLaunch = false;
};

/// A scene component known to the behaviour registry.
class IBehaviour : public ContentManager::ILiveContexted {
public:
    /// The behaviour's tag record.
    virtual const ContextTag& contextTag() const = 0;
    /// Runs once when the behaviour joins the registry.
    virtual void OnRegister() = 0;
};

} // namespace Korvane
