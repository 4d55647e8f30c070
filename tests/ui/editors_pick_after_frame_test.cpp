// The attribute editor opened on a wall picked after a frame view, through the user's path:
// house2.kzm, 計算有, 通り芯一括作成, the X frame view, back to 1F, 壁, 選択, the wall on x = 0
// picked and the board right-clicked. The floor outline line stored before the wall on the same
// spot took the pick: the window showed no 壁番号 group and no choice of 接合部, 基礎, 開口 or
// 筋かい方向, and a length of 0 with 設定 moved the outline line's ends without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "board/editor_session.h"
#include "click_where_seen.h"
#include "main_window_fixture.h"
#include "model/project.h"
#include "ui/app/main_window.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct App : fixtures::MainWindowFixture {
    App() {
        silenceStartUpNotices();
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
    int wand = 0, linie = 0;
    for (int r = 1; r <= p.ZumenDataSu; ++r) {
        if (p.ZumenData.toInt(col::ZumenKai, r) != 1 || p.ZumenData.num(col::ZumenX1, r) != 0 ||
            p.ZumenData.num(col::ZumenX2, r) != 0)
            continue;
        const int k = p.ZumenData.toInt(col::ZumenSyubetu, r);
        if (k == kind::TairyokuKabe && !wand) wand = r;
        if (k == kind::YukaGaisyuLine && !linie) linie = r;
    }
    ASSERT_NE(wand, 0);
    ASSERT_NE(linie, 0);
    ASSERT_LT(linie, wand) << "the outline line is stored before the wall on it";
    const std::vector<Cell> before = [&] {
        std::vector<Cell> row;
        for (int c = 0; c < p.ZumenData.fields(); ++c) row.push_back(p.ZumenData(c, wand));
        return row;
    }();
    const double y = (p.ZumenData.num(col::ZumenY1, wand) + p.ZumenData.num(col::ZumenY2, wand)) / 2;
    app.click(0, y);
    app.settle();
    EXPECT_EQ(app.w->editorSession().st.SentakuGyo, wand) << "the wall under the click is picked";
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
    EXPECT_TRUE(checked("Option2(" + std::to_string(z.toInt(col::ZumenNo, wand) - 1) + ")")) << "its specification";
    EXPECT_TRUE(checked("Option11(" + std::to_string(z.toInt(col::KabeSetugoSiyo, wand) - 1) + ")")) << "its joint";
    EXPECT_TRUE(checked("Option12(" + std::to_string(z.toInt(col::KabeKaiko, wand)) + ")")) << "its opening";
    const int kiso = z.toInt(col::KabeKisoSiyo, wand);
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
            EXPECT_EQ(p.ZumenData(c, wand), before[std::size_t(c)]) << "column " << c;
        }
}

// In wall input a floor outline line where no wall lies is picked, and the attribute editor opened
// on it by the right click: 設定 says the line cannot be edited, once, and the line stays as it was.
TEST(WallInputPick, SetteiOnAFloorOutlineLineSaysItCannotBeEditedOnce) {
    App app;
    app.w->toolbarClick(u("btn1F"));
    app.settle();
    app.click("Option3(1)");  // 壁
    app.click("Option2(6)");  // 選択
    const Project& p = app.p();
    const CellTable& z = p.ZumenData;
    // Distance from a point to the line of row r (plan mm).
    auto abstand = [&](int r, double x, double y) {
        const double x1 = z.num(col::ZumenX1, r), y1 = z.num(col::ZumenY1, r);
        const double dx = z.num(col::ZumenX2, r) - x1, dy = z.num(col::ZumenY2, r) - y1;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / l2, 0.0, 1.0) : 0.0;
        return std::hypot(x - x1 - t * dx, y - y1 - t * dy);
    };
    int linie = 0;
    double x = 0, y = 0;
    // A point of an outline line of storey 1 that no wall or auxiliary line comes near.
    for (int r = 1; r <= p.ZumenDataSu && !linie; ++r) {
        if (z.toInt(col::ZumenKai, r) != 1 || z.toInt(col::ZumenSyubetu, r) != kind::YukaGaisyuLine) continue;
        for (double t : {0.5, 0.25, 0.75, 0.1, 0.9}) {
            const double px = z.num(col::ZumenX1, r) + t * (z.num(col::ZumenX2, r) - z.num(col::ZumenX1, r));
            const double py = z.num(col::ZumenY1, r) + t * (z.num(col::ZumenY2, r) - z.num(col::ZumenY1, r));
            bool frei = true;
            for (int q = 1; q <= p.ZumenDataSu && frei; ++q) {
                const int k = z.toInt(col::ZumenSyubetu, q);
                if (q != r && z.toInt(col::ZumenKai, q) == 1 && (k == kind::TairyokuKabe || k == kind::Hojosen) &&
                    abstand(q, px, py) < 300)
                    frei = false;
            }
            if (frei) {
                linie = r, x = px, y = py;
                break;
            }
        }
    }
    ASSERT_NE(linie, 0) << "house2.kzm has an outline line on storey 1 where no wall lies";
    std::vector<Cell> before;
    for (int c = 0; c < z.fields(); ++c) before.push_back(z(c, linie));
    app.click(x, y);
    app.settle();
    ASSERT_EQ(app.w->editorSession().st.SentakuGyo, linie) << "the outline line under the click is picked";
    app.click(x, y, Qt::RightButton);
    app.settle();
    QWidget* ed = App::shownWindow("属性編集");
    ASSERT_TRUE(ed);
    QTest::qWait(700);  // the follow timer fills the boxes from the line
    app.settle();
    app.msg.clear();
    auto* settei = ed->findChild<QAbstractButton*>(u("Command1(0)"));
    ASSERT_TRUE(settei && settei->isVisible() && settei->isEnabled());
    QTest::mouseClick(settei, Qt::LeftButton);
    app.settle();
    ed->grab().save(QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/pick-outline-line-settei.png"));
    ASSERT_EQ(app.msg.count(), 1u) << app.said();
    EXPECT_EQ(app.msg.last().text, "選択された線は、壁でも補助線でもないので、属性編集できません。");
    for (int c = 0; c < z.fields(); ++c)
        if (c != col::ZumenIro) {
            EXPECT_EQ(z(c, linie), before[std::size_t(c)]) << "column " << c;
        }
    auto* cancel = ed->findChild<QAbstractButton*>(u("Command1(1)"));
    if (cancel && cancel->isVisible()) QTest::mouseClick(cancel, Qt::LeftButton);
    app.settle();
}
