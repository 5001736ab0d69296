/*
 * Answers from environment variables first and, failing those, from where the program lies. An
 * unset and an empty variable count alike throughout, because each lookup goes through
 * environmentValue.
 */
#include "protocol/environment.h"

#include <cstdlib>
#include <stdexcept>

namespace brambleroo::protocol {

namespace fs = std::filesystem;

std::optional<std::string> environmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return value;
}

fs::path findContentFolder() {
    if (const auto chosen = environmentValue("BRAMBLEROO_CONTENT_DIR")) {
        if (fs::is_directory(*chosen)) return fs::canonical(*chosen);
        // A chosen folder that is wrong ends the search with an error instead of quietly falling
        // back to another.
        throw std::runtime_error("BRAMBLEROO_CONTENT_DIR is not a folder: " + *chosen);
    }
    // Linux links this path to the running executable, so the working directory does not matter.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"../share/brambleroo/content", "../../../content"}) {
        if (fs::is_directory(programFolder / place)) return fs::canonical(programFolder / place);
    }
    throw std::runtime_error("cannot find the content folder; set BRAMBLEROO_CONTENT_DIR");
}

fs::path defaultDataFolder() {
    const fs::path dataHome = environmentValue("XDG_DATA_HOME").value_or("");
    // An unset or relative XDG_DATA_HOME fails this test and gives way to HOME.
    if (dataHome.is_absolute()) return dataHome / "brambleroo";
    if (const auto home = environmentValue("HOME")) return fs::path(*home) / ".local/share/brambleroo";
    throw std::runtime_error("there is no home folder to keep data in; pass --data-dir");
}

}  // namespace brambleroo::protocol
