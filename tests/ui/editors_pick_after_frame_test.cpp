// The attribute editor opened on a wall picked after a frame view, through the user's path:
// house2.kzm, 計算有, 通り芯一括作成, the X frame view, back to 1F, 壁, 選択, the wall on x = 0
// picked and the board right-clicked. The floor outline line stored before the wall on the same
// spot took the pick: the window showed no 壁番号 group and no choice of 接合部, 基礎, 開口 or
// 筋かい方向, and a length of 0 with 設定 moved the outline line's ends without a word. Then the
// picks of wall input on a line that is one edge of an element of several rows (a triangle floor,
// a floor outline): 設定, the delete tool and the parallel move keep the element whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTest>

#include "base/hasu.h"
#include "base/vb.h"
#include "board/editor_session.h"
#include "click_where_seen.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "ui/app/main_window.h"
#include "ui/board/plan_board.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

// house2.kzm; dfGaisyu: the stored setting that shows 耐震DATA出力 and 床外周ライン削除.
struct App : fixtures::MainWindowFixture {
    explicit App(bool dfGaisyu = false) {
        silenceStartUpNotices();
        if (dfGaisyu) store->write(kSectionSettei, "DFGaisyuChk", "True");
        open(setup(), {copyTestFile(u("kzm/house2.kzm"))}, QSize(1366, 768));
        msg.clear();
    }
    using MainWindowFixture::click;
    void click(const char* name) { fixtures::clickWhereSeen(*this, name); }
    static QWidget* shownWindow(const char* caption) {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && t->windowTitle() == u(caption)) return t;
        return nullptr;
    }
    std::string said() const {
        std::string all;
        for (const auto& m : msg.shown()) all += m.text + "\n";
        return all;
    }
};

}  // namespace

TEST(PickAfterFrameView, TheEditorShowsTheWallPickedAndRefusesALengthOfZero) {
    App app;
    app.w->action(u("btnGaiyo"))->trigger();
    app.settle();
    qobject_cast<QTabWidget*>(app.widget("SSTab1"))->setCurrentIndex(0);
    app.settle();
    app.click("Option8(27)");  // 計算有
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    app.msg.push(MsgAnswer::Yes);  // よろしいですか？
    app.w->action(u("m_hensyu_SINSakusei"))->trigger();  // 通り芯一括作成
    app.settle();
    ASSERT_GT(app.p().TorisinSu, 0) << app.said();
    app.w->toolbarClick(u("btnXjiku"));
    app.settle();
    ASSERT_EQ(app.p().display.HyojiMode, 1) << app.said();
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    app.click("Option3(1)");  // 壁
    app.click("Option2(6)");  // 選択
    const Project& p = app.p();
    int theWall = 0, line = 0;
    for (int r = 1; r <= p.ZumenDataSu; ++r) {
        if (p.ZumenData.toInt(col::ZumenKai, r) != 1 || p.ZumenData.num(col::ZumenX1, r) != 0 ||
            p.ZumenData.num(col::ZumenX2, r) != 0)
            continue;
        const int k = p.ZumenData.toInt(col::ZumenSyubetu, r);
        if (k == kind::TairyokuKabe && !theWall) theWall = r;
        if (k == kind::YukaGaisyuLine && !line) line = r;
    }
    ASSERT_NE(theWall, 0);
    ASSERT_NE(line, 0);
    ASSERT_LT(line, theWall) << "the outline line is stored before the wall on it";
    const std::vector<Cell> before = [&] {
        std::vector<Cell> row;
        for (int c = 0; c < p.ZumenData.fields(); ++c) row.push_back(p.ZumenData(c, theWall));
        return row;
    }();
    const double y = (p.ZumenData.num(col::ZumenY1, theWall) + p.ZumenData.num(col::ZumenY2, theWall)) / 2;
    app.click(0, y);
    app.settle();
    EXPECT_EQ(app.w->editorSession().st.SentakuGyo, theWall) << "the wall under the click is picked";
    app.click(0, y, Qt::RightButton);
    app.settle();
    QWidget* ed = App::shownWindow("属性編集");
    ASSERT_TRUE(ed);
    QTest::qWait(700);  // the follow timer fills the wall's attributes
    app.settle();
    ed->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/pick-after-frame.png"));
    auto shown = [&](const char* name) {
        QWidget* x = ed->findChild<QWidget*>(u(name));
        return x && x->isVisible();
    };
    auto checked = [&](const std::string& name) {
        auto* b = ed->findChild<QAbstractButton*>(QString::fromStdString(name));
        return b && b->isVisible() && b->isChecked();
    };
    EXPECT_TRUE(shown("Frame2")) << "the 壁番号 group";
    const CellTable& z = p.ZumenData;
    EXPECT_TRUE(checked("Option2(" + std::to_string(z.toInt(col::ZumenNo, theWall) - 1) + ")")) << "its specification";
    EXPECT_TRUE(checked("Option11(" + std::to_string(z.toInt(col::KabeSetugoSiyo, theWall) - 1) + ")")) << "its joint";
    EXPECT_TRUE(checked("Option12(" + std::to_string(z.toInt(col::KabeKaiko, theWall)) + ")")) << "its opening";
    const int kiso = z.toInt(col::KabeKisoSiyo, theWall);
    EXPECT_TRUE(checked("Option11(" + std::to_string(6 + (kiso ? kiso : p.KisoSiyoNO)) + ")")) << "its foundation";
    EXPECT_TRUE(checked("Option3(0)")) << "筋かい方向 デフォルト";

    // A length of 0 and 設定: said, and the wall left as it was.
    app.msg.clear();
    for (const char* box : {"Text1(1)", "Text1(13)"}) {
        auto* t = ed->findChild<QLineEdit*>(u(box));
        ASSERT_TRUE(t && t->isVisible() && t->isEnabled()) << box;
        t->selectAll();
        QTest::keyClicks(t, QStringLiteral("0"));
    }
    auto* settei = ed->findChild<QAbstractButton*>(u("Command1(0)"));
    ASSERT_TRUE(settei && settei->isEnabled());
    QTest::mouseClick(settei, Qt::LeftButton);
    app.settle();
    EXPECT_NE(app.said().find("長さが、０以下なので、処理できません。"), std::string::npos) << app.said();
    // Every column but the colour code, which the pick set to "selected".
    for (int c = 0; c < p.ZumenData.fields(); ++c)
        if (c != col::ZumenIro) {
            EXPECT_EQ(p.ZumenData(c, theWall), before[std::size_t(c)]) << "column " << c;
        }
}

namespace {

// Distance from a point to the segment of row r (plan mm).
double distance(const CellTable& z, int r, double x, double y) {
    const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
    const double dx = z.num(col::ZumenX2, r) - x1, dy = z.num(col::ZumenY2, r) - y1;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
}

// A point of row r that no other line of storey 1 that wall input's pick finds comes within 300 mm
// of, or nothing.
std::optional<std::array<double, 2>> freePoint(const CellTable& z, int n, int r) {
    for (double t : {0.5, 0.25, 0.75, 0.1, 0.9, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8}) {
        const double px = z.num(col::ZumenX1, r) + t * (z.num(col::ZumenX2, r) - z.num(col::ZumenX1, r));
        const double py = z.num(col::ZumenY1, r) + t * (z.num(col::ZumenY2, r) - z.num(col::ZumenY1, r));
        bool freeKind = true;
        for (int q = 1; q <= n && freeKind; ++q)
            if (const int k = z.toInt(col::ZumenSyubetu, q);
                q != r && z.toInt(col::ZumenKai, q) == 1 &&
                (k == kind::TairyokuKabe || k == kind::Hojosen || k == kind::YukaGaisyuLine || k == kind::SeisinKabe ||
                 k == kind::TareKabe || k == kind::TareKosiKabe) &&
                distance(z, q, px, py) < 300)
                freeKind = false;
        if (freeKind) return std::array<double, 2>{px, py};
    }
    return std::nullopt;
}

// The first floor outline line of storey 1 with a point no other line comes near, and that point;
// row 0 when there is none.
std::pair<int, std::array<double, 2>> freeOutline(const CellTable& z, int n) {
    for (int r = 1; r <= n; ++r) {
        if (z.toInt(col::ZumenKai, r) != 1 || z.toInt(col::ZumenSyubetu, r) != kind::YukaGaisyuLine) continue;
        if (const auto f = freePoint(z, n, r)) return {r, *f};
    }
    return {0, {}};
}

// Picks row r in wall input at (x, y), opens the attribute editor by the right click, types the
// X and Y offsets, leaving each by Tab, and presses 設　　定. The editor, or null.
// With openWith, the editor is opened by it instead of the right click.
template <class F>
QWidget* moveBy(F& app, int r, double x, double y, const char* dx, const char* dy,
                   const std::function<void()>& openWith = {}) {
    app.click(x, y);
    app.settle();
    EXPECT_EQ(app.w->editorSession().st.SentakuGyo, r) << "the line under the click is picked";
    if (app.w->editorSession().st.SentakuGyo != r) return nullptr;
    if (openWith) openWith();
    else app.click(x, y, Qt::RightButton);
    app.settle();
    QWidget* ed = App::shownWindow("属性編集");
    EXPECT_TRUE(ed);
    if (!ed) return nullptr;
    QTest::qWait(700);  // the follow timer fills the boxes from the line
    app.settle();
    app.msg.clear();
    for (const auto& [box, text] : {std::pair{"Text1(9)", dx}, std::pair{"Text1(10)", dy}}) {
        auto* t = ed->findChild<QLineEdit*>(u(box));
        EXPECT_TRUE(t && t->isVisible() && t->isEnabled()) << box;
        if (!t) return nullptr;
        QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(4, t->height() / 2));
        t->selectAll();
        QTest::keyClicks(t, u(text));
        QTest::keyClick(t, Qt::Key_Tab);
        app.settle();
    }
    auto* settei = ed->findChild<QAbstractButton*>(u("Command1(0)"));
    EXPECT_TRUE(settei && settei->isVisible() && settei->isEnabled());
    if (!settei) return nullptr;
    QTest::mouseClick(settei, Qt::LeftButton);
    app.settle();
    return ed;
}

std::vector<Cell> rowName(const CellTable& z, int r) {
    std::vector<Cell> v;
    for (int c = 0; c < z.fields(); ++c) v.push_back(z(c, r));
    return v;
}

}  // namespace

// In wall input a floor outline line where no wall lies is picked, and the attribute editor opened
// on it by the right click: the outline is a closed polygon of several rows, so 設定 with offsets
// typed moves none of them; the window says why and how the outline goes whole, and it stays as it was.
TEST(WallInputPick, SetteiOnAFloorOutlineLineKeepsTheOutlineWhole) {
    App app;
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    app.click("Option3(1)");  // 壁
    app.click("Option2(6)");  // 選択
    const Project& p = app.p();
    const CellTable& z = p.ZumenData;
    const auto [line, pt] = freeOutline(z, p.ZumenDataSu);
    ASSERT_NE(line, 0) << "house2.kzm has an outline line on storey 1 where no other line lies";
    const CellTable before = z;
    QWidget* ed = moveBy(app, line, pt[0], pt[1], "455", "-91");
    ASSERT_TRUE(ed);
    ed->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/pick-outline-line-settei.png"));
    ASSERT_EQ(app.msg.count(), 1u) << app.said();
    EXPECT_EQ(app.msg.last().text,
              "床外周ラインの一辺なので、単独では、処理できません。\r\n\r\n"
              "床外周ラインは、作図では変更できません。「編　集」の「原点移動」で、図面全体と共に移動します。");
    EXPECT_EQ(app.msg.last().title, "注意");
    for (int r = 1; r <= p.ZumenDataSu; ++r)
        for (int c = 0; c < z.fields(); ++c)
            if (c != col::ZumenIro) {
                EXPECT_EQ(z(c, r), before(c, r)) << "row " << r << ", column " << c;
            }
    auto* cancel = ed->findChild<QAbstractButton*>(u("Command1(1)"));
    if (cancel && cancel->isVisible()) QTest::mouseClick(cancel, Qt::LeftButton);
    app.settle();
}

// A wall-mounted damper picked in wall input (its row runs from its place on the wall to the
// origin, where its second end is stored as 0): 設定 with offsets typed moves both ends by them,
// its place first, without a word, and leaves its wall as it was.
TEST(WallInputPick, SetteiOnADamperMovesItsEnds) {
    App app;
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    app.click("Option3(1)");  // 壁
    app.click("Option2(6)");  // 選択
    Project& p = app.p();
    CellTable& z = p.ZumenData;
    // A damper placed on each wall of storey 1 in turn, as the damper tool stores it, until one has
    // a point no other line comes near.
    int dampa = 0, theWall = 0;
    std::array<double, 2> pt{};
    const int n = p.ZumenDataSu;
    for (int w = 1; w <= n && !dampa; ++w) {
        if (z.toInt(col::ZumenKai, w) != 1 || z.toInt(col::ZumenSyubetu, w) != kind::TairyokuKabe) continue;
        const int hoko = z.toInt(col::KabeHoko, w);
        if (hoko != 1 && hoko != 2) continue;
        const int r = n + 1;
        z.clearRow(r);
        z(col::ZumenSyubetu, r) = Cell::integer(kind::SeisinKabe);
        z(col::ZumenX1, r) = Cell::dbl(hasu::Fix01((z.num(col::ZumenX1, w) + z.num(col::ZumenX2, w)) / 2));
        z(col::ZumenY1, r) = Cell::dbl(hasu::Fix01((z.num(col::ZumenY1, w) + z.num(col::ZumenY2, w)) / 2));
        z(col::ZumenIro, r) = Cell::integer(46);
        z(col::ZumenKai, r) = Cell::integer(1);
        z(col::KabeHoko, r) = Cell::integer(int16_t(hoko));
        z(col::KabeKijunTairyoku, r) = Cell::dbl(2.5);
        z(col::SeisinKabeBango, r) = z(col::KabeBango, w);
        z(col::SeisinKabeX1, r) = z(col::ZumenX1, w);
        z(col::SeisinKabeX1 + 1, r) = z(col::ZumenY1, w);
        z(col::SeisinKabeX1 + 2, r) = z(col::ZumenX2, w);
        z(col::SeisinKabeX1 + 3, r) = z(col::ZumenY2, w);
        if (z.num(col::ZumenX1, r) == 0 && z.num(col::ZumenY1, r) == 0) continue;  // at the origin: no line to it
        p.ZumenDataSu = r;
        if (const auto f = freePoint(z, r, r)) {
            dampa = r, theWall = w, pt = *f;
        } else {
            z.clearRow(r);
            p.ZumenDataSu = n;
        }
    }
    ASSERT_NE(dampa, 0) << "house2.kzm has a wall whose damper's line to the origin lies free somewhere";
    const std::vector<Cell> before = rowName(z, dampa), wall = rowName(z, theWall);
    QWidget* ed = moveBy(app, dampa, pt[0], pt[1], "455", "-91");
    ASSERT_TRUE(ed);
    ed->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/pick-damper-settei.png"));
    EXPECT_EQ(app.msg.count(), 0u) << app.said();
    const EditorState& st = app.w->editorSession().st;
    const std::array<double, 4> fresh = {z.num(col::ZumenX1, dampa), z.num(col::ZumenY1, dampa), z.num(col::ZumenX2, dampa),
                                       z.num(col::ZumenY2, dampa)};
    EXPECT_EQ(fresh, (std::array<double, 4>{st.HensyuX1, st.HensyuY1, st.HensyuX2, st.HensyuY2}));
    // Its place and its second end each moved by the offsets, its place still first.
    EXPECT_EQ(fresh, (std::array<double, 4>{before[col::ZumenX1].num() + 455, before[col::ZumenY1].num() - 91,
                                          before[col::ZumenX2].num() + 455, before[col::ZumenY2].num() - 91}));
    for (int c = 0; c < z.fields(); ++c)
        if (c != col::ZumenIro && (c < col::ZumenX1 || c > col::ZumenY2)) {
            EXPECT_EQ(z(c, dampa), before[std::size_t(c)]) << "column " << c;
        }
    EXPECT_EQ(rowName(z, theWall), wall);
    auto* cancel = ed->findChild<QAbstractButton*>(u("Command1(1)"));
    if (cancel && cancel->isVisible()) QTest::mouseClick(cancel, Qt::LeftButton);
    app.settle();
}

namespace {

// A new project as the user starts one, no file named.
struct NewHouse : fixtures::MainWindowFixture {
    NewHouse() {
        silenceStartUpNotices();
        open(setup(), {}, QSize(1366, 768));
        msg.clear();
    }
    using MainWindowFixture::click;
    void click(const char* name) { fixtures::clickWhereSeen(*this, name); }
    std::string said() const {
        std::string all;
        for (const auto& m : msg.shown()) all += m.text + "\n";
        return all;
    }
    // A menu item by the menu bar: the menu opened by a click on its title, then the item.
    void menu(const char* top, const char* item) {
        QMenuBar* bar = w->menuBar();
        QAction* title = w->action(u(top));
        ASSERT_TRUE(title && title->isEnabled()) << top;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        settle();
        QMenu* m = title->menu();
        ASSERT_TRUE(m && m->isVisible()) << top;
        QAction* a = w->action(u(item));
        ASSERT_TRUE(a && a->isEnabled() && a->isVisible()) << item;
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
        settle();
    }
};

}  // namespace

namespace {

// Storey 1 of a new project as a user draws it in floor input: the rectangle floor 0..3640 ×
// 0..3640 and beside it the triangle floor (3640, 0)–(7280, 0)–(3640, 3640), 19.88 m². The row of the
// triangle's lower edge.
int rectAndTriangle(NewHouse& app) {
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    app.click("Option3(0)");  // 床
    app.click("Option2(3)");  // 四角
    app.click(0, 0);
    app.click(3640, 3640);
    app.settle();
    app.click("Option2(7)");  // 三角
    for (const auto& [x, y] : {std::pair{3640.0, 0.0}, std::pair{7280.0, 0.0}, std::pair{3640.0, 3640.0}}) app.click(x, y);
    app.settle();
    const CellTable& z = app.p().ZumenData;
    for (int r = 1; r <= app.p().ZumenDataSu; ++r)
        if (z.toInt(col::ZumenSyubetu, r) == kind::SankakuYuka && z.num(col::ZumenY1, r) == 0 && z.num(col::ZumenY2, r) == 0)
            return r;
    return 0;
}

// Every row of the table but its colour code, which picks and redraws set.
std::vector<std::vector<Cell>> tableWithoutColour(const Project& p) {
    std::vector<std::vector<Cell>> t;
    for (int r = 1; r <= p.ZumenDataSu; ++r) {
        t.push_back(rowName(p.ZumenData, r));
        t.back()[col::ZumenIro] = Cell();
    }
    return t;
}

const char* const kTriangleKyohi = "三角床の一辺なので、単独では、処理できません。\r\n\r\n"
                                  "三角床は、「床入力」の「移動」「複写」「部屋削除」で、三角床ごと処理してください。";

}  // namespace

// Storey 1 drawn as a new user would: a rectangle floor 0..3640 × 0..3640 and beside it a triangle
// floor (3640, 0)–(7280, 0)–(3640, 3640), 19.88 m². In wall input the select tool picks the
// triangle's lower edge near (5460, 20); 属性編集 (by the right click, then by the Edit menu) with
// X offset 455 and Y offset −910 and 設定: the window says the edge is one of the triangle's and
// which tools of floor input move, copy or delete the triangle whole; the three rows stay where they were and the storey keeps its 19.88 m². Before, the edge alone went to
// (4095, −910)–(7735, −910), the triangle was left open and the area became 20.71 m².
TEST(WallInputPick, SetteiOnATriangleEdgeKeepsTheTriangleWhole) {
    NewHouse app;
    QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR));
    const int below = rectAndTriangle(app);
    const Project& p = app.p();
    const CellTable& z = p.ZumenData;
    std::vector<int> triangle;
    for (int r = 1; r <= p.ZumenDataSu; ++r)
        if (z.toInt(col::ZumenSyubetu, r) == kind::SankakuYuka) triangle.push_back(r);
    ASSERT_EQ(triangle.size(), 3u) << app.said();
    ASSERT_NE(below, 0);
    EXPECT_EQ(z.num(col::ZumenX1, below), 3640);
    EXPECT_EQ(z.num(col::ZumenX2, below), 7280);
    app.click("Option3(1)");  // 壁: the board recalculates as it redraws
    app.click("Option2(6)");  // 選択
    // Storey 1's floor area as the board's recalculation leaves it.
    auto area = [&] { return vb::Format(p.YukaMenseki[1], "0.00"); };
    ASSERT_EQ(area(), "19.88");
    const CellTable before = z;
    auto saysAndLeaves = [&](QWidget* ed, const char* how) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(ed);
        EXPECT_EQ(app.msg.count(), 1u) << app.said();
        if (app.msg.count() == 1) {
            EXPECT_EQ(app.msg.last().text, "三角床の一辺なので、単独では、処理できません。\r\n\r\n"
                                           "三角床は、「床入力」の「移動」「複写」「部屋削除」で、三角床ごと処理してください。");
            EXPECT_EQ(app.msg.last().title, "注意");
            EXPECT_EQ(app.msg.last().icon, MsgIcon::Warning);
        }
        QTest::qWait(700);  // the watch timer's tick, which redraws and recalculates on a change
        app.settle();
        for (int r = 1; r <= p.ZumenDataSu; ++r)
            for (int c = 0; c < z.fields(); ++c)
                if (c != col::ZumenIro) {
                    EXPECT_EQ(z(c, r), before(c, r)) << "row " << r << ", column " << c;
                }
        EXPECT_EQ(p.ZumenDataSu, 7);
        app.w->toolbarClick(u("btnSaihyoji"));  // 再表示: the board recalculated once more
        app.settle();
        EXPECT_EQ(area(), "19.88");
        auto* ends = ed->findChild<QAbstractButton*>(u("Command1(1)"));
        ASSERT_TRUE(ends && ends->isVisible());
        QTest::mouseClick(ends, Qt::LeftButton);  // 終　了
        app.settle();
    };
    QWidget* ed = moveBy(app, below, 5460, 20, "455", "-910");
    if (ed) ed->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/pick-triangle-edge-settei.png"));
    app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/pick-triangle-edge-board.png"));
    saysAndLeaves(ed, "the right click");
    ed = moveBy(app, below, 5460, 20, "455", "-910", [&] { app.menu("m_hensyu", "m_hensyu_zokusei"); });
    saysAndLeaves(ed, "the Edit menu");
}

// A wall-mounted damper in each quadrant and on each half axis, and one whose own line to the origin
// runs across its wall ((0, 1000) on the wall (−910, 1000)–(910, 1000)), each on its wall as the
// damper tool stores it, in a new project. In wall input each is picked by a click beside its line
// and the attribute editor opened by the right click; 設定 with nothing typed, by each reference
// point the window offers, leaves its row as it was, its place first, without a word. Before, the
// dampers below the x axis or on an axis went to the origin (their rows turned round), and the one
// across its wall was refused with 「長さが、０以下なので、処理できません。」 however it was typed.
// That one also moves by a Y offset typed.
TEST(WallInputPick, SetteiWithNothingTypedKeepsEveryDamperWhereItIs) {
    NewHouse app;
    QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR));
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    app.click("Option3(1)");  // 壁
    app.click("Option2(6)");  // 選択
    Project& p = app.p();
    CellTable& z = p.ZumenData;
    struct PickCase {
        std::array<double, 2> room;
        std::array<double, 4> theWall;  // its middle is the damper's place
    };
    const PickCase pickCases[] = {
        {{1910, 1000}, {1910, 0, 1910, 2000}},      {{-1910, 1000}, {-2820, 1000, -1000, 1000}},
        {{-1910, -1000}, {-1910, -2000, -1910, 0}}, {{1910, -1000}, {1000, -1000, 2820, -1000}},
        {{1820, 0}, {910, 0, 2730, 0}},             {{-1820, 0}, {-1820, -910, -1820, 910}},
        {{0, 1820}, {0, 910, 0, 2730}},             {{0, -1820}, {-910, -1820, 910, -1820}},
        {{0, 1000}, {-910, 1000, 910, 1000}},
    };
    for (const PickCase& f : pickCases) {
        const double px = f.room[0], py = f.room[1];
        SCOPED_TRACE("damper at " + std::to_string(int(px)) + ", " + std::to_string(int(py)));
        // The wall and its damper, the only rows of the plan.
        for (int r = 1; r <= p.ZumenDataSu; ++r) z.clearRow(r);
        p.ZumenDataSu = 2;
        const auto [x1, y1, x2, y2] = f.theWall;
        z(col::ZumenSyubetu, 1) = Cell::integer(kind::TairyokuKabe);
        for (int i = 0; i < 4; ++i) z(col::ZumenX1 + i, 1) = Cell::dbl(f.theWall[std::size_t(i)]);
        z(col::ZumenNo, 1) = Cell::integer(1);
        z(col::ZumenIro, 1) = Cell::integer(10);
        z(col::ZumenKai, 1) = Cell::integer(1);
        z(col::KabeBango, 1) = Cell::integer(1);
        z(col::KabeHoko, 1) = Cell::integer(y1 == y2 ? 1 : 2);
        z(col::KabeSetugoSiyo, 1) = Cell::integer(1);
        z(col::KabeRekka, 1) = Cell::integer(1);
        z(col::KabeKisoSiyo, 1) = Cell::integer(1);
        z(col::KabeTaka, 1) = Cell::dbl(3);
        z(col::ZumenSyubetu, 2) = Cell::integer(kind::SeisinKabe);
        z(col::ZumenX1, 2) = Cell::dbl(hasu::Fix01((x1 + x2) / 2));
        z(col::ZumenY1, 2) = Cell::dbl(hasu::Fix01((y1 + y2) / 2));
        z(col::ZumenIro, 2) = Cell::integer(46);
        z(col::ZumenKai, 2) = Cell::integer(1);
        z(col::KabeHoko, 2) = z(col::KabeHoko, 1);
        z(col::KabeKijunTairyoku, 2) = Cell::dbl(2.5);
        z(col::SeisinKabeBango, 2) = z(col::KabeBango, 1);
        for (int i = 0; i < 4; ++i) z(col::SeisinKabeX1 + i, 2) = Cell::dbl(f.theWall[std::size_t(i)]);
        ASSERT_EQ(z.num(col::ZumenX1, 2), px);
        ASSERT_EQ(z.num(col::ZumenY1, 2), py);
        app.w->toolbarClick(u("btnSaihyoji"));  // 再表示
        app.settle();
        int dampa = 0;
        for (int r = 1; r <= p.ZumenDataSu; ++r)
            if (z.toInt(col::ZumenSyubetu, r) == kind::SeisinKabe) dampa = r;
        ASSERT_NE(dampa, 0) << "the damper stays on its wall";
        // 40 mm beside its line, a quarter of the way from the origin, where the user sees it.
        const double l = std::hypot(px, py);
        const double cx = px / 4 - 40 * py / l, cy = py / 4 + 40 * px / l;
        ASSERT_TRUE(app.board().rect().contains(app.board().toPixel(cx, cy).toPoint())) << "the click is on the board";
        const std::vector<Cell> before = rowName(z, dampa);
        app.click(cx, cy);
        app.settle();
        ASSERT_EQ(app.w->editorSession().st.SentakuGyo, dampa) << "the click picks the damper";
        app.click(cx, cy, Qt::RightButton);
        app.settle();
        QWidget* ed = App::shownWindow("属性編集");
        ASSERT_TRUE(ed);
        QTest::qWait(700);  // the follow timer fills the boxes from the line
        app.settle();
        int offered = 0;
        for (int i = 0; i <= 8; ++i) {
            auto* o = ed->findChild<QAbstractButton*>(QStringLiteral("Option1(%1)").arg(i));
            if (!o || !o->isVisible() || !o->isEnabled()) continue;
            SCOPED_TRACE("reference " + std::to_string(i));
            ++offered;
            QTest::mouseClick(o, Qt::LeftButton);
            app.settle();
            app.msg.clear();
            auto* settei = ed->findChild<QAbstractButton*>(u("Command1(0)"));
            ASSERT_TRUE(settei && settei->isVisible() && settei->isEnabled());
            QTest::mouseClick(settei, Qt::LeftButton);
            QTest::qWait(600);  // the follow timer and the watch timer after the apply
            app.settle();
            EXPECT_EQ(app.msg.count(), 0u) << app.said();
            // Its ends as they were, in their order (the damper tool stores the origin as the
            // whole number 0, 設定 as the number 0), and every other column.
            for (int c = 0; c < z.fields(); ++c)
                if (c >= col::ZumenX1 && c <= col::ZumenY2) {
                    EXPECT_EQ(z.num(c, dampa), before[std::size_t(c)].num()) << "column " << c;
                } else {
                    EXPECT_EQ(z(c, dampa), before[std::size_t(c)]) << "column " << c;
                }
        }
        EXPECT_EQ(offered, 2);
        if (px == 0 && py == 1000) {
            ed->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/pick-damper-across-its-wall.png"));
            // A Y offset moves it, place first.
            auto* oy = ed->findChild<QLineEdit*>(u("Text1(10)"));
            ASSERT_TRUE(oy && oy->isVisible() && oy->isEnabled());
            QTest::mouseClick(oy, Qt::LeftButton, {}, QPoint(4, oy->height() / 2));
            oy->selectAll();
            QTest::keyClicks(oy, u("-91"));
            QTest::keyClick(oy, Qt::Key_Tab);
            app.settle();
            app.msg.clear();
            QTest::mouseClick(ed->findChild<QAbstractButton*>(u("Command1(0)")), Qt::LeftButton);
            app.settle();
            EXPECT_EQ(app.msg.count(), 0u) << app.said();
            EXPECT_EQ((std::array<double, 4>{z.num(col::ZumenX1, dampa), z.num(col::ZumenY1, dampa), z.num(col::ZumenX2, dampa),
                                             z.num(col::ZumenY2, dampa)}),
                      (std::array<double, 4>{0, 909, 0, -91}));
            app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/pick-damper-across-its-wall-board.png"));
        }
        auto* ends = ed->findChild<QAbstractButton*>(u("Command1(1)"));
        ASSERT_TRUE(ends && ends->isVisible());
        QTest::mouseClick(ends, Qt::LeftButton);  // 終　了
        app.settle();
    }
}

// The ways the refusal names are there: the Edit menu holds バルコニーその他床全削除, and
// 床外周ライン削除 while the stored setting DFGaisyuChk is on (the settings dialog keeps its box
// hidden), hidden otherwise as 耐震DATA出力 is. With the setting the refusal on an outline line names
// that item, and the item, chosen through the menu bar and answered Yes, removes storey 1's outline
// and nothing else.
TEST(WallInputPick, TheEditMenuRemovesTheOutlineTheRefusalNames) {
    for (const bool isSet : {false, true}) {
        SCOPED_TRACE(isSet ? "DFGaisyuChk on" : "DFGaisyuChk off");
        App app(isSet);
        app.w->toolbarClick(u("btn1F"));
        app.settle();
        app.click("Option3(1)");  // 壁
        app.click("Option2(6)");  // 選択
        QAction* balcony = app.w->action(u("m_hensyu_SonotaHeyasenSakujo"));
        QAction* gaisyu = app.w->action(u("m_hensyu_GaisyuSakujo"));
        ASSERT_TRUE(balcony && gaisyu);
        EXPECT_EQ(balcony->text(), u("バルコニーその他床全削除"));
        EXPECT_EQ(gaisyu->text(), u("床外周ライン削除"));
        EXPECT_TRUE(balcony->isVisible() && balcony->isEnabled());
        EXPECT_EQ(gaisyu->isVisible(), isSet);
        if (!isSet) continue;

        // The refusal on an outline line names the item.
        const Project& p = app.p();
        const CellTable& z = p.ZumenData;
        const auto [line, pt] = freeOutline(z, p.ZumenDataSu);
        ASSERT_NE(line, 0);
        QWidget* ed = moveBy(app, line, pt[0], pt[1], "0", "0");
        ASSERT_TRUE(ed);
        ASSERT_EQ(app.msg.count(), 1u) << app.said();
        EXPECT_EQ(app.msg.last().text, "床外周ラインの一辺なので、単独では、処理できません。\r\n\r\n"
                                       "「編　集」の「床外周ライン削除」で、この階の床外周ラインを削除できます。");
        QTest::mouseClick(ed->findChild<QAbstractButton*>(u("Command1(1)")), Qt::LeftButton);  // 終　了
        app.settle();

        // 編　集 → 床外周ライン削除, Yes: storey 1's outline goes, every other row stays.
        auto withoutColour = [&](int r) {
            std::vector<Cell> v = rowName(z, r);
            v[col::ZumenIro] = Cell();
            return v;
        };
        std::vector<std::vector<Cell>> others;
        for (int r = 1; r <= p.ZumenDataSu; ++r)
            if (!(z.toInt(col::ZumenSyubetu, r) == kind::YukaGaisyuLine && z.toInt(col::ZumenKai, r) == 1))
                others.push_back(withoutColour(r));
        ASSERT_LT(int(others.size()), int(p.ZumenDataSu));
        QMenuBar* bar = app.w->menuBar();
        QAction* title = app.w->action(u("m_hensyu"));
        ASSERT_TRUE(title && title->isEnabled());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
        app.settle();
        QMenu* m = title->menu();
        ASSERT_TRUE(m && m->isVisible());
        ASSERT_TRUE(gaisyu->isEnabled());
        app.msg.clear();
        app.msg.push(MsgAnswer::Yes);  // この階の、床外周ラインを、削除します。 よろしいですか？
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(gaisyu).center());
        app.settle();
        ASSERT_EQ(app.msg.count(), 1u) << app.said();
        EXPECT_EQ(app.msg.last().text, "この階の、床外周ラインを、削除します。\r\n\r\nよろしいですか？");
        std::vector<std::vector<Cell>> now;
        for (int r = 1; r <= p.ZumenDataSu; ++r) now.push_back(withoutColour(r));
        EXPECT_TRUE(now == others) << "storey 1's outline gone, every other row as it was";
    }
}


// In wall input the delete tool (単線削除) clicked on the triangle's lower edge near (5460, 20),
// where no wall lies: the triangle is one element of three rows, so the edge is not deleted alone;
// the window says why and how the triangle goes whole, and the three rows and the storey's 19.88 m²
// stay. Before, the click only beeped. A floor outline line of house2.kzm clicked with the same tool
// stays too, with its own reason; before, that one line alone was deleted and the outline left open.
TEST(WallInputPick, TheDeleteToolKeepsATriangleAndAnOutlineWhole) {
    {
        NewHouse app;
        QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR));
        const int below = rectAndTriangle(app);
        ASSERT_NE(below, 0) << app.said();
        const Project& p = app.p();
        app.click("Option3(1)");  // 壁: the board recalculates as it redraws
        app.click("Option2(1)");  // 単線削除
        auto area = [&] { return vb::Format(p.YukaMenseki[1], "0.00"); };
        ASSERT_EQ(area(), "19.88");
        const auto prior = tableWithoutColour(p);
        app.msg.clear();
        app.click(5460, 20);
        app.settle();
        app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/delete-tool-triangle-edge.png"));
        ASSERT_EQ(app.msg.count(), 1u) << app.said();
        EXPECT_EQ(app.msg.last().text, kTriangleKyohi);
        EXPECT_EQ(app.msg.last().title, "注意");
        EXPECT_EQ(app.msg.last().icon, MsgIcon::Warning);
        EXPECT_TRUE(tableWithoutColour(p) == prior) << "the triangle and the rectangle as they were";
        app.w->toolbarClick(u("btnSaihyoji"));  // 再表示: recalculated once more
        app.settle();
        EXPECT_EQ(area(), "19.88");
        // The right click with nothing deleted switches to the select tool, and nothing comes back.
        app.click(5460, 20, Qt::RightButton);
        app.settle();
        EXPECT_TRUE(tableWithoutColour(p) == prior);
    }
    App app;
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    app.click("Option3(1)");  // 壁
    app.click("Option2(1)");  // 単線削除
    const Project& p = app.p();
    const CellTable& z = p.ZumenData;
    const auto [line, pt] = freeOutline(z, p.ZumenDataSu);
    ASSERT_NE(line, 0) << "house2.kzm has an outline line on storey 1 where no other line lies";
    const auto prior = tableWithoutColour(p);
    app.msg.clear();
    app.click(pt[0], pt[1]);
    app.settle();
    app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/delete-tool-outline-line.png"));
    ASSERT_EQ(app.msg.count(), 1u) << app.said();
    EXPECT_EQ(app.msg.last().text,
              "床外周ラインの一辺なので、単独では、処理できません。\r\n\r\n"
              "床外周ラインは、作図では変更できません。「編　集」の「原点移動」で、図面全体と共に移動します。");
    EXPECT_TRUE(tableWithoutColour(p) == prior) << "the outline whole, every other row as it was";
}

// In wall input the parallel tool (平行複写・移動) with a distance of 455 and 複写 chosen in its
// window picks the triangle's lower edge (a copy of it would be an auxiliary line beside it); then
// 移動 is chosen in the window and the board clicked below the edge. The edge is one of the
// triangle's three rows, so it is not moved alone: the window says why, the pick is dropped, and the
// triangle and the storey's 19.88 m² stay. Before, the edge alone went 455 mm down, the triangle was
// left open. 複写 then copies the edge as an auxiliary line and leaves the triangle as it was.
TEST(WallInputPick, AParallelMoveKeepsATrianglePickedForACopyWhole) {
    NewHouse app;
    QDir().mkpath(QStringLiteral(KENMORA_TEST_OUTPUT_DIR));
    const int below = rectAndTriangle(app);
    ASSERT_NE(below, 0) << app.said();
    const Project& p = app.p();
    app.click("Option3(1)");  // 壁
    app.click("Option2(18)");  // 平行複写・移動
    QWidget* frame = App::shownWindow("平行複写・移動");
    ASSERT_TRUE(frame);
    auto* kyori = frame->findChild<QLineEdit*>(u("Text1(0)"));
    auto* fukusya = frame->findChild<QAbstractButton*>(u("Option1(0)"));
    auto* ido = frame->findChild<QAbstractButton*>(u("Option1(1)"));
    ASSERT_TRUE(kyori && fukusya && ido);
    QTest::mouseClick(kyori, Qt::LeftButton);
    kyori->selectAll();
    QTest::keyClicks(kyori, u("455"));
    QTest::mouseClick(fukusya, Qt::LeftButton);
    app.settle();
    auto area = [&] { return vb::Format(p.YukaMenseki[1], "0.00"); };
    app.w->toolbarClick(u("btnSaihyoji"));
    app.settle();
    ASSERT_EQ(area(), "19.88");
    const auto prior = tableWithoutColour(p);
    app.msg.clear();
    app.click(5460, 20);  // the edge picked for a copy
    app.settle();
    ASSERT_EQ(app.msg.count(), 0u) << app.said();
    QTest::mouseClick(ido, Qt::LeftButton);  // 移動
    app.settle();
    ASSERT_TRUE(ido->isChecked());
    app.move(5460, -300);
    app.click(5460, -300);  // below the edge
    app.settle();
    app.w->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/parallel-move-triangle-edge.png"));
    frame->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/parallel-move-window.png"));
    ASSERT_EQ(app.msg.count(), 1u) << app.said();
    EXPECT_EQ(app.msg.last().text, kTriangleKyohi);
    EXPECT_EQ(app.msg.last().title, "注意");
    EXPECT_TRUE(tableWithoutColour(p) == prior) << "the triangle as it was";
    EXPECT_EQ(app.w->editorSession().st.NyuryokuJotai, 0) << "the pick dropped";
    // A further click below the edge is a new pick, which finds nothing there.
    app.click(5460, -300);
    app.settle();
    EXPECT_TRUE(tableWithoutColour(p) == prior);
    // 複写: the edge's parallel 455 mm below as an auxiliary line; the triangle as it was.
    QTest::mouseClick(fukusya, Qt::LeftButton);
    app.settle();
    app.msg.clear();
    app.click(5460, 20);
    app.settle();
    app.move(5460, -300);
    app.click(5460, -300);
    app.settle();
    EXPECT_EQ(app.msg.count(), 0u) << app.said();
    const auto after = tableWithoutColour(p);
    ASSERT_EQ(after.size(), prior.size() + 1);
    EXPECT_TRUE(std::equal(prior.begin(), prior.end(), after.begin())) << "every row before as it was";
    const std::vector<Cell>& fresh = after.back();
    EXPECT_EQ(fresh[col::ZumenSyubetu].num(), kind::Hojosen);
    EXPECT_EQ((std::array<double, 4>{fresh[col::ZumenX1].num(), fresh[col::ZumenY1].num(), fresh[col::ZumenX2].num(),
                                     fresh[col::ZumenY2].num()}),
              (std::array<double, 4>{3640, -455, 7280, -455}));
    app.w->toolbarClick(u("btnSaihyoji"));
    app.settle();
    EXPECT_EQ(area(), "19.88");
    QTest::mouseClick(frame->findChild<QAbstractButton*>(u("Command1(1)")), Qt::LeftButton);  // 終　了
    app.settle();
}
