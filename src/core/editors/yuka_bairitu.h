// The floor multipliers the attribute editor gives a floor-stiffness region: by its diaphragm
// specification (the choices ①..⑯ and 0; the five special floors take theirs from the outline
// page) and by its horizontal-brace kind 17..26.
#pragma once

namespace kenmora {

inline constexpr int kYukaBairituSu = 17;
inline constexpr double kYukaBairitu[kYukaBairituSu] = {2,   1.6, 1,    1.4,  1.12, 0.7, 3,   1.2, 0.39,
                                                        0.3, 0.26, 0.24, 0.7, 0.5,  0.2, 0.1, 0};
inline constexpr int kHiutiBairituSu = 10;
inline constexpr double kHiutiBairitu[kHiutiBairituSu] = {0.8, 0.6, 0.5, 0.48, 0.36, 0.3, 0.24, 0.18, 0.15, 0};
// The first horizontal-brace kind of a region (column YukaGouseiHiuti); 26 is none.
inline constexpr int kHiutiSyuruiMin = 17;

}  // namespace kenmora
