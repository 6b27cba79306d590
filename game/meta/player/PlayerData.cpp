/*
 * Gathers the player's save modules, marks and stamps changes, sends the save out and merges one
 * that comes from elsewhere. A change passes through SetDirty, whose mark SaveLoop checks until
 * TryToSave hands the save to the sender. An incoming save passes through SetRawData, which first
 * reads it into detached copies, then applies it directly or lets Conflict pick a side and apply
 * that with a forced SetRawData. Flags and sender sit in one FacadeState for the process, while
 * the modules belong to the save store, which has to exist before any module is reached.
 */
#include "game/meta/player/PlayerData.h"

#include "engine/platform/Debug.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/routines/Waits.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"
#include "framework/ui/App.h"
#include "framework/ui/UIRefresh.h"
#include "game/meta/clock/MetaClock.h"
#include "game/meta/lives/LifeSystem.h"
#include "game/meta/lives/LifeSystemData.h"
#include "game/meta/pass/PassData.h"
#include "game/meta/player/ICloudSaveSender.h"
#include "game/meta/profile/UserData.h"
#include "game/meta/progress/LevelProgressModule.h"
#include "game/meta/store/Inventory.h"
#include "game/meta/store/StoreData.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <typeindex>

namespace KMatchThree::Meta {
namespace {

using Korvane::Serialization::GameData;
namespace ISerializableExtensions = Korvane::Serialization::ISerializableExtensions;
using Korvane::Serialization::Serializator;

// Kept in memory only and shared by all the static methods. The sender starts as the offline one,
// so it can be called without a null check.
struct FacadeState {
    bool isDirty = false;
    bool silentMode = false;
    bool saving = false;
    std::shared_ptr<ICloudSaveSender> sender = std::make_shared<OfflineCloudSaveSender>();
};

// Built at the first call, so it does not depend on the order in which static objects of other
// source files are initialised.
FacadeState& State() {
    static FacadeState state;
    return state;
}

// Throws when the store does not exist yet, so an access made too early in the launch fails at
// once with a clear message.
template <class M> std::shared_ptr<M> ModuleOfStore() {
    const auto& store = Korvane::Core::App::data();
    if (!store) throw std::logic_error("The player save store is not created yet");
    return store->GetModule<M>();
}

// The key comes from a temporary DataInfo and is kept, so it stays equal to the one
// ModulesToRawData writes.
const std::string& DataInfoKey() {
    static const std::string key = PlayerData::DataInfo().GetKey();
    return key;
}

std::shared_ptr<PlayerData::DataInfo> FirstDataInfo(const PlayerData::ModuleList& modules) {
    for (const auto& module : modules)
        if (auto info = std::dynamic_pointer_cast<PlayerData::DataInfo>(module)) return info;
    return nullptr;
}

// A module's text is read only when it parses whole and names the module's own class (or none): a damaged or
// misplaced text is refused before any of it is read.
void ReadModuleText(GameData::Module& module, const std::string& text) {
    // An empty text counts as nothing to read: the module keeps its values and no error is raised.
    if (text.empty()) return;
    const Korvane::Serialization::Reader reader(text);
    const std::string key = module.GetKey();
    if (!reader.Problems().empty())
        throw std::invalid_argument("The saved text of the module \"" + key + "\" is damaged at line " +
                                    std::to_string(reader.Problems().front().line) + ": " +
                                    reader.Problems().front().message);
    // The class check applies only when the text names a type and the module's class is
    // registered; otherwise the text is accepted on its syntax alone.
    const auto* named = reader.FindEntry("type");
    const auto* type = Korvane::TypeRegistry::Instance().Find(std::type_index(typeid(module)));
    if (named && named->value && type && *named->value != type->fullName)
        throw std::invalid_argument("The saved text of the module \"" + key + "\" holds a " + *named->value);
    module.Deserialize(reader);
}

// Sorting makes the comparison independent of module order. DataInfo is left out because its time
// stamp may differ between saves whose contents are equal.
std::vector<std::string> SortedTextsWithoutDataInfo(const PlayerData::ModuleList& modules) {
    std::vector<std::string> texts;
    for (const auto& module : modules)
        if (module && !std::dynamic_pointer_cast<PlayerData::DataInfo>(module))
            texts.push_back(Serializator::ToRaw(module));
    std::sort(texts.begin(), texts.end());
    return texts;
}

} // namespace

void PlayerData::DataInfo::Serialize(Korvane::Serialization::Writer& writer) const {
    writer.Write("lastSaveTime", lastSaveTime);
}

void PlayerData::DataInfo::Deserialize(const Korvane::Serialization::Reader& reader) {
    reader.Read("lastSaveTime", lastSaveTime);
}

void PlayerData::OnLaunch() {
    // Later calls stop here, so a second save loop is not started beside the first.
    if (!Korvane::Utilities::OnceAccess::GetAccess("PlayerData")) return;
    // Every module exists from the start, so the save holds them in the facade's order.
    GetModules();
    Korvane::Coroutines::GlobalCoroutine::Run(SaveLoop());
}

Korvane::Enumerator PlayerData::SaveLoop() {
    while (true) {
        // The mark stays until a send goes out: a change made off the local network is sent at the first check on it.
        if (State().isDirty && TryToSave()) State().isDirty = false;
        // The check comes before the pause, so a mark already set at launch is tried at once, and
        // later ones wait up to 60 seconds of game time.
        Korvane::Enumerator pause(std::make_shared<Korvane::Coroutines::Wait>(saveLoopPause));
        co_yield pause;
    }
}

std::shared_ptr<PlayerData::DataInfo> PlayerData::info() { return ModuleOfStore<DataInfo>(); }
std::shared_ptr<Korvane::Store::Inventory> PlayerData::inventory() {
    return ModuleOfStore<Korvane::Store::Inventory>();
}
std::shared_ptr<LevelProgressModule> PlayerData::levelProgress() { return ModuleOfStore<LevelProgressModule>(); }
std::shared_ptr<Korvane::Features::LifeSystemData> PlayerData::life() {
    return ModuleOfStore<Korvane::Features::LifeSystemData>();
}
std::shared_ptr<Korvane::Store::StoreData> PlayerData::store() { return ModuleOfStore<Korvane::Store::StoreData>(); }
std::shared_ptr<Korvane::Store::UserData> PlayerData::userData() { return ModuleOfStore<Korvane::Store::UserData>(); }
std::shared_ptr<Korvane::Store::PassData> PlayerData::orvantaPassData() {
    return ModuleOfStore<Korvane::Store::PassData>();
}

PlayerData::ModuleList PlayerData::GetModules() {
    return {info(), inventory(), levelProgress(), life(), store(), userData(), orvantaPassData()};
}

std::vector<std::string> PlayerData::GetModuleKeys() {
    std::vector<std::string> keys;
    for (const auto& module : GetModules()) keys.push_back(module->GetKey());
    return keys;
}

// Marks all modules, not just the changed one, because the save is sent as a whole.
void PlayerData::SetDirty() {
    for (const auto& module : GetModules()) module->SetDirty();
    // Stamped on every mark, so the merge rule can tell which of two saves is the newer.
    info()->lastSaveTime = MetaClock::UtcNow();
    State().isDirty = true;
}

bool PlayerData::isDirty() { return State().isDirty; }

PlayerData::RawData PlayerData::GetRawData() { return ModulesToRawData(GetModules()); }

// Null modules are skipped, and when two modules share a key the later one's text wins.
PlayerData::RawData PlayerData::ModulesToRawData(const ModuleList& modules) {
    RawData data;
    for (const auto& module : modules)
        if (module) data.insert_or_assign(module->GetKey(), Serializator::ToRaw(module));
    return data;
}

// Modules without an entry in the data are left out, so the result may be shorter than GetModules.
// A refused text throws out of here, and SetRawData catches it.
PlayerData::ModuleList PlayerData::RawDataToModules(const RawData& data) {
    ModuleList copies;
    for (const auto& module : GetModules()) {
        const auto entry = data.find(module->GetKey());
        if (entry == data.end()) continue;
        auto copy = ISerializableExtensions::Clone(module);
        ReadModuleText(*copy, entry->second);
        copies.push_back(std::move(copy));
    }
    return copies;
}

void PlayerData::SetRawData(const RawData& data, bool force) {
    ModuleList incoming;
    try {
        // Every module is read into a detached copy first: a damaged one leaves the whole live data as it was.
        incoming = RawDataToModules(data);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        Engine::Debug::LogError("The player data could not be read from the given save; the current data is kept");
        return;
    }
    // Only a save with a "datainfo" entry carries the time stamp that the merge rule compares.
    // Conflict comes back here with force set, which skips this branch and ends the recursion.
    if (!force && data.contains(DataInfoKey())) {
        Conflict(incoming, GetModules());
        return;
    }
    // Reached only after every text was read into a copy without an exception. Modules the data
    // does not mention keep their live values.
    for (const auto& module : GetModules()) {
        const auto entry = data.find(module->GetKey());
        if (entry == data.end()) continue;
        ReadModuleText(*module, entry->second);
        module->SetDirty();
    }
    Korvane::UI::UIRefresh::Invoke();
}

void PlayerData::Conflict(const ModuleList& cloud, const ModuleList& local) {
    // Lives recovered since the other save was written count before the two are compared.
    if (const auto lives = Korvane::Features::LifeSystem::Get())
        for (const auto& module : cloud)
            if (auto* data = dynamic_cast<Korvane::Features::LifeSystemData*>(module.get()))
                lives->Normalize(*data, lives->timeSource() && lives->timeSource()->HasTime()
                                            ? lives->timeSource()->UtcNow()
                                            : MetaClock::UtcNow());
    // An unstamped local save, or one with the same contents, gives way to the cloud side without
    // comparing times.
    const auto live = info();
    bool useCloud = true;
    if (!live->IsEmpty() && !IsTheSame(cloud, local)) {
        const auto cloudInfo = FirstDataInfo(cloud);
        // A cloud set without a DataInfo counts as time 0, so it loses to any stamped local save
        // that differs.
        const std::int64_t cloudTime = cloudInfo ? cloudInfo->lastSaveTime.ticks : 0;
        // The newer save wins and a tie goes to the cloud: local 500 against cloud 400 keeps the
        // local data, 500 against 500 takes the cloud's.
        useCloud = live->lastSaveTime.ticks <= cloudTime;
    }
    // Both sides go through texts because the cloud modules are detached copies; force is needed,
    // or the "datainfo" entry would lead back into Conflict.
    SetRawData(ModulesToRawData(useCloud ? cloud : local), true);
    // Tries to send the outcome at once instead of waiting for the loop; the dirty mark is not
    // touched here.
    TryToSave();
}

// A set that lacks a module differs from one that has it, since the lists of texts then have
// different lengths.
bool PlayerData::IsTheSame(const ModuleList& first, const ModuleList& second) {
    return SortedTextsWithoutDataInfo(first) == SortedTextsWithoutDataInfo(second);
}

bool PlayerData::IsSilentMode() { return State().silentMode; }

void PlayerData::SetSilentMode(bool silent) { State().silentMode = silent; }

// Releasing the hold sends nothing by itself; a mark still waiting goes out at the next check of
// SaveLoop.
void PlayerData::SetSaving(bool saving) { State().saving = saving; }

// True means the request was handed to the sender, not that the server confirmed it. SaveLoop
// clears the mark on that result.
bool PlayerData::TryToSave() {
    const auto& sender = State().sender;
    if (State().saving || !sender->IsWifiReachability()) return false;
    sender->SendSave(true);
    return true;
}

void PlayerData::TryToLoad() {}

// The UI is refreshed even when no store exists. The dirty mark stays as it was.
void PlayerData::Clear() {
    if (const auto& store = Korvane::Core::App::data()) store->Clear();
    Korvane::UI::UIRefresh::Invoke();
}

// Null is replaced by the offline sender, which keeps the rule that TryToSave can use the pointer
// unchecked.
void PlayerData::SetSender(std::shared_ptr<ICloudSaveSender> sender) {
    State().sender = sender ? std::move(sender) : std::make_shared<OfflineCloudSaveSender>();
}

// Touches only the in-memory state; the modules in the store keep their data.
void PlayerData::Reset() { State() = FacadeState{}; }

} // namespace KMatchThree::Meta
