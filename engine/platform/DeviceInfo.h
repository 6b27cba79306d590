#pragma once

#include <string>

namespace Engine {

/// What the platform reports about the device.
class DeviceInfo {
public:
    /// The device's unique identifier: the machine id, the same for every data folder on this machine.
    static std::string UniqueIdentifier();
    /// The device's model name.
    static std::string Model();
};

} // namespace Engine
