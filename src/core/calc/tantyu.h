// Independent columns (独立柱) of traditional construction: the strength (and, in the precise
// method, stiffness) of one column in one direction from the manual's tables, and the checks that
// help the user enter them.
#pragma once

#include "base/messages.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// Columns of a single-column row (kind 6) of the entity table; X and Y describe the hanging wall
// running along x and along y.
namespace tantyu_col {
inline constexpr int Sunpo = 9;     // size class 1..6
inline constexpr int Zai = 10;      // species 1..3
inline constexpr int Rekka = 11;    // deterioration grade 1..3
inline constexpr int SyuX = 15;     // hanging-wall kind: 0 none, 1 hanging wall, 2 with waist wall
inline constexpr int HabaX = 16;    // load-width class 1..2
inline constexpr int QwX = 17;      // hanging wall's base-strength class 1..6
inline constexpr int SyuY = 22;
inline constexpr int HabaY = 23;
inline constexpr int QwY = 24;
}  // namespace tantyu_col

// The attributes of one column in one direction, as read from its entity row (numbers; a value
// that is not one of the listed classes is looked up as the rules below say).
struct TantyuNyuryoku {
    double TantyuSunpoWk = 0;  // size class 1..6 (1 under 120 mm … 6 240 mm and more)
    double TantyuZaiWk = 0;    // species 1 ｽｷﾞ, 2 ﾋﾉｷ, 3 ｹﾔｷ
    double TantyuQwWk = 0;     // class of the hanging wall's base strength 1..6
    double TantyuHabaWk = 0;   // load-width class 1 under 1.2 m, 2 1.2 m and more
    double TeigenRekka = 0;    // deterioration grade 1..3
};

struct TantyuKekka {
    double TantyuKijunTairyokuWk = 0;  // table strength, kN
    double TantyuKijunGoseiWk = 0;     // table stiffness, kN/rad (0 in the general method)
    double RekkaTeigenKeisu = 1;       // deterioration factor
    double TeigenRekka = 0;            // grade used: 1 in the general method, the input otherwise
    double TantyuTairyokuWk = 0;       // strength after deterioration, kN
    double TantyuGoseiWk = 0;          // stiffness after deterioration, kN/rad
};

// Lookup of a column with a hanging wall only (Hyo1) and with hanging and waist walls (Hyo2).
// SindanHohoNO 1 reads the general table (strength only, no deterioration); any other value the
// precise table of the species with the deterioration factor 1 / 0.5 / 0 of grades 1 / 2 / other.
// Species other than 1 and 2 read the ｹﾔｷ rows, load widths other than 1 the rows of 1.2 m and
// more, Qw classes other than 1..5 the column of class 6. The tables have no row for a column
// under 120 mm: a size class other than 2..6 gives strength and stiffness 0 (base values too).
TantyuKekka TantyuTairyokuHyo1(const TantyuNyuryoku& in, int SindanHohoNO);
TantyuKekka TantyuTairyokuHyo2(const TantyuNyuryoku& in, int SindanHohoNO);

// TantyuSyukei: in traditional construction, every single column with a hanging wall (kind 1 or
// 2) in a direction becomes a record of that direction's list of its storey (category 3, or 30
// with a waist wall), enters the storey's sums and centres and its column strength
// HasiraTairyokuX/Y; in the precise method also the stiffness sums. The Y direction comes first.
void TantyuSyukei(Project& p);

// Whether a column with a hanging wall only may fail in bending (the shaded cells of the manual's
// table): size class s, species c, load-width class w, Qw class q. Every column under 120 mm is.
bool TantyuSonsyoKano(double s, double c, double w, double q);

// TantyuSuSantei: counts, over every storey and whatever the methods, the columns with a hanging
// wall only in some direction and those among them in a shaded cell, and writes the counts
// followed by " 本" to Label6(63) (shaded) and Label6(64) (total).
void TantyuSuSantei(Project& p);

// TantyuSetuzokuChk: in traditional construction only, reports per storey and direction the
// columns whose strength direction has a bearing wall without opening connected to them, and
// those with no hanging-wall element drawn at them (only on storeys that have hanging-wall
// elements). One information box per count above 0. Changes nothing.
void TantyuSetuzokuChk(const Project& p, const SetteiData& settei, Messages& msg);

}  // namespace kenmora
