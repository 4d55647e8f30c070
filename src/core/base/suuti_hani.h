// What a box that takes a number may hold, and the words with which a typed value outside it is
// refused. A window gives each of its number boxes its range (`Control::suuti`); the control table
// judges the value the user typed when the box is left, so that no box takes nonsense silently and
// every refusal reads alike.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/messages.h"

namespace kenmora {

struct SuutiHani {
    std::string mei;   // the box as the user knows it: "２階の階高", "吸着距離"
    // The values refused with a word. A side the window corrects itself is open (kSuutiMugen):
    // only a number beyond every double is refused there.
    double min = 0, max = 0;
    std::string tani;  // the unit the box is in ("m", "mm", "kN/㎡"), empty for a pure number
    bool minHiraki = false;  // the lower bound itself is not taken ("より大きく")
    bool maxHiraki = false;  // nor the upper ("未満")
    bool seisu = false;      // whole numbers only
    // 0 is taken too, below min: the box's "none" (a building length of 0 is a storey without
    // one), where a number between 0 and min is impossible.
    bool zeroMo = false;
    // The box may be left empty: where the window gives an empty box a meaning of its own (a
    // default it then takes, the 0 its step reads, or its own word at its button); elsewhere an
    // empty box would read as 0 unseen, so it is refused like any other text that is no number.
    bool kuuhakuKa = false;
    // Why an emptied box is refused, in words, for the table of boxes: what the box's value does
    // with no step of its window giving an empty box a value.
    std::string kuuhakuFuka;
    // The correction the window makes itself, in words ("1 未満 → 1.00"): the box takes the
    // number, and the window's own step (its button, the apply step) writes the corrected value
    // back. Empty: the box has no correction, every value outside the range is refused.
    std::string hosei;
    // A range the window's button judges in its own words (the box itself takes every number):
    // those words, for the table of boxes.
    std::string botanKyohi;
    // The correction in numbers, for a value that reaches the window without being typed (one a
    // data file holds): the range the window keeps a value in as it is (the box's range before
    // hoseiTuki opened a side) and the value it makes of one below or above it. Empty where that
    // side is refused, or where the window's correction is no one number.
    double hoseiMin = 0, hoseiMax = 0;
    std::optional<double> hoseiSita, hoseiUe;

    bool operator==(const SuutiHani&) const = default;
};

// No bound on that side of a range: the window corrects every value there.
inline constexpr double kSuutiMugen = std::numeric_limits<double>::max();

// The farthest from the plan's origin a point of the plan may lie, mm, along either axis: 10 km,
// the widest display range the settings take. It is the one bound of the plan: every way of
// entering or moving a point stops at it (model/zahyo_gendo.h tells it), a data file holds no point
// beyond it and the readers take every point within it, and the boxes that take a plan's
// coordinates, offsets and lengths take no more. A cell too narrow for a number of such a plan
// shows and prints it smaller.
inline constexpr double kZahyoGendo = 1e7;

// A range: "mei" in "tani" from min to max, both taken.
inline SuutiHani suutiHani(std::string mei, double min, double max, std::string tani = {}) {
    SuutiHani h;
    h.mei = std::move(mei);
    h.min = min;
    h.max = max;
    h.tani = std::move(tani);
    h.hoseiMin = min;
    h.hoseiMax = max;
    return h;
}
// The same range, the box also left empty on purpose (the window gives empty its own meaning).
inline SuutiHani kuuhakuKa(SuutiHani h) {
    h.kuuhakuKa = true;
    return h;
}
// The same range, an emptied box refused for the reason told (riyu).
inline SuutiHani kuuhakuFuka(SuutiHani h, std::string riyu) {
    h.kuuhakuFuka = std::move(riyu);
    return h;
}
// The same range, the values the window corrects itself taken: below min (sita) and above max
// (ue) by the correction told in `hosei`.
inline SuutiHani hoseiTuki(SuutiHani h, std::string hosei, bool sita, bool ue) {
    h.hosei = std::move(hosei);
    if (sita) h.min = -kSuutiMugen, h.minHiraki = false;
    if (ue) h.max = kSuutiMugen, h.maxHiraki = false;
    return h;
}
// The same, with the values the correction gives told in numbers: a value below min becomes sita,
// one above max becomes ue (a side without one is refused). What a value that no one typed is read
// as (suutiHantei).
inline SuutiHani hoseiAtai(SuutiHani h, std::string hosei, std::optional<double> sita, std::optional<double> ue) {
    h = hoseiTuki(std::move(h), std::move(hosei), sita.has_value(), ue.has_value());
    h.hoseiSita = sita;
    h.hoseiUe = ue;
    return h;
}
// The same range, 0 also taken (below min: the box's "none").
inline SuutiHani zeroMo(SuutiHani h) {
    h.zeroMo = true;
    return h;
}
// A range whose lower bound itself is no value of the box (a height, a factor that must be
// above 0).
inline SuutiHani suutiHaniUe(std::string mei, double min, double max, std::string tani = {}) {
    SuutiHani h = suutiHani(std::move(mei), min, max, std::move(tani));
    h.minHiraki = true;
    return h;
}

// The value of a text that is wholly a number as the user types one: blanks around it, an optional
// sign, digits with an optional decimal point, an optional exponent. Nothing else: "2.9m", "1,000",
// full-width digits and an empty text are no number.
std::optional<double> suutiYomu(std::string_view text);
// Whether a number text whose leading number reads as 0 is one written out beyond the largest
// double (beyond every range, not 0): with an exponent, a mantissa that is no 0 under a positive
// exponent; without one, a whole part that is no 0 (more digits than a double reaches). t starts
// at the number (its sign or first digit); exponents are the letters that start an exponent.
bool suutiKoeru(std::string_view t, std::string_view exponents = "eE");

// The refusal of a typed text, or nullopt when the box takes it. A text with full-width digits is
// told that the number is typed in half-width ones.
std::optional<MessageRequest> suutiHaniChk(const SuutiHani& h, std::string_view text);

// A value as a message repeats it: its first 20 characters and "…" after a longer one, so that
// the message box stays narrower than the screen and shows its whole text.
std::string mitaMoji(std::string_view t);

// "1 m 以上 10 m 以下" — the range as the refusals word it ("1 m 以上" with no upper bound, empty
// with none at all).
std::string suutiHaniMoji(const SuutiHani& h);
// The range a refusal names, so that every refusal says what the box takes: its bounded sides as
// suutiHaniMoji words them, a side the window corrects by the range the window keeps a value in as
// it is (hoseiMin, hoseiMax). Empty only for a box that keeps every number as it is.
std::string suutiUkeruHaniMoji(const SuutiHani& h);
// Whether the box refuses some number (a side of its range is bounded).
bool suutiKyohiAri(const SuutiHani& h);

// What the box's rules make of a number that reaches the window without being typed (a value a
// data file holds): kept within the range, corrected as the window corrects a value beyond it
// (hoseiSita, hoseiUe), or refused: a side that has no such correction, a fraction where whole
// numbers are kept, a NaN. An infinity lies beyond its side.
struct SuutiHantei {
    enum class Kekka { Ukeru, Hosei, Kyohi };
    Kekka kekka = Kekka::Ukeru;
    double atai = 0;  // the value kept or the corrected one
};
SuutiHantei suutiHantei(const SuutiHani& h, double v);

}  // namespace kenmora
