#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/crypt/CryptKey.h"
#include "framework/serialization/stores/StorageElementFlags.h"
#include "framework/serialization/stores/TextCatalog.h"
#include "framework/serialization/text/ISerializable.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Serialization {

template <class S = void> class Storage;

/// A content catalogue: a list of serializable elements shipped as one file "Data/<name>.ks",
/// read once, at its creation. Storage<> is the untyped base of every Storage<S>.
template <> class Storage<void> : public ISerializable {
public:
    /// The key of every encrypted catalogue, from the "Storage" secret.
    static const std::shared_ptr<Utilities::CryptKey>& KEY();
    /// Whether this run is a development build: it drops elements flagged ReleaseOnly, a release
    /// build drops those flagged DebugOnly. The build option KMT_DEVELOPMENT_BUILD sets the default.
    static bool IsDevelopmentBuild();
    /// Switches the build kind (for tests and tools).
    static void SetDevelopmentBuild(bool development);

    /// An empty, unloaded catalogue without a file (a catalogue created from text).
    Storage() = default;
    /// A catalogue of that name in that folder; the typed catalogue loads it once it is complete.
    Storage(std::string name, TextCatalog catalog, bool encrypted);

    /// Whether loading has started.
    bool IsLoaded() const { return isLoaded; }
    /// The file name ("Pages.ks").
    const std::string& Name() const { return fileName; }
    /// Runs Load to completion now, without waiting for frames.
    void LoadFast();
    /// Marks the catalogue loaded and fills it from its file; an error while filling is logged.
    virtual Enumerator Load();
    /// A routine that hands the callback the decrypted text of the file, or none.
    Enumerator GetSource(std::function<void(std::optional<std::string>)> callback) const;
    /// Writes the catalogue back to its own file (only a catalogue of the data folder can be written).
    void Apply();
    /// The launch step: takes the once-only key "Storage"; catalogues load at their first use.
    static void OnLaunch();

protected:
    /// Removes the elements the build kind does not ship.
    template <class Element> static void FilterByBuildKind(std::vector<std::shared_ptr<Element>>& items);

    bool isLoaded = false;
    bool encrypted = false;
    std::string fileName;
    TextCatalog catalog = TextCatalog::StreamingAssets;
};

namespace Detail {
template <class S>
concept Comparable = requires(const S& left, const S& right) {
    { left.CompareTo(right) } -> std::convertible_to<int>;
};
} // namespace Detail

/// A catalogue of elements of base class S, looked up by class, ID, predicate or default flag.
template <class S> class Storage : public Storage<> {
public:
    using Predicate = std::function<bool(const S&)>;

    /// An empty, unloaded catalogue (a catalogue created from text).
    Storage() = default;
    /// A catalogue of that name in that folder, loaded at once.
    Storage(std::string name, TextCatalog catalog, bool encrypted) : Storage<>(std::move(name), catalog, encrypted) {
        LoadFast();
    }
    /// A new, unencrypted catalogue of that name in that folder.
    static std::shared_ptr<Storage<S>> Load(std::string name, TextCatalog catalog) {
        return std::make_shared<Storage<S>>(std::move(name), catalog, false);
    }

    /// Whether S has IDs (implements ISerializableID).
    static constexpr bool hasIDs = std::is_base_of_v<ISerializableID, S>;

    /// The elements, loading the catalogue first when needed.
    const std::vector<std::shared_ptr<S>>& items() {
        if (!isLoaded) LoadFast();
        return _items;
    }
    /// The elements that are a T, in catalogue order.
    template <class T> std::vector<std::shared_ptr<T>> Items() {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& item : items())
            if (auto typed = std::dynamic_pointer_cast<T>(item)) found.push_back(std::move(typed));
        return found;
    }
    /// The first element that is a T and satisfies the predicate (any T without one); none when nothing matches.
    template <class T = S> std::shared_ptr<T> GetItem(const std::function<bool(const T&)>& predicate = {}) {
        for (const auto& item : items())
            if (auto typed = std::dynamic_pointer_cast<T>(item); typed && (!predicate || predicate(*typed)))
                return typed;
        return nullptr;
    }
    /// The first element that is a T with exactly that ID (case-sensitive); none without IDs.
    template <class T = S> std::shared_ptr<T> GetItemByID(std::string_view id) {
        if constexpr (!hasIDs) {
            return nullptr;
        } else {
            for (const auto& item : items())
                if (auto typed = std::dynamic_pointer_cast<T>(item); typed && item->ID() == id) return typed;
            return nullptr;
        }
    }
    /// The first T flagged DefaultElement, else the first T; none when there is no T.
    template <class T = S> std::shared_ptr<T> GetDefault() {
        static_assert(std::is_base_of_v<IStorageElementExtraData, T>, "GetDefault needs flagged elements");
        std::shared_ptr<T> first;
        for (const auto& item : items()) {
            auto typed = std::dynamic_pointer_cast<T>(item);
            if (!typed) continue;
            if (HasFlag(typed->storageElementFlags(), StorageElementFlags::DefaultElement)) return typed;
            if (!first) first = typed;
        }
        return first;
    }
    /// Every T flagged DefaultElement, in catalogue order.
    template <class T = S> std::vector<std::shared_ptr<T>> GetAllDefault() {
        static_assert(std::is_base_of_v<IStorageElementExtraData, T>, "GetAllDefault needs flagged elements");
        std::vector<std::shared_ptr<T>> found;
        for (const auto& item : items())
            if (auto typed = std::dynamic_pointer_cast<T>(item);
                typed && HasFlag(typed->storageElementFlags(), StorageElementFlags::DefaultElement))
                found.push_back(std::move(typed));
        return found;
    }
    /// Keeps only the elements the predicate accepts: at once when loaded, else when loading.
    void SetLoadFilter(Predicate predicate) {
        filter = std::move(predicate);
        if (isLoaded && filter) ApplyFilter();
    }
    /// The current elements, without loading.
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    Enumerator Load() override {
        co_yield Storage<>::Load();
        FilterByBuildKind(_items);
        if (filter) ApplyFilter();
        if constexpr (Detail::Comparable<S>)
            std::sort(_items.begin(), _items.end(),
                      [](const std::shared_ptr<S>& left, const std::shared_ptr<S>& right) {
                          return left->CompareTo(*right) < 0;
                      });
    }
    void Serialize(Writer& writer) const override { writer.Write("items", _items); }
    void Deserialize(const Reader& reader) override {
        _items.clear();
        for (const auto& item : reader.ReadCollection<std::shared_ptr<S>>("items"))
            if (item) _items.push_back(item);
    }

private:
    void ApplyFilter() {
        std::erase_if(_items, [this](const std::shared_ptr<S>& item) { return !filter(*item); });
    }

    std::vector<std::shared_ptr<S>> _items;
    Predicate filter;
};

template <class Element> void Storage<>::FilterByBuildKind(std::vector<std::shared_ptr<Element>>& items) {
    const StorageElementFlags dropped =
        IsDevelopmentBuild() ? StorageElementFlags::ReleaseOnly : StorageElementFlags::DebugOnly;
    std::erase_if(items, [dropped](const std::shared_ptr<Element>& item) {
        const auto* flagged = dynamic_cast<const IStorageElementExtraData*>(item.get());
        return flagged && HasFlag(flagged->storageElementFlags(), dropped);
    });
}

} // namespace Korvane::Serialization
