#pragma once

#include <cstddef>
#include <memory>

namespace brambleroo {

// Bytes that many holders share, from any thread. Copies of a budget are the same budget.
class ByteBudget {
    struct Account;

public:
    explicit ByteBudget(std::size_t ceiling);

    std::size_t ceiling() const;
    std::size_t used() const;

    // A holder's part of the budget: empty at first, it grows as its holder needs and gives its bytes back
    // when it is dropped. One thread at a time may use it, but it may move to another and be dropped there.
    class Share {
    public:
        Share() = default;  // of no budget: grows without bound, so that code can treat "no budget" alike
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share();

        // False, and nothing taken, when the budget has not that many bytes left.
        bool grow(std::size_t bytes);
        // To exactly that many; shrinking always succeeds.
        bool resize(std::size_t bytes);
        std::size_t size() const { return size_; }

    private:
        friend class ByteBudget;
        explicit Share(std::shared_ptr<Account> account) : account_(std::move(account)) {}
        void shrink(std::size_t bytes);

        std::shared_ptr<Account> account_;
        std::size_t size_ = 0;
    };

    Share share() const { return Share(account_); }

private:
    std::shared_ptr<Account> account_;
};

}  // namespace brambleroo
