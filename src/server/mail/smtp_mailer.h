#pragma once

#include <optional>
#include <string>

#include "server/clock.h"
#include "server/mail/mailer.h"

namespace brambleroo::server {

struct SmtpSettings {
    std::string url;  // smtp://HOST[:PORT] or smtps://HOST[:PORT]
    std::string from;
    std::string user;  // empty when the mail server wants no sign-in
    std::string password;

    // From BRAMBLEROO_SMTP_URL, _FROM, _USER and _PASSWORD; nothing when the first is unset. Throws
    // std::invalid_argument when one has the wrong form.
    static std::optional<SmtpSettings> fromEnvironment();
};

// Letters hold passwords, so it insists on TLS unless the mail server is on this machine.
class SmtpMailer : public Mailer {
public:
    SmtpMailer(SmtpSettings settings, Clock clock)
        : settings_(std::move(settings)), clock_(std::move(clock)) {}

    void deliver(const Letter& letter) override;

private:
    std::string compose(const Letter& letter) const;

    SmtpSettings settings_;
    Clock clock_;
};

}  // namespace brambleroo::server
