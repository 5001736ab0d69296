#include "server/arcade_server.h"

#include <malloc.h>

#include "server/log.h"

namespace brambleroo::server {
namespace {

// Each chore is tried again next time, and says why it failed.
void tryTo(const auto& chore) {
    try {
        chore();
    } catch (const std::exception& trouble) {
        logLine(trouble.what());
    }
}

}  // namespace

ArcadeServer::ArcadeServer(const ServerSettings& settings, const Clock& clock)
    : catalogue_(settings.servedFolder / "Games"),
      database_(settings.dataFolder / "arcade.sqlite"),
      mailFolder_(settings.dataFolder / "mail"),
      smtp_(settings.smtp ? std::make_optional<SmtpMailer>(*settings.smtp, clock) : std::nullopt),
      reminders_(database_, smtp_ ? static_cast<Mailer&>(*smtp_) : mailFolder_, mailFolder_, clock),
      accounts_(database_, reminders_),
      router_({database_, catalogue_, accounts_, reminders_, clock}, settings.cipher, settings.servedFolder),
      http_(listenOn(settings.listen), std::bind_front(&Router::dispatch, &router_)) {}

void ArcadeServer::tidy() {
    tryTo([this] { database_.fold(); });
    tryTo([this] { reminders_.withdrawExpired(); });
    // The allocator keeps what a crowd of connections has freed, scattered among what is still in use.
    malloc_trim(0);
}

}  // namespace brambleroo::server
