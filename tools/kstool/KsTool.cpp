/*
 * Implements a command line over key/value text files. Run picks the command: "fmt" and "check"
 * parse files here with a Reader, while "enc" and "dec" are handed to StoreCrypt. Formatting
 * parses the text twice, once to report problems and once in Canonical to write it back, so a file
 * is rewritten only if it parsed without problems. Results go to one stream and messages to the
 * other, which keeps printed output usable in a pipe.
 */
#include "tools/kstool/KsTool.h"

#include "tools/kstool/StoreCrypt.h"

#include "framework/serialization/text/Reader.h"
#include "framework/serialization/text/Writer.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace Korvane::Tools {
namespace {

constexpr const char* Usage = "usage: kstool fmt [--in-place] FILE\n"
                              "       kstool check FILE...\n"
                              "       kstool enc FILE [--store STORE]\n"
                              "       kstool dec FILE [--store STORE]\n";

// Binary mode keeps line ends as they are, so Format compares the real bytes with the canonical
// text. An empty file gives an empty string, not nullopt.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

// Writes through a temporary file and a rename, so an interrupted run never leaves half a file.
bool WriteFileAtomically(const std::string& path, const std::string& text) {
    // Placed beside the target, so the rename stays within one file system.
    const std::string temporary = path + ".kstool-tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file << text;
        // Pushes buffered text out so that a full disk shows in the test below. The surrounding
        // block then closes the file before it is renamed, which Windows needs.
        file.flush();
        if (!file) return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
    return !error;
}

void Report(const std::string& path, const Serialization::Reader& reader, std::ostream& err) {
    for (const auto& problem : reader.Problems()) err << path << ":" << problem.line << ": " << problem.message << "\n";
}

} // namespace

// Reports nothing about text that did not parse; a caller that cares has to look at a Reader's
// Problems itself.
std::string KsTool::Canonical(const std::string& text) {
    const Serialization::Reader reader(text);
    Serialization::Writer top;
    {
        // The subwriter sits in a scope of its own so that it has ended before top is turned into
        // text.
        Serialization::Writer block = top.Subwriter();
        for (const Serialization::Entry& child : reader.data().childs) block.WriteEntry(child);
    }
    return top.ToString();
}

// "fmt" and "check" without a file fall through to the usage text. "enc" and "dec" are passed on
// even without arguments, because StoreCrypt prints its own usage.
int KsTool::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.size() >= 2 && arguments[0] == "fmt")
        return Format(std::vector<std::string>(arguments.begin() + 1, arguments.end()), out, err);
    if (arguments.size() >= 2 && arguments[0] == "check")
        return Check(std::vector<std::string>(arguments.begin() + 1, arguments.end()), out, err);
    if (!arguments.empty() && StoreCrypt::IsVerb(arguments[0]))
        return StoreCrypt::Run(arguments[0], std::vector<std::string>(arguments.begin() + 1, arguments.end()), out,
                               err);
    err << Usage;
    return 2;
}

int KsTool::Format(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    bool inPlace = false;
    std::optional<std::string> path;
    // The option may stand before or after the file. A second file or an unknown option ends in
    // the usage text.
    for (const std::string& argument : arguments) {
        if (argument == "--in-place") {
            inPlace = true;
        } else if (!path && !argument.starts_with("-")) {
            path = argument;
        } else {
            err << Usage;
            return 2;
        }
    }
    if (!path) {
        err << Usage;
        return 2;
    }
    const auto text = ReadFile(*path);
    if (!text) {
        err << *path << ": cannot be read\n";
        return 2;
    }
    const Serialization::Reader reader(*text);
    Report(*path, reader, err);
    const std::string canonical = Canonical(*text);
    // Without --in-place the canonical text is printed even when there were problems; the exit
    // code 1 then tells that it may be incomplete.
    if (!inPlace) {
        out << canonical;
        return reader.Problems().empty() ? 0 : 1;
    }
    // A damaged file is left as it is: rewriting it would drop what could not be read.
    if (!reader.Problems().empty()) {
        err << *path << ": not rewritten\n";
        return 1;
    }
    // A file that is already canonical is not written at all, so its modification time stays.
    if (canonical != *text && !WriteFileAtomically(*path, canonical)) {
        err << *path << ": cannot be written\n";
        return 2;
    }
    return 0;
}

int KsTool::Check(const std::vector<std::string>& files, std::ostream&, std::ostream& err) {
    int result = 0;
    for (const std::string& path : files) {
        const auto text = ReadFile(path);
        if (!text) {
            err << path << ": cannot be read\n";
            // The worst outcome wins and the loop goes on: a damaged, an unreadable and another
            // damaged file give 1, 2 and 2.
            result = 2;
            continue;
        }
        const Serialization::Reader reader(*text);
        Report(path, reader, err);
        if (!reader.Problems().empty() && result == 0) result = 1;
    }
    return result;
}

} // namespace Korvane::Tools
