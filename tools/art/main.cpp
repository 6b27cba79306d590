/*
 * Writes the sheets into the folder given as the only argument and reports through the exit code:
 * 0 for success, 1 when a sheet could not be written, 2 for a wrong command line.
 */
#include "tools/art/GameArt.h"

#include <iostream>

/// Draws the game's sprite sheets into a folder (the build's content "Textures").
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: kmt_art OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    bool written = true;
    // The list is built in full before the first sheet is written. Write stands before "&&
    // written", so one failure does not keep the later sheets from being written.
    for (const auto& sheet :
         {KMatchThree::Art::DrawPieces(), KMatchThree::Art::DrawKinds(), KMatchThree::Art::DrawInterface(),
          KMatchThree::Art::DrawTutorial(), KMatchThree::Art::DrawBoosters(), KMatchThree::Art::DrawRewards(),
          KMatchThree::Art::DrawLobby(), KMatchThree::Art::DrawMap(), KMatchThree::Art::DrawPass()})
        written = sheet.Write(folder) && written;
    if (!written) {
        std::cerr << "kmt_art: cannot write the sprite sheets into " << folder << '\n';
        return 1;
    }
    return 0;
}
