/*
 * Holds the registered bridge factories and the bridges built from them in one function-local
 * static. The first call to all() builds and starts the bridges, and Get searches them by
 * lower-case name. Each bridge keeps a table from method name to function, which Call looks up.
 */
#include "services/bridge/ThirdPartyAPI.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>

namespace Korvane::Services {
namespace {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return lower;
}

struct Bridges {
    std::vector<ThirdPartyAPI::Factory> classes;
    // Empty means not built yet, which differs from built with no bridges.
    std::optional<std::vector<std::shared_ptr<ThirdPartyAPI>>> instances;
};

Bridges& State() {
    static Bridges bridges;
    return bridges;
}

} // namespace

const std::vector<std::shared_ptr<ThirdPartyAPI>>& ThirdPartyAPI::all() {
    Bridges& state = State();
    if (!state.instances) {
        // Filled before the factories run, so a bridge that calls all() while starting gets the
        // list so far instead of building everything again.
        state.instances.emplace();
        for (const Factory& factory : state.classes) {
            auto bridge = factory ? factory() : nullptr;
            if (!bridge) continue;
            // Start calls virtual methods, which would not reach the derived class from the base
            // constructor.
            bridge->Start();
            state.instances->push_back(std::move(bridge));
        }
    }
    return *state.instances;
}

std::shared_ptr<ThirdPartyAPI> ThirdPartyAPI::Get(std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const auto& bridge : all())
        if (bridge->name() == wanted) return bridge;
    return nullptr;
}

// A class added after the bridges were built gets no instance until Reset, which also drops the
// registered classes.
void ThirdPartyAPI::RegisterClass(Factory factory) { State().classes.push_back(std::move(factory)); }

void ThirdPartyAPI::Reset() {
    State().classes.clear();
    State().instances.reset();
}

void ThirdPartyAPI::Call(std::string_view methodName, std::vector<std::any> arguments) const {
    if (methodName.empty()) return;
    const auto found = methods.find(methodName);
    if (found == methods.end()) throw std::runtime_error("Wrong API Call: '" + std::string(methodName) + "')");
    found->second(arguments);
}

void ThirdPartyAPI::AddMethod(std::string methodName, Method method) {
    // try_emplace leaves an existing entry alone, which is what makes the first method win.
    methods.try_emplace(std::move(methodName), std::move(method));
}

void ThirdPartyAPI::Start() {
    // The name is set before RegisterMethods, so an override may already use name().
    _name = ToLower(GetName());
    RegisterMethods();
}

} // namespace Korvane::Services
