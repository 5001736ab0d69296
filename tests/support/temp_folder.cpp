/*
 * Makes a uniquely named folder, writes files into it and removes it with everything inside when
 * the object goes.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace brambleroo {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "brambleroo-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view bytes) const {
    const fs::path file = path_ / name;
    // `name` may contain subfolders, which are created here.
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string contentsOf(const fs::path& file) {
    std::ostringstream bytes;
    // A file that can't be opened yields an empty string, not an exception.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace brambleroo
