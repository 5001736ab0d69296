#pragma once

// Each curve maps the elapsed fraction of a tween to the fraction of its way: 0 to 0 and 1 to 1.
namespace brambleroo::easing {

constexpr double regularIn(double p) {
    return p * p;
}
constexpr double regularOut(double p) {
    return 1 - regularIn(1 - p);
}
constexpr double regularInOut(double p) {
    return p < 0.5 ? regularIn(2 * p) / 2 : 0.5 + regularOut(2 * p - 1) / 2;
}

constexpr double strongIn(double p) {
    return p * p * p * p * p;
}
constexpr double strongOut(double p) {
    return 1 - strongIn(1 - p);
}
constexpr double strongInOut(double p) {
    return p < 0.5 ? strongIn(2 * p) / 2 : 0.5 + strongOut(2 * p - 1) / 2;
}

// Overshoots by a tenth, then settles.
constexpr double backOut(double p) {
    constexpr double overshoot = 1.70158;
    const double rest = p - 1;
    return 1 + rest * rest * ((overshoot + 1) * rest + overshoot);
}

}  // namespace brambleroo::easing
