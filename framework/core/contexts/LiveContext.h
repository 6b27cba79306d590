#pragma once

#include "framework/core/contexts/ILiveContexted.h"
#include "framework/core/diagnostics/Exceptions.h"
#include "framework/core/diagnostics/InvalidCastException.h"
#include "framework/core/events/Event.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/core/types/KindCast.h"
#include "framework/core/types/TypeRegistry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvane::ContentManager {

/// A named registry of the live objects of one world or screen, with at most one typed argument per
/// class key. Items are held strongly while registered; items hold their context weakly.
class LiveContext : public std::enable_shared_from_this<LiveContext> {
public:
    using Item = std::shared_ptr<ILiveContexted>;
    /// A query's condition on items of class T.
    template <class T> using Condition = std::function<bool(const std::shared_ptr<T>&)>;

    /// The wait a pending waiter returns: it lasts until the waiter has run.
    class CatchWait final : public IEnumerator {
    public:
        /// Ends the wait (done by the waiter, once).
        void Finish() { done = true; }
        /// True until the waiter has run.
        bool MoveNext() override { return !done; }

    private:
        bool done = false;
    };

    /// Makes a context and lists it in Contexts. The arguments are keyed by their runtime class; of
    /// several arguments of one class only the first is kept. A null argument is refused ("value").
    template <class... Arguments>
    static std::shared_ptr<LiveContext> Create(std::string name, const std::shared_ptr<Arguments>&... arguments) {
        (RequireValue(arguments), ...);
        auto context = std::make_shared<LiveContext>(Token{}, std::move(name));
        (context->AddInitialArgument(arguments), ...);
        Track(context);
        return context;
    }

    /// Every context not yet destroyed (and still owned somewhere), in creation order.
    static std::vector<std::shared_ptr<LiveContext>> Contexts();
    /// The context named "Global", made on first use; where emits go when no context is given.
    static const std::shared_ptr<LiveContext>& Global();

    /// The key that keeps the constructor to Create.
    struct Token {};
    /// Use Create: a context must be owned by a shared pointer before items can refer to it.
    LiveContext(Token, std::string name);
    LiveContext(const LiveContext&) = delete;
    LiveContext& operator=(const LiveContext&) = delete;

    /// The context's name.
    const std::string& Name() const { return name; }
    /// Renames the context.
    void Name(std::string value) { name = std::move(value); }

    /// Stores the value under its class A, replacing an earlier value of that key.
    template <class A> void SetArgument(const std::shared_ptr<A>& value) {
        RequireValue(value);
        Store(Argument{std::type_index(typeid(A)), RuntimeType(value), value, RuntimeObject(value)});
    }

    /// Stores the value under an explicit class key, which the value must be an instance of.
    template <class T> void SetArgument(const std::type_info* keyType, const std::shared_ptr<T>& value) {
        RequireValue(value);
        if (!keyType) throw NullReferenceException("keyType");
        const std::type_index key(*keyType);
        std::shared_ptr<void> keyed;
        if (key == std::type_index(typeid(T))) keyed = value;
        if (!keyed) keyed = TypeRegistry::Instance().Cast(RuntimeType(value), RuntimeObject(value), key);
        if (!keyed) keyed = TypeRegistry::Instance().Cast(std::type_index(typeid(T)), value, key);
        if (!keyed) throw std::invalid_argument("Type of the Value is not instance of keyType");
        Store(Argument{key, RuntimeType(value), std::move(keyed), RuntimeObject(value)});
    }

    /// The argument stored under exactly the key A; with inherits, the first whose key is A or a
    /// registered base of A. A value found that is not an A is an InvalidCastException. None when absent.
    template <class A> std::shared_ptr<A> GetArgument(bool inherits = false) const {
        const std::type_index target(typeid(A));
        const Argument* entry = FindArgument(target, inherits);
        if (!entry) return nullptr;
        if (entry->key == target) return std::static_pointer_cast<A>(entry->value);
        return std::static_pointer_cast<A>(Convert(*entry, target));
    }

    /// The argument stored under exactly the key, as a pointer of the key's class, or none.
    std::shared_ptr<void> GetArgument(std::type_index key) const;

    /// Removes every entry that holds this very object, whatever its key.
    template <class T> void RemoveArgument(const std::shared_ptr<T>& value) {
        if (value) RemoveArgumentObject(RuntimeObject(value).get());
    }

    /// The stored values in table order, as pointers to their runtime objects.
    std::vector<std::shared_ptr<void>> GetAllArguments() const;

    /// Registers the item: sets its context, initialises it when asked, appends it and raises onAdd
    /// (where waiters run). False when it is already registered. A null item is refused ("item").
    bool Add(const Item& item, bool initialize = true);
    /// Unregisters the item and raises onRemove; an unregistered item is ignored.
    void Remove(const Item& item);
    /// Whether the item is registered.
    bool Contains(const Item& item) const;
    /// Kills the items held at the call, in insertion order, then clears the arguments.
    void Destroy();
    /// Kills every item of the list in order, passing over empty places; an item whose kill hook throws
    /// is logged and the rest still die.
    template <class Range> static void KillEach(const Range& items) {
        for (const auto& item : items)
            if (item) KillLogged(*item);
    }

    /// The first matching item in insertion order, or none.
    template <class T> std::shared_ptr<T> Get(const Condition<T>& condition = {}, const Item& original = {}) const {
        if (!condition && !original) return First<T>();
        for (std::size_t index = 0; index < all.size(); ++index)
            if (auto match = Match<T>(all[index], condition, original)) return match;
        return nullptr;
    }

    /// Every matching item in insertion order, as a copy taken now, so the caller may kill or add
    /// while walking it.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAll(const Condition<T>& condition = {}, const Item& original = {}) const {
        std::vector<std::shared_ptr<T>> found;
        for (std::size_t index = 0; index < all.size(); ++index)
            if (auto match = Match<T>(all[index], condition, original)) found.push_back(std::move(match));
        return found;
    }

    /// The number of matching items.
    template <class T> int Count(const Condition<T>& condition = {}, const Item& original = {}) const {
        int count = 0;
        for (std::size_t index = 0; index < all.size(); ++index)
            if (Match<T>(all[index], condition, original)) ++count;
        return count;
    }

    /// Whether any item matches.
    template <class T> bool Contains(const Condition<T>& condition = {}, const Item& original = {}) const {
        return Get<T>(condition, original) != nullptr;
    }

    /// Sets the output to the first matching item and tells whether there is one.
    template <class T> bool SetupItem(std::shared_ptr<T>& output, const Condition<T>& condition = {}) const {
        output = Get<T>(condition);
        return output != nullptr;
    }

    /// Waits for an item of class I. With an action (returns nothing): calls it with the first
    /// existing I and returns none, or else with the next I added. With a predicate (returns bool):
    /// offers the existing and then the added items of class I until it accepts one. The result is
    /// none when nothing is left to wait for, otherwise a wait that ends when the waiter has run.
    template <class I, class F> Enumerator Catch(F&& waiter) {
        if constexpr (std::is_same_v<std::decay_t<F>, std::nullptr_t>) {
            return CatchAction<I>({});
        } else if constexpr (std::is_same_v<std::invoke_result_t<F&, std::shared_ptr<I>>, bool>) {
            return CatchPredicate<I>(std::function<bool(std::shared_ptr<I>)>(std::forward<F>(waiter)));
        } else {
            return CatchAction<I>(std::function<void(std::shared_ptr<I>)>(std::forward<F>(waiter)));
        }
    }

    /// Calls the action for every existing item of class I and for every one added later, for the
    /// rest of the context's life.
    template <class I> void CatchAll(std::function<void(std::shared_ptr<I>)> action) {
        for (const auto& item : GetAll<I>()) action(item);
        onAdd.Add([action](const Item& item) {
            if (auto typed = std::dynamic_pointer_cast<I>(item)) action(typed);
        });
    }

    /// Raised after an item was added.
    Event<Item> onAdd;
    /// Raised after an item was removed.
    Event<Item> onRemove;

private:
    struct Argument {
        std::type_index key;
        std::type_index type;
        std::shared_ptr<void> value;
        std::shared_ptr<void> object;
    };

    template <class T> static void RequireValue(const std::shared_ptr<T>& value) {
        if (!value) throw NullReferenceException("value");
    }
    template <class T> static std::type_index RuntimeType(const std::shared_ptr<T>& value) {
        if constexpr (std::is_polymorphic_v<T>)
            return std::type_index(typeid(*value));
        else
            return std::type_index(typeid(T));
    }
    template <class T> static std::shared_ptr<void> RuntimeObject(const std::shared_ptr<T>& value) {
        if constexpr (std::is_polymorphic_v<T>)
            return std::shared_ptr<void>(value, const_cast<void*>(dynamic_cast<const void*>(value.get())));
        else
            return value;
    }
    template <class T> void AddInitialArgument(const std::shared_ptr<T>& value) {
        const std::type_index type = RuntimeType(value);
        for (const Argument& entry : arguments)
            if (entry.key == type) return;
        arguments.push_back(Argument{type, type, RuntimeObject(value), RuntimeObject(value)});
        ForgetLookups();
    }

    template <class T>
    static std::shared_ptr<T> Match(const Item& item, const Condition<T>& condition, const Item& original) {
        if (!item || (original && !original->EqualContent(item))) return nullptr;
        auto typed = KindPointerCast<T>(item);
        if (!typed || (condition && !condition(typed))) return nullptr;
        return typed;
    }

    // Every piece that joins a board asks for the board's first item of a class or two, and asking each
    // item ahead of it for the class costs a search of the classes seen: the place is kept instead.
    template <class T> std::shared_ptr<T> First() const {
        const std::type_info* kind = &typeid(T);
        for (const FirstOfKind& first : firsts)
            if (first.kind == kind)
                return first.typed
                           ? std::shared_ptr<T>(all[first.place], static_cast<T*>(const_cast<void*>(first.typed)))
                           : nullptr;
        for (std::size_t index = 0; index < all.size(); ++index) {
            if (!all[index]) continue;
            if (T* typed = KindCast<T>(all[index].get())) {
                firsts.push_back({kind, index, typed});
                firstsLast = std::max(firstsLast, index);
                return std::shared_ptr<T>(all[index], typed);
            }
        }
        firsts.push_back({kind, 0, nullptr});
        ++firstsNone;
        return nullptr;
    }

    template <class I> Enumerator CatchAction(std::function<void(std::shared_ptr<I>)> action) {
        if (auto existing = Get<I>()) {
            if (action) action(existing);
            return nullptr;
        }
        auto state = std::make_shared<CatchWait>();
        auto token = std::make_shared<Event<Item>::Token>();
        *token = onAdd.Add([this, state, token, action](const Item& item) {
            auto typed = std::dynamic_pointer_cast<I>(item);
            if (!state->MoveNext() || !typed) return;
            // Forget the waiter before it runs, so a throwing action still ends the wait.
            state->Finish();
            onAdd.Remove(*token);
            if (action) action(typed);
        });
        return state;
    }

    template <class I> Enumerator CatchPredicate(std::function<bool(std::shared_ptr<I>)> predicate) {
        for (const auto& item : GetAll<I>())
            if (predicate(item)) return nullptr;
        auto state = std::make_shared<CatchWait>();
        auto token = std::make_shared<Event<Item>::Token>();
        *token = onAdd.Add([this, state, token, predicate](const Item& item) {
            auto typed = std::dynamic_pointer_cast<I>(item);
            if (!state->MoveNext() || !typed || !predicate(typed)) return;
            state->Finish();
            onAdd.Remove(*token);
        });
        return state;
    }

    // Where an asked key was found (or that it was not), by the address of the asked class's name.
    struct Lookup {
        const char* target;
        bool inherits;
        std::ptrdiff_t index;
    };

    static void Track(const std::shared_ptr<LiveContext>& context);
    static void KillLogged(ILiveContexted& item);
    const Argument* FindArgument(std::type_index target, bool inherits) const;
    void ForgetLookups() { lookups.clear(); }
    static bool IsRegisteredBase(std::type_index key, std::type_index target);
    static std::shared_ptr<void> Convert(const Argument& entry, std::type_index target);
    void Store(Argument argument);
    void RemoveArgumentObject(const void* object);

    // In insertion order, with an empty place where an item left (the walks below pass over them).
    std::vector<Item> all;
    // Where each item of all stands, for the membership questions that every birth and death of a
    // piece asks. Open addressing by the item's address: a node map allocates at every birth and
    // frees at every death.
    class MemberTable {
    public:
        /// The place of the item in all, or none.
        const std::size_t* Find(const ILiveContexted* item) const;
        std::size_t* Find(const ILiveContexted* item) {
            return const_cast<std::size_t*>(std::as_const(*this).Find(item));
        }
        /// Records the item at the place; false (and nothing changed) when it is recorded already.
        bool Insert(const ILiveContexted* item, std::size_t place);
        /// Forgets the item; an unknown item is ignored.
        void Erase(const ILiveContexted* item);

    private:
        struct Entry {
            const ILiveContexted* item = nullptr;
            std::size_t place = 0;
        };
        std::size_t Home(const ILiveContexted* item) const;
        void Grow();
        std::vector<Entry> entries;
        std::size_t count = 0;
        unsigned shift = 64;
    };
    MemberTable members;
    std::size_t holes = 0;
    // The first item of each class asked for without a condition, by its place in all, or that there is
    // none. An item added goes to the end, so it can only change an answer of none; a removal changes
    // the answer that named its place, and closing all up moves every place.
    struct FirstOfKind {
        const std::type_info* kind;
        std::size_t place;
        const void* typed;
    };
    mutable std::vector<FirstOfKind> firsts;
    // How many answers are none, and the last place an answer may name (it only grows until all are
    // forgotten): most adds and removals touch no answer and are told so without a walk.
    mutable std::size_t firstsNone = 0;
    mutable std::size_t firstsLast = 0;
    void ForgetFirstsOfNone();
    void ForgetFirstAt(std::size_t place);
    void ForgetFirsts();
    std::vector<Argument> arguments;
    // Every piece that enters or leaves a board asks for several arguments, and comparing class keys
    // compares their names letter by letter; the answers are kept until the arguments or the registry
    // change. The same class may show two name addresses across shared objects: a second entry.
    mutable std::vector<Lookup> lookups;
    mutable std::uint64_t lookupsGeneration = 0;
    mutable std::size_t lookupsRegistrySize = 0;
    std::string name;
};

} // namespace Korvane::ContentManager
