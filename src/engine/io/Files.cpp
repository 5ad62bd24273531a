/*
 * Reads, replaces, extends and lists files. Writing uses POSIX descriptors, since the data must be
 * synced and standard streams offer no way to do that. The writing functions report trouble
 * through Fail, which prints a console line and returns false; the reading ones just return
 * nothing, false or a shorter list. The helpers leave their cause in errno, so it has to be
 * fetched before another system call replaces it.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Console.h"
#include "engine/core/Format.h"

namespace Pelmora::Files {

namespace {

namespace fs = std::filesystem;

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor >= 0) ::close(descriptor);
    }

    int Get() const { return descriptor; }

    // The last chance to hear of a failed write.
    bool Close() {
        // Given up before the close, so that the destructor does not close the same number again;
        // by then it could belong to a file opened on another thread.
        const int closing = std::exchange(descriptor, -1);
        return ::close(closing) == 0;
    }

private:
    int descriptor;
};

std::string LastError() {
    return std::error_code(errno, std::generic_category()).message();
}

bool Fail(std::string_view action, const std::string& path, const std::string& reason) {
    Console::Error(Format("Could not {} {}: {}", action, path, reason));
    return false;
}

bool MakeParentFolder(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    // A bare file name such as "a.txt" has no parent and goes into the current folder, which needs
    // no making.
    if (parent.empty()) return true;
    std::error_code error;
    fs::create_directories(parent, error);
    // Decided by the error code, because create_directories also returns false when the folder was
    // there already.
    return !error || Fail("make the folder", parent.string(), error.message());
}

// One write may take fewer bytes than it was given: of 10 bytes the first call may take 6, and the
// next round offers the other 4.
bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        // A signal came before anything was written, so the same bytes are offered again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A name beside `path` that no other writer of this process or another is using. It begins with a dot, so that List
// passes over what an interrupted write leaves behind.
std::string TemporaryBeside(const std::string& path) {
    // The process id keeps processes apart and the counter the threads within one: "save.json"
    // might get ".save.json.812-0.tmp". The name stays in the same folder because a rename cannot
    // cross file systems.
    static std::atomic<unsigned> counter = 0;
    const fs::path file(path);
    const std::string name = Format(".{}.{}-{}.tmp", file.filename().string(), ::getpid(), counter++);
    return (file.parent_path() / name).string();
}

// Makes a rename in `folder` outlast a power cut.
bool SyncFolder(const fs::path& folder) {
    // An empty folder comes from a bare file name and means the current one.
    Descriptor descriptor(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return descriptor.Get() >= 0 && ::fsync(descriptor.Get()) == 0;
}

}  // namespace

std::optional<std::string> Read(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    // For an empty file this inserts nothing and marks `content` as failed. That state is not
    // looked at, so an empty file gives an empty string rather than nothing.
    content << stream.rdbuf();
    if (stream.bad()) return std::nullopt;
    return std::move(content).str();
}

bool WriteAtomically(const std::string& path, std::string_view content) {
    if (!MakeParentFolder(path)) return false;
    const std::string temporary = TemporaryBeside(path);
    // O_EXCL makes the open fail if the name is taken, instead of writing into a file that is
    // already there.
    Descriptor descriptor(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (descriptor.Get() < 0) return Fail("write", path, LastError());

    // The data must be on disk before the rename; otherwise a power cut could leave the final name
    // on a file with missing content. The chain stops at the first failure, which leaves its errno
    // for the reason below.
    const bool written = WriteAll(descriptor.Get(), content) && ::fsync(descriptor.Get()) == 0 && descriptor.Close();
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Fetched before the unlink, which may set errno itself.
        const std::string reason = LastError();
        ::unlink(temporary.c_str());
        return Fail("write", path, reason);
    }
    if (!SyncFolder(fs::path(path).parent_path())) return Fail("sync the folder of", path, LastError());
    return true;
}

bool Append(const std::string& path, std::string_view content) {
    if (!MakeParentFolder(path)) return false;
    // With O_APPEND each write lands at the end the file has at that moment, even when others are
    // adding to it. Nothing is synced here, so the last additions may be lost in a power cut.
    Descriptor descriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    if (descriptor.Get() < 0 || !WriteAll(descriptor.Get(), content) || !descriptor.Close()) {
        return Fail("add to", path, LastError());
    }
    return true;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // Opening and advancing both report through `error` instead of throwing. A missing folder
    // therefore ends the loop before its first round.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename().string();
        if (name.starts_with('.') || !entry->is_regular_file(error)) continue;
        names.push_back(std::move(name));
    }
    // The system lists a folder in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Pelmora::Files
