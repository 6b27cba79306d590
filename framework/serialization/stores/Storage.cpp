/*
 * Carries the untyped half of a catalogue: fetching the file's text, decrypting it, filling the
 * elements and writing them back. Control starts in LoadFast, which runs the virtual Load to its
 * end; a typed catalogue's override yields to the Load here and then filters and sorts what it
 * filled. GetSource supplies the text through a callback and Load passes it on to Deserialize.
 */
#include "framework/serialization/stores/Storage.h"

#include "engine/platform/Debug.h"
#include "framework/core/guards/OnceAccess.h"
#include "framework/core/routines/CoroutineCore.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Serializator.h"

#include <atomic>

namespace Korvane::Serialization {
namespace {

#ifdef KMT_DEVELOPMENT_BUILD
constexpr bool developmentByDefault = true;
#else
constexpr bool developmentByDefault = false;
#endif

// A switch affects only catalogues loaded afterwards: the typed Load asks for the build kind once,
// when it filters, and elements already dropped do not come back.
std::atomic<bool>& Development() {
    static std::atomic<bool> development{developmentByDefault};
    return development;
}

std::string DataPath(std::string_view file) { return "Data/" + std::string(file); }

} // namespace

const std::shared_ptr<Utilities::CryptKey>& Storage<>::KEY() {
    static const std::shared_ptr<Utilities::CryptKey> key =
        Utilities::CryptKey::Get(Utilities::SecretSettings::Get(Utilities::SecretSettings::Storage));
    return key;
}

bool Storage<>::IsDevelopmentBuild() { return Development(); }

void Storage<>::SetDevelopmentBuild(bool development) { Development() = development; }

// Does not load by itself, because a virtual call made during this constructor would not reach the
// typed Load or its element list.
Storage<>::Storage(std::string name, TextCatalog catalog, bool encrypted)
    : encrypted(encrypted), fileName(std::move(name) + ".ks"), catalog(catalog) {}

void Storage<>::LoadFast() {
    Coroutines::CoroutineCore::Routine::Create(Load(), Coroutines::CoroutineOptions::Default,
                                               Coroutines::CoroutineCore::Loop::Update, 0)
        ->Complete();
}

Enumerator Storage<>::Load() {
    // Set before the file is read, so a missing or damaged file is not read again at each access
    // to the elements, and an access during filling does not start a second load.
    isLoaded = true;
    std::optional<std::string> text;
    // Named first: g++ 12 destroys temporaries inside a co_yield expression twice.
    Enumerator loading = GetSource([&text](std::optional<std::string> source) { text = std::move(source); });
    co_yield loading;
    if (!text || text->empty()) co_return;
    const Reader checked(*text);
    for (const auto& problem : checked.Problems())
        Engine::Debug::LogWarning("The catalogue " + DataPath(fileName) + ", line " + std::to_string(problem.line) +
                                  ": " + problem.message);
    // The text read once for its problems is the one the catalogue is filled from: reading it again cost as much.
    try {
        Deserialize(checked);
    } catch (...) {
        // The exception ends here, so the typed Load still goes on to filter and sort the elements
        // it has.
        Engine::Debug::LogException(std::current_exception());
    }
}

Enumerator Storage<>::GetSource(std::function<void(std::optional<std::string>)> callback) const {
    if (!callback) co_return;
    std::optional<std::string> text = TextData::LoadText(DataPath(fileName), catalog);
    if (text && !text->empty() && encrypted) {
        text = Utilities::CryptUtils::Decrypt(*text, KEY());
        if (text->empty())
            Engine::Debug::LogError("The catalogue " + DataPath(fileName) +
                                    " could not be decrypted (damaged, or made with another key); it stays empty");
    }
    // A text that failed to decrypt is passed on as empty, which Load treats like a missing file.
    callback(std::move(text));
}

void Storage<>::Apply() {
    // Without this, a catalogue that was never read would replace its file with an empty list.
    if (!isLoaded) LoadFast();
    std::string text = Serializator::ToTextData(*this);
    if (encrypted) text = Utilities::CryptUtils::Encrypt(text, KEY());
    TextData::SaveText(DataPath(fileName), text, catalog);
}

void Storage<>::OnLaunch() { Utilities::OnceAccess::GetAccess("Storage"); }

} // namespace Korvane::Serialization
