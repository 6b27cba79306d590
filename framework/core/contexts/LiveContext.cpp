#include "framework/core/contexts/LiveContext.h"

#include "framework/core/diagnostics/Log.h"

#include <algorithm>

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
    const TypeInfo* info = TypeRegistry::Instance().Find(target);
    return info && TypeRegistry::Instance().IsAssignable(*info, key);
}

std::shared_ptr<void> LiveContext::Convert(const Argument& entry, std::type_index target) {
    if (entry.key == target) return entry.value;
    auto converted = TypeRegistry::Instance().Cast(entry.type, entry.object, target);
    if (!converted) throw InvalidCastException("The argument stored under a base key is not of the asked class");
    return converted;
}

void LiveContext::Store(Argument argument) {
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
    std::erase_if(arguments, [object](const Argument& entry) { return entry.object.get() == object; });
}

std::vector<std::shared_ptr<void>> LiveContext::GetAllArguments() const {
    std::vector<std::shared_ptr<void>> values;
    values.reserve(arguments.size());
    for (const Argument& entry : arguments) values.push_back(entry.object);
    return values;
}

bool LiveContext::Add(const Item& item, bool initialize) {
    if (!item) throw NullReferenceException("item");
    if (Contains(item)) return false;
    item->context(shared_from_this());
    if (initialize) item->Initialize();
    // Initialize may have registered the item already; it is listed at most once.
    if (Contains(item)) return false;
    all.push_back(item);
    // A waiter that throws must not stop the item's owner half way (registered here but never put
    // into its space): log it and let the other handlers run.
    onAdd.InvokeIsolated(LogException, item);
    return true;
}

void LiveContext::Remove(const Item& item) {
    const auto found = std::find(all.begin(), all.end(), item);
    if (found == all.end()) return;
    const Item removed = *found;
    all.erase(found);
    onRemove.Invoke(removed);
}

bool LiveContext::Contains(const Item& item) const { return std::find(all.begin(), all.end(), item) != all.end(); }

void LiveContext::Destroy() {
    const auto self = shared_from_this();
    std::erase_if(TrackedContexts(), [this](const std::weak_ptr<LiveContext>& known) {
        const auto context = known.lock();
        return !context || context.get() == this;
    });
    const std::vector<Item> held = all;
    for (const Item& item : held) {
        try {
            item->Kill();
        } catch (...) {
            // One item's kill hook must not keep the rest of the context alive.
            LogException(std::current_exception());
        }
    }
    arguments.clear();
}

} // namespace Korvane::ContentManager
