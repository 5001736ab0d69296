#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace brambleroo {

// A secret in "<stem>.sealed", encrypted and authenticated with a random key that is made on first use
// and kept in "<stem>.key". That hides it from a glance, a search or a stray copy of the one file, but not
// from someone who can read all of the user's files. Every call blocks.
class SealedFile {
public:
    explicit SealedFile(const std::filesystem::path& stem)
        : file_(stem.string() + ".sealed"), keyFile_(stem.string() + ".key") {}

    // Nothing when the file is missing, was changed or has lost its key.
    std::optional<std::string> read() const;
    bool write(const std::string& secret) const;
    void remove() const;

private:
    std::optional<std::string> readKey() const;
    std::optional<std::string> makeKey() const;

    std::filesystem::path file_;
    std::filesystem::path keyFile_;
};

}  // namespace brambleroo
