/*
 * Starts the server program as a child process and learns its address from the first line it
 * prints. The constructor lets the system choose the port, and restart reuses that port with the
 * same data folder and environment. Two helpers read a password out of a mailed letter.
 */
#include "support/running_arcade.h"

#include <stdexcept>
#include <thread>

#include "support/wait_until.h"

namespace brambleroo {

RunningArcade::RunningArcade(Environment environment) : environment_(std::move(environment)) {
    for (const char* setting : {"BRAMBLEROO_PASS_PHRASE", "BRAMBLEROO_ALPHABET", "BRAMBLEROO_SMTP_URL"}) {
        // emplace keeps a value the caller gave. Setting the others here also hides any that the
        // test process would pass on.
        environment_.emplace(setting, "");
    }
    environment_.emplace("BRAMBLEROO_CONTENT_DIR", SHIPPED_CONTENT_FOLDER);
    // Port 0 asks for a free one; start then reads the real number from the greeting.
    start("127.0.0.1:0");
}

std::string RunningArcade::program() {
    return ARCADE_SERVER_PROGRAM;
}

// While the port stood free, another program on the machine may have taken it, to call from or to listen on,
// as another run's tests do; it soon lets it go.
void RunningArcade::restart() {
    const std::string listen = url_.substr(url_.rfind('/') + 1);
    waitUntil("the port of " + url_ + " to be free again", [&] {
        if (start(listen)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));  // between tries, each a server started
        return false;
    });
}

bool RunningArcade::start(const std::string& listen) {
    constexpr std::string_view greeting = "listening on ";
    // emplace first destroys the earlier ChildProcess, which kills it and waits for its end, so
    // two servers never share the data folder.
    process_.emplace(std::vector<std::string>{program(), "--data-dir", data_.path(), "--listen", listen},
                     environment_);
    const std::string line = process_->readLine().value_or("");
    if (!line.starts_with(greeting)) {
        // Only a taken port is worth another try; any other failure throws with the server's own
        // words.
        if (process_->errors().ends_with(": Address already in use\n")) return false;
        throw std::runtime_error("the server did not start: " + process_->errors());
    }
    url_ = line.substr(greeting.size());
    return true;
}

std::string passwordInLetter(const std::string& letter) {
    constexpr std::string_view label = "\nPassword: ";
    // The newline in the label ties it to the start of a line. A letter without the label makes
    // substr throw.
    const std::string rest = letter.substr(letter.find(label)).substr(label.size());
    return rest.substr(0, rest.find_first_of("\r\n"));
}

std::optional<std::string> mailedPassword(const std::filesystem::path& dataFolder) {
    std::error_code noFolder;
    // With an error code, a missing folder gives the end iterator instead of an exception, just as
    // an empty folder does.
    const std::filesystem::directory_iterator letter(dataFolder / "mail", noFolder);
    if (letter == end(letter)) return std::nullopt;
    return passwordInLetter(contentsOf(letter->path()));
}

}  // namespace brambleroo
