// A plan board on a recording surface: a project, the settings, a view of the board's default
// client size (11760 x 9000 twips) at zoom step 2 centred on the origin, and the redraw's inputs.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "draw/board_view.h"
#include "board/heimen_saihyoji.h"
#include "board/layers.h"
#include "draw/recording_surface.h"
#include "draw/iro_data.h"
#include "model/project.h"
#include "model_row_fixture.h"
#include "settings/settei.h"

namespace kenmora::testing {

using Op = RecordingSurface::Op;
using OpKind = RecordingSurface::Kind;

inline constexpr double kBordHaba = 11760, kBordTakasa = 9000;  // twips

inline Rgb iroOf(int code) { return Rgb::fromLong(int32_t(iroColor(code))); }

struct Bord {
    Project p;
    SetteiData settei;
    BoardView v;
    RecordingSurface s = RecordingSurface::board(kBordHaba * 25.4 / 1440, kBordTakasa * 25.4 / 1440);

    Bord() {
        p.display.HyojiMode = 0;
        p.display.HyojiKai = 1;
        p.display.NyuryokuMode = 1;
        p.SeiriKanoChk = true;
        v.setZoomStep(2);
        v.ZoomSyokiZumi = true;
        BordScaleSettei(v, kBordHaba, kBordTakasa);
        BordScaleTekiyo(v, s);
        s.setBackColor(kWhite);
    }
    BoardDraw draw() { return BoardDraw{p, settei, p.display, v, s, p.display.HyojiKai, boardRenderers()}; }
    // A fresh surface for the next drawing.
    void kesu() {
        s = RecordingSurface::board(kBordHaba * 25.4 / 1440, kBordTakasa * 25.4 / 1440);
        BordScaleTekiyo(v, s);
        s.setBackColor(kWhite);
    }
    void saihyoji(const BoardRenderers& r = boardRenderers()) {
        kesu();
        HeimenSaihyoji(p, settei, v, s, r);
    }
    std::vector<Op> ops(OpKind k) const { return s.ops(k); }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const Op& o : s.ops(OpKind::Text)) t.push_back(o.text);
        return t;
    }

    // A bearing wall as the board enters it: colour code by specification, width 2, direction class.
    int kabe(double x1, double y1, double x2, double y2, int no = 1, int kai = 1) {
        const int r = addRow(p, kind::TairyokuKabe, x1, y1, x2, y2, kai, no);
        auto& z = p.ZumenData;
        z(col::ZumenIro, r) = Cell::integer(int16_t(no <= 10 ? no + 9 : no <= 20 ? no + 39 : 20));
        z(col::ZumenSenHaba, r) = Cell::integer(2);
        const int hoko = y1 == y2 ? 1 : x1 == x2 ? 2 : std::abs(x2 - x1) >= std::abs(y2 - y1) ? 3 : 4;
        z(col::KabeHoko, r) = Cell::integer(int16_t(hoko));
        z(col::KabeKijunTairyoku, r) = Cell::dbl(2.0);
        z(col::KabeSetugoSiyo, r) = Cell::integer(1);
        z(col::KabeRekka, r) = Cell::integer(1);
        z(col::KabeKisoSiyo, r) = Cell::integer(0);
        z(col::KabeTaka, r) = Cell::dbl(2.73);
        z(col::KabeBairitu, r) = Cell::dbl(1.5);
        z(col::KabeRenzokuKekka, r) = Cell();  // not calculated yet
        z(col::KabeKaikoRinsetu, r) = Cell();
        return r;
    }
    Cell& c(int column, int row) { return p.ZumenData(column, row); }
};

}  // namespace kenmora::testing
