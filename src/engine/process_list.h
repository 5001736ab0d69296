#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/pinned.h"

namespace brambleroo {

class ProcessList;

// Anything that takes a step every frame while it is registered. Its destruction unregisters it.
class Process : Pinned {
public:
    virtual ~Process();
    virtual void idle() = 0;

    bool registered() const { return VxPe_processNumber.has_value(); }

private:
    friend class ProcessList;

    ProcessList* list_ = nullptr;
    std::optional<std::size_t> VxPe_processNumber;  // its slot while it is registered
};

// Steps processes in the order of their registration. One registered during a pass runs in that same
// pass; one removed during a pass is not called again. It must outlive its processes.
class ProcessList : Pinned {
public:
    ProcessList();

    // Each does nothing when there is nothing to do.
    void addProcess(Process& process);
    void removeProcess(Process& process);

    void runProcesses();

    std::size_t numProcesses() const;

private:
    void compact();

    std::vector<Process*> processList_;  // a removed process leaves its slot empty until the pass is over
    bool processKillTrigger_ = false;
};

}  // namespace brambleroo
