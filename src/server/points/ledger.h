#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "server/points/award.h"
#include "server/storage/schema.h"

namespace brambleroo::server {

struct Balance {
    std::int64_t totalXP;    // ever earned
    std::int64_t currentXP;  // left to spend
};

Balance balanceOf(Transaction& transaction, AccountNumber account);

// Throws Refusal unless `cost` is the text of a positive whole number that the balance covers.
void spend(Transaction& transaction, AccountNumber account, const std::string& cost);

// Judged by the server's own record of grants; `now` is the server's own time.
bool isAvailable(Transaction& transaction, AccountNumber account, const Award& award,
                 std::chrono::milliseconds now);

// Throws Refusal unless the award is available.
void grant(Transaction& transaction, AccountNumber account, const Award& award,
           std::chrono::milliseconds now);

}  // namespace brambleroo::server
