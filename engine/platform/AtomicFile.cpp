#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Engine {
namespace {

[[noreturn]] void Fail(int error, const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor; }
    /// Closes now, reporting the error a late write-back may raise.
    int Close() {
        const int result = ::close(descriptor);
        descriptor = -1;
        return result;
    }

private:
    int descriptor;
};

void WriteAll(int descriptor, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "cannot write", path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0) Fail(errno, "cannot open folder", folder);
    if (::fsync(directory.Get()) != 0) Fail(errno, "cannot flush folder", folder);
}

} // namespace

void AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    // The temporary name carries the process id: two processes saving the same file (a second game
    // started by mistake, tests side by side) must never write into one temporary file, or the rename
    // could publish a mixture of both. A crash leaves that process's stray file, which the next write
    // of a process with the same id overwrites.
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid());
    {
        Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.Get() < 0) Fail(errno, "cannot create", temporary);
        try {
            WriteAll(file.Get(), bytes, temporary);
            if (::fsync(file.Get()) != 0) Fail(errno, "cannot flush", temporary);
            if (file.Close() != 0) Fail(errno, "cannot close", temporary);
        } catch (...) {
            ::unlink(temporary.c_str());
            throw;
        }
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail(error, "cannot replace", path);
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    SyncFolder(folder);
}

} // namespace Engine
