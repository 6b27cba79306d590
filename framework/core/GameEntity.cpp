/*
 * Runs the life of an entity: switching it on and off, joining and leaving a space, updating once
 * per frame and being killed once. Kill leaves the space first, then the context, and raises the
 * kill hooks last. The space class is reached only through the type registry and the context, and
 * UI refreshes go through UIRefreshLink.
 */
#include "framework/core/GameEntity.h"

#include "framework/core/LiveContext.h"
#include "framework/core/TypeRegistry.h"
#include "framework/core/UIRefreshLink.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Korvane {
namespace {

// The registered short name, or the C++ class name without its namespaces.
std::string ClassName(const std::type_info& type) {
    if (const TypeInfo* info = TypeRegistry::Instance().Find(std::type_index(type))) return std::string(info->Name());
    int status = 0;
    // __cxa_demangle returns memory from malloc, so std::free must release it. If it fails, the
    // raw type name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    const std::size_t separator = name.rfind("::");
    // For "a::b::Hero" the last separator is at 4, so the text from 6 on, "Hero", remains.
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace

const std::shared_ptr<Utilities::KRandom>& GameEntity::random() {
    // Created on first request, so an entity that never asks has no generator and ToString shows
    // no seed.
    if (!generator) generator = Utilities::KRandom::main()->NewRandom();
    return generator;
}

void GameEntity::enabled(bool value) {
    if (value == isEnabled) return;
    // Stored before the hook runs, so OnEnable and OnDisable already see the new state.
    isEnabled = value;
    if (value)
        OnEnable();
    else
        OnDisable();
}

std::string GameEntity::ToString() const {
    std::string label = name.empty() ? std::string() : name + " ";
    // An entity "Boss" of class Enemy with seed 7 gives "Boss (Enemy) r7"; without name and
    // generator it is "(Enemy)".
    label += "(" + ClassName(typeid(*this)) + ")";
    if (generator) label += " r" + std::to_string(generator->seed());
    return label;
}

void GameEntity::Kill() {
    // The kill hooks may kill this entity again; only the first call does the work.
    if (killed || killing) return;
    killing = true;
    // The context's list may hold the last reference: keep the entity alive to the end of Kill.
    const std::shared_ptr<GameEntity> self = weak_from_this().lock();
    try {
        // Must come before the removal below, since SpaceOfContext needs the context.
        if (!space()) spaceReference = SpaceOfContext();
        if (const auto target = space()) OnRemoveFromSpace(target);
        if (const auto owner = context(); owner && self) owner->Remove(self);
        onKill.Invoke();
        OnKill();
    } catch (...) {
        // A throwing hook skips the remaining steps, but the entity still counts as killed and the
        // caller gets the exception.
        killed = true;
        throw;
    }
    killed = true;
}

bool GameEntity::EqualContent(const std::shared_ptr<ContentManager::ILiveContexted>& other) const {
    const auto entity = std::dynamic_pointer_cast<GameEntity>(other);
    // Equality means the same living object; equal fields are not enough.
    return entity && entity->IsAlive() && entity.get() == this;
}

void GameEntity::MakeUnupdated() {
    // Clears the frame mark, so SureToUpdate updates the entity again even within the same frame.
    if (dynamic_cast<const Jobs::ISelfUpdate*>(this)) updateID(notUpdated);
}

void GameEntity::SureToUpdate(Jobs::Updater& updater) {
    auto* updating = dynamic_cast<Jobs::ISelfUpdate*>(this);
    if (!updating || updateID() == updater.frameID) return;
    updating->UpdateFrame(updater);
    // In frame 12 the first call updates and marks 12, and a second returns early. A throwing
    // UpdateFrame leaves no mark.
    updateID(updater.frameID);
}

void GameEntity::OnAddToSpace(const std::shared_ptr<Spaces::Space>&) {
    UIRefreshLink::Entity(weak_from_this().lock(), UIRefreshLink::Request::Join);
}

void GameEntity::OnRemoveFromSpace(const std::shared_ptr<Spaces::Space>&) {
    // Leaving a space switches the entity off first; one that is already off gets no second
    // OnDisable.
    if (isEnabled) {
        isEnabled = false;
        OnDisable();
    }
    UIRefreshLink::Entity(weak_from_this().lock(), UIRefreshLink::Request::Leave);
}

std::shared_ptr<Spaces::Space> GameEntity::SpaceOfContext() const {
    const auto owner = context();
    if (!owner) return nullptr;
    // Spaces are built on entities, so the space class is found by its registered name here.
    const TypeInfo* spaceClass = TypeRegistry::Instance().Find("Korvane.Spaces.Space");
    if (!spaceClass) return nullptr;
    // The cast is unchecked and relies on the context returning an object of the type asked for.
    return std::static_pointer_cast<Spaces::Space>(owner->GetArgument(spaceClass->type));
}

} // namespace Korvane
