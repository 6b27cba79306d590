/*
 * Encrypts or decrypts one file to a stream. Run checks the verb, lets Parse turn the arguments
 * into a file and an optional store, loads the text and chooses the key before it calls
 * CryptUtils. Wrong usage returns 2; an unreadable file or a failed encryption or decryption
 * returns 1.
 */
#include "tools/kstool/StoreCrypt.h"

#include "framework/serialization/crypt/CryptUtils.h"
#include "framework/serialization/crypt/SecretSettings.h"
#include "framework/serialization/stores/TextData.h"

#include <optional>
#include <ostream>

namespace Korvane::Tools {
namespace {

struct Request {
    std::string file;
    std::optional<std::string> store;
};

// An empty file name doubles as "not given yet", so the first argument that is not an option
// becomes the file and a second one is refused. On failure the message has already been written.
std::optional<Request> Parse(const std::vector<std::string>& arguments, std::ostream& error) {
    Request request;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        if (argument == "--store") {
            if (index + 1 >= arguments.size()) {
                error << "--store needs a store name\n";
                return std::nullopt;
            }
            // Steps over the store name so that the loop does not take it for the file. If the
            // option is repeated, the last one counts.
            request.store = arguments[++index];
        } else if (request.file.empty()) {
            request.file = argument;
        } else {
            error << "unexpected argument: " << argument << '\n';
            return std::nullopt;
        }
    }
    if (request.file.empty()) {
        error << StoreCrypt::Usage();
        return std::nullopt;
    }
    // Checked here, before Run looks up the store's setting by this name.
    if (request.store && !Utilities::SecretSettings::IsKnown(*request.store)) {
        error << "unknown store: " << *request.store << " (Player, GameSettings, Storage, PropertyStorage)\n";
        return std::nullopt;
    }
    return request;
}

} // namespace

bool StoreCrypt::IsVerb(std::string_view verb) { return verb == "enc" || verb == "dec"; }

std::string StoreCrypt::Usage() {
    return "usage: kstool enc FILE [--store STORE]   encrypt FILE to standard output\n"
           "       kstool dec FILE [--store STORE]   decrypt FILE to standard output\n";
}

int StoreCrypt::Run(std::string_view verb, const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& error) {
    // Run is public, so the verb is checked again; after this test, whatever is not "enc" is
    // "dec".
    if (!IsVerb(verb)) {
        error << Usage();
        return 2;
    }
    const auto request = Parse(arguments, error);
    if (!request) return 2;
    const auto text = Serialization::TextData::LoadTextFromFile(request->file);
    if (!text) {
        error << "cannot read " << request->file << '\n';
        return 1;
    }
    // The choice has to be the same for both verbs: a file encrypted with --store Player needs
    // --store Player to be decrypted.
    const auto key = request->store ? Utilities::CryptKey::Get(Utilities::SecretSettings::Get(*request->store))
                                    : Utilities::CryptUtils::DefaultKey();
    try {
        if (verb == "enc") {
            // Refused because an empty result is read as a failure when decrypting, so an
            // encrypted empty file could not be told from a damaged one.
            if (text->empty()) {
                error << "nothing to encrypt: " << request->file << " is empty\n";
                return 1;
            }
            out << Utilities::CryptUtils::Encrypt(*text, key);
            return 0;
        }
        const std::string plain = Utilities::CryptUtils::Decrypt(*text, key);
        if (plain.empty()) {
            error << "cannot decrypt " << request->file << ": wrong key or damaged file\n";
            return 1;
        }
        // No line end is added, so redirected output holds just the decrypted text.
        out << plain;
        return 0;
    } catch (const std::exception& failure) {
        error << failure.what() << '\n';
        return 1;
    }
}

} // namespace Korvane::Tools
