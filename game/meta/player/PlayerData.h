#pragma once

#include "framework/core/routines/Enumerator.h"
#include "framework/serialization/stores/GameData.h"
#include "framework/serialization/text/DateTime.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Store {
class Inventory;
class StoreData;
class UserData;
class PassData;
} // namespace Korvane::Store

namespace Korvane::Features {
class LifeSystemData;
} // namespace Korvane::Features

namespace KMatchThree::Meta {

class ICloudSaveSender;
class LevelProgressModule;

/// The facade through which the game reaches the player's persistent state: the seven save modules of the player save
/// store in a fixed order, the mark that sends a change to the game server, the save loop that sends at most once a
/// minute over a local-area network, and the conversion of the modules to and from per-module texts with the rule
/// that merges a save from elsewhere.
class PlayerData {
public:
    /// A set of save modules.
    using ModuleList = std::vector<std::shared_ptr<Korvane::Serialization::GameData::Module>>;
    /// Module key → the module's text.
    using RawData = std::map<std::string, std::string>;

    /// The facade's own save module: when the save was last marked changed.
    class DataInfo final : public Korvane::Serialization::GameData::Module {
    public:
        /// Universal time of the last change that was marked for the game server; zero ticks until then.
        Korvane::DateTime lastSaveTime;
        /// Whether no time was ever stamped.
        bool IsEmpty() const { return lastSaveTime.ticks == 0; }

        void Serialize(Korvane::Serialization::Writer& writer) const override;
        void Deserialize(const Korvane::Serialization::Reader& reader) override;
    };

    /// Seconds of scaled game time between two checks of the save loop.
    static constexpr float saveLoopPause = 60.0f;

    /// Launch step: starts the save loop once per run.
    static void OnLaunch();

    // Each module comes from the player save store on every access, created when the store has none, so a cleared
    // store hands out fresh modules.
    /// The facade's own module.
    static std::shared_ptr<DataInfo> info();
    /// The items held.
    static std::shared_ptr<Korvane::Store::Inventory> inventory();
    /// The finished levels and their stars.
    static std::shared_ptr<LevelProgressModule> levelProgress();
    /// The lives.
    static std::shared_ptr<Korvane::Features::LifeSystemData> life();
    /// The access keys and daily allowances.
    static std::shared_ptr<Korvane::Store::StoreData> store();
    /// The user profile.
    static std::shared_ptr<Korvane::Store::UserData> userData();
    /// The season pass.
    static std::shared_ptr<Korvane::Store::PassData> orvantaPassData();

    /// The seven modules in the facade's order.
    static ModuleList GetModules();
    /// The keys of the seven modules, same order.
    static std::vector<std::string> GetModuleKeys();
    /// Marks every module changed, stamps the change time and asks the save loop to send the save.
    static void SetDirty();
    /// Whether a change waits for the save loop.
    static bool isDirty();
    /// The texts of the seven modules.
    static RawData GetRawData();
    /// The texts of the given modules, by key.
    static RawData ModulesToRawData(const ModuleList& modules);
    /// Detached copies of the modules that the data holds, read from it, in the facade's order; the live modules are
    /// untouched.
    static ModuleList RawDataToModules(const RawData& data);
    /// Applies a save from elsewhere: directly when forced or without a "datainfo" entry, else through the merge rule.
    static void SetRawData(const RawData& data, bool force);
    /// Whether starting levels and buying packs for coins are switched off.
    static bool IsSilentMode();
    /// Switches starting levels and buying packs for coins off or on.
    static void SetSilentMode(bool silent);
    /// Holds sends back while true.
    static void SetSaving(bool saving);
    /// Sends the whole save when on a local-area network and no send is held back; reports whether it went out.
    static bool TryToSave();
    /// Nothing: the save is loaded by the save store.
    static void TryToLoad();
    /// Empties the player save and refreshes the UI.
    static void Clear();

    /// Decides which of two module sets becomes the player's data and applies it.
    static void Conflict(const ModuleList& cloud, const ModuleList& local);
    /// Whether two module sets hold the same data, leaving their DataInfo modules out.
    static bool IsTheSame(const ModuleList& first, const ModuleList& second);

    /// Installs the game-server client's side of the save loop; none: the game without a server.
    static void SetSender(std::shared_ptr<ICloudSaveSender> sender);
    /// Forgets the flags and the sender (a fresh process, for tests).
    static void Reset();

private:
    static Korvane::Enumerator SaveLoop();
};

} // namespace KMatchThree::Meta
