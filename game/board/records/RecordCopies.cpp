#include "game/board/records/RecordCopies.h"

#include "framework/core/routines/RoutineMemory.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/FieldCopy.h"
#include "game/board/content/LevelContent.h"
#include "game/board/records/ContentInfo.h"
#include "game/board/records/ContentVariables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace KMatchThree::Core {
namespace {

using Korvane::Serialization::FieldCopy;

// A variable's keys and the copy of its fields onto a new variable of its class, as reading its own entries does. A
// record reads every variable from one block, so a key two variables share would reach the second from the first.
struct VariableCopy {
    std::vector<std::string_view> keys;
    std::function<void(const ContentInfoVariable& from, ContentInfoVariable& to)> copy;
    // A new variable of the class, as the type registry's factory makes it.
    std::function<std::shared_ptr<ContentInfoVariable>()> make;
    // Whether the type registry makes the class as a variable, asked again only after the registry changed: a level
    // start copies thousands of records, and the registry's look-up and checks cost more than the variable itself.
    std::uint64_t askedGeneration = 0;
    std::size_t askedSize = 0;
    bool asked = false;
    bool made = false;
};

bool RegistryMakes(VariableCopy& entry, std::type_index type) {
    const auto& registry = Korvane::TypeRegistry::Instance();
    if (entry.asked && entry.askedGeneration == registry.generation() && entry.askedSize == registry.size())
        return entry.made;
    const Korvane::TypeInfo* info = registry.Find(type);
    entry.made =
        info && info->IsInstanceReady() && registry.IsAssignable(*info, std::type_index(typeid(ContentInfoVariable)));
    entry.askedGeneration = registry.generation();
    entry.askedSize = registry.size();
    entry.asked = true;
    return entry.made;
}

std::unordered_map<std::type_index, VariableCopy>& VariableCopies() {
    static std::unordered_map<std::type_index, VariableCopy> copies;
    return copies;
}

// The same entries by the address of the class's name. Every record of a level's copy looks up each of its
// variables, and the look-up by class hashed the whole mangled name each time; the classes of one program share
// their names, so an address finds them at once. A class named at another address is still found by its name.
std::vector<std::pair<const char*, VariableCopy*>>& VariableCopiesByName() {
    static std::vector<std::pair<const char*, VariableCopy*>> byName;
    return byName;
}

VariableCopy* FindVariableCopy(std::type_index type) {
    for (const auto& [name, entry] : VariableCopiesByName())
        if (name == type.name()) return entry;
    auto& copies = VariableCopies();
    const auto found = copies.find(type);
    return found == copies.end() ? nullptr : &found->second;
}

// Moves on whenever a variable's copy is registered, so that the plans made before it are made again.
std::uint64_t& CopiesRevision() {
    static std::uint64_t revision = 0;
    return revision;
}

// The copies of the variables a prototype's class asks for, in its order, or that the class declines. The classes a
// prototype asks for are its class's, so a record of every chip of a level start need not ask its prototype for a
// new list, nor look each class up and check its keys again: a plan is made once per class and made again only after
// the registry or the copies changed.
struct RecordPlan {
    const std::type_info* type = nullptr;
    std::uint64_t generation = 0;
    std::size_t size = 0;
    std::uint64_t revision = 0;
    bool declines = false;
    std::vector<VariableCopy*> copies;
};

void MakePlan(RecordPlan& plan, const LevelContent& prototype) {
    const auto& registry = Korvane::TypeRegistry::Instance();
    plan.generation = registry.generation();
    plan.size = registry.size();
    plan.revision = CopiesRevision();
    plan.declines = false;
    plan.copies.clear();
    const std::vector<std::type_index> types = prototype.GetVariblesTypes();
    // The keys read so far; a record of more keys than this holds is left to the text.
    std::array<std::string_view, 12> keys{"ID"};
    std::size_t keyCount = 1;
    for (const std::type_index& type : types) {
        VariableCopy* const found = FindVariableCopy(type);
        if (!found || !RegistryMakes(*found, type)) {
            plan.declines = true;
            return;
        }
        for (const std::string_view key : found->keys) {
            bool taken = keyCount == keys.size();
            for (std::size_t index = 0; !taken && index < keyCount; ++index) taken = keys[index] == key;
            if (taken) {
                plan.declines = true;
                return;
            }
            keys[keyCount++] = key;
        }
        plan.copies.push_back(found);
    }
}

const RecordPlan& PlanOf(const LevelContent& prototype) {
    // Boards of tests and tools may copy records on threads of their own: each keeps its own plans.
    thread_local std::vector<RecordPlan> plans;
    const std::type_info& type = typeid(prototype);
    const auto& registry = Korvane::TypeRegistry::Instance();
    for (auto& plan : plans) {
        if (plan.type != &type) continue;
        if (plan.generation != registry.generation() || plan.size != registry.size() ||
            plan.revision != CopiesRevision())
            MakePlan(plan, prototype);
        return plan;
    }
    RecordPlan& plan = plans.emplace_back();
    plan.type = &type;
    MakePlan(plan, prototype);
    return plan;
}

// The colour block keeps the ID of a known colour only.
ItemColorInfo ReadBack(const ItemColorInfo& info) {
    ItemColorInfo read;
    read.type = info.type;
    read.ID = info.type == ItemColor::Known ? info.ID : 0;
    return read;
}

template <class V> void AddVariable(std::vector<std::string_view> keys, std::function<void(const V&, V&)> copy) {
    VariableCopy entry;
    entry.keys = std::move(keys);
    entry.copy = [copy](const ContentInfoVariable& from, ContentInfoVariable& to) {
        copy(static_cast<const V&>(from), static_cast<V&>(to));
    };
    // Made by the thousand at each level start and dropped at its end: the blocks wait in the routine lists.
    entry.make = [] { return std::allocate_shared<V>(Korvane::Coroutines::RoutineAllocator<V>{}); };
    // Elements of the map keep their address while others come and go, so the index stays valid.
    const auto [kept, added] = VariableCopies().insert_or_assign(std::type_index(typeid(V)), std::move(entry));
    (void)added;
    auto& byName = VariableCopiesByName();
    const char* name = std::type_index(typeid(V)).name();
    std::erase_if(byName, [name](const auto& indexed) { return indexed.first == name; });
    byName.emplace_back(name, &kept->second);
    ++CopiesRevision();
    FieldCopy::Register<V>(std::function<std::shared_ptr<V>(const V&)>([copy](const V& from) {
        auto to = std::allocate_shared<V>(Korvane::Coroutines::RoutineAllocator<V>{});
        copy(from, *to);
        return to;
    }));
}

// The record as reading its text makes it: the prototype found again by its ID, a new variable of each class the
// prototype asks for, each filled from the variable of the same place. A record whose variables were never made
// writes none, and each new one reads no key of its own: every class with a copy then keeps its defaults. Declined
// when the variables differ from the prototype's classes, a class has no copy, or two of them share a key.
std::shared_ptr<ContentInfo> CopyRecord(const ContentInfo& from) {
    if (!from.Reference) return nullptr;
    auto prototype = LevelContent::GetItem<LevelContent>(from.Reference->ID());
    if (!prototype) return nullptr;
    // The prototype's variables as its own emission makes them, each made by its copy's entry: a class the registry
    // would not make declines, and the text decides.
    const RecordPlan& plan = PlanOf(*prototype);
    if (plan.declines) return nullptr;
    const auto* given = from.MadeVariables();
    if (given && plan.copies.size() != given->size()) return nullptr;
    std::vector<std::shared_ptr<ContentInfoVariable>> variables;
    variables.reserve(plan.copies.size());
    for (std::size_t index = 0; index < plan.copies.size(); ++index) {
        VariableCopy* const found = plan.copies[index];
        variables.push_back(found->make());
        if (!given) continue;
        const auto& source = (*given)[index];
        if (!source || !variables.back()) return nullptr;
        const auto& sourceObject = *source;
        const auto& madeObject = *variables.back();
        if (typeid(sourceObject) != typeid(madeObject)) return nullptr;
        found->copy(*source, *variables.back());
    }
    return std::allocate_shared<ContentInfo>(Korvane::Coroutines::RoutineAllocator<ContentInfo>{}, std::move(prototype),
                                             std::move(variables));
}

} // namespace

void RegisterRecordCopies() {
    AddVariable<ColoredVariable>(
        {"info"}, [](const ColoredVariable& from, ColoredVariable& to) { to.info = ReadBack(from.info); });
    AddVariable<LayeredVariable>({"layers"},
                                 [](const LayeredVariable& from, LayeredVariable& to) { to.layers = from.layers; });
    AddVariable<CountVariable>({"count"}, [](const CountVariable& from, CountVariable& to) { to.count = from.count; });
    // An empty ID reads back as none.
    AddVariable<ContentIDVariable>({"id"}, [](const ContentIDVariable& from, ContentIDVariable& to) {
        to.id = from.id && !from.id->empty() ? from.id : std::nullopt;
    });
    // The count is written only when not all are collected; otherwise the new variable keeps its own.
    AddVariable<CollectionSizeVariable>({"colall", "colcount"},
                                        [](const CollectionSizeVariable& from, CollectionSizeVariable& to) {
                                            to.colall = from.colall;
                                            if (!from.colall) to.colcount = from.colcount;
                                        });
    FieldCopy::Register<ContentInfo>(std::function<std::shared_ptr<ContentInfo>(const ContentInfo&)>(CopyRecord));
}

} // namespace KMatchThree::Core
