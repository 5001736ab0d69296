/*
 * Keeps a shared count of bytes in use, below a fixed ceiling. Budgets and their shares point at
 * one Account, which lives as long as any of them does. A share adds to the count in grow() and
 * takes its bytes off again in shrink(), which its destructor also calls.
 */
#include "platform/core/byte_budget.h"

#include <atomic>
#include <utility>

namespace brambleroo {

// Every chunk of every download is charged here, so it takes no lock.
struct ByteBudget::Account {
    const std::size_t ceiling;
    std::atomic<std::size_t> used = 0;
};

ByteBudget::ByteBudget(std::size_t ceiling) : account_(std::make_shared<Account>(ceiling)) {}

std::size_t ByteBudget::ceiling() const {
    return account_->ceiling;
}

std::size_t ByteBudget::used() const {
    return account_->used.load();
}

// The source keeps neither account nor bytes, so its destructor gives nothing back.
ByteBudget::Share::Share(Share&& other) noexcept
    : account_(std::move(other.account_)), size_(std::exchange(other.size_, 0)) {}

ByteBudget::Share& ByteBudget::Share::operator=(Share&& other) noexcept {
    if (this == &other) return *this;
    // This share's own bytes go back to its old account before that pointer is replaced.
    shrink(size_);
    account_ = std::move(other.account_);
    size_ = std::exchange(other.size_, 0);
    return *this;
}

ByteBudget::Share::~Share() {
    shrink(size_);
}

bool ByteBudget::Share::grow(std::size_t bytes) {
    if (account_) {
        std::size_t used = account_->used.load();
        do {
            // Comparing with the remainder avoids a sum that could wrap. With a ceiling of 100 and
            // 70 used, 30 fits and 31 is refused. When another thread changes the count first, the
            // failed exchange reloads `used` and this test runs again.
            if (bytes > account_->ceiling - used) return false;
        } while (!account_->used.compare_exchange_weak(used, used + bytes));
    }
    size_ += bytes;
    return true;
}

bool ByteBudget::Share::resize(std::size_t bytes) {
    if (bytes >= size_) return grow(bytes - size_);
    shrink(size_ - bytes);
    return true;
}

void ByteBudget::Share::shrink(std::size_t bytes) {
    if (account_) account_->used.fetch_sub(bytes);
    size_ -= bytes;
}

}  // namespace brambleroo
