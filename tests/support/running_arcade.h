#pragma once

#include <optional>
#include <string>

#include "support/arcade_caller.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace brambleroo {

// The real arcade-server on a free loopback port, with an empty data folder of its own. It has the default
// cipher settings, the shipped content and no SMTP, unless `environment` says otherwise.
class RunningArcade {
public:
    explicit RunningArcade(Environment environment = {});

    static std::string program();

    const std::string& url() const { return url_; }  // "http://127.0.0.1:PORT"
    const std::filesystem::path& dataFolder() const { return data_.path(); }
    ChildProcess& process() { return *process_; }
    ArcadeCaller caller() const { return ArcadeCaller(url_); }

    // Kills it outright if it still runs, and starts it again on the same port and data, once the port is
    // free.
    void restart();

private:
    // False when the port is taken.
    bool start(const std::string& listen);

    Environment environment_;
    TempFolder data_;
    std::optional<ChildProcess> process_;
    std::string url_;
};

// The password in a reminder's text.
std::string passwordInLetter(const std::string& letter);
// The password in the one reminder that lies in a server's data folder; nothing when there is none.
std::optional<std::string> mailedPassword(const std::filesystem::path& dataFolder);

}  // namespace brambleroo
