#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Korvane {

namespace KindCastDetail {

// What a cast from S to T gives for one most-derived class: the byte offset from the source pointer,
// or no result. A most-derived class has one layout, so the offset never changes for it.
struct Entry {
    const std::type_info* type;
    std::ptrdiff_t offset;
    bool found;
};

template <class T, class S> std::vector<Entry>& Entries() {
    // The board's rules run on one thread, but tests and tools may run boards on others.
    thread_local std::vector<Entry> entries;
    return entries;
}

// The answers met last, in a small table in front of the list: a kind is asked of a few dozen classes,
// and a walk of the list compares every class before the asked one. A class takes one place, found from
// its type's address; a class that lands on a taken place puts the other one back to the list only.
struct Recent {
    static constexpr std::size_t places = 16;
    const std::type_info* type[places];
    std::ptrdiff_t offset[places];
    bool found[places];
};

inline std::size_t PlaceOf(const std::type_info* type) {
    // The top bits of a multiplicative hash: the types' addresses differ mostly in their low bits.
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 60);
}

template <class T, class S> Recent& RecentOf() {
    // Zero from the start, so a thread reads it without a first-use check.
    thread_local constinit Recent recent{};
    return recent;
}

// The first cast of a class, kept out of line: the kept answers are read millions of times a game,
// and the runtime's cast and the list's growth would make every reading save and restore registers.
template <class T, class S> [[gnu::noinline]] T* Learn(S* source, const std::type_info* type) {
    T* result = dynamic_cast<T*>(source);
    const std::ptrdiff_t offset =
        result ? reinterpret_cast<const char*>(result) - reinterpret_cast<const char*>(source) : 0;
    Entries<std::remove_cv_t<T>, std::remove_cv_t<S>>().push_back({type, offset, result != nullptr});
    return result;
}

// A class not in the table: its answer from the list, or learnt, and put in the table's place.
template <class T, class S> [[gnu::noinline]] T* Remember(S* source, const std::type_info* type, std::size_t place) {
    using Byte = std::conditional_t<std::is_const_v<S>, const char, char>;
    Recent& recent = RecentOf<std::remove_cv_t<T>, std::remove_cv_t<S>>();
    for (const Entry& entry : Entries<std::remove_cv_t<T>, std::remove_cv_t<S>>())
        if (entry.type == type) {
            recent.type[place] = type;
            recent.offset[place] = entry.offset;
            recent.found[place] = entry.found;
            return entry.found ? reinterpret_cast<T*>(reinterpret_cast<Byte*>(source) + entry.offset) : nullptr;
        }
    T* result = Learn<T>(source, type);
    recent.type[place] = type;
    recent.offset[place] = result ? reinterpret_cast<const char*>(result) - reinterpret_cast<const char*>(source) : 0;
    recent.found[place] = result != nullptr;
    return result;
}

} // namespace KindCastDetail

/// dynamic_cast<T*> for polymorphic classes, with its answer kept per most-derived class: the board
/// asks the same few kinds of the same few classes millions of times a game, and the runtime's walk
/// of the class graph compares class names at every step. The source class must appear once in the
/// object (as every base of board content does).
template <class T, class S> inline T* KindCast(S* source) {
    static_assert(std::is_polymorphic_v<S>, "KindCast needs a polymorphic source");
    if (!source) return nullptr;
    const std::type_info* type = &typeid(*source);
    const std::size_t place = KindCastDetail::PlaceOf(type);
    const KindCastDetail::Recent& recent = KindCastDetail::RecentOf<std::remove_cv_t<T>, std::remove_cv_t<S>>();
    if (recent.type[place] == type) {
        if (!recent.found[place]) return nullptr;
        using Byte = std::conditional_t<std::is_const_v<S>, const char, char>;
        return reinterpret_cast<T*>(reinterpret_cast<Byte*>(source) + recent.offset[place]);
    }
    return KindCastDetail::Remember<T>(source, type, place);
}

/// std::dynamic_pointer_cast through KindCast: shares ownership with the source.
template <class T, class S> std::shared_ptr<T> KindPointerCast(const std::shared_ptr<S>& source) {
    T* cast = KindCast<T>(source.get());
    return cast ? std::shared_ptr<T>(source, cast) : std::shared_ptr<T>();
}

/// Whether the object is a T, through KindCast.
template <class T, class S> bool IsKind(const S* source) { return KindCast<const T>(source) != nullptr; }

} // namespace Korvane
