#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brambleroo {

// A new, empty folder that is deleted with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    // Makes the folders on the way too. Returns the file's full path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

// Empty when the file cannot be read.
std::string contentsOf(const std::filesystem::path& file);

}  // namespace brambleroo
