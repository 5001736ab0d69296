#include "server/scripts/variables.h"

#include <algorithm>

#include "protocol/text.h"
#include "server/http/message.h"

namespace brambleroo::server {

std::string Variables::operator[](const std::string& name) const {
    if (auto value = form_.find(name)) return std::move(*value);
    throw HttpError(HttpStatus::badRequest, "Missing variable: " + name);
}

std::string Variables::oneOf(const std::vector<std::string>& names) const {
    const auto isPresent = [this](const std::string& name) { return form_.find(name).has_value(); };
    if (std::ranges::count_if(names, isPresent) == 1) return *std::ranges::find_if(names, isPresent);
    throw HttpError(HttpStatus::badRequest, "Expected exactly one of: " + protocol::joinList(names));
}

}  // namespace brambleroo::server
