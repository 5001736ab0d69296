#pragma once

#include <ostream>
#include <string_view>

namespace brambleroo::bench {

// Prints each figure as it is measured, beside the bound that it must keep.
class Report {
public:
    explicit Report(std::ostream& out) : out_(out) {}

    void heading(std::string_view group);
    void atLeast(std::string_view name, double value, std::string_view unit, double floor);
    void atMost(std::string_view name, double value, std::string_view unit, double ceiling);
    // A figure with no bound of its own, there to explain another.
    void note(std::string_view name, double value, std::string_view unit);
    // A group that could not be measured here counts as a miss, so that silence never passes for a result.
    void unmeasured(std::string_view why);

    int misses() const { return misses_; }

private:
    void printFigure(std::string_view name, double value, std::string_view unit);
    void printVerdict(bool kept, std::string_view relation, double bound);

    std::ostream& out_;
    int misses_ = 0;
};

}  // namespace brambleroo::bench
