#pragma once

#include "engine/platform/Debug.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/crypt/CryptKey.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Serialization {

/// The player save store: one file "Data/<name>.ks" in the data folder holding a list of save
/// modules. A change marks the store dirty; the save loop writes the whole save, encrypted, in the
/// next frame and then pauses one second of unscaled time, so changes during the pause are written
/// together after it. The save is also written when the application loses focus or quits.
class GameData : public ISerializable, public std::enable_shared_from_this<GameData> {
public:
    /// One save module: an owner's part of the player save.
    class Module : public ISerializable {
    public:
        /// Called after the store creates the module and each time the store is initialized.
        virtual void Initialize() {}
        /// The module class's name (without namespace) in lower case.
        virtual std::string GetKey() const;
        /// Marks the owning store dirty; does nothing for a module outside a store.
        void SetDirty() const;

        /// Set by the owning store to its own SetDirty.
        std::function<void()> setDirty;
    };

    /// The file-name pattern of backups.
    static constexpr std::string_view backupFileFormat = "{0}_backup.ks";
    /// Unscaled seconds between two writes.
    static constexpr float pauseBetweenWrites = 1.0f;

    /// An empty store named after its file; without a pass phrase the file is plain text.
    GameData(std::string name, std::string_view passPhrase);
    ~GameData() override;
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    /// The file's key; none without a pass phrase.
    const std::shared_ptr<Utilities::CryptKey>& Key() const { return key; }
    /// The store's file name ("Player.ks").
    const std::string& FileName() const { return fileName; }
    /// The modules, in file order and then in creation order.
    const std::vector<std::shared_ptr<Module>>& Modules() const { return modules; }
    /// Whether a change waits to be written.
    bool IsDirty() const { return isDirty; }

    /// A routine that reads the store's file, initializes the store and starts its save loop.
    Enumerator Load();
    /// The first module that is an M; a new one when there is none (none when creating it failed).
    template <class M> std::shared_ptr<M> GetModule();
    /// A new M appended to the store; none when an M exists already or creating it failed.
    template <class M> std::shared_ptr<M> CreateModule();
    /// As CreateModule, reporting whether a module was created.
    template <class M> bool CreateModule(std::shared_ptr<M>& created);
    /// Marks the store for writing.
    void SetDirty() { isDirty = true; }
    /// Removes every module and marks the store for writing.
    void Clear();
    /// Exactly what the file would hold now.
    std::string GetRawData() const;
    /// Replaces the modules by those of an exported save (decrypted with the store's key), then
    /// initializes the store and marks it for writing. A text that is not a save keeps the modules.
    void SetRawData(std::string_view rawData);
    /// Writes the current save to "Data/<name>_backup.ks". The main file is still written at the next
    /// step when it has unwritten changes.
    void Backup(std::string_view name);
    /// Reads the backup of that name on the global routine core, replacing the modules when it is readable.
    void Restore(std::string_view name);
    /// Writes the save now when it has unwritten changes (focus loss, quit).
    void Flush();

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    Enumerator ReadFromFile(std::string file);
    Enumerator SaveLoop(std::uint64_t generation);
    void ReadStoredText(const std::string& stored, const std::string& file);
    void Initialize();
    bool Save(const std::string& file);
    void KeepUnreadable(const std::string& file);
    std::string ToStoredText() const;
    std::function<void()> DirtyCallback();
    void Adopt(const std::shared_ptr<Module>& module);

    std::shared_ptr<Utilities::CryptKey> key;
    std::vector<std::shared_ptr<Module>> modules;
    std::string fileName;
    bool isDirty = false;
    std::uint64_t dirtyCheck = 0;
    std::uint64_t focusToken = 0;
    std::uint64_t quitToken = 0;
};

template <class M> std::shared_ptr<M> GameData::GetModule() {
    for (const auto& module : modules)
        if (auto typed = std::dynamic_pointer_cast<M>(module)) return typed;
    return CreateModule<M>();
}

template <class M> std::shared_ptr<M> GameData::CreateModule() {
    std::shared_ptr<M> created;
    CreateModule(created);
    return created;
}

template <class M> bool GameData::CreateModule(std::shared_ptr<M>& created) {
    created = nullptr;
    for (const auto& module : modules)
        if (std::dynamic_pointer_cast<M>(module)) return false;
    try {
        auto module = std::make_shared<M>();
        module->setDirty = DirtyCallback();
        module->Initialize();
        modules.push_back(module);
        created = std::move(module);
        return true;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return false;
    }
}

} // namespace Korvane::Serialization
