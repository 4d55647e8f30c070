// The plan board's redraw of a maximal project on the window's surface, against replaying the same
// drawing calls straight onto a QPainter over the same image: what the renderers, the surface's
// scale and the Qt surface add to the painting itself.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <string>
#include <vector>

#include "draw/board_view.h"
#include "board/heimen_saihyoji.h"
#include "model/project.h"
#include "settings/settei.h"
#include "ui/draw/qt_surface.h"

using namespace kenmora;

namespace {

void ensureApp() {
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "kenmora_bench";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// The project of the recalculation benchmark, every row on storey 1: floors and walls on a 455 mm
// grid up to the 1000-row table, walls as the board enters them (colour by specification, width 2).
Project fullProject() {
    Project p;
    p.RenKabeSanteiChk = true;
    auto row = [&](int kind, double x1, double y1, double x2, double y2) {
        int r = ++p.ZumenDataSu;
        CellTable& z = p.ZumenData;
        z(col::ZumenSyubetu, r) = Cell::integer(int16_t(kind));
        z(col::ZumenX1, r) = Cell::dbl(x1);
        z(col::ZumenY1, r) = Cell::dbl(y1);
        z(col::ZumenX2, r) = Cell::dbl(x2);
        z(col::ZumenY2, r) = Cell::dbl(y2);
        z(col::ZumenKai, r) = Cell::integer(1);
        return r;
    };
    for (int i = 0; i < 18; ++i) {
        double x = 3640.0 * (i % 6), y = 3640.0 * (i / 6);
        int no = ++p.SikakuYukaSu;
        for (int e = 0; e < 4; ++e) {
            double xs[] = {x, x + 3640, x + 3640, x}, ys[] = {y, y, y + 3640, y + 3640};
            int r = row(kind::SikakuYuka, xs[e], ys[e], xs[(e + 1) % 4], ys[(e + 1) % 4]);
            p.ZumenData(col::ZumenNo, r) = Cell::integer(int16_t(no));
            p.ZumenData(col::ZumenIro, r) = Cell::integer(7);
        }
    }
    const double lengths[] = {1820, 910, 455, 1365, 910};
    const int kaiko[] = {0, 1, 0, 0, 1};
    for (int line = 0; p.ZumenDataSu < kZumenMax; ++line) {
        const bool x = line % 2 == 0;
        const double across = 455.0 * (line / 2 % 30);
        const double start = 9100.0 * (line / 60);
        double along = start;
        for (int k = 0; k < 10 && p.ZumenDataSu < kZumenMax; ++k) {
            const double len = lengths[k % 5];
            int r = x ? row(kind::TairyokuKabe, along, across, along + len, across)
                      : row(kind::TairyokuKabe, across, along, across, along + len);
            CellTable& z = p.ZumenData;
            const int no = 1 + k % 4;
            z(col::ZumenNo, r) = Cell::integer(int16_t(no));
            z(col::ZumenIro, r) = Cell::integer(int16_t(9 + no));
            z(col::ZumenSenHaba, r) = Cell::integer(2);
            z(col::KabeHoko, r) = Cell::integer(x ? 1 : 2);
            z(col::KabeKijunTairyoku, r) = Cell::dbl(1.0 + 0.7 * (k % 4));
            z(col::KabeSetugoSiyo, r) = Cell::integer(int16_t(1 + k % 4));
            z(col::KabeRekka, r) = Cell::integer(int16_t(1 + k % 3));
            z(col::KabeKaiko, r) = Cell::integer(int16_t(kaiko[k % 5]));
            z(col::KabeKaikoSyurui, r) = Cell::integer(1);
            z(col::KabeTaka, r) = Cell::dbl(2.73);
            along += len;
        }
    }
    p.display.HyojiMode = 0;
    p.display.HyojiKai = 1;
    p.display.NyuryokuMode = 1;  // wall input: walls with their labels
    return p;
}

struct Board {
    Project p = fullProject();
    SetteiData settei;
    BoardView v;
    QImage image{784, 600, QImage::Format_RGB32};  // the board's default client size

    Board() {
        ensureApp();
        v.setZoomStep(7);  // the largest area: the most grid lines and ruler numbers
        v.ZoomSyokiZumi = true;
        v.IdoRyoX = 12000 / v.HyojiScale;
        v.IdoRyoY = 8000 / v.HyojiScale;
        BordScaleSettei(v, image.width() * 15.0, image.height() * 15.0);
        // One recalculation, so that the labels read the stored results.
        redraw(false);
    }
    void redraw(bool zoom, SurfaceTap* tap = nullptr) {
        v.ZoomIdoChu = zoom;
        ui::QtSurface s(image);
        s.setTap(tap);
        HeimenSaihyoji(p, settei, v, s);
        s.endDocument();
    }
};

// A drawing call kept for the replay, in device pixels.
struct Kept {
    DrawnCall::Kind kind;
    QPointF a, b;
    double r = 0;
    QColor color;
    int width = 1;
    LineStyle style = LineStyle::Solid;
    bool filled = false;
    QString text, family;
    double points = 0;
    bool bold = false;
    QPolygonF polygon;
};

struct Keeper final : SurfaceTap {
    std::vector<Kept> calls;
    void drawn(const DrawnCall& c) override {
        const double px = 96 / 25.4;
        Kept k;
        k.kind = c.kind;
        k.a = QPointF(c.u1 * px, c.v1 * px);
        k.b = QPointF(c.u2 * px, c.v2 * px);
        k.r = c.rMm * px;
        k.color = QColor(c.color.r, c.color.g, c.color.b);
        k.width = c.width;
        k.style = c.style;
        k.filled = c.kind == DrawnCall::Kind::FilledBox;
        k.text = QString::fromUtf8(c.text.data(), qsizetype(c.text.size()));
        k.family = ui::substituteFontFamily(c.fontName);
        k.points = c.fontSize;
        k.bold = c.bold;
        for (std::size_t i = 0; i < c.us.size(); ++i) k.polygon << QPointF(c.us[i] * px, c.vs[i] * px);
        calls.push_back(k);
    }
};

}  // namespace

// HeimenSaihyoji as a zoom or pan runs it: no recalculation.
static void BM_BoardRedraw(benchmark::State& state) {
    Board b;
    for (auto _ : state) b.redraw(true);
    Keeper k;
    b.redraw(true, &k);
    state.counters["calls"] = double(k.calls.size());
    state.counters["rows"] = b.p.ZumenDataSu;
}
BENCHMARK(BM_BoardRedraw)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// HeimenSaihyoji after an edit: both halves of the recalculation, then the drawing.
static void BM_BoardRedrawWithRecalculation(benchmark::State& state) {
    Board b;
    for (auto _ : state) b.redraw(false);
}
BENCHMARK(BM_BoardRedrawWithRecalculation)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The calls of the same redraw replayed straight onto a QPainter over the same image.
static void BM_BoardReplay(benchmark::State& state) {
    Board b;
    Keeper k;
    b.redraw(true, &k);
    for (auto _ : state) {
        QPainter painter(&b.image);
        painter.fillRect(b.image.rect(), Qt::white);
        for (const Kept& c : k.calls) {
            // The board's pens: cosmetic, wide strokes with square ends.
            QPen pen(c.color, c.width);
            pen.setCosmetic(true);
            pen.setJoinStyle(Qt::MiterJoin);
            if (c.style == LineStyle::Dot) {
                pen.setDashPattern({2.0 / c.width, 2.0 / c.width});
                pen.setCapStyle(Qt::FlatCap);
            } else {
                pen.setCapStyle(Qt::SquareCap);
            }
            painter.setPen(pen);
            switch (c.kind) {
                case DrawnCall::Kind::Line: painter.drawLine(c.a, c.b); break;
                case DrawnCall::Kind::Box:
                case DrawnCall::Kind::FilledBox:
                    painter.setBrush(c.filled ? QBrush(c.color) : QBrush(Qt::NoBrush));
                    painter.drawRect(QRectF(c.a, c.b).normalized());
                    painter.setBrush(Qt::NoBrush);
                    break;
                case DrawnCall::Kind::Circle: painter.drawEllipse(c.a, c.r, c.r); break;
                case DrawnCall::Kind::Polygon:
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(QBrush(c.color));
                    painter.drawPolygon(c.polygon, Qt::OddEvenFill);
                    painter.setBrush(Qt::NoBrush);
                    break;
                case DrawnCall::Kind::Text: {
                    QFont f(c.family);
                    f.setPointSizeF(c.points);
                    f.setBold(c.bold);
                    painter.setFont(f);
                    painter.drawText(QRectF(c.a, QSizeF(10000, 10000)), Qt::AlignLeft | Qt::AlignTop, c.text);
                    break;
                }
            }
        }
    }
    state.counters["calls"] = double(k.calls.size());
}
BENCHMARK(BM_BoardReplay)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);
