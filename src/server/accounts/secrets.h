#pragma once

#include <string>
#include <string_view>

namespace brambleroo::server {

// 128 random bits in hexadecimal.
std::string newUserID();

// A random password that is easy to read off a letter and type.
std::string newPassword();

// Argon2id in its usual text form. Each of these two takes about 0.1 s and 64 MiB, and throws when it cannot
// have them.
std::string hashPassword(std::string_view password);
bool passwordMatches(std::string_view password, std::string_view hash);

}  // namespace brambleroo::server
