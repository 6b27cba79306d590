/*
 * Hands the arguments, without the program name, to BoardDump::Run and returns its exit code.
 */
#include "tools/board_dump/BoardDump.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return KMatchThree::Tools::BoardDump::Run(arguments, std::cout, std::cerr);
}
