// The plan of one storey as an R12 DXF drawing for a CAD program (平面図ＤＸＦ出力): floor edges,
// walls as double lines with column squares, columns, corner marks, hanging walls, damper and
// brace marks, wall labels and multipliers, joint results with hold-down circles, room names and,
// on storey 1, the wall specification tables and the damper table. Built in memory from a const
// project; written by the durable save.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exchange/dxf_kaki.h"

namespace kenmora {

struct Project;
struct SetteiData;
class Messages;

inline constexpr const char* kDxfKanryo = "出力が完了しました。";

namespace dxf {

// What the writers of one export share: the project, the storey, the settings it reads and the
// origin that every plan record goes through (the table blocks use absolute coordinates).
struct Heimen {
    const Project& p;
    DxfKaki& w;
    int kai;             // the storey written
    double gx = -2000;   // DxfGentenX(0): smallest floor-edge x less 2000
    double gy = -2000;   // DxfGentenY(0)
    double gw = 0, gh = 0;  // DxfGentenX(1), DxfGentenY(1): width and height plus 2000
    double hasiraHaba = 100;  // DxfHasiraHaba
    double kiten = 150, taka = 200, haba = 200;  // Ykiten, Ytaka, Yhaba

    double X(double x) const { return x - gx; }
    double Y(double y) const { return y - gy; }
    void line(const char* layer, int colour, double x1, double y1, double x2, double y2) const {
        w.line(layer, "CONTINUOUS", colour, X(x1), Y(y1), X(x2), Y(y2));
    }
    // A square of half side a at (x, y), its four sides in the fixed order.
    void square(const char* layer, int colour, double x, double y, double a) const;
};

// The point registry: a column square is written once per point (exact equality); the first row
// that reaches a point writes it, on its own layer.
class TenToroku {
public:
    // True when the point is new (and is now registered).
    bool sinki(double x, double y) { return ten_.insert({x + 0.0, y + 0.0}).second; }

private:
    std::set<std::pair<double, double>> ten_;
};

// The origin of the storey: the floor edges' extents less 2000 mm; a storey without floor edges
// takes (−2000, −2000).
void genten(Heimen& h);

// ---- labels (wall label, multiplier, joint results, room names) ----
// The text of the wall label of wall row r on the storey written.
std::string kabeMojiText(const Project& p, int kai, int r);
void DxfKabeMoji(const Heimen& h, int r);
void DxfKabeBairituMoji(const Heimen& h, int r);
void DxfSetugoMoji(const Heimen& h);
void DxfSikakuHeyamei(const Heimen& h);
void DxfSankakuHeyamei(const Heimen& h);

// ---- brace marks ----
void DxfSujikaiKigo(const Heimen& h, int r);

// ---- the tables of storey 1 ----
// The cursor of the table being written (drawing mm, y up; tables grow downwards).
struct HyoCursor {
    double X0 = 40000;   // DxfHyoX: left edge
    double y = 30000;    // DxfHyoY: at entry the top, at exit the bottom rule
    double H = 250;      // DxfMojiTaka
    double W = 0.8;      // DxfMojiHaba
    double ueAki = 425, sitaAki = 175;  // DxfHyoUeAki, DxfHyoSitaAki
    double ueY = 0;      // DxfHyoUeY: the top rule
    double retuUeY = 0;  // DxfHyoRetuUeY: where the column lines begin
};
// The wall specification table of rows first..first+19 (0: ①..⑳, 20: Ａ..Ｔ).
void DxfKabeSiyoHyo(DxfKaki& w, const Project& p, HyoCursor& c, int first);
// The damper table; writes nothing when neither part has anything to show.
void DxfSeisinHyo(DxfKaki& w, const Project& p, HyoCursor& c);
// The wall-mounted damper products: name, strength text and stiffness text, in the order of
// their first rows, each distinct triple once.
struct SeisinSeihin {
    std::string mei, tairyoku, gosei;
};
std::vector<SeisinSeihin> seisinSeihinList(const Project& p);

}  // namespace dxf

// Builds the DXF of storey kai; nullopt when the entity table is empty (nothing to write).
std::optional<std::string> DxfHeimenSyuturyoku(const Project& p, int kai, const SetteiData& settei);

// The export of the file dialog: builds, writes path by the durable save and, only once the file
// is in place, shows "出力が完了しました。". True when written (or nothing to write); false when
// the file could not be written (any old file kept, nothing shown). busy(true) and busy(false)
// frame the work (the hourglass), so the pointer is normal again before the message.
bool DxfHeimenHozon(const Project& p, int kai, const SetteiData& settei, const std::string& path, Messages& msg,
                    const std::function<void(bool)>& busy = {});

}  // namespace kenmora
