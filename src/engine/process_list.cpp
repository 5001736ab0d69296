#include "engine/process_list.h"

#include <algorithm>

namespace brambleroo {

Process::~Process() {
    if (registered()) list_->removeProcess(*this);
}

ProcessList::ProcessList() {
    constexpr std::size_t moreThanAnyScreenNeeds = 256;
    processList_.reserve(moreThanAnyScreenNeeds);
}

void ProcessList::addProcess(Process& process) {
    if (process.registered()) return;
    process.list_ = this;
    process.VxPe_processNumber = processList_.size();
    processList_.push_back(&process);
}

void ProcessList::removeProcess(Process& process) {
    if (!process.registered()) return;
    processList_[*process.VxPe_processNumber] = nullptr;
    process.VxPe_processNumber.reset();
    processKillTrigger_ = true;
}

void ProcessList::runProcesses() {
    // By index, because the list may grow under the loop.
    for (std::size_t slot = 0; slot < processList_.size(); ++slot) {  // NOLINT(modernize-loop-convert)
        if (Process* process = processList_[slot]) process->idle();
    }
    if (processKillTrigger_) compact();
}

std::size_t ProcessList::numProcesses() const {
    return processList_.size() - std::ranges::count(processList_, nullptr);
}

void ProcessList::compact() {
    std::erase(processList_, nullptr);
    for (std::size_t slot = 0; slot < processList_.size(); ++slot)
        processList_[slot]->VxPe_processNumber = slot;
    processKillTrigger_ = false;
}

}  // namespace brambleroo
