/*
 * Formats figures in aligned columns and counts the bounds they miss. A bounded figure goes
 * through `printFigure` and then `printVerdict`, which ends the line; a note ends it without a
 * verdict. Each line is flushed, so it shows before the next measurement starts.
 */
#include "bench/report.h"

#include <cmath>
#include <iomanip>

namespace brambleroo::bench {
namespace {

constexpr int nameWidth = 56;
constexpr int numberWidth = 9;
constexpr int unitWidth = 9;

int decimalsFor(double number) {
    // So 123.4 prints as 123, 40 as 40 and 2.5 as 2.50.
    return number >= 100 || number == std::floor(number) ? 0 : 2;
}

void printNumber(std::ostream& out, double number, int width) {
    out << std::right << std::fixed << std::setprecision(decimalsFor(number)) << std::setw(width) << number;
}

}  // namespace

void Report::heading(std::string_view group) {
    out_ << group << std::endl;
}

void Report::atLeast(std::string_view name, double value, std::string_view unit, double floor) {
    printFigure(name, value, unit);
    // A value equal to its bound keeps it. NaN fails the comparison here and in `atMost`, so it
    // counts as a miss.
    printVerdict(value >= floor, "at least", floor);
}

void Report::atMost(std::string_view name, double value, std::string_view unit, double ceiling) {
    printFigure(name, value, unit);
    printVerdict(value <= ceiling, "at most", ceiling);
}

void Report::note(std::string_view name, double value, std::string_view unit) {
    printFigure(name, value, unit);
    out_ << std::endl;
}

void Report::unmeasured(std::string_view why) {
    ++misses_;
    out_ << "  NOT MEASURED: " << why << std::endl;
}

void Report::printFigure(std::string_view name, double value, std::string_view unit) {
    out_ << "  " << std::left << std::setw(nameWidth) << name;
    printNumber(out_, value, numberWidth);
    // `printNumber` leaves the stream aligned to the right, so the unit has to ask for the left
    // again.
    out_ << ' ' << std::left << std::setw(unitWidth) << unit;
}

void Report::printVerdict(bool kept, std::string_view relation, double bound) {
    if (!kept) ++misses_;
    out_ << (kept ? " ok      " : " MISSED  ") << relation << ' ';
    // Width 0 adds no padding, so the bound follows its relation directly.
    printNumber(out_, bound, 0);
    out_ << std::endl;
}

}  // namespace brambleroo::bench
