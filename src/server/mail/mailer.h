#pragma once

#include <string>

namespace brambleroo::server {

struct Letter {
    std::string label;  // a plain file name; a later letter with the same label supersedes this one
    std::string to;     // must pass isMailAddress
    std::string subject;
    std::string body;  // lines end in "\n"
};

// A plain ASCII address, with nothing in it that could end a header or name a second recipient.
bool isMailAddress(std::string_view address);

class Mailer {
public:
    virtual ~Mailer() = default;

    // Returns once the letter is in safe hands, which may take seconds. Throws when it is not.
    virtual void deliver(const Letter& letter) = 0;
};

}  // namespace brambleroo::server
