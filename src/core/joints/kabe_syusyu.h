// Wall and column collection of one axis line: fills the column tables of an NchiLine with what
// stands at each column position of the line (crossing axis, the walls starting and ending there
// with multiplier, brace code and joint specification, the "有" mark) so that NchiKeisan can run.
//
// Three collections share the per-position rules:
//   - along an X or Y axis line on the building's positions of that direction (the whole-building
//     passes, setugo_zentai.h);
//   - along an X or Y axis line on the positions of that line only (printed N-value sheets and the
//     frame view);
//   - along a diagonal axis line, which finds its positions and storey extents itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/messages.h"
#include "calc/kabe_sakuin.h"
#include "joints/nchi_bl.h"
#include "joints/nchi_line.h"
#include "model/project.h"
#include "settings/settei.h"

namespace kenmora {

// Fields of the axis tables read by the collections besides those of joints/nchi_bl.h.
namespace torisin {
inline constexpr int TorisinIro = 7;       // 2 when a bearing wall lies on the line
inline constexpr int TorisinNiniMei = 18;  // free name of the line, 0 when none
}  // namespace torisin

// Column positions along a line or a direction: ascending, no two within the drawing tolerance.
// A position is held as its list key, the text of 500000 + 10 * v, reads it back: (key - 500000)
// / 10. Coordinates whose key would not have six digits are kept in coordinate order as well.
class IchiList {
public:
    void clear() {
        v_.clear();
        nan_ = false;
    }
    // Adds v unless a listed position lies within tol of it (bounds included). The first value
    // offered for a cluster of nearby coordinates therefore becomes the position.
    bool offer(double v, double tol);
    int size() const { return static_cast<int>(v_.size()); }
    double operator[](int i) const { return v_[static_cast<std::size_t>(i)]; }
    const std::vector<double>& values() const { return v_; }

    // The value a coordinate has once it went through its key.
    static double keyValue(double v);

private:
    std::vector<double> v_;
    bool nan_ = false;  // a key that is no number is listed: v_ is then not in order
};

// What the collections read of the entity table: its walls, second-kind walls and single columns
// (rows 1..ZumenDataSu), and the walls indexed for the short-wall rule. Gathered once for all the
// lines of a pass instead of for each line; the table must not change while it is used.
class KabeSyusyuYoso {
public:
    struct Elem {
        int row;
        int kind;  // kind::TairyokuKabe, kind::JunKabe or kind::Tantyu
        int kai;   // 1..3, 0 for any other storey value
        double x1, y1, x2, y2;
    };
    explicit KabeSyusyuYoso(const Project& p);
    const std::vector<Elem>& elems() const { return elems_; }
    // The short-wall rule for a wall element: long enough, or continued by another wall when the
    // project counts such walls.
    bool kabeSantei(const Elem& e) const;
    // The rows the N-value engine and the storey extents read.
    const NchiYoso& nchi() const { return nchi_; }
    // Into `out`, in table order: the elements of storeys 1 and 2 with an end within tol of
    // coordinate c (bounds included) across the lines of mode 1 (y, horizontal lines) or 2 (x).
    void onLine(int mode, double c, double tol, std::vector<Elem>& out) const;

    // An end of an element: its coordinate across the lines of a mode, the element's index in
    // elems() and which end (0 the first, 1 the second).
    struct Tan {
        double c;
        int i;
        int end;
        bool operator<(const Tan& o) const { return c < o.c; }
    };
    // The ends of every element across the lines of mode 1 (y) or 2 (x) whose coordinate is a
    // number, ascending; ends at one coordinate in table order, the first end before the second.
    const std::vector<Tan>& ends(int mode) const { return tan_[mode == 1 ? 0 : 1]; }

private:
    const Project& p_;
    std::vector<Elem> elems_;
    std::array<std::vector<Tan>, 2> tan_;  // ends(1), ends(2)
    NchiYoso nchi_;
    // Built at the first short wall that may count by continuing another.
    mutable KabeSakuin sakuin_;
    mutable bool sakuinMade_ = false;
};

// Which of the two copies of the whole-building run a collection belongs to. They run one
// algorithm; where they differ, the function says so.
enum class SetugoGawa { Window, Print };

// Collection along the X axis line XJikugumiNo (X: only while line.HyojiMode is 1) or the Y axis
// line YJikugumiNo (Y: HyojiMode 2) on the building's positions of that direction: row i + 1 of
// both tables belongs to position `first + i` of `list`, for i below min(list size, 50), and
// NchiHasiraSu becomes min(list size, 50), also when nothing is collected. Several axis rows may
// share the number; each is collected in turn into the same rows. With more than 50 positions
// the window side collects the first of those rows only, the print side all of them.
// The caller has cleared the tables. `yoso`: the table's elements gathered for the pass (else they
// are gathered for this line).
void XJikuKabeSyusyu(NchiLine& line, const Project& p, const SetteiData& s, const IchiList& list, int first,
                     SetugoGawa gawa, const KabeSyusyuYoso* yoso = nullptr);
void YJikuKabeSyusyu(NchiLine& line, const Project& p, const SetteiData& s, const IchiList& list, int first,
                     SetugoGawa gawa, const KabeSyusyuYoso* yoso = nullptr);

// Collection along the current X or Y axis line (HyojiMode 1 or 2) on the positions of that line
// only, which it gathers into `list`: at most 50 rows, the first 50 positions in ascending order.
// The printed N-value sheets leave NchiIchi2 alone; the frame view (`frameView`) writes the line
// row's own coordinate there. The caller has cleared the tables.
void JikuKabeSyusyu(NchiLine& line, IchiList& list, const Project& p, const SetteiData& s, bool frameView);
// The printed sheets' form of it.
inline void InsatuJikuKabeSyusyu(NchiLine& line, IchiList& list, const Project& p, const SetteiData& s) {
    JikuKabeSyusyu(line, list, p, s, false);
}

// Collection along the diagonal axis line NanameJikugumiNo: its positions (into `list`), the
// storey-1 and storey-2 extents along it and at most 50 rows. A line of another kind, or one
// whose ends do not span its measuring axis (no slope), has no positions and empty extents.
// The same for the joint window, the print side and the frame view. The caller has cleared the
// tables. `yoso` as above.
void NanameJikuKabeSyusyu(NchiLine& line, IchiList& list, const Project& p, const SetteiData& s,
                          const KabeSyusyuYoso* yoso = nullptr);

// The frame view's N-value run of its current line, without the drawing: clears the tables,
// collects the line (JikuKabeSyusyu with NchiIchi2, or NanameJikuKabeSyusyu), caps the rows at
// 50 with the message "この通りの柱位置数は、n です。" and runs NchiKeisan. For an X or Y line the
// caller has set the storey extents and the storey-2 beam flags beforehand.
void JikugumiNchiKeisan(NchiLine& line, IchiList& list, const Project& p, const SetteiData& s, Messages& msg);
void NanameJikugumiNchiKeisan(NchiLine& line, IchiList& list, const Project& p, const SetteiData& s,
                              Messages& msg);

}  // namespace kenmora
