#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brambleroo {

// Ends a request that a redirect would take to another scheme, host or port, so that a form, and the
// password in it, reaches only the server that it was written for. It reads the reply's headers as
// libcurl's header function.
class OriginGuard {
public:
    explicit OriginGuard(std::string address);

    // Returns less than it was given, which libcurl takes for an error, at a redirect that leaves.
    static std::size_t hear(char* bytes, std::size_t size, std::size_t count, void* guard);

private:
    bool allows(std::string_view header);

    std::string address_;
    std::string origin_;  // empty when the address has none, so that no redirect is let through
    bool redirecting_ = false;
};

}  // namespace brambleroo
