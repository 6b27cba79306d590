/*
 * Keeps one process-wide table from a value's name to the provider that computes it. Registered
 * methods and loaders are held apart as declarations, and Initialize rebuilds the table from them,
 * methods first. Lookups run the provider at each call and store no result.
 */
#include "framework/ui/labels/ReferenceValues.h"

#include "engine/platform/MainThread.h"

#include <algorithm>
#include <map>

namespace Korvane::UI {
namespace {

struct Declarations {
    // Ordered by name, as the launch collects them.
    std::multimap<std::string, ReferenceValues::Provider> methods;
    std::vector<std::function<void()>> loaders;
};

struct ReferenceState {
    std::map<std::string, ReferenceValues::Provider> references;
    std::vector<std::string> keys;
    bool isInitialized = false;
    Declarations declarations;
};

ReferenceState& State() {
    static ReferenceState state;
    return state;
}

} // namespace

void ReferenceValues::Initialize() {
    // Until a main thread is recorded, the step runs on whichever thread calls it.
    if (Engine::MainThread::IsRecorded() && !Engine::MainThread::IsCurrent()) return;
    ReferenceState& state = State();
    // A provider added outside a loader is dropped here and does not come back by itself.
    state.references.clear();
    // Equal names keep their registration order in the multimap, so the last one registered wins.
    for (const auto& [name, provider] : state.declarations.methods) state.references[name] = provider;
    // A loader may declare further loaders: run a copy.
    const auto loaders = state.declarations.loaders;
    // Loaders run after the methods, so a value they add replaces a method of the same name.
    for (const auto& loader : loaders)
        if (loader) loader();
    // This list is a snapshot: a name added later is found by Get and Keys() but missing from
    // keys() until the next run.
    state.keys.clear();
    for (const auto& [name, provider] : state.references) state.keys.push_back(name);
    state.isInitialized = true;
}

std::any ReferenceValues::Get(const std::string& name) {
    const auto& references = State().references;
    const auto found = references.find(name);
    if (found == references.end()) return std::any(std::int32_t{0});
    return found->second().value;
}

std::string ReferenceValues::GetText(const std::string& name) {
    const auto& references = State().references;
    const auto found = references.find(name);
    if (found == references.end()) return "0";
    return found->second().text;
}

// Runs the whole provider just to learn the type.
std::optional<std::type_index> ReferenceValues::GetType(const std::string& name) {
    const auto& references = State().references;
    const auto found = references.find(name);
    if (found == references.end()) return std::nullopt;
    return found->second().type;
}

std::vector<ReferenceValues::Data> ReferenceValues::Keys() {
    if (!State().isInitialized) Initialize();
    std::vector<Data> records;
    for (const auto& [name, provider] : State().references) records.push_back(provider());
    return records;
}

const std::vector<std::string>& ReferenceValues::keys() { return State().keys; }

bool ReferenceValues::isInitialized() { return State().isInitialized; }

void ReferenceValues::RegisterLoader(std::function<void()> loader) {
    if (loader) State().declarations.loaders.push_back(std::move(loader));
}

void ReferenceValues::Reset() { State() = ReferenceState{}; }

void ReferenceValues::AddProvider(const std::string& name, Provider provider) {
    State().references[name] = std::move(provider);
}

void ReferenceValues::RegisterValueProvider(const std::string& name, Provider provider) {
    State().declarations.methods.emplace(name, std::move(provider));
}

} // namespace Korvane::UI
