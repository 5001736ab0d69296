#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "protocol/cipher_settings.h"
#include "server/mail/smtp_mailer.h"
#include "server/router.h"

namespace brambleroo::server {

struct ServerSettings {
    std::string listen;  // HOST:PORT
    std::filesystem::path dataFolder;
    std::filesystem::path servedFolder;  // appears as "/QuillomarArcade/"
    protocol::CipherSettings cipher;
    std::optional<SmtpSettings> smtp;  // without it, mail is left in the data folder
};

// The whole server. It serves on threads of its own for as long as it lives.
class ArcadeServer {
public:
    // Throws, with one line for the operator, when it cannot start.
    ArcadeServer(const ServerSettings& settings, const Clock& clock);
    ~ArcadeServer() { router_.close(); }

    const std::string& url() const { return http_.url(); }
    // Empties the database's log, deletes expired reminders and their letters, and gives the memory that
    // connections have let go back to the system. Call it every few seconds.
    void tidy();

private:
    Catalogue catalogue_;
    ArcadeDatabase database_;
    MailFolder mailFolder_;
    std::optional<SmtpMailer> smtp_;
    Reminders reminders_;
    Accounts accounts_;
    Router router_;
    HttpServer http_;
};

}  // namespace brambleroo::server
