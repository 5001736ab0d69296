#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace brambleroo::server {

// Passes a system call's result on, or throws `failure` with the system's reason when it is negative.
template <typename Result>
Result checked(Result result, const std::string& failure) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), failure);
    return result;
}

// Owns an open file or socket.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(other.release()) {}
    ~Descriptor() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    int get() const { return descriptor_; }
    int release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

}  // namespace brambleroo::server
