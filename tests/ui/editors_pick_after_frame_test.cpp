// The attribute editor opened on a wall picked after a frame view, through the user's path:
// house2.kzm, 計算有, 通り芯一括作成, the X frame view, back to 1F, 壁, 選択, the wall on x = 0
// picked and the board right-clicked. The floor outline line stored before the wall on the same
// spot took the pick: the window showed no 壁番号 group and no choice of 接合部, 基礎, 開口 or
// 筋かい方向, and a length of 0 with 設定 moved the outline line's ends without a word.
#include <gtest/gtest.h>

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
