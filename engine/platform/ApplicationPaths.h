#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// The two folders of the application: the read-only content folder it ships with and the writable
/// data folder of the player's account.
class ApplicationPaths {
public:
    /// Takes "--content-dir DIR" and "--data-dir DIR" out of the command line and returns the other
    /// arguments (without the program name), in order. Throws std::invalid_argument for an option
    /// without its folder.
    static std::vector<std::string> Configure(int argc, const char* const* argv);
    /// The read-only content folder: "--content-dir", else KMATCHTHREE_CONTENT_DIR, else "content"
    /// beside the executable or in its parent folder, else the build's content folder.
    static std::filesystem::path ContentFolder();
    /// The writable data folder: "--data-dir", else KMATCHTHREE_DATA_DIR, else "KMatchThree" in
    /// $XDG_DATA_HOME or ~/.local/share. Not created here.
    static std::filesystem::path DataFolder();
    /// Sets the content folder (an empty path forgets it and the defaults apply again).
    static void SetContentFolder(std::filesystem::path folder);
    /// Sets the data folder (an empty path forgets it and the defaults apply again).
    static void SetDataFolder(std::filesystem::path folder);
};

} // namespace Engine
