// Just enough of HTTP/1.1 for the scripted server: one request on each connection.
#pragma once

#include <optional>

#include "support/scripted_server.h"

namespace brambleroo {

// Nothing when the peer hangs up before the request is whole.
std::optional<ScriptedServer::Request> receiveRequest(int connection);

void sendReply(int connection, const ScriptedServer::Request& request, const ScriptedServer::Reply& reply);

}  // namespace brambleroo
