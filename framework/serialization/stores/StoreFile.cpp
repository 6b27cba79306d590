/*
 * Converts save texts between their stored and plain forms and protects files whose content could
 * not be read. KeepAside renames such a file; if that fails, it notes the path in a list shared by
 * the whole process, and TryWrite refuses that path from then on. The protection therefore works
 * only when KeepAside is called before defaults are written to the path. Nothing here removes a
 * noted path, so the refusal lasts for the rest of the run.
 */
#include "framework/serialization/stores/StoreFile.h"

#include "engine/platform/ApplicationPaths.h"
#include "engine/platform/Debug.h"
#include "engine/platform/WallClock.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/stores/TextData.h"
#include "framework/serialization/text/Reader.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

namespace Korvane::Serialization {
namespace {

// Files that could be neither read nor moved aside: writing them would destroy the player's data.
struct UnkeptFiles {
    std::mutex lock;
    std::set<std::string, std::less<>> paths;
};

UnkeptFiles& Unkept() {
    static UnkeptFiles files;
    return files;
}

// Normalizing gives different spellings of one path the same entry: "Data/x/../a.ks" and
// "Data/a.ks" compare equal. This works on the text alone and does not resolve symbolic links.
std::string FullPath(std::string_view relativePath) {
    return (Engine::ApplicationPaths::DataFolder() / relativePath).lexically_normal().string();
}

bool IsUnkept(std::string_view relativePath) {
    UnkeptFiles& files = Unkept();
    std::lock_guard guard(files.lock);
    return files.paths.contains(FullPath(relativePath));
}

} // namespace

// Keeps two outcomes apart: an empty stored text gives an empty save text, meaning there is
// nothing to read, while none means that data exists but is unusable.
std::optional<std::string> StoreFile::ToSaveText(std::string_view stored,
                                                 const std::shared_ptr<Utilities::CryptKey>& key,
                                                 std::string_view listKey) {
    if (stored.empty()) return std::string();
    std::string text = key ? Utilities::CryptUtils::Decrypt(stored, key) : std::string(stored);
    if (text.empty()) return std::nullopt;
    const Reader reader(text);
    // Decryption or parsing can yield some text even from unsuitable content, so the entry named
    // by listKey must be present before the text is accepted.
    if (!reader.FindEntry(listKey)) return std::nullopt;
    return text;
}

std::string StoreFile::ToStored(std::string_view saveText, const std::shared_ptr<Utilities::CryptKey>& key) {
    return key ? Utilities::CryptUtils::Encrypt(saveText, key) : std::string(saveText);
}

std::optional<std::string> StoreFile::KeepAside(std::string_view relativePath) {
    const std::filesystem::path folder = Engine::ApplicationPaths::DataFolder();
    const std::string stamp = Engine::WallClock::FileStamp();
    std::error_code error;
    // With a stamp T the names tried for "a.ks" are "a.ks.unreadable-T", then
    // "a.ks.unreadable-T-1", up to "-99". The existence check comes first because a rename may
    // silently replace an existing file, here a copy kept earlier.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string kept = std::string(relativePath) + ".unreadable-" + stamp;
        if (attempt > 0) kept += "-" + std::to_string(attempt);
        if (std::filesystem::exists(folder / kept, error)) continue;
        std::filesystem::rename(folder / relativePath, folder / kept, error);
        if (error) break;
        Engine::Debug::LogError("The file " + std::string(relativePath) + " could not be read; it was kept as " + kept +
                                " and the game starts from defaults");
        return kept;
    }
    // When all hundred names were taken, the loop ends without an error, so one is set to give the
    // log message a reason.
    if (!error) error = std::make_error_code(std::errc::file_exists);
    Engine::Debug::LogError(
        "The file " + std::string(relativePath) +
        " could not be read and could not be kept aside; it will not be overwritten: " + error.message());
    UnkeptFiles& files = Unkept();
    std::lock_guard guard(files.lock);
    files.paths.emplace(FullPath(relativePath));
    return std::nullopt;
}

bool StoreFile::Occupied(std::string_view relativePath) {
    std::error_code error;
    const auto status = std::filesystem::status(Engine::ApplicationPaths::DataFolder() / relativePath, error);
    // A missing file can be reported through the error or through the file type, and both give
    // false. Other errors, such as denied access, count as occupied, because something may be
    // there.
    if (error) return error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory;
    return status.type() != std::filesystem::file_type::not_found;
}

bool StoreFile::TryWrite(std::string_view relativePath, std::string_view stored) {
    if (IsUnkept(relativePath)) {
        Engine::Debug::LogError("The file " + std::string(relativePath) +
                                " was not written: it holds data that could not be read or kept aside");
        return false;
    }
    try {
        TextData::SaveText(relativePath, stored, TextCatalog::Persistent);
        // A write that throws a standard exception becomes false, so the caller can keep its
        // change pending.
        return true;
    } catch (const std::exception& failure) {
        Engine::Debug::LogError("The file " + std::string(relativePath) +
                                " was not written; the next change tries again: " + failure.what());
        return false;
    }
}

} // namespace Korvane::Serialization
