/*
 * Opens the results, reference and explanation windows for the main window. An opener returns
 * nullptr if its kind of window is already open; otherwise it prepares the data, builds and places
 * the window, and hands it to SecondaryWindows with its lock options. Four openers share
 * openSankozu, where the mode decides placement and lock. The windows delete themselves on
 * closing, so a returned pointer must not be used after that.
 */
#include "ui/results/result_openers.h"

#include <QWidget>

#include "model/project.h"
#include "results/keisan_kekka.h"
#include "results/kiten_kyori.h"
#include "results/sankozu.h"
#include "survey/utiwake.h"
#include "ui/app/layout.h"
#include "ui/results/result_windows.h"

namespace kenmora::ui {

// Moves the window without resizing it. Centred, a 600 pixel window over a main window 1200 wide
// at x = 100 lands at 100 + 300 = 400. Without a main window the position is left alone.
void ResultOpeners::placeOnMain(QWidget* w, double widthTwips, double topOffsetTwips, bool centred) {
    if (!c_.main) return;
    const QRect m = c_.main->frameGeometry();
    const int width = twipsToPixels(widthTwips);
    const int left = centred ? m.left() + (m.width() - width) / 2 : m.left();
    w->move(left, m.top() + twipsToPixels(topOffsetTwips));
}

KeisanKekkaWindow* ResultOpeners::openKeisanKekka() {
    if (c_.windows.isOpen(SecondaryWindow::KeisanKekka)) return nullptr;
    Project& p = c_.s.p;
    auto* w = new KeisanKekkaWindow(p, c_.s.settei, p.display.HyojiKai, c_.main);
    placeOnMain(w, w->session().t.form.place.width + kWakuHaba, 500, true);
    // The handler holds copies, so it needs neither the dying window nor this object. kai is the
    // storey displayed at opening, and only 1 to 3 reach the button.
    QObject::connect(w, &QObject::destroyed, [sb = c_.storeyButton, again = c_.paletteReselect, kai = p.display.HyojiKai] {
        if (sb && kai >= 1 && kai <= 3) sb(kai);
        if (again) again();
    });
    LockOptions o;
    o.printMenuStaysOff = true;
    c_.windows.open(SecondaryWindow::KeisanKekka, w, o);
    return w;
}

SankozuWindow* ResultOpeners::openSankozu(int mode, int syurui) {
    if (c_.windows.isOpen(SecondaryWindow::Sankozu)) return nullptr;
    Project& p = c_.s.p;
    HaitiKekka haiti;
    // Only the arrangement view needs this calculation; the other contents receive a default
    // HaitiKekka.
    if (mode == kSankozuSansyo && syurui == kSyuruiHaiti) {
        if (c_.busyPointer) c_.busyPointer(true);
        haiti = haitiKakuninJunbi(p, c_.s.settei, c_.msg);
        if (c_.busyPointer) c_.busyPointer(false);
    }
    // The window expects twips, so the pixel height is converted; 10600 serves when there is no
    // main window.
    const double mainHeight = c_.main ? c_.main->frameGeometry().height() * kTwipsPerPixel : 10600;
    auto* w = new SankozuWindow(env(), c_.store, mode, syurui, haiti, p.display.HyojiKai, mainHeight, c_.main);
    LockOptions o;
    if (mode == kSankozuHokokusyo) {
        o.printMenuBack = true;
        placeOnMain(w, 12600, 0, true);
        w->closed = [labels = c_.applicantLabels] {
            if (labels) labels();
        };
    } else {
        o.printMenuStaysOff = true;
        if (mode == kSankozuSeisin) placeOnMain(w, 7200, 1100, true);
        else placeOnMain(w, 5940, 450, false);
    }
    c_.windows.open(SecondaryWindow::Sankozu, w, o);
    return w;
}

SankozuWindow* ResultOpeners::openHaitiKakunin() { return openSankozu(kSankozuSansyo, kSyuruiHaiti); }

SankozuWindow* ResultOpeners::openKitenKyori() {
    // openSankozu checks this too, but only after the corners would have been marked on the board.
    if (c_.windows.isOpen(SecondaryWindow::Sankozu)) return nullptr;
    const Project& p = c_.s.p;
    if (c_.boardOverlay) {
        const int kai = p.display.HyojiKai;
        // The board may draw after this method has returned, so kai is copied, while p refers to
        // the application's project.
        c_.boardOverlay([&p, kai](Surface& s, double HyojiScale) { KitenKadoMark(s, p, kai, HyojiScale); });
    }
    return openSankozu(kSankozuSansyo, kSyuruiKiten);
}

SankozuWindow* ResultOpeners::openSeisinKanagu() {
    if (!seisinKanaguAri(c_.s.p)) return nullptr;
    return openSankozu(kSankozuSeisin, kSyuruiHaiti);
}

SankozuWindow* ResultOpeners::openHokokusyo() {
    if (c_.windows.isOpen(SecondaryWindow::Sankozu)) return nullptr;
    // The floor-area breakdown is brought up to date first: the sheet's area buttons read it.
    if (c_.processEvents) c_.processEvents();
    SurveyEnv e = env();
    YukaMensekiUtiwakeHyoji(e);
    return openSankozu(kSankozuHokokusyo, kSyuruiHaiti);
}

// While an explanation window is open, asking for another page returns nullptr and leaves the
// shown page as it is.
KTmessegeWindow* ResultOpeners::openSetumei(int SetumeiPageNo) {
    if (c_.windows.isOpen(SecondaryWindow::KTmessege)) return nullptr;
    auto* w = new KTmessegeWindow(c_.s.p, SetumeiPageNo, c_.main);
    placeOnMain(w, w->session().t.form.place.width + kWakuHaba, 1100, true);
    LockOptions o;
    o.wholeWindow = true;
    c_.windows.open(SecondaryWindow::KTmessege, w, o);
    return w;
}

}  // namespace kenmora::ui
