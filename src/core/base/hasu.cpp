#include "base/hasu.h"

#include "base/vb.h"

namespace kenmora::hasu {

double seisu(double y) {
    if (!std::isfinite(y)) return y;
    const double n = std::nearbyint(y);
    return std::fabs(y - n) <= hasuGosa(y) ? n : y;
}

double seisuHan(double y) {
    if (!std::isfinite(y)) return y;
    const double h = std::nearbyint(2 * y) / 2;
    return std::fabs(y - h) <= hasuGosa(y) ? h : y;
}

double Fix(double x) { return vb::Fix(seisu(x)); }

double Int(double x) { return vb::Int(seisu(x)); }

std::optional<int16_t> CInt(double x) { return vb::CInt(seisuHan(x)); }

double Round(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    const double p = std::pow(10.0, decimals);
    return vb::Round(seisuHan(x * p)) / p;
}

}  // namespace kenmora::hasu
