/*
 * Runs a program with fork and exec, sending its two outputs to files in a temporary folder, so
 * the child can't block on a full pipe and its output stays readable after it ends. Waiting is
 * done by polling hasEnded, which collects the exit status at most once and keeps it in status_.
 * The other methods ask it before they signal or wait, because a process id may be reused once its
 * status has been collected.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "support/wait_until.h"

namespace brambleroo {
namespace {

constexpr int cannotRun = 127;
constexpr int killedBySignal = 128;

std::vector<std::string> assignments(Environment variables) {
    // emplace leaves a name that is already there, so the caller's variables win over inherited
    // ones. The split is at the first "=": "A=b=c" gives A the value "b=c".
    for (char** inherited = environ; *inherited != nullptr; ++inherited) {
        const std::string line = *inherited;
        variables.emplace(line.substr(0, line.find('=')), line.substr(line.find('=') + 1));
    }
    std::vector<std::string> lines;
    for (const auto& [name, value] : variables) lines.push_back(name + "=" + value);
    return lines;
}

// The pointers borrow from `words`, which must outlive them. exec needs the null at the end.
std::vector<char*> pointersTo(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) pointers.push_back(const_cast<char*>(word.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& environment) {
    // Everything is allocated before the fork: another thread may hold the allocator's lock.
    const std::vector<std::string> variables = assignments(environment);
    const std::vector<char*> argv = pointersTo(command);
    const std::vector<char*> envp = pointersTo(variables);
    // The empty files must exist before the fork, as the child opens them without O_CREAT.
    const std::string out = outputs_.write("out", "");
    const std::string err = outputs_.write("err", "");

    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy that dup2 makes lacks O_CLOEXEC, so it survives exec while the first descriptor
    // closes.
    dup2(open(out.c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
    dup2(open(err.c_str(), O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    execvpe(argv[0], argv.data(), envp.data());
    // _exit skips the exit handlers and stream buffers copied from the parent.
    _exit(cannotRun);
}

ChildProcess::~ChildProcess() {
    if (hasEnded()) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::optional<std::string> ChildProcess::readLine() {
    const auto lineEnd = [this] { return output().find('\n', outputRead_); };
    waitUntil("a line of output", [&] { return hasEnded() || lineEnd() != std::string::npos; });
    // Searched again because the program may have written its last line just before it ended. With
    // "ab\ncd\n" the first call returns "ab" and moves outputRead_ to 3, where the next one
    // starts.
    const size_t end = lineEnd();
    if (end == std::string::npos) return std::nullopt;
    const size_t start = std::exchange(outputRead_, end + 1);
    return output().substr(start, end - start);
}

double ChildProcess::mebibytes(std::string_view figure) const {
    const std::string status = contentsOf("/proc/" + std::to_string(id_) + "/status");
    const std::string label = "\n" + std::string(figure) + ":";
    return std::stod(status.substr(status.find(label) + label.size())) / 1024;
}

int ChildProcess::wait() {
    waitUntil("a program to end", [this] { return hasEnded(); });
    return *status_;
}

int ChildProcess::stop(int signal) {
    if (!hasEnded()) kill(id_, signal);
    return wait();
}

bool ChildProcess::hasEnded() {
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child runs. Death by SIGKILL, signal 9, is stored
    // as 137.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : killedBySignal + WTERMSIG(status);
    }
    return status_.has_value();
}

}  // namespace brambleroo
