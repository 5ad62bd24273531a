#pragma once

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace Pelmora {

// Makes a folder refuse new files for as long as this lives. Root is refused nothing, so a test run as root meanwhile
// acts as the user "nobody", who meets the folder's permissions as any player would.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : path(std::move(path)) {
        ::chmod(this->path.c_str(), 0555);
        if (::geteuid() == 0) actingAsNobody = ::seteuid(nobody) == 0;
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() {
        if (actingAsNobody) static_cast<void>(::seteuid(0));
        ::chmod(path.c_str(), 0755);
    }

private:
    static constexpr uid_t nobody = 65534;

    std::string path;
    bool actingAsNobody = false;
};

}  // namespace Pelmora
