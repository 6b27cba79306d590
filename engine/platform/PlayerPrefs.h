#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The engine's player-preferences store: small named values kept in the data folder's file
/// "PlayerPrefs.txt". Read at the first use; written by Save.
class PlayerPrefs {
public:
    /// Stores an integer under the key.
    static void SetInt(std::string_view key, int value);
    /// The integer under the key; the fallback when there is none or it is not an integer.
    static int GetInt(std::string_view key, int fallback = 0);
    /// Stores a float under the key.
    static void SetFloat(std::string_view key, float value);
    /// The float under the key; the fallback when there is none or it is not a float.
    static float GetFloat(std::string_view key, float fallback = 0);
    /// Stores a text under the key.
    static void SetString(std::string_view key, std::string_view value);
    /// The text under the key; the fallback when there is none or it is not a text.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Whether a value is stored under the key.
    static bool HasKey(std::string_view key);
    /// Removes the key and its value.
    static void DeleteKey(std::string_view key);
    /// Removes every key.
    static void DeleteAll();
    /// Writes the values to the data folder when they changed. A failure is logged and the values
    /// stay in memory for the next try.
    static void Save();
    /// Forgets the values in memory, so the next use reads the file again (a fresh run, for tests).
    static void Reload();
};

} // namespace Engine
