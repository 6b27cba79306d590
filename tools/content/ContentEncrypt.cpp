// Encrypts one plain content file into the build's content folder with the pass phrase of a store,
// so the repo keeps only readable sources of the catalogues and records the game ships encrypted.
//   kmt_encrypt_content --store Storage|PropertyStorage SOURCE TARGET

#include "engine/platform/AtomicFile.h"
#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/TextData.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::cerr << "usage: kmt_encrypt_content --store STORE SOURCE TARGET\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 || std::string_view(argv[1]) != "--store") return Usage();
    const std::string_view store = argv[2];
    if (!Korvane::Utilities::SecretSettings::IsKnown(store)) {
        std::cerr << "unknown store: " << store << '\n';
        return 2;
    }
    const std::filesystem::path source = argv[3];
    const std::filesystem::path target = argv[4];
    const auto text = Korvane::Serialization::TextData::LoadTextFromFile(source);
    if (!text) {
        std::cerr << "cannot read " << source << '\n';
        return 1;
    }
    try {
        // An empty source stays empty: it reads as a missing catalogue either way.
        const std::string encrypted =
            text->empty()
                ? std::string()
                : Korvane::Utilities::CryptUtils::Encrypt(*text, Korvane::Utilities::SecretSettings::Get(store));
        std::filesystem::create_directories(target.parent_path());
        Engine::AtomicFile::Write(target, encrypted);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
