// Synthesises the game's sound effects and music loop as WAV files into a folder:
//   kmt_make_sounds OUTPUT_FOLDER

#include "tools/sounds/SoundSynth.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kmt_make_sounds OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const std::string& name : SoundTools::SoundNames()) {
        if (!SoundTools::Synthesize(name).WriteWav(folder / (name + ".wav"))) {
            std::cerr << "cannot write " << (folder / (name + ".wav")) << '\n';
            return 1;
        }
    }
    return 0;
}
