// The program's version text, printed in the header of every report page and on the covers.
#pragma once

namespace kenmora {

inline constexpr const char* kVersionMoji = "Ver 1.42";

}  // namespace kenmora
