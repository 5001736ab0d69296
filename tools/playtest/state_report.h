#pragma once

#include <string>

#include "playtest/driver.h"

namespace brambleroo {

// What the app holds and shows, as one line of JSON.
std::string stateReport(const Driver& driver);

}  // namespace brambleroo
