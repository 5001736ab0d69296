#pragma once

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_folder.h"

namespace brambleroo {

// Variables to set on top of this process's own.
using Environment = std::map<std::string, std::string>;

// A running program whose two outputs are kept. It is killed with its handle, or with the thread that started
// it. Whatever waits throws after a minute.
class ChildProcess {
public:
    // The first word is the program, looked up in PATH unless it holds a "/".
    explicit ChildProcess(const std::vector<std::string>& command, const Environment& environment = {});
    ~ChildProcess();

    pid_t id() const { return id_; }
    // All that it has written so far.
    std::string output() const { return contentsOf(outputs_ / "out"); }
    std::string errors() const { return contentsOf(outputs_ / "err"); }

    // The next line of its standard output, or nothing when it ends without one.
    std::optional<std::string> readLine();
    // A figure of its memory that the kernel gives in kB, such as "VmRSS" (resident now) or "VmHWM" (at its
    // peak), in MiB.
    double mebibytes(std::string_view figure) const;
    // Its exit status as a shell reports it: 128 plus the number of a signal that killed it.
    int wait();
    int stop(int signal);

private:
    bool hasEnded();

    TempFolder outputs_;
    pid_t id_;
    size_t outputRead_ = 0;
    std::optional<int> status_;
};

}  // namespace brambleroo
