#pragma once

#include <iosfwd>

#include "playtest/driver.h"

namespace brambleroo {

// The commands, for the program's help.
std::string describeCommands();

// Runs one command a line; blank lines and those that begin with "#" are passed over. A command that
// fails throws std::runtime_error with its line's number.
void runScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace brambleroo
