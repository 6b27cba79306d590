#include "framework/core/contexts/LiveContext.h"

#include "framework/core/diagnostics/Log.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Korvane::ContentManager {
namespace {

// Held weakly: a context that nobody owns any more cannot be destroyed and drops out of the list.
std::vector<std::weak_ptr<LiveContext>>& TrackedContexts() {
    static std::vector<std::weak_ptr<LiveContext>> contexts;
    return contexts;
}

void LogException(const std::exception_ptr& exception) { KDebug::Log::Exception(exception); }

} // namespace

LiveContext::LiveContext(Token, std::string name) : name(std::move(name)) {}

void LiveContext::Track(const std::shared_ptr<LiveContext>& context) {
    auto& contexts = TrackedContexts();
    std::erase_if(contexts, [](const std::weak_ptr<LiveContext>& known) { return known.expired(); });
    contexts.push_back(context);
}

std::vector<std::shared_ptr<LiveContext>> LiveContext::Contexts() {
    std::vector<std::shared_ptr<LiveContext>> alive;
    for (const auto& known : TrackedContexts())
        if (auto context = known.lock()) alive.push_back(std::move(context));
    return alive;
}

const std::shared_ptr<LiveContext>& LiveContext::Global() {
    static const std::shared_ptr<LiveContext> global = Create("Global");
    return global;
}

bool LiveContext::IsRegisteredBase(std::type_index key, std::type_index target) {
    // Every piece that enters a board asks this of the same few pairs of classes; the answers are kept
    // until the registry changes. Names are compared by address: the same class may show two addresses
    // across shared objects, which costs only a second entry.
    struct Answer {
        const char* key;
        const char* target;
        bool assignable;
    };
    thread_local std::vector<Answer> answers;
    thread_local std::uint64_t answersGeneration = 0;
    thread_local std::size_t answersSize = 0;
    const TypeRegistry& registry = TypeRegistry::Instance();
    if (answersGeneration != registry.generation() || answersSize != registry.size()) {
        answers.clear();
        answersGeneration = registry.generation();
        answersSize = registry.size();
    }
    for (const Answer& answer : answers)
        if (answer.key == key.name() && answer.target == target.name()) return answer.assignable;
    const TypeInfo* info = registry.Find(target);
    const bool assignable = info && registry.IsAssignable(*info, key);
    answers.push_back({key.name(), target.name(), assignable});
    return assignable;
}

std::shared_ptr<void> LiveContext::Convert(const Argument& entry, std::type_index target) {
    if (entry.key == target) return entry.value;
    auto converted = TypeRegistry::Instance().Cast(entry.type, entry.object, target);
    if (!converted) throw InvalidCastException("The argument stored under a base key is not of the asked class");
    return converted;
}

const LiveContext::Argument* LiveContext::FindArgument(std::type_index target, bool inherits) const {
    if (inherits) {
        // A base answer depends on the registry as well as on the arguments.
        const TypeRegistry& registry = TypeRegistry::Instance();
        if (lookupsGeneration != registry.generation() || lookupsRegistrySize != registry.size()) {
            lookups.clear();
            lookupsGeneration = registry.generation();
            lookupsRegistrySize = registry.size();
        }
    }
    const char* asked = target.name();
    for (const Lookup& lookup : lookups)
        if (lookup.target == asked && lookup.inherits == inherits)
            return lookup.index < 0 ? nullptr : &arguments[static_cast<std::size_t>(lookup.index)];
    std::ptrdiff_t index = -1;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const Argument& entry = arguments[at];
        if (entry.key == target || (inherits && IsRegisteredBase(entry.key, target))) {
            index = static_cast<std::ptrdiff_t>(at);
            break;
        }
    }
    lookups.push_back({asked, inherits, index});
    return index < 0 ? nullptr : &arguments[static_cast<std::size_t>(index)];
}

void LiveContext::Store(Argument argument) {
    ForgetLookups();
    for (Argument& entry : arguments) {
        if (entry.key == argument.key) {
            entry = std::move(argument);
            return;
        }
    }
    arguments.push_back(std::move(argument));
}

std::shared_ptr<void> LiveContext::GetArgument(std::type_index key) const {
    for (const Argument& entry : arguments)
        if (entry.key == key) return entry.value;
    return nullptr;
}

void LiveContext::RemoveArgumentObject(const void* object) {
    ForgetLookups();
    std::erase_if(arguments, [object](const Argument& entry) { return entry.object.get() == object; });
}

std::vector<std::shared_ptr<void>> LiveContext::GetAllArguments() const {
    std::vector<std::shared_ptr<void>> values;
    values.reserve(arguments.size());
    for (const Argument& entry : arguments) values.push_back(entry.object);
    return values;
}

std::size_t LiveContext::MemberTable::Home(const ILiveContexted* item) const {
    // Addresses share their low bits; the multiplication spreads them over the high bits kept.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(item) * 0x9E3779B97F4A7C15ull) >> shift);
}

const std::size_t* LiveContext::MemberTable::Find(const ILiveContexted* item) const {
    if (entries.empty() || !item) return nullptr;
    const std::size_t mask = entries.size() - 1;
    for (std::size_t at = Home(item);; at = (at + 1) & mask) {
        const Entry& entry = entries[at];
        if (entry.item == item) return &entry.place;
        if (!entry.item) return nullptr;
    }
}

bool LiveContext::MemberTable::Insert(const ILiveContexted* item, std::size_t place) {
    if (Find(item)) return false;
    // At most half full, so every probe meets an empty entry soon.
    if ((count + 1) * 2 > entries.size()) Grow();
    const std::size_t mask = entries.size() - 1;
    std::size_t at = Home(item);
    while (entries[at].item) at = (at + 1) & mask;
    entries[at] = {item, place};
    ++count;
    return true;
}

void LiveContext::MemberTable::Erase(const ILiveContexted* item) {
    if (entries.empty() || !item) return;
    const std::size_t mask = entries.size() - 1;
    std::size_t hole = Home(item);
    while (entries[hole].item != item) {
        if (!entries[hole].item) return;
        hole = (hole + 1) & mask;
    }
    // Entries after the hole that would no longer be reached from their home move back into it.
    for (std::size_t next = (hole + 1) & mask; entries[next].item; next = (next + 1) & mask) {
        const std::size_t home = Home(entries[next].item);
        const bool reachable = hole < next ? (home > hole && home <= next) : (home > hole || home <= next);
        if (reachable) continue;
        entries[hole] = entries[next];
        hole = next;
    }
    entries[hole] = {};
    --count;
}

void LiveContext::MemberTable::Grow() {
    std::vector<Entry> old = std::move(entries);
    const std::size_t size = old.empty() ? 16 : old.size() * 2;
    entries.assign(size, {});
    shift = 64 - static_cast<unsigned>(std::countr_zero(size));
    const std::size_t mask = size - 1;
    for (const Entry& entry : old) {
        if (!entry.item) continue;
        std::size_t at = Home(entry.item);
        while (entries[at].item) at = (at + 1) & mask;
        entries[at] = entry;
    }
}

bool LiveContext::Add(const Item& item, bool initialize) {
    if (!item) throw NullReferenceException("item");
    if (Contains(item)) return false;
    item->context(shared_from_this());
    if (initialize) item->Initialize();
    // Initialize may have registered the item already; it is listed at most once.
    if (!members.Insert(item.get(), all.size())) return false;
    all.push_back(item);
    if (firstsNone != 0) ForgetFirstsOfNone();
    // A waiter that throws must not stop the item's owner half way (registered here but never put
    // into its space): log it and let the other handlers run.
    onAdd.InvokeIsolated(LogException, item);
    return true;
}

void LiveContext::Remove(const Item& item) {
    const std::size_t* member = item ? members.Find(item.get()) : nullptr;
    if (!member) return;
    // The place is emptied rather than erased, so a removal costs the same in a context of any size;
    // the list is closed up once half of it is holes, in the same order.
    const std::size_t place = *member;
    Item removed = std::move(all[place]);
    members.Erase(item.get());
    // Most items that leave came after every first one asked for.
    if (place <= firstsLast) ForgetFirstAt(place);
    ++holes;
    while (!all.empty() && !all.back()) {
        all.pop_back();
        --holes;
    }
    if (holes > 16 && holes * 2 > all.size()) {
        std::erase(all, nullptr);
        ForgetFirsts();
        holes = 0;
        for (std::size_t index = 0; index < all.size(); ++index) *members.Find(all[index].get()) = index;
    }
    onRemove.Invoke(removed);
}

void LiveContext::ForgetFirstsOfNone() {
    std::erase_if(firsts, [](const FirstOfKind& first) { return !first.typed; });
    firstsNone = 0;
}

void LiveContext::ForgetFirstAt(std::size_t place) {
    std::erase_if(firsts, [place](const FirstOfKind& first) { return first.typed && first.place == place; });
}

void LiveContext::ForgetFirsts() {
    firsts.clear();
    firstsNone = 0;
    firstsLast = 0;
}

bool LiveContext::Contains(const Item& item) const { return item && members.Find(item.get()); }

void LiveContext::Destroy() {
    const auto self = shared_from_this();
    std::erase_if(TrackedContexts(), [this](const std::weak_ptr<LiveContext>& known) {
        const auto context = known.lock();
        return !context || context.get() == this;
    });
    const std::vector<Item> held = all;
    KillEach(held);
    arguments.clear();
    ForgetLookups();
}

void LiveContext::KillLogged(ILiveContexted& item) {
    try {
        item.Kill();
    } catch (...) {
        // One item's kill hook must not keep the rest of its company alive.
        LogException(std::current_exception());
    }
}

} // namespace Korvane::ContentManager
