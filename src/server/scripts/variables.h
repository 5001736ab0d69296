#pragma once

#include <string>
#include <vector>

#include "protocol/form.h"

namespace brambleroo::server {

// A request's deciphered variables. Asking for one that is missing throws HttpError.
class Variables {
public:
    explicit Variables(protocol::Form form) : form_(std::move(form)) {}

    std::string operator[](const std::string& name) const;
    // Which of these names the request holds. It must hold exactly one.
    std::string oneOf(const std::vector<std::string>& names) const;

private:
    protocol::Form form_;
};

}  // namespace brambleroo::server
