/*
 * Reads the first word of the first machine-id file that has one, and builds the model from uname,
 * such as "Linux x86_64", with fixed texts as fallbacks.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace Engine {

std::string DeviceInfo::UniqueIdentifier() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        if (in >> id && !id.empty()) return id;
    }
    return "unknown-device";
}

std::string DeviceInfo::Model() {
    utsname name{};
    if (uname(&name) != 0) return "PC";
    return std::string(name.sysname) + " " + name.machine;
}

} // namespace Engine
