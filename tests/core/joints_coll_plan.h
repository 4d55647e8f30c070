// A building built in code for the joint-collection tests: walls with their attributes, columns,
// marks, floors, axis lines and diagonal lines.
#pragma once

#include <cmath>
#include <string>

#include "joints/kabe_syusyu.h"
#include "joints/nchi_bl.h"
#include "joints/nchi_keisan.h"
#include "joints/setugo_zentai.h"
#include "model/project.h"
#include "settings/settei.h"
#include "model_row_fixture.h"

namespace kenmora::collplan {

// Members left out of a braced list stay 0, so Wall{2.5, 0, 2} is a wall with bairitu 2.5, siyo 2
// and no opening.
struct Wall {
    double bairitu = 0;
    int sujikai = 0;  // SujikaiHoko 0..9
    int siyo = 0;     // KabeSetugoSiyo 1..4, 0 none
    int kaiko = 0;    // KabeKaiko, 0 no opening
};

// Each helper appends rows to p, so calls build up one plan in call order. Both p and s are
// public: a test can set options such as p.TanKabeSanteiChk on them and then hand them to the
// collection under test.
struct Building {
    Project p;
    SetteiData s;

    Building() {
        const char* codes[] = {"(い)", "(ろ)", "(は)", "(に)", "(ほ)", "(へ)", "(と)", "(ち)", "(り)", "(ぬ)", "-"};
        // The first index is the place in codes, so 0 holds (い) and 10 holds "-". The loop bound
        // must change together with the list.
        for (int i = 0; i < 11; ++i) p.KanamonoKazu(i, 0) = Cell::str(codes[i]);
    }

    int entity(int k, double x1, double y1, double x2, double y2, int kai) {
        return kenmora::testing::addRow(p, k, x1, y1, x2, y2, kai);
    }
    // A bearing wall (or, with k = kind::JunKabe, a wall of the second kind), stored as given.
    int wall(double x1, double y1, double x2, double y2, int kai, Wall w = {}, int k = kind::TairyokuKabe) {
        // The row must exist first, because its number addresses the attribute cells written
        // below.
        int r = entity(k, x1, y1, x2, y2, kai);
        auto& z = p.ZumenData;
        const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
        // Exact comparison, level first: 1 is level, 2 upright, 3 flat diagonal, 4 steep. From
        // (500, 1000) to (0, 0), dx 500 is less than dy 1000, giving 4; equal dx and dy give 3. A
        // wall only 20 off level over 898.8 already counts as 3.
        int hoko = y1 == y2 ? 1 : x1 == x2 ? 2 : dx >= dy ? 3 : 4;
        z(col::KabeHoko, r) = Cell::integer(int16_t(hoko));
        z(col::KabeBairitu, r) = Cell::dbl(w.bairitu);
        z(col::SujikaiHoko, r) = Cell::integer(int16_t(w.sujikai));
        z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(w.siyo));
        z(col::KabeKaiko, r) = Cell::integer(int16_t(w.kaiko));
        return r;
    }
    // A column is a single point, stored with both ends equal.
    int column(double x, double y, int kai) { return entity(kind::Tantyu, x, y, x, y, kai); }
    int toshi(double x, double y) { return entity(kind::ToshiHasira, x, y, x, y, 1); }
    int mark(double x, double y, int kai) { return entity(kind::DesumiHasira, x, y, x, y, kai); }
    void beam(double x1, double y1, double x2, double y2, int kai) { entity(kind::Hari, x1, y1, x2, y2, kai); }
    // Four edge rows run round the rectangle, each starting where the one before ended and the
    // last closing at (x1, y1).
    void floor(double x1, double y1, double x2, double y2, int kai) {
        entity(kind::SikakuYuka, x1, y1, x2, y1, kai);
        entity(kind::SikakuYuka, x2, y1, x2, y2, kai);
        entity(kind::SikakuYuka, x2, y2, x1, y2, kai);
        entity(kind::SikakuYuka, x1, y2, x1, y1, kai);
    }

    // Axis lines: horizontal at y (named "Y" and its number), vertical at x ("X"). iro 2 marks a
    // line that carries a bearing wall.
    int axis(int syubetu, double at, int no, int iro, const char* name) {
        // Incremented before use, so the first line is row 1 and TorisinSu is also the last row
        // filled.
        int r = ++p.TorisinSu;
        auto& t = p.TorisinData;
        const bool horizontal = syubetu == 2;
        t(torisin::TorisinSyubetu, r) = Cell::integer(int16_t(syubetu));
        // The ends lie far outside the plan, so the line crosses every position the tests use.
        t(torisin::TorisinX1, r) = Cell::dbl(horizontal ? -100000 : at);
        t(torisin::TorisinY1, r) = Cell::dbl(horizontal ? at : -100000);
        t(torisin::TorisinX2, r) = Cell::dbl(horizontal ? 100000 : at);
        t(torisin::TorisinY2, r) = Cell::dbl(horizontal ? at : 100000);
        t(torisin::TorisinIro, r) = Cell::integer(int16_t(iro));
        t(torisin::TorisinNo, r) = Cell::integer(int16_t(no));
        // An unnamed line holds the integer 0 here, not an empty string.
        t(torisin::TorisinNiniMei, r) = name ? Cell::str(name) : Cell::integer(0);
        (horizontal ? p.TorisinSuY : p.TorisinSuX)++;
        return r;
    }
    int hLine(double y, int no, int iro = 2, const char* name = nullptr) { return axis(2, y, no, iro, name); }
    int vLine(double x, int no, int iro = 2, const char* name = nullptr) { return axis(1, x, no, iro, name); }
    int diagonal(int syubetu, double x1, double y1, double x2, double y2) {
        // Diagonals have their own counter and table. The kind is stored as given and not checked
        // against the end points, which lets a test store kind 4 with both ends level.
        int r = ++p.NanameTorisinSu;
        auto& t = p.NanameTorisinData;
        t(torisin::NanameTorisinSyubetu, r) = Cell::integer(int16_t(syubetu));
        t(1, r) = Cell::dbl(x1);
        t(2, r) = Cell::dbl(y1);
        t(3, r) = Cell::dbl(x2);
        t(4, r) = Cell::dbl(y2);
        return r;
    }
};

// Reading one row of a column table.
inline double num(const CellTable& t, int field, int row) { return t.num(field, row); }
inline bool umu(const CellTable& t, int row) { return NchiLine::isUmu(t(nchi::HasiraUmu, row)); }

}  // namespace kenmora::collplan
