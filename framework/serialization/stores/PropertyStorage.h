#pragma once

#include "engine/platform/Debug.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/crypt/CryptKey.h"
#include "framework/serialization/stores/TextCatalog.h"
#include "framework/serialization/text/ISerializable.h"

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Korvane::Serialization {

/// A property record: one serializable object shipped as its own file "Data/<FileName>".
class IPropertyStorage : public ISerializable {
public:
    /// The file name within "Data", with its extension.
    virtual std::string FileName() const = 0;
    /// The folder of the file.
    virtual TextCatalog Catalog() const = 0;
    /// Whether the file is encrypted.
    virtual bool Encrypted() const = 0;
};

/// Reads property records and keeps one per record class for the whole run.
class PropertyStorage {
public:
    /// The key of encrypted records, from the "PropertyStorage" secret.
    static const std::shared_ptr<Utilities::CryptKey>& KEY();

    /// The record of class S, read from its file at the first request; none (logged, not kept) when
    /// creating or reading it fails.
    template <class S> static std::shared_ptr<S> Load();
    /// Fills a record from its file (read synchronously).
    static void Load(IPropertyStorage& record);
    /// Fills a record from a stored text (decrypted when the record is encrypted); nothing for an empty text.
    static void Load(IPropertyStorage& record, std::string_view text);
    /// A routine that fills the record from its file.
    static Enumerator LoadProcess(std::shared_ptr<IPropertyStorage> record);
    /// Writes a record to its file (only records of the data folder can be written).
    static void Save(const IPropertyStorage& record);
    /// The launch step: takes the once-only key "PropertyStorage"; records load at their first use.
    static void OnLaunch();
    /// Forgets the loaded records (a fresh process, for tests).
    static void Reset();

private:
    static std::map<std::type_index, std::shared_ptr<IPropertyStorage>>& loadedStorages();
};

template <class S> std::shared_ptr<S> PropertyStorage::Load() {
    auto& loaded = loadedStorages();
    if (const auto found = loaded.find(std::type_index(typeid(S))); found != loaded.end())
        return std::static_pointer_cast<S>(found->second);
    try {
        auto record = std::make_shared<S>();
        Load(*record);
        loaded.emplace(std::type_index(typeid(S)), record);
        return record;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return nullptr;
    }
}

} // namespace Korvane::Serialization
