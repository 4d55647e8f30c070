// The plan board's rulers and its place on the screen, through the toolbar and the palettes as the
// user works them: zoomed out over a house with a column 15 m away, no two ruler numbers touch and
// none lies under the readout strip or past the board's edge; switching between floor and wall
// input, which moves the board's left edge with the palette's width, leaves the drawing where it
// was on the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QImage>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/messages.h"
#include "click_where_seen.h"
#include "draw/board_view.h"
#include "draw/surface.h"
#include "files/data_file.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "board/heimen_saihyoji.h"
#include "ui/app/main_window.h"
#include "ui/board/plan_board.h"
#include "ui/draw/qt_surface.h"
#include "window_invariants.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// The texts the redraw prints after it masks the margins: the rulers' X0, Y0 and numbers.
struct RulerTexts final : SurfaceTap {
    struct Text {
        std::string text;
        double x, y, w, h;  // top-left corner and size with the scale's sign, user units
    };
    std::vector<Text> texts;
    void drawn(const DrawnCall& c) override {
        if (c.kind == DrawnCall::Kind::FilledBox) texts.clear();
        if (c.kind == DrawnCall::Kind::Text && !c.text.empty())
            texts.push_back({std::string(c.text), c.x1, c.y1, c.textWidth, c.textHeight});
    }
};

struct Board : fixtures::MainWindowFixture {
    // house.kzm with an independent column 15 m left of the house's walls, opened from the command
    // line in a window of the given size; the walls' extent with the column, in millimetres.
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    explicit Board(QSize size) {
        silenceStartUpNotices();
        const std::string file = tmp.filePath("far.kzm").toStdString();
        {
            Project q;
            SetteiData settei;
            DefaultAnswers quiet;
            EXPECT_TRUE(DataFileYomikomi(q, KENMORA_TEST_DATA_DIR "/kzm/house.kzm", settei, quiet));
            auto& z = q.ZumenData;
            bool first = true;
            for (int r = 1; r <= zumenGyoSu(z, q.ZumenDataSu); ++r) {
                if (z.num(col::ZumenSyubetu, r) != kind::TairyokuKabe || z.num(col::ZumenKai, r) != 1) continue;
                for (int e = 0; e < 2; ++e) {
                    const double x = z.num(col::ZumenX1 + 2 * e, r), y = z.num(col::ZumenY1 + 2 * e, r);
                    minX = first ? x : std::min(minX, x), maxX = first ? x : std::max(maxX, x);
                    minY = first ? y : std::min(minY, y), maxY = first ? y : std::max(maxY, y);
                    first = false;
                }
            }
            const int r = ++q.ZumenDataSu;
            z(col::ZumenSyubetu, r) = Cell::integer(kind::Tantyu);
            z(col::ZumenX1, r) = Cell::dbl(minX - 15000);
            z(col::ZumenY1, r) = Cell::dbl(minY);
            z(col::ZumenX2, r) = Cell::dbl(0);
            z(col::ZumenY2, r) = Cell::dbl(0);
            z(col::ZumenIro, r) = Cell::integer(26);
            z(col::ZumenSenHaba, r) = Cell::integer(2);
            z(col::ZumenKai, r) = Cell::integer(1);
            minX -= 15000;
            EXPECT_TRUE(DataFileHozon(q, file, settei, quiet));
        }
        open(setup(), {QString::fromStdString(file)}, size);
        msg.clear();
        w->action(u("btn1F"))->trigger();
        settle();
    }
    using fixtures::MainWindowFixture::click;
    void click(const char* name) { fixtures::clickWhereSeen(*this, name); }
    void tool(const char* key) {
        w->action(u(key))->trigger();
        settle();
    }
    // Whether the plan area shows the whole extent.
    bool wholeInView() const {
        const BoardView& v = w->view();
        return v.HyojiCenterX - v.HyojiHabaX < minX && maxX < v.HyojiCenterX + v.HyojiHabaX &&
               v.HyojiCenterY - v.HyojiHabaY < minY && maxY < v.HyojiCenterY + v.HyojiHabaY;
    }
    // The board's rulers as the window drew them last, each a box in the board's pixels: the
    // redraw again on an image of the board's size, which must come out as the board's own.
    std::vector<std::pair<std::string, QRectF>> rulers() {
        PlanBoard& b = board();
        QImage image(b.image().size(), b.image().format());
        RulerTexts tap;
        {
            QtSurface s(image);
            s.setTap(&tap);
            BoardView v = w->view();
            v.ZoomIdoChu = true;
            HeimenSaihyoji(p(), w->state().settei, v, s);
            s.endDocument();
        }
        EXPECT_TRUE(image == b.image()) << "the board's own drawing";
        std::vector<std::pair<std::string, QRectF>> out;
        for (const RulerTexts::Text& t : tap.texts)
            out.push_back({t.text, QRectF(b.toPixel(t.x, t.y), b.toPixel(t.x + t.w, t.y + t.h)).normalized()});
        return out;
    }
};

// Every ruler number apart from every other (boxes that share an edge touch), whole on the board
// and clear of the readout strip; "" when so.
std::string rulerFaults(Board& app) {
    PlanBoard& b = app.board();
    QWidget* strip = app.widget("Picture1");
    EXPECT_TRUE(strip && strip->isVisible());
    const QRectF stripBox = strip ? QRectF(strip->geometry()) : QRectF();
    const auto r = app.rulers();
    std::string faults;
    int numbers = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        const auto& [t, box] = r[i];
        numbers += t != "X0" && t != "Y0";
        if (!QRectF(b.rect()).contains(box)) faults += " 「" + t + "」 past the board's edge;";
        if (box.intersects(stripBox)) faults += " 「" + t + "」 under the readout strip;";
        for (std::size_t k = 0; k < i; ++k) {
            const QRectF& o = r[k].second;
            const bool apart = box.right() < o.left() || o.right() < box.left() || box.bottom() < o.top() ||
                               o.bottom() < box.top();
            if (!apart) faults += " 「" + t + "」 touches 「" + r[k].first + "」;";
        }
    }
    if (numbers < 4) faults += " only " + std::to_string(numbers) + " numbers;";
    return faults;
}

}  // namespace

// Zoomed out from the standard view step by step with 縮小 to the whole of a house and a column
// 15 m away (the X ruler read "-20930-20020-19110-18200…" and the topmost Y number stood half under
// the readout strip), then in again with 拡大 as far as the rulers show, in floor and wall input.
TEST(BoardRulers, NoNumberTouchesAnotherNorLiesUnderTheStrip) {
    const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/board-rulers");
    QDir().mkpath(dir);
    for (QSize size : {QSize(1024, 700), QSize(1366, 768)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        SCOPED_TRACE(at);
        Board app(size);
        for (const char* mode : {"Option3(0)", "Option3(1)"}) {
            SCOPED_TRACE(mode);
            app.click(mode);
            app.tool("btnHyojun");
            const int rulersFrom = app.w->state().settei.ScaleHyoji;
            bool whole = false;
            while (true) {
                const BoardView& v = app.w->view();
                ASSERT_GE(v.ZoomStep, rulersFrom);
                EXPECT_EQ(rulerFaults(app), "") << "zoom step " << v.ZoomStep;
                if (!whole && app.wholeInView()) {
                    whole = true;
                    if (std::string(mode) == "Option3(1)")
                        app.w->grab().save(dir + QStringLiteral("/rulers-%1x%2.png").arg(size.width()).arg(size.height()));
                }
                if (v.ZoomStep >= kZoomStepMax) break;
                app.tool("btnSyukusyo");
            }
            EXPECT_TRUE(whole) << "the house and the column were in view at once";
            while (app.w->view().ZoomStep > rulersFrom) {
                app.tool("btnKakudai");
                EXPECT_EQ(rulerFaults(app), "") << "zoom step " << app.w->view().ZoomStep;
            }
        }
        EXPECT_EQ(invariants::joined(invariants::windowFaults(*app.w)), "");
    }
}

namespace {

// Where the window shows the wall through a plan point of it: the middle of the run of pixels of
// the wall's colour across it (along the row for a vertical wall, the column for a horizontal one),
// in the window's pixels; the colour found there.
struct WallSeen {
    QPointF at;
    QColor color;
};
WallSeen wallSeen(Board& app, double x, double y, bool vertical) {
    PlanBoard& b = app.board();
    const QImage shot = app.w->grab().toImage();
    const QPoint p = b.mapTo(app.w.get(), b.toPixel(x, y).toPoint());
    const QColor c = shot.pixelColor(p);
    auto same = [&](QPoint q) { return shot.rect().contains(q) && shot.pixelColor(q) == c; };
    const QPoint step = vertical ? QPoint(1, 0) : QPoint(0, 1);
    QPoint lo = p, hi = p;
    while (same(lo - step)) lo -= step;
    while (same(hi + step)) hi += step;
    return {QPointF(lo + hi) / 2, c};
}

}  // namespace

// 床 and 壁 on the input-mode palette: in wall input the wide palette moves the board's left edge
// (about 33 px at 1366×768) and the whole drawing went with it. Every wall keeps its pixels, to
// within one, through floor → wall → floor, with the walls shown in floor input too, also after a
// resize, a maximise, a storey switch and Esc in the middle of a wall; the rulers stay whole.
TEST(BoardPlace, TheDrawingStaysPutWhenTheInputModeChanges) {
    for (QSize size : {QSize(1024, 700), QSize(1366, 768)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        SCOPED_TRACE(at);
        Board app(size);
        app.click("Option3(0)");
        if (!app.p().display.m_hyoji_YukaDEhasira) app.tool("m_hyoji_YukaDEhasira");
        ASSERT_TRUE(app.p().display.m_hyoji_YukaDEhasira);
        // Walls of storey 1 without openings, at their middles.
        struct Wall {
            double x, y;
            bool vertical;
        };
        std::vector<Wall> walls;
        const auto& z = app.p().ZumenData;
        for (int r = 1; r <= zumenGyoSu(z, app.p().ZumenDataSu) && walls.size() < 6; ++r) {
            // A wall with an opening is drawn open in its middle.
            if (z.num(col::ZumenSyubetu, r) != kind::TairyokuKabe || z.num(col::ZumenKai, r) != 1 ||
                z.num(col::KabeKaiko, r) != 0)
                continue;
            const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r), x2 = z.num(col::ZumenX2, r),
                         y2 = z.num(col::ZumenY2, r);
            if (x1 != x2 && y1 != y2) continue;
            walls.push_back({(x1 + x2) / 2, (y1 + y2) / 2, x1 == x2});
        }
        ASSERT_TRUE(std::any_of(walls.begin(), walls.end(), [](const Wall& w) { return w.vertical; }));
        ASSERT_TRUE(std::any_of(walls.begin(), walls.end(), [](const Wall& w) { return !w.vertical; }));
        const QColor background = app.board().image().pixelColor(0, app.board().height() - 1);
        std::vector<int> boardLefts;
        // As opened; resized; maximised; after storey 2 and back; after Esc in the middle of a wall.
        const std::vector<std::pair<const char*, std::function<void()>>> states = {
            {"as opened", [] {}},
            {"resized", [&] { app.w->resize(size - QSize(60, 40)); }},
            {"maximised", [&] { app.w->showMaximized(); }},
            {"storeys switched", [&] { app.tool("btn2F"), app.tool("btn1F"); }},
            {"Esc mid-wall",
             [&] {
                 app.click("Option3(1)");
                 app.click(walls[0].x, walls[0].y);
                 app.move(walls[0].x + 500, walls[0].y + 500);
                 app.boardKey(Qt::Key_Escape);
             }},
        };
        for (const auto& [state, make] : states) {
            SCOPED_TRACE(state);
            make();
            app.settle();
            std::vector<WallSeen> first;
            for (const char* mode : {"Option3(0)", "Option3(1)", "Option3(0)", "Option3(1)"}) {
                SCOPED_TRACE(mode);
                app.click(mode);
                if (std::string(state) == "as opened") boardLefts.push_back(app.board().mapTo(app.w.get(), QPoint(0, 0)).x());
                for (std::size_t i = 0; i < walls.size(); ++i) {
                    const WallSeen seen = wallSeen(app, walls[i].x, walls[i].y, walls[i].vertical);
                    EXPECT_NE(seen.color, background) << "wall " << i << " is drawn";
                    EXPECT_NE(seen.color, QColor(Qt::white)) << "wall " << i << " is drawn";
                    if (first.size() <= i) {
                        first.push_back(seen);
                        continue;
                    }
                    EXPECT_LE(std::abs(seen.at.x() - first[i].at.x()), 1.0) << "wall " << i;
                    EXPECT_LE(std::abs(seen.at.y() - first[i].at.y()), 1.0) << "wall " << i;
                }
                EXPECT_EQ(rulerFaults(app), "");
                EXPECT_EQ(invariants::joined(invariants::windowFaults(*app.w)), "");
            }
        }
        if (size.width() == 1366) {
            EXPECT_NE(boardLefts[0], boardLefts[1]) << "the board's left edge follows the palette";
        }
    }
}
