/*
 * Makes the asset text of each shape and either writes it to the folder or compares it with the
 * file already there. Both modes share one loop and differ only in what they do with the text.
 */
#include "framework/core/launch/CoreTypes.h"
#include "framework/serialization/text/SerializationTypes.h"
#include "framework/ui/UITypes.h"
#include "tools/meshes/MeshPolygons.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

// kmt_mesh_assets FOLDER          writes every shape as FOLDER/<name>.ks
// kmt_mesh_assets --check FOLDER  exits 1 when a file there differs from what the tool makes
int main(int argc, char** argv) {
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: kmt_mesh_assets [--check] FOLDER\n";
        return 2;
    }
    // The types are registered before the first AssetText call, which builds and serializes an
    // asset.
    Korvane::RegisterCoreTypes();
    Korvane::RegisterSerializationTypes();
    Korvane::RegisterUITypes();
    const std::filesystem::path folder = argv[argc - 1];
    std::filesystem::create_directories(folder);
    int status = 0;
    for (const auto& polygon : KMatchThree::Tools::Polygons()) {
        const std::string text = KMatchThree::Tools::AssetText(polygon);
        const auto path = folder / (polygon.name + ".ks");
        if (check) {
            // Binary mode in both directions keeps line endings untouched, so the comparison is
            // byte for byte. A missing file reads as empty text and is reported as different,
            // because the made text has at least its final newline.
            std::ifstream in(path, std::ios::binary);
            std::stringstream stored;
            stored << in.rdbuf();
            if (stored.str() != text) {
                std::cerr << path.string() << " is not what the tool makes\n";
                // The loop goes on after a difference, so one run names all the differing files.
                status = 1;
            }
            continue;
        }
        std::ofstream(path, std::ios::binary) << text;
        std::cout << path.string() << '\n';
    }
    return status;
}
