/*
 * Passes values through seisuHan before vb converts or rounds them.
 */
#include "base/hasu.h"

#include "base/vb.h"

namespace kenmora::hasu {

std::optional<int16_t> CInt(double x) { return vb::CInt(seisuHan(x)); }

double Round(double x, int decimals) {
    if (!std::isfinite(x)) return x;
    const double p = std::pow(10.0, decimals);
    // With decimals 1, 2.5 is scaled to 25, then divided back by 10.
    return vb::Round(seisuHan(x * p)) / p;
}

}  // namespace kenmora::hasu
