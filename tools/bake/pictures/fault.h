#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

// Something wrong with a file. The message starts with the file's path.
class Fault : public std::runtime_error {
public:
    Fault(const std::filesystem::path& file, const std::string& what)
        : std::runtime_error(file.string() + ": " + what) {}
};

inline std::string inQuotes(const std::string& text) {
    return '"' + text + '"';
}

}  // namespace bake
