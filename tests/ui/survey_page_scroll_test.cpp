// The survey pages that are taller than the window scroll by what a user does: one click on the
// bar's arrow, one click in its trough (a page) and one notch of the wheel over the page each move
// the page by a step the user sees. Through the user's own events on the bar and the page, at the
// screen sizes users have; under a real X server the outline page is written to the test output.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "main_window_fixture.h"
#include "ui/app/main_window.h"
#include "user_input.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

struct Page {
    int tab;
    const char* viewport;
    const char* content;
    const char* bar;
};
const Page kPages[] = {{0, "Picture3(4)", "Picture2(0)", "VScroll2(2)"},   {1, "Picture2(2)", "Picture2(1)", "VScroll2(0)"},
                       {3, "Picture3(5)", "Picture2(4)", "VScroll2(3)"},   {4, "Picture3(6)", "Picture2(5)", "VScroll2(4)"},
                       {5, "Picture2(9)", "Picture2(10)", "VScroll2(1)"},  {6, "Picture3(8)", "Picture3(7)", "VScroll2(5)"},
                       {7, "Picture3(10)", "Picture3(9)", "VScroll2(6)"}};

// The middle of a part of the bar (an arrow, the trough below the thumb), in the bar's pixels.
QPoint partOf(QScrollBar* bar, QStyle::SubControl part) {
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.orientation = bar->orientation();
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = bar->sliderPosition();
    o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    o.upsideDown = bar->invertedAppearance();
    o.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar).center();
}

// A point of the viewport where the wheel meets no box that takes it for its own value.
std::optional<QPoint> plainPoint(QWidget* window, QWidget* viewport) {
    for (int fy = 2; fy < 9; ++fy)
        for (int fx = 1; fx < 9; ++fx) {
            const QPoint at = viewport->mapTo(window, QPoint(viewport->width() * fx / 10, viewport->height() * fy / 10));
            QWidget* under = window->childAt(at);
            if (!under || !viewport->isAncestorOf(under)) continue;
            bool box = false;
            for (QWidget* x = under; x && x != viewport; x = x->parentWidget())
                if (qobject_cast<QComboBox*>(x) || qobject_cast<QAbstractSpinBox*>(x) || qobject_cast<QLineEdit*>(x) ||
                    qobject_cast<QScrollBar*>(x))
                    box = true;
            if (!box) return at;
        }
    return std::nullopt;
}

}  // namespace

TEST(SurveyPageScroll, AnArrowClickAPageStepAndAWheelNotchMoveThePage) {
    for (QSize size : {QSize(1366, 768), QSize(1024, 700)}) {
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        fixtures::MainWindowFixture app;
        app.silenceStartUpNotices();
        app.open(app.setup(), {app.copyTestFile(u("kzm/house.kzm"))}, size);
        app.msg.clear();
        app.w->action(u("btnGaiyo"))->trigger();
        app.settle();
        auto* tab = qobject_cast<QTabWidget*>(app.widget("SSTab1"));
        ASSERT_TRUE(tab);
        int scrolled = 0;
        for (const Page& pg : kPages) {
            tab->setCurrentIndex(pg.tab);
            app.settle();
            auto* bar = qobject_cast<QScrollBar*>(app.widget(pg.bar));
            QWidget* content = app.widget(pg.content);
            QWidget* viewport = app.widget(pg.viewport);
            ASSERT_TRUE(bar && content && viewport) << pg.bar;
            if (!bar->isVisible()) continue;
            ++scrolled;
            const std::string of = at + " " + pg.bar;
            // At the page's top, as its bar puts it.
            bar->setValue(1);
            bar->setValue(0);
            app.settle();
            const int top = content->y();
            // A step moves by its size, or to the page's end where that is nearer.
            auto atEnd = [&] { return bar->value() == bar->maximum(); };
            // One click on the lower arrow.
            QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarAddLine));
            app.settle();
            const int line = top - content->y();
            EXPECT_TRUE(line >= 10 || (line > 0 && atEnd())) << of << ": an arrow click moves the page " << line;
            // One click in the trough below the thumb: a page less a line.
            const int before = content->y();
            QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarAddPage));
            app.settle();
            const int page = before - content->y();
            EXPECT_TRUE(page >= viewport->height() / 2 || atEnd()) << of << ": a page step moves " << page;
            if (!atEnd()) {
                EXPECT_GT(page, line) << of;
            }
            // One wheel notch toward the user over the page moves it down, one away back up.
            bar->setValue(0);
            app.settle();
            const auto point = plainPoint(app.w.get(), viewport);
            ASSERT_TRUE(point) << of;
            fixtures::wheelNotches(app.w.get(), *point, -1);
            app.settle();
            EXPECT_TRUE(top - content->y() >= 10 || (top > content->y() && atEnd())) << of << ": a wheel notch moves the page";
            fixtures::wheelNotches(app.w.get(), *point, 1);
            app.settle();
            EXPECT_EQ(content->y(), top) << of;
            if (pg.tab == 0 && size.width() == 1366) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, partOf(bar, QStyle::SC_ScrollBarAddPage));
                app.settle();
                const QString dir = QStringLiteral(KENMORA_TEST_OUTPUT_DIR "/survey-scroll");
                QDir().mkpath(dir);
                app.w->grab().save(dir + QStringLiteral("/outline-%1-%2.png").arg(QGuiApplication::platformName(), QString::fromStdString(at)));
            }
        }
        EXPECT_GE(scrolled, 1) << at << ": the outline page is taller than the window";
    }
}
