// A small plan for the N-value engine tests: entity rows, axis lines and one line's columns.
#pragma once

#include <optional>
#include <string>

#include "joints/nchi_bl.h"
#include "joints/nchi_keisan.h"
#include "model/project.h"
#include "settings/settei.h"
#include "model_row_fixture.h"

namespace kenmora::testplan {

// One wall side of a column: multiplier and stored brace code.
struct Side {
    double bairitu = 0;
    int code = 0;
};

// Holds the project, the settings and one line together. A test adds entities, selects an axis
// line, appends positions, calls run() or extents(), and then reads results by row through f1 and
// f2.
struct Plan {
    Project p;
    SetteiData s;
    NchiLine line;

    // Rows 0 to 10 of the first column receive the joint codes, with "-" last; the count columns
    // are left alone.
    Plan() {
        line.clearTables();
        const char* codes[] = {"(い)", "(ろ)", "(は)", "(に)", "(ほ)", "(へ)", "(と)", "(ち)", "(り)", "(ぬ)", "-"};
        for (int i = 0; i < 11; ++i) p.KanamonoKazu(i, 0) = Cell::str(codes[i]);
    }

    // Returns the row number so that a test can change further fields of the row. Without a name
    // the name cell is not written.
    int entity(int kind, double x1, double y1, double x2, double y2, int kai, const char* name = nullptr) {
        const int r = kenmora::testing::addRow(p, kind, x1, y1, x2, y2, kai);
        if (name) p.ZumenData(col::ZumenMei, r) = Cell::str(name);
        return r;
    }
    void beam(double x1, double y1, double x2, double y2, int kai) { entity(kind::Hari, x1, y1, x2, y2, kai); }
    // A point entity: both ends share the same coordinates.
    void mark(double x, double y, int kai) { entity(kind::DesumiHasira, x, y, x, y, kai); }
    // The four edges of a rectangular floor.
    void floor(double x1, double y1, double x2, double y2, int kai, const char* name = nullptr) {
        // The edges run head to tail, (x1,y1) to (x2,y1) to (x2,y2) to (x1,y2) and back, as four
        // separate rows with the same name.
        entity(kind::SikakuYuka, x1, y1, x2, y1, kai, name);
        entity(kind::SikakuYuka, x2, y1, x2, y2, kai, name);
        entity(kind::SikakuYuka, x2, y2, x1, y2, kai, name);
        entity(kind::SikakuYuka, x1, y2, x1, y1, kai, name);
    }

    // Axis lines: horizontal at y (X-direction frames), vertical at x.
    void axis(int syubetu, double at, int no) {
        // Incrementing first makes the first axis line row 1, not row 0.
        int r = ++p.TorisinSu;
        auto& t = p.TorisinData;
        t(torisin::TorisinSyubetu, r) = Cell::integer(int16_t(syubetu));
        bool horizontal = syubetu == 2;
        // The ends lie at -100000 and 100000, far beyond a small plan, so the line crosses all of
        // it.
        t(torisin::TorisinX1, r) = Cell::dbl(horizontal ? -100000 : at);
        t(torisin::TorisinY1, r) = Cell::dbl(horizontal ? at : -100000);
        t(torisin::TorisinX2, r) = Cell::dbl(horizontal ? 100000 : at);
        t(torisin::TorisinY2, r) = Cell::dbl(horizontal ? at : 100000);
        t(torisin::TorisinNo, r) = Cell::integer(int16_t(no));
    }
    // Besides adding the axis, this selects it on the line. The mode is a single field, so the
    // last call among xLine, yLine and diagonal decides which direction is calculated.
    void xLine(double y, int no = 1) {
        axis(2, y, no);
        line.HyojiMode = 1;
        line.XJikugumiNo = no;
    }
    void yLine(double x, int no = 1) {
        axis(1, x, no);
        line.HyojiMode = 2;
        line.YJikugumiNo = no;
    }
    // Unlike the straight axes, a diagonal is selected by its row number, not by a number the
    // caller passes.
    void diagonal(int syubetu, double x1, double y1, double x2, double y2) {
        int r = ++p.NanameTorisinSu;
        auto& t = p.NanameTorisinData;
        t(torisin::NanameTorisinSyubetu, r) = Cell::integer(int16_t(syubetu));
        t(1, r) = Cell::dbl(x1);
        t(2, r) = Cell::dbl(y1);
        t(3, r) = Cell::dbl(x2);
        t(4, r) = Cell::dbl(y2);
        line.HyojiMode = 3;
        line.NanameJikugumiNo = r;
    }

    // A position along the line; a storey with a column gets "有". pos2 is the second coordinate
    // of a diagonal line.
    int position(double pos, bool col1, bool col2, Side a1 = {}, Side b1 = {}, Side a2 = {}, Side b2 = {},
                 double pos2 = 0) {
        // The returned row is valid for both storeys, since each position takes the same row in
        // the two tables.
        int r = ++line.NchiHasiraSu;
        auto put = [&](CellTable& t, bool has, Side a, Side b) {
            // The position, multipliers and brace codes are written even for a storey without a
            // column; the "有" entry alone tells the two apart.
            t(nchi::NchiIchi, r) = Cell::dbl(pos);
            t(nchi::NchiIchi2, r) = Cell::dbl(pos2);
            if (has) t(nchi::HasiraUmu, r) = Cell::str("有");
            t(nchi::NchiKabeBairituA, r) = Cell::dbl(a.bairitu);
            t(nchi::NchiSujikaiA, r) = Cell::integer(int16_t(a.code));
            t(nchi::NchiKabeBairituB, r) = Cell::dbl(b.bairitu);
            t(nchi::NchiSujikaiB, r) = Cell::integer(int16_t(b.code));
        };
        put(line.NchiHasiraData1, col1, a1, b1);
        put(line.NchiHasiraData2, col2, a2, b2);
        return r;
    }

    void run() { NchiKeisan(line, p, s); }
    // Runs the extent step by itself, so a test can check it without the full calculation.
    void extents() { JikuHaniKeisan(line, p, s); }

    double f1(int field, int r) const { return line.NchiHasiraData1.num(field, r); }
    double f2(int field, int r) const { return line.NchiHasiraData2.num(field, r); }
};

}  // namespace kenmora::testplan
