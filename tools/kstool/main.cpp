/*
 * Passes the arguments after the program name to KsTool and returns its exit code.
 */
#include "tools/kstool/KsTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return Korvane::Tools::KsTool::Run(arguments, std::cout, std::cerr);
}
