#pragma once

#include "platform/devices/devices.h"
#include "platform/devices/surroundings.h"

namespace brambleroo {

// The given services, and a stand-in for each one that is missing.
Devices withStandIns(Devices given, const Surroundings& around);

}  // namespace brambleroo
