#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

#include "protocol/environment.h"
#include "server/arcade_server.h"
#include "server/log.h"

namespace {

using namespace brambleroo;

constexpr timespec tidyInterval{.tv_sec = 10};

// Called before any thread starts, so that all inherit the mask and only sigtimedwait sees these signals.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void serve(const std::string& listen, const std::filesystem::path& dataFolder) {
    const server::ServerSettings settings{
        .listen = listen,
        .dataFolder = dataFolder.empty() ? protocol::defaultDataFolder() / "arcade" : dataFolder,
        .servedFolder = protocol::findContentFolder() / "arcade",
        .cipher = protocol::CipherSettings::fromEnvironment(),
        .smtp = server::SmtpSettings::fromEnvironment(),
    };
    std::signal(SIGPIPE, SIG_IGN);
    const sigset_t stopSignals = blockStopSignals();
    server::ArcadeServer arcade(settings, server::systemTime);
    std::cout << "listening on " << arcade.url() << std::endl;
    do {
        arcade.tidy();
    } while (sigtimedwait(&stopSignals, nullptr, &tidyInterval) < 0);
}

}  // namespace

int main(int argc, char** argv) try {
    std::string listen(protocol::defaultServerAuthority);
    std::string dataFolder;
    CLI::App options("The Quillomar Arcade's server: accounts, points and saved games for Brambleroo.");
    options
        .add_option("--data-dir", dataFolder,
                    "Folder of the database (default: $XDG_DATA_HOME/brambleroo/arcade)")
        ->type_name("DIR");
    options.add_option("--listen", listen, "Address to serve on; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    options.set_version_flag("--version", BRAMBLEROO_VERSION);
    CLI11_PARSE(options, argc, argv);

    serve(listen, dataFolder);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    server::logLine(error.what());
    return EXIT_FAILURE;
}
