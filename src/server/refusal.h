#pragma once

#include <stdexcept>

namespace brambleroo::server {

// The arcade's considered "no" to a well-formed request. Its text becomes the reply's "result" and may be
// shown to the player, so it is one short sentence. Never throw it for the server's own trouble: a game wipes
// its progress when a sign-in is refused.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace brambleroo::server
