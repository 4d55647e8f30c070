#include "ui/app/splash.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QVBoxLayout>

#include "base/version.h"

#include "ui/app/app_state.h"
#include "ui/app/layout.h"

namespace kenmora::ui {

namespace {

QLabel* label(QWidget* parent, const QString& text, double points, bool bold, const QColor& colour) {
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPointSizeF(points);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

SplashWindow::SplashWindow(bool first, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(qRound(5610 / kTwipsPerPixel), qRound(2805 / kTwipsPerPixel));
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect r = s->geometry();
        move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
    }
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(16, 16, 16, 16);
    const QColor white(Qt::white);
    auto* l2 = label(this, QString::fromUtf8("KenmoraⅢ"), 20, true, white);
    l2->setObjectName(QStringLiteral("Label2"));
    auto* l1 = label(this, QString::fromUtf8(kVersionMoji), 12, true, white);
    l1->setObjectName(QStringLiteral("Label1"));
    auto* l3 = first ? label(this, QString::fromUtf8("起　動　中"), 8.25, false, QColor(255, 0, 0))
                     : label(this, QString::fromUtf8("精密耐震診断"), 8.25, false, white);
    l3->setObjectName(QStringLiteral("Label3"));
    auto* l4 = label(this, QString::fromUtf8("木造住宅の耐震診断と補強方法2012年改訂版対応"), 8.25, false, white);
    l4->setObjectName(QStringLiteral("Label4"));
    box->addStretch();
    box->addWidget(l2);
    box->addWidget(l1);
    box->addStretch();
    box->addWidget(l3);
    box->addWidget(l4);
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(20, 60, 120));
    g.setColorAt(1, QColor(10, 30, 60));
    p.fillRect(rect(), g);
}

void showSplash(bool first, int holdMs) {
    SplashWindow w(first);
    w.show();
    w.repaint();
    QApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    // The closing holds the program; nothing else runs meanwhile.
    while (clock.elapsed() < holdMs) QThread::msleep(20);
    w.close();
}

}  // namespace kenmora::ui
