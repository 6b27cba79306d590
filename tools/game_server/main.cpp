// The local game server: game_server --port 18201 --data DIR [--key KEY]
#include "framework/serialization/crypt/SecretSettings.h"
#include "tools/game_server/GameServer.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    int port = 18201;
    std::string data = "game_server_data";
    std::string key = Korvane::Utilities::SecretSettings::Get(Korvane::Utilities::SecretSettings::GameServerKey);
    // Reads options in pairs, a name and its value. The bound keeps argv[i + 1] valid; a last
    // option without a value is not read, so its default stays.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--port") == 0) {
            // atoi gives 0 for text that is not a number, and the range check below refuses 0.
            port = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--data") == 0) {
            data = argv[i + 1];
        } else if (std::strcmp(argv[i], "--key") == 0) {
            key = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: game_server --port PORT --data DIR [--key KEY]\n");
            return 2;
        }
    }
    // The key's characters are used directly as AES key bytes, and 32 bytes select AES-256.
    if (key.size() != 32 || port <= 0 || port > 65535) {
        std::fprintf(stderr, "game_server: the key must be 32 characters and the port 1 to 65535\n");
        return 2;
    }
    KMatchThree::Tools::GameServer server(key, data);
    // Printed before Run, which blocks until serving ends or fails.
    std::fprintf(stderr, "game_server: listening on 127.0.0.1:%d, saves in %s\n", port, data.c_str());
    if (!server.Run(port)) {
        std::fprintf(stderr, "game_server: cannot listen on port %d\n", port);
        return 1;
    }
    return 0;
}
