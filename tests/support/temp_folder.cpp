#include "support/temp_folder.h"

#include <cstdlib>
#include <system_error>

namespace brambleroo {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "brambleroo-XXXXXX";
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    remove_all(path_, ignored);
}

}  // namespace brambleroo
