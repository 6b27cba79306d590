#include "framework/serialization/stores/GameSettings.h"

#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "framework/core/routines/GlobalCoroutine.h"
#include "framework/serialization/stores/StoreFile.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/SerializableReport.h"
#include "framework/serialization/text/Serializator.h"
#include "framework/serialization/text/Writer.h"

namespace Korvane::Serialization {
namespace {

// Seconds of real time between attempts to write settings that failed to be written.
constexpr float retryPause = 1;

std::shared_ptr<GameSettings>& Singleton() {
    static std::shared_ptr<GameSettings> instance;
    return instance;
}

} // namespace

void SettingsModule::SetDirty() const {
    if (setDirty) setDirty();
}

GameSettings::~GameSettings() {
    if (focusToken) Engine::Application::onFocusChanged().Remove(focusToken);
    if (quitToken) Engine::Application::onQuit().Remove(quitToken);
}

Enumerator GameSettings::Load(std::string passPhrase) {
    if (Singleton()) return {};
    Singleton() = std::make_shared<GameSettings>();
    return Singleton()->Read(std::move(passPhrase));
}

const std::shared_ptr<GameSettings>& GameSettings::Instance() { return Singleton(); }

void GameSettings::Reset() { Singleton().reset(); }

std::optional<std::string> GameSettings::Get(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    const auto found = dictionary.find(std::string(name));
    if (found == dictionary.end()) return std::nullopt;
    return found->second;
}

void GameSettings::Set(std::string_view name, std::string value) {
    dictionary.insert_or_assign(std::string(name), std::move(value));
    SetDirty();
}

void GameSettings::Clear() {
    dictionary.clear();
    modules.clear();
    SetDirty();
}

void GameSettings::Flush() {
    if (isDirty) Save();
}

void GameSettings::Serialize(Writer& writer) const {
    writer.Write("modules", modules);
    writer.Write("dictionary", dictionary);
}

void GameSettings::Deserialize(const Reader& reader) {
    modules.clear();
    for (const auto& module : reader.ReadCollection<std::shared_ptr<SettingsModule>>("modules")) {
        if (!module) continue;
        module->setDirty = DirtyCallback();
        modules.push_back(module);
    }
    dictionary.clear();
    for (const auto& [name, value] : reader.ReadDictionary<std::string>("dictionary"))
        if (name) dictionary.insert_or_assign(*name, value);
}

Enumerator GameSettings::Read(std::string passPhrase) {
    std::shared_ptr<Utilities::CryptKey> fileKey;
    if (passPhrase.empty())
        Engine::Debug::LogError("You are trying to load settings without cryption key");
    else
        fileKey = Utilities::CryptKey::Get(passPhrase);
    std::optional<std::string> stored;
    // Named first: g++ 12 destroys temporaries inside a co_yield expression twice.
    Enumerator loading = TextData::LoadTextProcess(
        std::string(filePath), [&stored](std::optional<std::string> text) { stored = std::move(text); },
        TextCatalog::Persistent);
    co_yield loading;
    // No text while something is there: a file that exists but cannot be opened is kept aside too.
    if (!stored && StoreFile::Occupied(filePath)) {
        StoreFile::KeepAside(filePath);
    } else if (stored && !stored->empty()) {
        const auto text = StoreFile::ToSaveText(*stored, fileKey, "modules");
        if (!text) {
            StoreFile::KeepAside(filePath);
        } else {
            try {
                Serializator::FromTextData(*this, *text);
            } catch (...) {
                Engine::Debug::LogException(std::current_exception());
            }
        }
    }
    key = fileKey;
    Initialize();
}

void GameSettings::Initialize() {
    for (const auto& module : modules) {
        try {
            module->Initialize();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }
    const std::weak_ptr<GameSettings> self = weak_from_this();
    focusToken = Engine::Application::onFocusChanged().Add([self](bool focused) {
        if (auto store = self.lock(); store && !focused) store->Flush();
    });
    quitToken = Engine::Application::onQuit().Add([self] {
        if (auto store = self.lock()) store->Flush();
    });
    Coroutines::GlobalCoroutine::Run(SaveLoop());
    InEngineReporting::Reporter::AddReport("Game Settings", std::make_shared<InEngineReporting::SerializableReport>(
                                                                std::weak_ptr<const ISerializable>(weak_from_this())));
}

Enumerator GameSettings::SaveLoop() {
    // Only the store that is Instance keeps saving: a store dropped by Reset ends its loop.
    while (Singleton().get() == this) {
        if (isDirty && !Save()) {
            // A failed write is tried again after a pause (a full disk would otherwise be asked every
            // frame), or at once when a new change comes.
            const std::uint64_t failedAt = changes;
            const float retry = Engine::Time::UnscaledTime() + retryPause;
            while (Singleton().get() == this && isDirty && changes == failedAt && Engine::Time::UnscaledTime() < retry)
                co_yield nullptr;
            continue;
        }
        co_yield nullptr;
    }
}

bool GameSettings::Save() {
    isDirty = false;
    bool written = false;
    try {
        written = StoreFile::TryWrite(filePath, StoreFile::ToStored(Serializator::ToTextData(*this), key));
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
    // A write that failed keeps the settings dirty, for the retry and for the flush at quit.
    if (!written) isDirty = true;
    return written;
}

std::function<void()> GameSettings::DirtyCallback() {
    return [self = weak_from_this()] {
        if (auto store = self.lock()) store->SetDirty();
    };
}

} // namespace Korvane::Serialization
