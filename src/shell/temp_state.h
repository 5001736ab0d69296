#pragma once

#include "engine/process_list.h"
#include "shell/screen.h"

namespace brambleroo {

class AppRoot;

// The empty screen through which the main menu is rebuilt after a reset, with the first variants equipped.
class TempState : public Screen, private Process {
public:
    explicit TempState(AppRoot& root) : root_(root) {}

    void activate() override;
    void deactivate() override;

private:
    void idle() override;

    AppRoot& root_;
    int cycle_ = 0;
};

}  // namespace brambleroo
