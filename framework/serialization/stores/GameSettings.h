#pragma once

#include "engine/platform/Debug.h"
#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/crypt/CryptKey.h"
#include "framework/serialization/text/ISerializable.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Serialization {

/// One settings module: an owner's part of the device settings.
class SettingsModule : public ISerializable {
public:
    /// Called after the store creates the module and for every module when the store is initialized.
    virtual void Initialize() {}
    /// Marks the settings for writing at the save loop's next step; nothing outside a store.
    void SetDirty() const;

    /// Set by the store to its own SetDirty.
    std::function<void()> setDirty;
};

/// The device settings: one file "Data/GameSettings.ks" in the data folder with settings modules and
/// free named texts, loaded once per run and written at the save loop's next step after each change.
class GameSettings : public ISerializable, public std::enable_shared_from_this<GameSettings> {
public:
    /// The file's path in the data folder.
    static constexpr std::string_view filePath = "Data/GameSettings.ks";

    GameSettings() = default;
    ~GameSettings() override;
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    /// A routine that creates and reads the one store; later calls end at once.
    static Enumerator Load(std::string passPhrase);
    /// The store; none before Load.
    static const std::shared_ptr<GameSettings>& Instance();
    /// Forgets the store (a fresh process, for tests).
    static void Reset();

    /// The first module that is an M; a new one when there is none (none when creating it failed).
    template <class M> std::shared_ptr<M> GetModule();
    /// Marks the settings for writing.
    void SetDirty() {
        isDirty = true;
        ++changes;
    }
    /// The free setting of that name; none for an empty name or a name without value.
    std::optional<std::string> Get(std::string_view name) const;
    /// Adds or replaces a free setting and marks the settings for writing.
    void Set(std::string_view name, std::string value);
    /// Empties the free settings and the modules and marks the settings for writing.
    void Clear();
    /// Writes the settings now when they have unwritten changes (focus loss, quit).
    void Flush();
    /// Whether a change waits to be written.
    bool IsDirty() const { return isDirty; }
    /// The file's key; none when Load had no pass phrase.
    const std::shared_ptr<Utilities::CryptKey>& KEY() const { return key; }
    /// The modules, in file order and then in creation order.
    const std::vector<std::shared_ptr<SettingsModule>>& Modules() const { return modules; }

    void Serialize(Writer& writer) const override;
    void Deserialize(const Reader& reader) override;

private:
    Enumerator Read(std::string passPhrase);
    Enumerator SaveLoop();
    void Initialize();
    bool Save();
    std::function<void()> DirtyCallback();

    std::shared_ptr<Utilities::CryptKey> key;
    std::vector<std::shared_ptr<SettingsModule>> modules;
    std::map<std::string, std::string> dictionary;
    bool isDirty = false;
    // Counts the changes, so the save loop can tell a new change from a failed write waiting to be retried.
    std::uint64_t changes = 0;
    std::uint64_t focusToken = 0;
    std::uint64_t quitToken = 0;
};

template <class M> std::shared_ptr<M> GameSettings::GetModule() {
    for (const auto& module : modules)
        if (auto typed = std::dynamic_pointer_cast<M>(module)) return typed;
    try {
        auto module = std::make_shared<M>();
        module->setDirty = DirtyCallback();
        module->Initialize();
        modules.push_back(module);
        return module;
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        return nullptr;
    }
}

} // namespace Korvane::Serialization
