#include "framework/serialization/stores/GameData.h"

#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/core/types/TypeRegistry.h"
#include "framework/serialization/stores/StoreFile.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/SerializableReport.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"

#include <algorithm>
#include <cctype>

namespace Korvane::Serialization {
namespace {

std::string DataPath(std::string_view file) { return "Data/" + std::string(file); }

std::string BackupFileName(std::string_view name) {
    std::string file(GameData::backupFileFormat);
    file.replace(file.find("{0}"), 3, name);
    return file;
}

} // namespace

std::string GameData::Module::GetKey() const {
    const TypeInfo* type = TypeRegistry::Instance().Find(std::type_index(typeid(*this)));
    std::string name = type ? std::string(type->Name()) : std::string(typeid(*this).name());
    if (const auto nested = name.rfind('+'); nested != std::string::npos) name.erase(0, nested + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char character) { return static_cast<char>(std::tolower(character)); });
    return name;
}

void GameData::Module::SetDirty() const {
    if (setDirty) setDirty();
}

GameData::GameData(std::string name, std::string_view passPhrase)
    : key(passPhrase.empty() ? nullptr : Utilities::CryptKey::Get(passPhrase)), fileName(std::move(name) + ".ks") {}

GameData::~GameData() {
    if (focusToken) Engine::Application::onFocusChanged().Remove(focusToken);
    if (quitToken) Engine::Application::onQuit().Remove(quitToken);
}

Enumerator GameData::Load() { return ReadFromFile(fileName); }

void GameData::Clear() {
    modules.clear();
    isDirty = true;
}

std::string GameData::GetRawData() const { return ToStoredText(); }

void GameData::SetRawData(std::string_view rawData) {
    if (!rawData.empty()) {
        const auto text = StoreFile::ToSaveText(rawData, key, "modules");
        if (text)
            Serializator::FromTextData(*this, *text);
        else
            Engine::Debug::LogError("The imported save of " + fileName +
                                    " could not be read; the current save is kept");
    }
    Initialize();
    isDirty = true;
}

void GameData::Backup(std::string_view name) {
    const std::string file = BackupFileName(name);
    if (!TextData::IsSafeRelativePath(DataPath(file))) {
        Engine::Debug::LogError("A backup name must stay inside the data folder: " + std::string(name));
        return;
    }
    StoreFile::TryWrite(DataPath(file), ToStoredText());
}

void GameData::Restore(std::string_view name) {
    const std::string file = BackupFileName(name);
    if (!TextData::IsSafeRelativePath(DataPath(file))) {
        Engine::Debug::LogError("A backup name must stay inside the data folder: " + std::string(name));
        return;
    }
    Coroutines::GlobalCoroutine::Run(ReadFromFile(file));
}

void GameData::Flush() {
    if (isDirty) Save(fileName);
}

void GameData::Serialize(Writer& writer) const { writer.Write("modules", modules); }

void GameData::Deserialize(const Reader& reader) {
    modules.clear();
    for (const auto& module : reader.ReadCollection<std::shared_ptr<Module>>("modules"))
        if (module) Adopt(module);
}

Enumerator GameData::ReadFromFile(std::string file) {
    std::optional<std::string> stored;
    // Named first: g++ 12 destroys temporaries inside a co_yield expression twice.
    Enumerator loading = TextData::LoadTextProcess(
        DataPath(file), [&stored](std::optional<std::string> text) { stored = std::move(text); },
        TextCatalog::Persistent);
    co_yield loading;
    // No text while something is there: a file that exists but cannot be opened is not a fresh start.
    if (!stored && StoreFile::Occupied(DataPath(file))) {
        KeepUnreadable(file);
    } else if (stored && !stored->empty()) {
        ReadStoredText(*stored, file);
    }
    Initialize();
}

void GameData::KeepUnreadable(const std::string& file) {
    // The main file would be replaced by the next write: it is moved aside first, so a save
    // that a wrong key or damage made unreadable is never destroyed. A backup stays where it is.
    if (file == fileName) {
        StoreFile::KeepAside(DataPath(file));
        modules.clear();
    } else {
        Engine::Debug::LogError("The backup " + file + " could not be read; the current save is kept");
    }
}

void GameData::ReadStoredText(const std::string& stored, const std::string& file) {
    const auto text = StoreFile::ToSaveText(stored, key, "modules");
    if (!text) {
        KeepUnreadable(file);
        return;
    }
    try {
        Serializator::FromTextData(*this, *text);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

void GameData::Initialize() {
    for (const auto& module : modules) {
        try {
            module->Initialize();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
    if (!focusToken) {
        const std::weak_ptr<GameData> self = weak_from_this();
        focusToken = Engine::Application::onFocusChanged().Add([self](bool focused) {
            if (auto store = self.lock(); store && !focused) store->Flush();
        });
        quitToken = Engine::Application::onQuit().Add([self] {
            if (auto store = self.lock()) store->Flush();
        });
    }
    Coroutines::GlobalCoroutine::Run(SaveLoop(++dirtyCheck));
    InEngineReporting::Reporter::AddReport(
        "Game Data (" + fileName + ")",
        std::make_shared<InEngineReporting::SerializableReport>(std::weak_ptr<const ISerializable>(weak_from_this())));
}

Enumerator GameData::SaveLoop(std::uint64_t generation) {
    while (generation == dirtyCheck) {
        if (isDirty) {
            Save(fileName);
            // Unscaled time: a paused game (time scale 0) still saves.
            const float resume = Engine::Time::UnscaledTime() + pauseBetweenWrites;
            while (generation == dirtyCheck && Engine::Time::UnscaledTime() < resume) co_yield nullptr;
        }
        co_yield nullptr;
    }
}

bool GameData::Save(const std::string& file) {
    isDirty = false;
    std::string stored;
    bool written = false;
    try {
        stored = ToStoredText();
        written = StoreFile::TryWrite(DataPath(file), stored);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    // A write that failed keeps the store dirty: the save loop tries again after its pause, and the
    // flush at focus loss or quit tries again as well.
    if (!written) isDirty = true;
    return written;
}

std::string GameData::ToStoredText() const { return StoreFile::ToStored(Serializator::ToTextData(*this), key); }

std::function<void()> GameData::DirtyCallback() {
    return [self = weak_from_this()] {
        if (auto store = self.lock()) store->SetDirty();
    };
}

void GameData::Adopt(const std::shared_ptr<Module>& module) {
    module->setDirty = DirtyCallback();
    modules.push_back(module);
}

} // namespace Korvane::Serialization
