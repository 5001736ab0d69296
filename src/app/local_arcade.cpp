#include "app/local_arcade.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <thread>
#include <utility>

#include "platform/files/disk.h"

namespace brambleroo {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Causes that stay until the player acts: a folder that cannot be written or has a file in its way, or a
// file system that keeps no locks. Others, such as a full disk or too many open files, may pass.
bool lasts(int error) {
    constexpr std::array lasting{EACCES, EPERM,        EROFS, ENOTDIR, EEXIST,
                                 EISDIR, ENAMETOOLONG, ELOOP, EINVAL,  EOPNOTSUPP};
    return std::ranges::find(lasting, error) != lasting.end();
}

// Between fork and exec only calls that take no lock are safe, since another thread may hold one.
[[noreturn]] void becomeServer(pid_t game, int lock, int nothing, char* const arguments[]) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) _exit(EXIT_FAILURE);  // the game died before the line above
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);  // where it says its address, which the game knows already
    // The lock lives as long as the server, which keeps none of the game's windows and devices.
    constexpr int lockNumber = STDERR_FILENO + 1;
    if (lock == lockNumber) {
        fcntl(lock, F_SETFD, 0);
    } else {
        dup2(lock, lockNumber);
    }
    close_range(lockNumber + 1, ~0U, 0);
    execv(arguments[0], arguments);
    _exit(EXIT_FAILURE);
}

}  // namespace

bool answersAt(const std::string& authority) {
    const std::size_t colon = authority.rfind(':');
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(authority.substr(colon + 1)))};
    if (inet_pton(AF_INET, authority.substr(0, colon).c_str(), &address.sin_addr) != 1) return false;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    bool answered = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!answered && errno == EINPROGRESS) {
        constexpr int patience = 500;  // milliseconds; this machine answers at once or not at all
        pollfd waiting{.fd = socket, .events = POLLOUT};
        int error = 0;
        socklen_t size = sizeof error;
        answered = poll(&waiting, 1, patience) == 1 &&
                   getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    close(socket);
    return answered;
}

LocalArcade::LocalArcade(fs::path program, std::string authority, fs::path dataFolder)
    : program_(std::move(program)), authority_(std::move(authority)), dataFolder_(std::move(dataFolder)) {
    bringOwn();
}

void LocalArcade::takeOverIfGone() {
    if (started()) letGoOfAnEndedServer();
    if (!started() && !givenUp_) bringOwn();
}

// Two games that found the port free in the same moment both start a server, and one of them cannot listen.
// Its game then uses the other's, as it would have at first.
void LocalArcade::letGoOfAnEndedServer() {
    int status = 0;
    if (waitpid(server_, &status, WNOHANG) != server_) return;
    server_ = -1;
    lock_.reset();
    if (!answersAt(authority_)) {
        keptAway(true, "its server ended" + (WIFEXITED(status)
                                                 ? " with status " + std::to_string(WEXITSTATUS(status))
                                                 : std::string(" by a signal")));
    }
}

void LocalArcade::bringOwn() {
    // A server that answers is another game's, which serves this one too, or the player's own, run by hand.
    if (answersAt(authority_)) return;
    if (program_.empty() || access(program_.c_str(), X_OK) != 0) {
        return keptAway(true,
                        "there is no " + (program_.empty() ? "server beside the game" : program_.string()));
    }
    const fs::path arcade = dataFolder_ / "arcade";
    makePrivateFolder(dataFolder_);  // so that a new one is private too; arcade/ tells whether it can be made
    if (const std::error_code error = makePrivateFolder(arcade)) {
        return keptAway(lasts(error.value()), "cannot make " + arcade.string() + ": " + error.message());
    }
    if (takeLock(arcade)) start();
}

bool LocalArcade::takeLock(const fs::path& arcadeFolder) {
    const fs::path file = arcadeFolder / "server.lock";
    lock_.emplace(file, FileLock::Place::file);
    if (lock_->state() == FileLock::State::impossible)
        keptAway(lasts(lock_->error()), "cannot lock " + file.string() + ": " + lock_->problem());
    if (!lock_->taken()) lock_.reset();
    return lock_.has_value();
}

void LocalArcade::keptAway(bool lasting, const std::string& cause) {
    if (lasting) {
        std::cerr << "brambleroo: the arcade stays offline: " << cause << '\n';
        givenUp_ = true;
    } else if (cause != passingCause_) {
        std::cerr << "brambleroo: the arcade is offline until this passes: " << cause << '\n';
        passingCause_ = cause;
    }
}

void LocalArcade::start() {
    std::string programText = program_.string(), listen = authority_;
    std::string folder = (dataFolder_ / "arcade").string();
    std::string listenOption = "--listen", folderOption = "--data-dir";
    char* const arguments[] = {programText.data(),  listenOption.data(), listen.data(),
                               folderOption.data(), folder.data(),       nullptr};
    const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t game = getpid();
    server_ = fork();
    if (server_ == 0) becomeServer(game, lock_->descriptor(), nothing, arguments);
    const int error = errno;
    close(nothing);
    if (server_ < 0) {
        lock_.reset();
        keptAway(false, std::string("cannot start its server: ") + std::strerror(error));
    }
}

LocalArcade::~LocalArcade() {
    if (started()) {
        kill(server_, SIGTERM);
        constexpr auto patience = 5s;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (waitpid(server_, nullptr, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(server_, SIGKILL);
                waitpid(server_, nullptr, 0);
                break;
            }
            std::this_thread::sleep_for(10ms);
        }
    }
}

}  // namespace brambleroo
