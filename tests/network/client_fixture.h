#pragma once

#include <gmock/gmock.h>

#include "network/device.h"
#include "network/scripted_arcade.h"
#include "protocol/arcade.h"

namespace brambleroo {

namespace script = protocol::script;
using protocol::Form;

// One device, online with a scripted server.
class ClientTest : public testing::Test {
protected:
    // Leaves the device linked, with the arcade closed again.
    void signIn() {
        device.signIn("Hazel");
        device.closeArcade();
    }

    void awaitText(std::string_view text) {
        device.receiveUntil([&] { return device.shows(text); });
    }

    void raiseLoginAlert() {
        device.pibbit().spendPoints("1000", &AppRoot::buyWith1000PibbitPoints, &AppRoot::purchaseFailed);
    }

    ScriptedArcade server;
    Device device{server.address()};
    GameState& state = device.state();
};

}  // namespace brambleroo
