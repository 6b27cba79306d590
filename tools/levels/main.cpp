/*
 * Hands the arguments after the program name to the level maker and returns its result as the exit
 * code.
 */
#include "tools/levels/LevelMaker.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    return KMatchThree::Tools::LevelMaker::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
