/*
 * Reads whole files and creates or replaces files that only their owner may open. Both writers go
 * through openPrivate, and checked turns a failed system call into an exception naming the file.
 */
#include "server/storage/files.h"

#include <fcntl.h>

#include "server/storage/descriptor.h"

namespace brambleroo::server {
namespace {

namespace fs = std::filesystem;

Descriptor openPrivate(const fs::path& file) {
    const fs::path folder = fs::absolute(file).parent_path();
    std::error_code error;  // a folder that cannot be made shows as a file that cannot be opened
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all);
    // There is no O_TRUNC, so an existing file keeps its bytes. It keeps its mode too, since the
    // mode given here counts only on creation.
    return Descriptor(checked(open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR),
                              "cannot write " + file.string()));
}

}  // namespace

std::string readFile(const fs::path& file) {
    const std::string failure = "cannot read " + file.string();
    const Descriptor input(checked(open(file.c_str(), O_RDONLY | O_CLOEXEC), failure));
    std::string bytes;
    char block[16 * 1024];
    while (const auto size = checked(read(input.get(), block, sizeof block), failure))
        bytes.append(block, size);
    return bytes;
}

void ensurePrivateFile(const fs::path& file) {
    openPrivate(file);
}

void writePrivateFile(const fs::path& file, std::string_view text) {
    const std::string failure = "cannot write " + file.string();
    // Removing it first makes openPrivate create an empty file with the private mode. Opened in
    // place, a shorter text would leave the old tail behind.
    fs::remove(file);
    const Descriptor output = openPrivate(file);
    while (!text.empty()) text.remove_prefix(checked(write(output.get(), text.data(), text.size()), failure));
    checked(fsync(output.get()), failure);
    // Syncing the folder stores the new name. If the folder cannot be opened, fsync gets -1 and
    // fails, so this throws too.
    checked(fsync(Descriptor(open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC)).get()), failure);
}

}  // namespace brambleroo::server
