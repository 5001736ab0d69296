#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// All of these throw, naming the file, when they fail. "Private" means that only the owner has access.
namespace brambleroo::server {

std::string readFile(const std::filesystem::path& file);

// Leaves a file that exists as it is. Its folder is made, private too, when there is none.
void ensurePrivateFile(const std::filesystem::path& file);

// Replaces the file, and returns once the text is on the disk.
void writePrivateFile(const std::filesystem::path& file, std::string_view text);

}  // namespace brambleroo::server
