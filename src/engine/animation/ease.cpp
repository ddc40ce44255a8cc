/*
 * Maps the fraction of a motion's time to its progress, and lists the names by which templates
 * choose a curve. Eased settles both ends first, so the formulas matter only in between, where the
 * back curves leave the range from 0 to 1.
 */
#include "engine/animation/ease.h"

#include <cmath>
#include <numbers>

namespace ember {
namespace {

constexpr double kOvershoot = 1.70158;

// Dips below 0 until t is about 0.63, with about -0.088 at 0.5. For out_back it is run backwards,
// which passes 1 instead.
double InBack(double t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three ever lower hops, all on the same parabola.
double OutBounce(double t) {
    // x runs to 2.75: the fall ends at 1 and the hops at 2, 2.5 and 2.75, each touching 1 there.
    // In between, progress drops to 0.75, 0.9375 and about 0.984.
    const double x = t * 2.75;
    const auto hop = [x](double top, double half_width) {
        return 1 - half_width * half_width + (x - top) * (x - top);
    };
    return x < 1 ? x * x : x < 2 ? hop(1.5, 0.5) : x < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

}  // namespace

std::span<const EnumName<Ease>> EnumNames(Ease) {
    using enum Ease;
    // Static, because the returned span refers to it.
    static constexpr EnumName<Ease> kNames[] = {{linear, "linear"},           {step, "step"},
                                                {in_quad, "in_quad"},         {out_quad, "out_quad"},
                                                {in_out_quad, "in_out_quad"}, {in_out_sine, "in_out_sine"},
                                                {in_cubic, "in_cubic"},       {out_cubic, "out_cubic"},
                                                {out_quart, "out_quart"},     {out_quint, "out_quint"},
                                                {out_expo, "out_expo"},       {in_back, "in_back"},
                                                {out_back, "out_back"},       {out_bounce, "out_bounce"}};
    return kNames;
}

double Eased(Ease ease, double t) {
    if (t <= 0) return 0;
    // Some curves need this to end on 1: step would stay at 0, and out_expo would stop at 1 -
    // 1/1024.
    if (t >= 1) return 1;
    const double rest = 1 - t;
    switch (ease) {
        case Ease::linear:
            return t;
        case Ease::step:
            return 0;
        case Ease::in_quad:
            return t * t;
        case Ease::out_quad:
            return 1 - rest * rest;
        case Ease::in_out_quad:
            return t < 0.5 ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::in_out_sine:
            return (1 - std::cos(std::numbers::pi * t)) / 2;
        case Ease::in_cubic:
            return t * t * t;
        case Ease::out_cubic:
            return 1 - rest * rest * rest;
        case Ease::out_quart:
            return 1 - std::pow(rest, 4);
        case Ease::out_quint:
            return 1 - std::pow(rest, 5);
        case Ease::out_expo:
            return 1 - std::exp2(-10 * t);
        case Ease::in_back:
            return InBack(t);
        case Ease::out_back:
            return 1 - InBack(rest);
        case Ease::out_bounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace ember
