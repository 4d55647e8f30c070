// Whatever a redraw of the plan board reuses of the pixels it already has (a pan moves most of
// them), its image must be, pixel for pixel, what a whole redraw of the same view paints on a
// fresh image. Keys and buttons as the user presses them, on house files, at several zoom steps
// and sizes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <array>
#include <map>
#include <string_view>
#include <string>
#include <vector>

#include "board/heimen_saihyoji.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "ui/board/plan_board.h"
#include "ui/draw/qt_surface.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

struct Window : fixtures::MainWindowFixture {
    Window(const char* file, QSize size) {
        silenceStartUpNotices();
        open(setup(), {copyTestFile(QString::fromUtf8(file))}, size);
        button("btn1F");
    }
    void button(const char* name) {
        w->action(QString::fromUtf8(name))->trigger();
        QCoreApplication::processEvents();
    }
    void key(Qt::Key k) { boardKey(k); }
    // The zoom keys pressed until the view is at the step.
    void zoomTo(int step) {
        for (int i = 0; i < 20 && w->view().ZoomStep != step; ++i) {
            const int before = w->view().ZoomStep;
            key(Qt::Key_PageUp);
            if (w->view().ZoomStep == before || std::abs(w->view().ZoomStep - step) > std::abs(before - step)) {
                if (w->view().ZoomStep != before) key(Qt::Key_PageDown);
                key(Qt::Key_PageDown);
            }
        }
    }
    // The same view drawn whole on a fresh image, on a copy of the project (no recalculation).
    QImage whole() {
        Project copy = p();
        BoardView v = w->view();
        v.ZoomIdoChu = true;
        QImage image(board().image().size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QtSurface s(image);
            HeimenSaihyoji(copy, w->state().settei, v, s);
            s.endDocument();
        }
        return image;
    }
    // Empty when the board shows exactly the whole redraw; else where and how much it differs.
    std::string differs() {
        const QImage a = board().image().convertToFormat(QImage::Format_RGB32), b = whole();
        if (a.size() != b.size()) return "size";
        int n = 0, fx = -1, fy = -1;
        for (int y = 0; y < a.height(); ++y) {
            const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if ((ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF)) {
                    if (n++ == 0) fx = x, fy = y;
                }
        }
        if (n == 0) return {};
        return std::to_string(n) + " pixels, the first at (" + std::to_string(fx) + ", " + std::to_string(fy) + ")";
    }
};

const char* name(Qt::Key k) {
    switch (k) {
    case Qt::Key_Left: return "←";
    case Qt::Key_Right: return "→";
    case Qt::Key_Up: return "↑";
    case Qt::Key_Down: return "↓";
    case Qt::Key_PageUp: return "PgUp";
    case Qt::Key_PageDown: return "PgDn";
    default: return "?";
    }
}

}  // namespace

// Pans in every direction, alone and repeated, at zoom steps 0, -5, -8, 2 and 5 (the rulers
// shown at some and not at others), on boards of even and odd sizes.
TEST(BoardPan, EveryPanShowsWhatAWholeRedrawShows) {
    const char* files[] = {"kzm/house2.kzm", "board/every.kzm", "joints/frames.kzm"};
    const QSize sizes[] = {QSize(1024, 760), QSize(1001, 707)};
    const Qt::Key pans[] = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Left, Qt::Key_Down,
                            Qt::Key_Down,  Qt::Key_Left,  Qt::Key_Left, Qt::Key_Up};
    for (const char* file : files)
        for (QSize size : sizes) {
            Window win(file, size);
            for (int zoom : {0, -5, -8, 2, 5}) {
                win.zoomTo(zoom);
                ASSERT_EQ(win.w->view().ZoomStep, zoom) << file;
                std::string done;
                for (Qt::Key k : pans) {
                    win.key(k);
                    done += name(k);
                    const std::string d = win.differs();
                    EXPECT_EQ(d, "") << file << " " << size.width() << "x" << size.height() << " zoom " << zoom
                                     << " after " << done;
                    if (!d.empty()) break;
                }
            }
        }
}

// The arrow and page keys move the drawing and nothing else: no widget of the window is moved or
// resized by a key that changes nothing of its layout (every key places the window again; the
// room-name list was resized twice and measured name by name at each key press and release), in
// floor input with the room-name list, in wall input with its panels.
TEST(BoardPan, AKeyMovesOrResizesNoWidget) {
    struct Watch : QObject {
        QWidget* top = nullptr;
        std::map<std::string, int> moved;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Resize || e->type() == QEvent::Move)
                if (auto* x = qobject_cast<QWidget*>(o); x && top->isAncestorOf(x))
                    ++moved[(x->objectName().isEmpty() ? std::string(x->metaObject()->className())
                                                       : x->objectName().toStdString()) +
                            (e->type() == QEvent::Resize ? " resized" : " moved")];
            return false;
        }
    };
    Window win("kzm/house.kzm", QSize(1024, 700));
    for (const char* mode : {"Option3(0)", "Option3(1)"}) {
        QMetaObject::invokeMethod(win.widget(mode), "click");
        QCoreApplication::processEvents();
        if (std::string_view(mode) == "Option3(0)") {
            ASSERT_TRUE(win.shown("List5"));
        }
        Watch watch;
        watch.top = win.w.get();
        qApp->installEventFilter(&watch);
        for (Qt::Key k : {Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
            win.key(k);
        qApp->removeEventFilter(&watch);
        std::string list;
        for (const auto& [name, n] : watch.moved) list += name + " ×" + std::to_string(n) + "\n";
        EXPECT_EQ(list, "") << mode;
    }
}

// A pan redraws the plan and puts back the marks that the last redraw put (the colours of the
// auxiliary lines, of rotated rectangles and of triangles): the plan's tables are not written, so
// the undo's check of the plan it keeps costs nothing at a key (it compares the tables whenever
// they were written). In floor and wall input, auxiliary lines shown, on two houses with every kind.
TEST(BoardPan, AKeyWritesNothingInThePlan) {
    for (const char* file : {"kzm/house.kzm", "board/every.kzm"}) {
        Window win(file, QSize(1024, 700));
        if (!win.p().display.m_hyoji_Hojosen) win.w->action(QStringLiteral("m_hyoji_Hojosen"))->trigger();
        for (const char* mode : {"Option3(0)", "Option3(1)"}) {
            QMetaObject::invokeMethod(win.widget(mode), "click");
            QCoreApplication::processEvents();
            win.key(Qt::Key_Right);
            const Project& p = win.p();
            const std::array<uint64_t, 3> before = {p.ZumenData.kakiKaisu(), p.TorisinData.kakiKaisu(),
                                                    p.NanameTorisinData.kakiKaisu()};
            for (Qt::Key k : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown})
                win.key(k);
            const std::array<uint64_t, 3> after = {p.ZumenData.kakiKaisu(), p.TorisinData.kakiKaisu(),
                                                   p.NanameTorisinData.kakiKaisu()};
            EXPECT_EQ(after, before) << file << " " << mode;
        }
    }
}

// Pans mixed with zooms, storey switches, the standard view and a change of input mode: every
// step ends on the whole redraw's image.
TEST(BoardPan, PansMixedWithZoomsAndStoreysShowAWholeRedraw) {
    struct Step {
        Qt::Key key;
        const char* button;
    };
    const std::vector<Step> steps = {
        {Qt::Key_Right, nullptr}, {Qt::Key_PageUp, nullptr}, {Qt::Key_Up, nullptr},    {{}, "btn2F"},
        {Qt::Key_Left, nullptr},  {Qt::Key_Left, nullptr},   {Qt::Key_PageDown, nullptr}, {Qt::Key_Down, nullptr},
        {{}, "btn1F"},            {Qt::Key_Right, nullptr},  {{}, "Option3(1)"},      {Qt::Key_Up, nullptr},
        {Qt::Key_Up, nullptr},    {{}, "btnHyojun"},         {Qt::Key_Down, nullptr}, {Qt::Key_PageDown, nullptr},
        {Qt::Key_Right, nullptr}, {{}, "btnKakudai"},        {Qt::Key_Left, nullptr}, {Qt::Key_Down, nullptr}};
    for (const char* file : {"kzm/house2.kzm", "board/every.kzm"}) {
        Window win(file, QSize(1024, 760));
        std::string done;
        for (const Step& s : steps) {
            if (s.button) {
                QAction* a = win.w->action(QString::fromUtf8(s.button));
                if (a) {
                    a->trigger();
                    QCoreApplication::processEvents();
                } else if (QWidget* b = win.widget(s.button)) {
                    QMetaObject::invokeMethod(b, "click");
                    QCoreApplication::processEvents();
                } else {
                    ADD_FAILURE() << "no " << s.button;
                    continue;
                }
                done += std::string(" ") + s.button + " ";
            } else {
                win.key(s.key);
                done += name(s.key);
            }
            const std::string d = win.differs();
            EXPECT_EQ(d, "") << file << " after " << done;
            if (!d.empty()) break;
        }
    }
}
