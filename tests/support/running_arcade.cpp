#include "support/running_arcade.h"

#include <stdexcept>

namespace brambleroo {

RunningArcade::RunningArcade(Environment environment) : environment_(std::move(environment)) {
    for (const char* setting : {"BRAMBLEROO_PASS_PHRASE", "BRAMBLEROO_ALPHABET", "BRAMBLEROO_SMTP_URL"}) {
        environment_.emplace(setting, "");
    }
    environment_.emplace("BRAMBLEROO_CONTENT_DIR", SHIPPED_CONTENT_FOLDER);
    start("127.0.0.1:0");
}

std::string RunningArcade::program() {
    return ARCADE_SERVER_PROGRAM;
}

void RunningArcade::restart() {
    start(url_.substr(url_.rfind('/') + 1));
}

void RunningArcade::start(const std::string& listen) {
    constexpr std::string_view greeting = "listening on ";
    process_.emplace(std::vector<std::string>{program(), "--data-dir", data_.path(), "--listen", listen},
                     environment_);
    const std::string line = process_->readLine().value_or("");
    if (!line.starts_with(greeting))
        throw std::runtime_error("the server did not start: " + process_->errors());
    url_ = line.substr(greeting.size());
}

std::string passwordInLetter(const std::string& letter) {
    constexpr std::string_view label = "\nPassword: ";
    const std::string rest = letter.substr(letter.find(label)).substr(label.size());
    return rest.substr(0, rest.find_first_of("\r\n"));
}

std::optional<std::string> mailedPassword(const std::filesystem::path& dataFolder) {
    std::error_code noFolder;
    const std::filesystem::directory_iterator letter(dataFolder / "mail", noFolder);
    if (letter == end(letter)) return std::nullopt;
    return passwordInLetter(contentsOf(letter->path()));
}

}  // namespace brambleroo
