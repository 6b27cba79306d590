#pragma once

#include <cstddef>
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

// The first cast of a class, kept out of line: the kept answers are read millions of times a game,
// and the runtime's cast and the list's growth would make every reading save and restore registers.
template <class T, class S> [[gnu::noinline]] T* Learn(S* source, const std::type_info* type) {
    T* result = dynamic_cast<T*>(source);
    const std::ptrdiff_t offset =
        result ? reinterpret_cast<const char*>(result) - reinterpret_cast<const char*>(source) : 0;
    Entries<std::remove_cv_t<T>, std::remove_cv_t<S>>().push_back({type, offset, result != nullptr});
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
    for (const KindCastDetail::Entry& entry : KindCastDetail::Entries<std::remove_cv_t<T>, std::remove_cv_t<S>>())
        if (entry.type == type) {
            if (!entry.found) return nullptr;
            using Byte = std::conditional_t<std::is_const_v<S>, const char, char>;
            return reinterpret_cast<T*>(reinterpret_cast<Byte*>(source) + entry.offset);
        }
    return KindCastDetail::Learn<T>(source, type);
}

/// std::dynamic_pointer_cast through KindCast: shares ownership with the source.
template <class T, class S> std::shared_ptr<T> KindPointerCast(const std::shared_ptr<S>& source) {
    T* cast = KindCast<T>(source.get());
    return cast ? std::shared_ptr<T>(source, cast) : std::shared_ptr<T>();
}

/// Whether the object is a T, through KindCast.
template <class T, class S> bool IsKind(const S* source) { return KindCast<const T>(source) != nullptr; }

} // namespace Korvane
