#pragma once

#include "framework/serialization/crypt/CryptKey.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Korvane::Serialization {

/// What the player save and the settings store share about their one file in the data folder:
/// turning stored text into save text, keeping an unreadable file aside, and writing that reports
/// failure instead of ending the store's save loop.
class StoreFile {
public:
    /// The save text of a stored text: decrypted when there is a key. None when the stored text is
    /// not empty but cannot be decrypted or does not hold the list entry every save has.
    static std::optional<std::string>
    ToSaveText(std::string_view stored, const std::shared_ptr<Utilities::CryptKey>& key, std::string_view listKey);
    /// The stored form of a save text: encrypted when there is a key.
    static std::string ToStored(std::string_view saveText, const std::shared_ptr<Utilities::CryptKey>& key);
    /// Renames an unreadable file of the data folder to "<name>.unreadable-<UTC time>", so the next
    /// write does not destroy it, and logs where it was kept. Returns the new relative path, or none
    /// when it could not be moved (also logged); the file is then never written by this process.
    static std::optional<std::string> KeepAside(std::string_view relativePath);
    /// Whether something is at a path of the data folder, or whether that cannot be told (a folder on
    /// the way that cannot be searched): only a path that surely holds nothing may start a fresh store.
    static bool Occupied(std::string_view relativePath);
    /// Writes a stored text to the data folder; a failure (full disk, no permission) is logged with
    /// the file's name and reported as false. A file that could not be read nor kept aside is not
    /// overwritten: that too is logged and reported as false.
    static bool TryWrite(std::string_view relativePath, std::string_view stored);
};

} // namespace Korvane::Serialization
