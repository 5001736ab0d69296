#pragma once

#include <filesystem>

#include "server/mail/mailer.h"

namespace brambleroo::server {

// Where letters go when there is no SMTP server: one file each, which only its owner can read.
class MailFolder : public Mailer {
public:
    explicit MailFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void deliver(const Letter& letter) override;
    // Deletes the letter with this label, if there is one.
    void discard(const std::string& label);

private:
    std::filesystem::path folder_;
};

}  // namespace brambleroo::server
