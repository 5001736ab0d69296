#include "platform/files/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "platform/core/pinned.h"

namespace brambleroo {
namespace {

namespace fs = std::filesystem;

class Descriptor : Pinned {
public:
    Descriptor(const fs::path& path, int flags)
        : number_(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    // Negative when the opening failed, which every call given it then reports.
    int number() const { return number_; }

private:
    int number_;
};

bool writeNewFile(const fs::path& file, std::string_view bytes) {
    const Descriptor descriptor(file, O_WRONLY | O_CREAT | O_EXCL);
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor.number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return fsync(descriptor.number()) == 0;
}

}  // namespace

std::error_code makePrivateFolder(const fs::path& folder) {
    std::error_code error, ignored;  // a folder that was made can be given its rights
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, ignored);
    return error;
}

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool replaceFile(const fs::path& file, std::string_view bytes) {
    makePrivateFolder(file.parent_path());
    // Each folder is written by one process, so the draft is no one else's: the game holds its data folder,
    // and no lock is taken here, where it would wait for that one.
    const Descriptor folder(file.parent_path(), O_RDONLY | O_DIRECTORY);

    const fs::path draft = file.string() + ".new";
    unlink(draft.c_str());
    if (writeNewFile(draft, bytes) && rename(draft.c_str(), file.c_str()) == 0) {
        return fsync(folder.number()) == 0;
    }
    unlink(draft.c_str());
    return false;
}

}  // namespace brambleroo
