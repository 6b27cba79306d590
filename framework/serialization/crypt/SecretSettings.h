#pragma once

#include <string>
#include <string_view>

namespace Korvane::Utilities {

/// The pass phrases and the default key of the encrypted files, kept out of the code's constants:
/// each is read at the first use from the environment variable KMATCHTHREE_SECRET_<NAME> (name in
/// upper case), else from the line "<Name>=<value>" of the data folder's file "keys.txt", else it is
/// the value the stored files were made with. Values are never logged.
class SecretSettings {
public:
    /// Pass phrase of the player save store "Player".
    static constexpr std::string_view Player = "Player";
    /// Pass phrase of the settings store.
    static constexpr std::string_view GameSettings = "GameSettings";
    /// Pass phrase of the encrypted content catalogues.
    static constexpr std::string_view Storage = "Storage";
    /// Pass phrase of the encrypted property records.
    static constexpr std::string_view PropertyStorage = "PropertyStorage";
    /// Base64 of the 32-byte default key.
    static constexpr std::string_view DefaultKey = "DefaultKey";
    /// Base64 of the 16-byte default initialisation vector.
    static constexpr std::string_view DefaultIV = "DefaultIV";
    /// The game server's body key: 32 lower-case letters and digits, the same on client and server.
    static constexpr std::string_view GameServerKey = "GameServerKey";

    /// The secret of that name; empty for a name that is not one of the above.
    static std::string Get(std::string_view name);
    /// Whether the name is one of the above.
    static bool IsKnown(std::string_view name);
    /// Forgets what was read, so the next Get reads the environment and the key file again (for tests).
    static void Reload();
};

} // namespace Korvane::Utilities
