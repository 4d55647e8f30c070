// The outline page's result cells, which a data file stores as they are shown: the required-strength
// tables (Label8) and the score tables (Label7). The widest text each shows for a house is declared
// once: the page gives each cell room for it (the caption tour fills them so), and the readers keep
// a stored caption only as far as the window shows it whole, so that a file cannot put a number
// wider than its cell into the window before 評点再計算 writes the tables again.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kenmora {

// The building-code method's supported weight W and required strength Qr with the load panel at
// the widest its boxes take (areas of 9999.99 m², loads of 20 kN/m², storey heights of 10 m, three
// storeys, the largest factors): W to seven whole digits, Qr to eight.
inline constexpr const char* kSekoureiWSaidai = "5124994.89";
inline constexpr const char* kSekoureiQrSaidai = "13799048.75";

// Members from..to of a result table and the widest text each can show: the cell's display format
// at the magnitudes of a house (a storey of up to 9999.99 m², strengths below 10000 kN, the
// building-code W and Qr as above, factors below 10, scores below 100).
struct KekkaRanSaidai {
    int from, to;
    const char* text;
};

// Label8's value cells: the simplified methods' rows (1..5, 7..11, 13..17), their factors (18..28:
// Z, soft ground, Rf1, Rf2, K1..K6, non-wooden), the building-code rows (31..36, 38..43, 45..50), its
// Z, Rt, soft ground and shape surcharges (51..56).
std::span<const KekkaRanSaidai> hituyoTairyokuRan();
// The widest text of Label8(i), nullptr for a member that is no value cell.
const char* hituyoTairyokuRanSaidai(int i);
// The widest text of the score tables' Label7(i), i 0..101 (0..50 the general method, 51..101 the
// precise one, 17 to a storey, X then Y): nullptr for the storey and direction captions and the
// judgement.
const char* hyotenRanSaidai(int i);

// Whether a stored caption of Label7(i) (hyoten) or Label8(i) is one the window shows whole in its
// cell: empty, or no wider than twice the cell's widest (the longest judgement in a judgement
// column), the binder's smallest size, a full-width character counting two; in a number column a
// number (a text a number is read from) only in the decimal form the tables write ("-" digits "."
// digits).
bool kekkaRanYomeru(bool hyoten, int i, std::string_view text);

// The heading of a score table's strength column over member `midasi` of Label3 (167 and 106 the
// general method's, 166 and 19 the precise one's), by construction: dento for 伝統構法.
const char* hyotenRanMidasi(int midasi, bool dento);

// The cell's name in a notice, in the page's words: the table, the storey (and direction), the
// column's heading.
std::string kekkaRanMei(bool hyoten, int i, bool dento);

}  // namespace kenmora
