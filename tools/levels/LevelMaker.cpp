/*
 * Runs the level maker's command line: the arguments become a list of source files, each source
 * becomes a level, and each level becomes the text of a level file plus a changed catalogue text.
 * The catalogue is read once before the loop, handed from level to level in memory and stored
 * after the last one, so later sources build on the entries of earlier ones. Check mode takes the
 * same path but compares the generated texts with the files on disk. A source that fails to parse
 * is reported and skipped, while one that cannot be opened ends the run at once.
 */
#include "tools/levels/LevelMaker.h"

#include "tools/levels/LevelFileWriter.h"
#include "tools/levels/LevelSource.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

namespace KMatchThree::Tools {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line endings as they are on disk, which matters because check mode
// compares whole texts. An existing empty file gives an empty string, not nullopt.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Written beside the target and renamed over it, so a failed write leaves the old file whole.
bool WriteFile(const fs::path& path, const std::string& text) {
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, since Windows can refuse to rename
        // a file that is still open.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file << text;
        if (!file.flush()) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    if (error) fs::remove(temporary, error);
    return !error;
}

struct Options {
    fs::path out = "content/LevelScriptOrdered";
    std::optional<fs::path> catalogue;
    bool check = false;
    std::vector<fs::path> sources;
};

std::optional<Options> ReadOptions(const std::vector<std::string>& arguments, std::ostream& err) {
    Options options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Tested before the value is taken, so the ++index below stays inside the list: a trailing
        // "--out" is refused here.
        if ((argument == "--out" || argument == "--catalogue") && index + 1 >= arguments.size()) {
            err << "level_maker: " << argument << " needs a value\n";
            return std::nullopt;
        }
        if (argument == "--out") {
            options.out = arguments[++index];
        } else if (argument == "--catalogue") {
            options.catalogue = arguments[++index];
        } else if (argument == "--check") {
            options.check = true;
        } else if (!argument.empty() && argument[0] == '-') {
            err << "level_maker: unknown option \"" << argument << "\"\n";
            return std::nullopt;
        } else {
            options.sources.emplace_back(argument);
        }
    }
    if (options.sources.empty()) {
        err << "usage: level_maker [--out DIR] [--catalogue FILE] [--check] SOURCE...\n";
        return std::nullopt;
    }
    return options;
}

} // namespace

int LevelMaker::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const std::optional<Options> options = ReadOptions(arguments, err);
    if (!options) return 2;
    // Worked out after all options are read, so "--catalogue" and "--out" may come in either
    // order.
    const fs::path cataloguePath = options->catalogue.value_or(options->out / "LevelsPreview.ks");
    std::string catalogue = ReadFile(cataloguePath).value_or(std::string());
    const std::string shippedCatalogue = catalogue;
    int code = 0;
    for (const fs::path& source : options->sources) {
        const std::optional<std::string> text = ReadFile(source);
        if (!text) {
            err << "level_maker: cannot read " << source.string() << "\n";
            return 2;
        }
        LevelSource level;
        try {
            level = LevelSourceReader::Read(*text);
        } catch (const LevelSourceError& error) {
            err << source.string() << ": " << error.what() << "\n";
            code = 1;
            // Going on lets one run name the faults of several sources; the code stays 1 even when
            // the later sources succeed.
            continue;
        }
        const fs::path target = options->out / ("level_" + level.ID + ".ks");
        const std::string file = LevelFileWriter::LevelFile(level);
        catalogue = LevelFileWriter::WithPreview(catalogue, level);
        if (options->check) {
            // An optional without a value is unequal to every string, so a missing level file
            // counts as a difference too.
            if (ReadFile(target) != file) {
                err << target.string() << " differs from " << source.string() << "\n";
                code = 1;
            }
            continue;
        }
        if (!WriteFile(target, file)) {
            err << "level_maker: cannot write " << target.string() << "\n";
            return 2;
        }
        out << "wrote " << target.string() << "\n";
    }
    if (options->check) {
        if (catalogue != shippedCatalogue) {
            err << cataloguePath.string() << " differs from the sources\n";
            code = 1;
        }
        return code;
    }
    if (!WriteFile(cataloguePath, catalogue)) {
        err << "level_maker: cannot write " << cataloguePath.string() << "\n";
        return 2;
    }
    return code;
}

} // namespace KMatchThree::Tools
