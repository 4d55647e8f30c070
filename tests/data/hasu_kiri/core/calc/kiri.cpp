// Cuts the check must refuse, and one it must let be.
#include "base/vb.h"

namespace kenmora {
using namespace vb;

double a(double x) { return vb::Fix(100 * x) / 100; }
double b(double x) { return Int(x); }
double c(double x) { return std::floor(x); }
double d(double x) { return hasu::Fix(x) + vb::FixIti(x);  }  // std::floor( in a comment
}  // namespace kenmora
