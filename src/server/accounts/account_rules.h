#pragma once

#include <string>
#include <string_view>

namespace brambleroo::server {

// Each throws the Refusal that tells the player what to change.
void checkUserName(std::string_view name);
void checkEmail(std::string_view address);
void checkPassword(std::string_view password);

// The same text for all names that differ only in case, in any script.
std::string foldCase(std::string_view name);

}  // namespace brambleroo::server
