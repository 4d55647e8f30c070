// The plan editor in the main window: the session over the open project, its host on Qt (beep,
// message boxes, the redraw, the overlay, the input box), the board's mouse and keys turned into
// session calls, the Edit menu's editing items, Timer1, and the one mirror that shows the
// session's control states on the window after every call: palettes, status panels, menus,
// panels and the timer, each found (or, for a palette button, made) by its control name once.
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <optional>

#include "base/resources.h"
#include "draw/board_view.h"
#include "board/editor_session.h"
#include "board/sakujo.h"
#include "board/sentaku.h"
#include "ui/app/control_binder.h"
#include "ui/app/main_window.h"
#include "ui/app/main_window_editor.h"
#include "ui/board/plan_board.h"
#include "ui/joints/joint_views.h"
#include "ui/joints/joint_windows.h"
#include "ui/draw/qt_surface.h"
#include "ui/editors/companion_windows.h"
#include "ui/editors/zokusei_window.h"
#include "ui/survey/survey_view.h"

namespace kenmora::ui {

namespace {

QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }
int px(double twips) { return qRound(twips / kTwipsPerPixel); }

// The palette a button of the control states stands in.
const char* paletteOf(const std::string& base) {
    if (base == "Option1") return "Frame1";
    if (base == "Option2" || base == "Command5") return "Frame2";
    if (base == "Option3") return "Frame3";
    return nullptr;
}

// The controls whose visibility the window's view keeps (plan or overview), not the editor.
bool viewKeepsVisibility(const QString& n) {
    return n == "Frame1" || n == "Frame2" || n == "Frame3" || n == "Toolbar1" || n == "main_bord";
}

// The commands that open a companion window, by the window they open.
struct OpensWindow {
    const char* control;
    const char* window;
};
constexpr OpensWindow kOpensWindow[] = {{"Option2(18)", "OffsetBord"},     {"Option2(32)", "OffsetBord"},
                                {"Option2(36)", "OffsetBord"},     {"Option2(35)", "zokuseihensyu"},
                                {"m_hensyu_zokusei", "zokuseihensyu"}, {"m_hensyu_gentenIDO", "zokuseihensyu1"}};

// A button's picture: a short glyph, or a small drawing for the snap kinds.
QIcon paletteIcon(const std::string& base, int index) {
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(30, 30, 30), red(200, 0, 0);
    auto glyph = [&](const QString& g, QColor c = QColor(30, 30, 30)) {
        QFont f = QApplication::font();
        f.setPixelSize(g.size() > 1 ? 9 : 14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(c);
        p.drawText(pm.rect(), Qt::AlignCenter, g);
    };
    if (base == "Option1") {
        p.setPen(QPen(ink, 1.5));
        switch (index) {
        case 3:  // grid
            for (int x = 4; x <= 16; x += 4)
                for (int y = 4; y <= 16; y += 4) p.fillRect(x - 1, y - 1, 2, 2, ink);
            break;
        case 0:  // free
            p.drawLine(4, 4, 15, 15);
            p.drawLine(4, 4, 10, 5);
            p.drawLine(4, 4, 5, 10);
            break;
        case 1:  // end point
            p.drawLine(3, 16, 14, 5);
            p.setPen(QPen(red, 1.5));
            p.drawRect(12, 3, 5, 5);
            break;
        case 2:  // intersection
            p.drawLine(3, 10, 17, 10);
            p.drawLine(10, 3, 10, 17);
            p.setPen(QPen(red, 1.5));
            p.drawRect(7, 7, 6, 6);
            break;
        case 5:  // point on a line
            p.drawLine(3, 15, 17, 5);
            p.setPen(QPen(red, 1.5));
            p.drawEllipse(QPointF(8, 11.4), 2.5, 2.5);
            break;
        case 6:  // perpendicular foot
            p.drawLine(3, 16, 17, 16);
            p.drawLine(10, 4, 10, 16);
            p.setPen(QPen(red, 1));
            p.drawRect(10, 12, 4, 4);
            break;
        case 4:  // mid point
            p.drawLine(3, 10, 17, 10);
            p.setPen(QPen(red, 1.5));
            p.drawLine(10, 6, 10, 14);
            break;
        default: break;
        }
        return QIcon(pm);
    }
    if (base == "Option3") {
        static const char* const kMode[12] = {"床", "壁", "芯", "柱", "梁", "¼", "物", "消", "線", "準", "バ", "剛"};
        glyph(QString::fromUtf8(kMode[index >= 0 && index < 12 ? index : 0]));
        return QIcon(pm);
    }
    if (base == "Command5") {
        glyph(QStringLiteral("⇔"));
        return QIcon(pm);
    }
    // The tools: a wall button shows its specification's mark.
    static const char* const kMaru = "①②③④⑤⑥⑦⑧⑨⑩⑪⑫⑬⑭⑮⑯⑰⑱⑲⑳";
    static const char* const kAlpha = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴ";
    auto nth = [](const char* s, int i) { return QString::fromUtf8(s).mid(i, 1); };
    if (index >= 8 && index <= 17) return glyph(nth(kMaru, index - 8), QColor(170, 0, 60)), QIcon(pm);
    if (index >= 38 && index <= 47) return glyph(nth(kMaru, index - 28), QColor(0, 90, 170)), QIcon(pm);
    if (index >= 49 && index <= 68) return glyph(nth(kAlpha, index - 49), QColor(0, 120, 60)), QIcon(pm);
    switch (index) {
    case 0:
        p.setPen(QPen(QColor(0, 150, 0), 1.5, Qt::DashLine));
        p.drawLine(3, 16, 17, 4);
        break;
    case 2:
        p.setPen(QPen(red, 1, Qt::DotLine));
        p.drawRect(3, 4, 14, 12);
        p.setPen(QPen(red, 1.5));
        p.drawLine(7, 8, 13, 12);
        p.drawLine(13, 8, 7, 12);
        break;
    case 3:
        p.setPen(QPen(ink, 1.5));
        p.drawRect(4, 4, 12, 12);
        break;
    case 6:
        p.setBrush(ink);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(5, 16), QPointF(9, 12), QPointF(12, 18), QPointF(14, 17),
                                 QPointF(11, 11), QPointF(16, 11)}));
        break;
    case 7:
        p.setPen(QPen(ink, 1.5));
        p.drawPolygon(QPolygonF({QPointF(3, 16), QPointF(17, 16), QPointF(3, 4)}));
        break;
    case 19: p.fillRect(6, 6, 8, 8, ink); break;
    case 31:
        p.setPen(QPen(red, 1.5));
        p.drawPolygon(QPolygonF({QPointF(3, 15), QPointF(8, 4), QPointF(17, 7), QPointF(14, 16)}));
        break;
    default: {
        static const struct {
            int tool;
            const char* g;
        } kTool[] = {{1, "削"},  {4, "移"},  {5, "複"},  {18, "平"}, {20, "梁"}, {21, "Ｘ"}, {22, "Ｙ"},
                     {23, "通"}, {24, "出"}, {25, "準"}, {26, "準"}, {27, "準"}, {28, "準"}, {29, "準"},
                     {30, "範"}, {32, "火"}, {33, "線"}, {34, "特"}, {35, "数"}, {36, "仕"}, {37, "垂"},
                     {48, "金"}, {69, "腰"}, {70, "多"}};
        for (const auto& t : kTool)
            if (t.tool == index) glyph(QString::fromUtf8(t.g));
        break;
    }
    }
    return QIcon(pm);
}

std::vector<OverlayFigure> toBoard(const std::vector<kenmora::OverlayFigure>& figures) {
    std::vector<OverlayFigure> out;
    out.reserve(figures.size());
    using K = kenmora::OverlayFigure::Kind;
    for (const kenmora::OverlayFigure& f : figures) {
        OverlayFigure o;
        o.kind = f.kind == K::Line        ? OverlayFigure::Kind::Line
                 : f.kind == K::Box       ? OverlayFigure::Kind::Box
                 : f.kind == K::FilledBox ? OverlayFigure::Kind::FilledBox
                                          : OverlayFigure::Kind::Circle;
        o.x1 = f.x1;
        o.y1 = f.y1;
        o.x2 = f.x2;
        o.y2 = f.y2;
        if (f.kind == K::Circle) o.r = f.x2;
        o.color = Rgb{uint8_t(f.rgb >> 16), uint8_t(f.rgb >> 8), uint8_t(f.rgb)};
        o.width = f.width;
        o.style = f.dotted ? LineStyle::Dot : LineStyle::Solid;
        out.push_back(o);
    }
    return out;
}

}  // namespace

MainWindow::Editor::Editor(MainWindow& w) : w_(w), s(w.s_.p, w.s_.settei, *this) {
    companions.available = [this](std::string_view name) {
        if (name == "zokuseihensyu") return true;
        return (name == "OffsetBord" || name == "zokuseihensyu1") && w_.store_ != nullptr;
    };
    companions.open = [this](std::string_view name, int page) {
        if (name == "zokuseihensyu") openZokusei();
        else if (CompanionWindows* m = mado()) m->open(name, page);
    };
    timer1 = new QTimer(&w);
    timer1->setObjectName(QStringLiteral("Timer1"));
    QObject::connect(timer1, &QTimer::timeout, &w, [this] { call([this] { s.tick(); }); });
}

MainWindow::Editor::~Editor() = default;

Messages& MainWindow::Editor::messages() { return *w_.msg_; }

void MainWindow::Editor::beep() { QApplication::beep(); }

void MainWindow::Editor::redraw() {
    // A pan or zoom of the keys changed the view: its scale goes on the board first.
    if (w_.board_) BordScaleSettei(w_.view_, w_.board_->width() * kTwipsPerPixel, w_.board_->height() * kTwipsPerPixel);
    w_.redrawBoard();
}

void MainWindow::Editor::overlay(const std::vector<kenmora::OverlayFigure>& figures) {
    if (!w_.board_) return;
    // The attribute editor's reference mark stays on the overlay with the pointer's figures.
    if (ZokuseiSession* z = zokuseiSession(zokusei_)) {
        std::vector<kenmora::OverlayFigure> all = figures;
        for (const kenmora::OverlayFigure& f : z->overlayFigures()) all.push_back(f);
        w_.board_->setOverlay(toBoard(all));
        return;
    }
    w_.board_->setOverlay(toBoard(figures));
}

CompanionWindows* MainWindow::Editor::mado() {
    if (!mado_ && w_.secondary_ && w_.store_) {
        mado_ = std::make_unique<CompanionWindows>(*w_.secondary_, w_, &w_, s, *w_.store_, *w_.msg_);
        mado_->closed = [this] { mirror(); };
    }
    return mado_.get();
}

void MainWindow::Editor::openZokusei() {
    if (!w_.secondary_) return;
    if (zokusei_) {
        // Open already (a right click under numeric entry or on a pick): that window is brought
        // forward as it is. A second one would load over the values the shown one left for the
        // next entry (the rotation, the corners) and stay unseen.
        ZokuseiSession* z = zokuseiSession(zokusei_);
        if (z && z->isOpen()) {
            zokusei_->raise();
            zokusei_->activateWindow();
            // The pick it follows shown at once, not at the next tick.
            if (const Control* t = z->t.find("Timer1"); t && t->enabled) z->t.fire("Timer1", ControlEvent::Timer);
            return;
        }
        // Its closing ran and its window is still to go: gone before the next one shows.
        zokusei_->close();
    }
    ZokuseiOpen o{s, kioku_, *w_.msg_, ProgramFolders{w_.s_.programFolder, resourceFolder()}, &w_, w_.board_, {}};
    o.calculator = [this](bool open) {
        CompanionWindows* m = mado();
        if (!m) return;
        if (open) m->toggleKeisan(zokusei_);
        else m->close("zokuseihensyu1");
    };
    zokusei_ = openZokuseiWindow(*w_.secondary_, o);
    // Its closing step gives the palettes back: the window shows them again.
    if (zokusei_) QObject::connect(zokusei_, &QObject::destroyed, &w_, [this] { mirror(); });
}

void MainWindow::Editor::openWindow(std::string_view name, int page) {
    if (companions.has(name) && companions.open) {
        companions.open(name, page);
        return;
    }
    // Not in this build: said so, and the session gets its window closed back at once, which
    // gives back what opening it locked.
    static const struct {
        const char* name;
        const char* mei;
    } kMei[] = {{"zokuseihensyu", "属性編集"}, {"OffsetBord", "入力補助"}, {"zokuseihensyu1", "数値入力"}};
    std::string mei(name);
    for (const auto& k : kMei)
        if (name == k.name) mei = k.mei;
    w_.msg_->info("「" + mei + "」の画面は、この版には、まだ組み込まれていません。", "情報");
    QMetaObject::invokeMethod(
        &w_, [this, n = std::string(name)] { call([this, &n] { s.windowClosed(n); }); }, Qt::QueuedConnection);
}

Surface* MainWindow::Editor::bordSurface() {
    if (!w_.board_) return nullptr;
    // Made again only for a new board size (the panels' placement measures the axis names on
    // every mirror while a panel floats over the board).
    const QSize size(std::max(1, w_.board_->width()), std::max(1, w_.board_->height()));
    if (!surface_ || measure_->size() != size) {
        // The surface goes before the image it paints on.
        surface_.reset();
        measure_ = std::make_unique<QImage>(size, QImage::Format_RGB32);
        surface_ = std::make_unique<QtSurface>(*measure_);
    }
    BordScaleTekiyo(w_.view_, *surface_);
    return surface_.get();
}

const BoardView* MainWindow::Editor::bordView() { return &w_.view_; }

std::optional<std::string> MainWindow::Editor::inputBox(const std::string& title, const std::string& prompt,
                                                         const std::string& deflt) {
    QInputDialog d(&w_);
    d.setWindowTitle(qs(title));
    d.setLabelText(qs(prompt));
    d.setTextValue(qs(deflt));
    d.setOkButtonText(QStringLiteral("ＯＫ"));
    d.setCancelButtonText(QStringLiteral("キャンセル"));
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.textValue().toStdString();
}

std::string MainWindow::Editor::userDataDir() { return w_.s_.programFolder.string(); }
std::string MainWindow::Editor::resourceDir() { return resourceFolder().string(); }

void MainWindow::Editor::closeWindow(std::string_view name, int page) {
    if (name == "SetugoKekka" && page == 100 && w_.joints_) w_.joints_->closeSuiheiKomen();
    if ((name == "OffsetBord" || name == "zokuseihensyu1") && mado_) mado_->close(name);
}

SettingsStore* MainWindow::Editor::settingsStore() { return w_.store_; }

// The wall attribute panel's options are the survey table's: shown again as the project now has them.
void MainWindow::Editor::surveyInputsChanged() {
    if (w_.survey_) w_.survey_->refresh();
}

template <class F>
void MainWindow::Editor::call(F&& f) {
    f();
    mirror();
}

void MainWindow::Editor::start() {
    if (started_ || w_.s_.p.display.HyojiMode != 0) return;
    started_ = true;
    // The window's widgets are all built by now: the controls are bound afresh for this project
    // (the list in the session's order points into the bindings: it goes with them).
    inOrder_.clear();
    bindings_.clear();
    s.view = &w_.view_;
    // A name chosen in the room-name list goes to the next floor.
    if (auto* list = qobject_cast<QListWidget*>(w_.widgets_.value(QStringLiteral("List5"))); list && !listConnected_) {
        listConnected_ = true;
        QObject::connect(list, &QListWidget::itemClicked, &w_, [this, list](QListWidgetItem* item) {
            call([&] { List5Click(s.situmei, list->row(item)); });
        });
    }
    resize();
    // As after the first apply of the pages: grid snap, floor input, the rectangle floor (the tool
    // floor input chooses; chosen again, its set-up would read the room-name list a second time).
    s.Option1Click(3);
    s.Option3Click(0);
    mirror();
}

void MainWindow::Editor::projectReplaced() {
    started_ = false;
    s.reset();
    timer1->stop();
    sunpo_ = MadoSunpo{};
    if (w_.board_) w_.board_->setOverlay({});
}

void MainWindow::Editor::boardCommandDone() {
    if (w_.s_.p.display.HyojiMode != 0) return;
    if (!started_) start();
    else mirror();
}

void MainWindow::Editor::mouse(int what, int button, double x, double y, bool shift) {
    if (!started_) return;
    call([&] {
        if (what == 0) s.mouseDown(button, shift, x, y);
        else if (what == 1) s.mouseMove(button, shift, x, y);
        else s.mouseUp(button, shift, x, y);
    });
}

void MainWindow::Editor::key(bool down, int code, bool shift) {
    if (!started_) return;
    call([&] {
        if (down) s.keyDown(code, shift);
        else s.keyUp(code, shift);
    });
}

void MainWindow::Editor::press(const std::string& name) {
    if (!started_) return;
    if (name == "Command5(12)") {
        // The swap button runs the Display item it stands for: the wall groups, or in floor
        // stiffness input the floor-multiplier list.
        const char* item = w_.s_.p.display.NyuryokuMode == 11 ? "m_hyoji_SuiheiKomen" : "m_hyoji_kabeirekae";
        if (QAction* a = w_.actions_.value(QString::fromLatin1(item)); a && a->isEnabled()) a->trigger();
        return;
    }
    const bool mode = name.rfind("Option3(", 0) == 0;
    if (mode) w_.setBusyPointer(true);
    call([&] { s.press(name); });
    if (mode) w_.setBusyPointer(false);
    // The board takes the keys after a palette choice.
    if (w_.board_ && w_.board_->isEnabled()) w_.board_->setFocus();
}

void MainWindow::Editor::chooseTool(int tool) {
    if (!started_) return;
    call([&] { s.Option2Click(tool); });
}

void MainWindow::Editor::menu(const std::string& name) {
    if (!started_) return;
    call([&] {
        // The items the session knows as controls go through their press, which refuses them
        // while they are disabled.
        if (s.press(name) == ControlTable::Result::NoControl) s.menu(name);
    });
}

void MainWindow::Editor::resize() {
    if (!started_) return;
    const MainCadGeometry& g = w_.geo_;
    const MadoSunpo m{w_.height() * kTwipsPerPixel, g.main_bord.top, g.main_bord.height, g.Frame10_0.height};
    // The window's own resize: the layout step also runs for zooms and pans, which must not
    // start the wall groups' swap cycle again.
    if (m.FormHeight == sunpo_.FormHeight && m.BordTop == sunpo_.BordTop && m.BordHeight == sunpo_.BordHeight &&
        m.Frame10Height == sunpo_.Frame10Height)
        return;
    sunpo_ = m;
    s.Resize(m);
    mirror();
}

void MainWindow::Editor::surveyCommandDone() {
    if (!started_) return;
    const DisplayState& d = w_.s_.p.display;
    // The column offsets typed in their panel go to the column tool.
    if (d.NyuryokuMode == 3 && d.ToolNo == 19) {
        s.st.HensyuX1 = w_.hensyu_.HensyuX1;
        s.st.HensyuY1 = w_.hensyu_.HensyuY1;
        s.st.NyuryokuJotai = w_.hensyu_.NyuryokuJotai;
    }
    // The offset panel's 設　定: the typed displacement applied to the picked rows.
    if (HensyuJotai& h = w_.hensyu_; h.IdoSetteiMachi) {
        h.IdoSetteiMachi = false;
        call([&] { s.Command3Click(4, h.IdoX, h.IdoY); });
    }
    // The diagnosis switches offer or withdraw input modes.
    ModePaletteSettei(s.controls, w_.s_.p);
    SeisinToolSettei(s.controls, w_.s_.p);
    mirror();
}

void MainWindow::Editor::displayItemDone() {
    if (!started_) return;
    DisplayState& d = w_.s_.p.display;
    const int toolBefore = lastTool_;
    const ControlState* swap = s.controls.find("Command5(12)");
    if (d.NyuryokuMode == 1 && swap && swap->visible) KabeButtonIrekaeHaiti(s.controls, d.kabeirekae);
    // The swap moved the chosen wall button out of view: the select tool, chosen as the palette
    // chooses it.
    if (d.ToolNo != toolBefore && d.ToolNo == 6) {
        d.ToolNo = int16_t(toolBefore);
        s.Option2Click(6);
    }
    mirror();
}

void MainWindow::Editor::buildEditMenu(QMenu* hensyu, const std::function<QAction*(QMenu*, const char*, const char*)>& item,
                                       const std::function<void(QAction*)>& adopt) {
    // The editing items go before what the menu holds already (室名リストの修正).
    QAction* before = hensyu->actions().value(0);
    auto add = [&](QMenu* m, const std::string& name, const char* caption, bool ticked = false) {
        QAction* a = item(m, name.c_str(), caption);
        a->setCheckable(ticked);
        if (m == hensyu && before) {
            hensyu->removeAction(a);
            hensyu->insertAction(before, a);
        }
        QObject::connect(a, &QAction::triggered, &w_, [this, name] {
            ControlBinder::commitPending();  // a box being typed is left first, as by any menu item
            menu(name);
        });
        adopt(a);
        return a;
    };
    auto sub = [&](QMenu* m, const std::string& name, const char* caption) {
        auto* s = new QMenu(QString::fromUtf8(caption), m);
        s->setObjectName(qs(name));
        s->menuAction()->setObjectName(qs(name));
        if (m == hensyu && before) m->insertMenu(before, s);
        else m->addMenu(s);
        adopt(s->menuAction());
        return s;
    };
    auto separator = [&](const char* name) {
        QAction* sp = before ? hensyu->insertSeparator(before) : hensyu->addSeparator();
        if (name) {
            sp->setObjectName(QString::fromLatin1(name));
            adopt(sp);
        }
    };
    add(hensyu, "m_hensyu_sentaku", "選択");
    add(hensyu, "m_hensyu_zokusei", "属性編集");
    add(hensyu, "m_hensyu_sentakukaijo", "選択解除");
    add(hensyu, "m_hensyu_modoru", "１つ戻る");
    separator(nullptr);
    for (const std::string base : {"m_hensyu_gentenIDO", "m_hensyu_BackDATAIDO"}) {
        QMenu* m = sub(hensyu, base, base == "m_hensyu_gentenIDO" ? "原点移動" : "データ２点移動");
        QMenu* ido = sub(m, base + "_ido", "移動する");
        add(ido, base + "_ido_All", "全ＤＡＴＡ");
        add(ido, base + "_ido_Only", "表示階");
        add(m, base + "_modosu", "前に戻す");
    }
    separator(nullptr);
    add(hensyu, "m_hensyu_ZahyoHaniSakujo", "表示座標範囲線削除");
    add(hensyu, "m_hensyu_ZahyoSakujo", "表示座標範囲外ＤＡＴＡ削除");
    add(hensyu, "m_hensyu_HojosenSakujo", "補助線全削除");
    // The floors of older files the board neither draws nor picks (balconies, a storey's floor
    // outline) go by these; the outline's item is shown with the setting ＤＡＴＡ出力可能.
    add(hensyu, "m_hensyu_SonotaHeyasenSakujo", "バルコニーその他床全削除");
    add(hensyu, "m_hensyu_GaisyuSakujo", "床外周ライン削除");
    separator("sp27");
    static const char* const kIkkatu[][2] = {
        {"m_hensyu_4ZenSakujo", "四角床全削除"},     {"m_hensyu_3ZenSakujo", "三角床全削除"},
        {"m_hensyu_KoyaSakujo", "小屋裏物置全削除"}, {"m_hensyu_HeyasenSakujo", "部屋線消去全削除"},
        {"m_hensyu_KABESakujo", "耐力壁全削除"},     {"m_hensyu_SeisinSakujo", "制震金具全削除"}};
    for (const auto& k : kIkkatu) add(hensyu, k[0], k[1]);
    QMenu* naname = sub(hensyu, "m_hensyu_NanameKABESakujo", "斜め壁削除");
    add(naname, "m_hensyu_NanameKABESakujo1", "誤差50未満");
    add(naname, "m_hensyu_NanameKABESakujo2", "誤差100未満");
    static const char* const kIkkatu2[][2] = {
        {"m_hensyu_TantyuSakujo", "単柱全削除"},  {"m_hensyu_ToshiSakujo", "通し柱全削除"},
        {"m_hensyu_DesumiSakujo", "出隅柱全削除"}, {"m_hensyu_HariSakujo", "垂れ壁全削除"},
        {"m_hensyu_HariSakujo1", "梁全削除"},      {"m_hensyu_YukaGouseiSakujo", "床剛性全削除"},
        {"m_hensyu_HiutiSakujo", "火打梁全削除"}};
    for (const auto& k : kIkkatu2) add(hensyu, k[0], k[1]);
    // After 室名リストの修正.
    before = nullptr;
    add(hensyu, "m_hensyu_EdhitaRead", "室名リストの再読込");
    QMenu* l1 = sub(hensyu, "m_hensyu_L1chi", "Ｌ１＝１階中柱－２階出隅柱");
    add(l1, "m_hensyu_L1chi_1", "１．０", true);
    add(l1, "m_hensyu_L1chi_2", "１．２", true);
    add(hensyu, "m_hensyu_SINSakusei", "通り芯一括作成");
    QMenu* sin = sub(hensyu, "m_hensyu_SINSakujo", "通り芯全削除");
    add(sin, "m_hensyu_SINSakujo_X", "Ｘ方向Ｙ軸通り芯全削除");
    add(sin, "m_hensyu_SINSakujo_Y", "Ｙ方向Ｘ軸通り芯全削除");
    add(sin, "m_hensyu_SINSakujo_XY", "両方向通り芯全削除");
}

Box* MainWindow::Editor::box(std::string_view name) {
    MainCadGeometry& g = w_.geo_;
    static const struct {
        const char* name;
        Box MainCadGeometry::*box;
    } kBoxes[] = {{"Frame3", &MainCadGeometry::Frame3},         {"Frame2", &MainCadGeometry::Frame2},
                  {"Frame10(0)", &MainCadGeometry::Frame10_0},  {"Frame10(1)", &MainCadGeometry::Frame10_1},
                  {"List5", &MainCadGeometry::List5},           {"Picture3(0)", &MainCadGeometry::Picture3_0},
                  {"Picture2(16)", &MainCadGeometry::Picture2_16}, {"Picture2(15)", &MainCadGeometry::Picture2_15}};
    for (const auto& b : kBoxes)
        if (name == b.name) return &(g.*(b.box));
    return nullptr;
}

void MainWindow::Editor::attachBoard(PlanBoard* board) {
    // The pointer readouts in the left part of the result strip, two rows of two.
    if (QWidget* strip = w_.widgets_.value(QStringLiteral("Picture1"))) {
        static const char* const kMei[4] = {"Ｘ座標", "Ｙ座標", "△Ｘ=", "△Ｙ="};
        for (int i = 0; i < 4; ++i) {
            const int left = 60 + (i % 2) * 2050, top = 30 + (i / 2) * 300;
            auto* name = new QLabel(QString::fromUtf8(kMei[i]), strip);
            name->setObjectName(QStringLiteral("Label2(%1)").arg(i));
            name->setGeometry(px(left), px(top), px(700), px(300));
            name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* value = new QLabel(QStringLiteral("0"), strip);
            value->setObjectName(QStringLiteral("Label1(%1)").arg(i));
            value->setGeometry(px(left + 750), px(top), px(1200), px(300));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            for (QLabel* l : {name, value}) w_.widgets_.insert(l->objectName(), l);
        }
    }
    QObject::connect(board, &PlanBoard::mousePressed, &w_,
                     [this](int b, double x, double y, bool shift) { mouse(0, b, x, y, shift); });
    QObject::connect(board, &PlanBoard::mouseMoved, &w_,
                     [this](int b, double x, double y, bool shift) { mouse(1, b, x, y, shift); });
    QObject::connect(board, &PlanBoard::keyPressed, &w_, [this](int code, bool shift) { key(true, code, shift); });
    QObject::connect(board, &PlanBoard::keyReleased, &w_, [this](int code, bool shift) { key(false, code, shift); });
}

QWidget* MainWindow::Editor::paletteButton(const std::string& name) {
    std::string base;
    int index = 0;
    if (!splitControlName(name, base, index)) return nullptr;
    const char* palette = paletteOf(base);
    QWidget* frame = palette ? w_.widgets_.value(QString::fromLatin1(palette)) : nullptr;
    if (!frame) return nullptr;
    auto* b = new QToolButton(frame);
    b->setObjectName(qs(name));
    b->setIcon(paletteIcon(base, index));
    b->setIconSize(QSize(16, 16));
    b->setCheckable(base != "Command5");
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, &w_, [this, name] { press(name); });
    return b;
}

// A control of the session as the window shows it: a status panel, the timer, an action of the
// toolbar (and the widget standing in it), a widget, a menu item, or nothing of this window.
struct MainWindow::Editor::Binding {
    enum class Kind : uint8_t { Panel, Timer, Toolbar, Widget, Action, None };
    Kind kind = Kind::None;
    QString name;
    int panel = -1;
    Box* box = nullptr;                  // the layout step's box of the control
    const char* opens = nullptr;         // the companion window the command opens
    bool keepsVisibility = false;        // the view, not the editor, shows and hides it
    bool hasRow = false;                 // a widget with a row of the menu table (the toolbar)
    QPointer<QWidget> widget;
    QPointer<QAction> action;
    QLabel* label = nullptr;             // the widget as a caption
    QToolButton* checkable = nullptr;    // the widget as a checkable button
    // Place and tooltip as last shown; only the mirror writes them, so an unchanged state is
    // left alone (a tooltip written again is an event to the widget).
    std::optional<TwipBox> place;
    std::optional<std::string> tooltip;
    MainWindow::Shown shown;  // its lock and menu row

    // A widget or action it was bound to has gone (a palette button is made again).
    bool stale() const {
        return ((kind == Kind::Widget || (kind == Kind::Toolbar && hadWidget)) && !widget) ||
               ((kind == Kind::Toolbar || kind == Kind::Action) && !action);
    }
    bool hadWidget = false;
};

MainWindow::Editor::Binding& MainWindow::Editor::binding(const std::string& name) {
    auto it = bindings_.find(name);
    if (it != bindings_.end() && !it->second->stale()) return *it->second;
    auto b = std::make_unique<Binding>();
    b->name = qs(name);
    const QString& n = b->name;
    using K = Binding::Kind;
    if (name.size() == 6 && name.rfind("Panel", 0) == 0) {
        b->kind = K::Panel;
        b->panel = name[5] - '1';
    } else if (name == "Timer1") {
        b->kind = K::Timer;
    } else {
        b->box = box(name);
        // Palettes and panels standing over the board's edge hide what lies under them.
        if (b->box)
            if (QWidget* x = w_.widgets_.value(n)) x->setAutoFillBackground(true);
        for (const OpensWindow& o : kOpensWindow)
            if (name == o.control) b->opens = o.window;
        b->keepsVisibility = viewKeepsVisibility(n);
        QAction* a = w_.actions_.value(n);
        if (a && a->parent() == w_.toolbar_) {
            // A panel on the toolbar shows and hides through its action there.
            b->kind = K::Toolbar;
            b->action = a;
            b->widget = w_.widgets_.value(n);
            b->hadWidget = b->widget;
        } else {
            QWidget* x = w_.widgets_.value(n);
            if (!x && !a) x = w_.findWidget(name.c_str());
            if (!x && !a) x = paletteButton(name);
            if (x) {
                b->kind = K::Widget;
                b->widget = x;
                b->hasRow = w_.menuTable_.find(name) != nullptr;
                b->label = qobject_cast<QLabel*>(x);
                b->checkable = qobject_cast<QToolButton*>(x);
            } else if (a) {
                b->kind = K::Action;
                b->action = a;
            }
        }
    }
    b->shown = w_.shown(name);
    Binding& r = *b;
    inOrder_.clear();  // it may hold the binding this one replaces
    bindings_.insert_or_assign(name, std::move(b));
    return r;
}

MainWindow::Editor::Binding& MainWindow::Editor::bindingAt(std::size_t i, const std::string& name) {
    if (i < inOrder_.size() && inOrder_[i].second && inOrder_[i].first == name && !inOrder_[i].second->stale())
        return *inOrder_[i].second;
    Binding& b = binding(name);
    if (inOrder_.size() <= i) inOrder_.resize(i + 1);
    inOrder_[i] = {name, &b};
    return b;
}

void MainWindow::Editor::mirror() {
    if (!started_ || w_.s_.p.display.HyojiMode != 0) return;
    s.planKakunin();
    using K = Binding::Kind;
    bool boxes = false;
    // Enabled, visible and checked are written every time: the board commands write them too, and
    // the mirror has the last word on the state; what an open window's lock holds stays off.
    // Qt leaves an unchanged one alone.
    std::size_t at = 0;
    for (const auto& [name, c] : s.controls.all()) {
        Binding& b = bindingAt(at++, name);
        if (b.kind == K::Panel) {
            if (QLabel* l = w_.statusPanels_.value(b.panel)) l->setText(qs(c.caption));
            continue;
        }
        if (b.kind == K::Timer) {
            if (c.enabled && c.interval > 0) {
                if (!timer1->isActive() || timer1->interval() != c.interval) timer1->start(c.interval);
            } else {
                timer1->stop();
            }
            continue;
        }
        // Panels the layout step places: the editor says whether they show and the palettes'
        // sizes.
        if (Box* x = b.box) {
            if (c.place.left > 0 || c.place.top > 0) {
                x->left = c.place.left;
                x->top = c.place.top;
            }
            if (c.place.width > 0) x->width = c.place.width;
            if (c.place.height > 0) x->height = c.place.height;
            if (name != "Frame2" && name != "Frame3") x->visible = c.visible;
            boxes = true;
        }
        bool enabled = c.enabled;
        if (b.opens && !companions.has(b.opens)) enabled = false;
        // The select tool of axis input opens the attribute editor for free axis names.
        if (name == "Option2(6)" && w_.s_.p.display.NyuryokuMode == 2 && !companions.has("zokuseihensyu")) enabled = false;
        // The state's flag, shown only where no open window's lock holds the control.
        enabled = w_.enabledFor(b.shown, enabled);
        // A menu, item, key or panel of the toolbar is a row of the window's menu table: written
        // there, never to its action, so the binder's next refresh shows this state and no other.
        if (b.kind == K::Toolbar) {
            if (!b.keepsVisibility) w_.setMenuVisible(b.shown, c.visible);
            w_.showEnabled(b.shown);
            continue;
        }
        if (b.kind == K::Widget) {
            QWidget* x = b.widget;
            if (c.place.width > 0 && !b.box && b.place != c.place) {
                x->setGeometry(px(c.place.left), px(c.place.top), px(c.place.width), px(c.place.height));
                b.place = c.place;
            }
            if (!b.keepsVisibility && !b.box) x->setVisible(c.visible);
            // Its row follows, so that what the rows say is what the user sees.
            if (b.hasRow) w_.showEnabled(b.shown);
            else x->setEnabled(enabled);
            if (b.tooltip != c.tooltip) {
                x->setToolTip(qs(c.tooltip));
                b.tooltip = c.tooltip;
            }
            if (b.checkable && b.checkable->isCheckable()) {
                QSignalBlocker block(b.checkable);
                b.checkable->setChecked(c.checked);
            }
            if (b.label && !c.caption.empty()) b.label->setText(qs(c.caption));
            continue;
        }
        if (b.kind == K::Action) {
            w_.showEnabled(b.shown);
            w_.setMenuVisible(b.shown, c.visible);
            // The Display menus' ticks are the display state's (HyojiMenuView shows them); the
            // editor only shows, hides and enables those items.
            if (name.rfind("m_hyoji", 0) != 0) w_.setMenuChecked(b.shown, c.checked);
            if (!c.caption.empty()) w_.setMenuCaption(b.shown, c.caption);
        }
    }
    // The room-name list shows the names the floor tools loaded; the L1 choice its tick.
    if (auto* list = qobject_cast<QListWidget*>(w_.widgets_.value(QStringLiteral("List5")))) {
        QStringList names;
        for (const std::string& n : s.situmei.List5) names << qs(n);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
        if (names != shown) {
            QSignalBlocker block(list);
            list->clear();
            list->addItems(names);
            // Cut to the new lines' whole lines.
            w_.roomNamesChanged();
            w_.placeRoomList(w_.geo_.List5);
        }
    }
    for (const char* n : {"m_hensyu_L1chi_1", "m_hensyu_L1chi_2"})
        w_.setMenuChecked(n, s.situmei.m_hensyu_L1chi_1 == (n[15] == '1'));
    // What the survey's panels beside the board read of the editor: the column-offset boxes and
    // the wall attribute panel's brace check.
    HensyuJotai& h = w_.hensyu_;
    h.NyuryokuMode = w_.s_.p.display.NyuryokuMode;
    h.ToolNo = w_.s_.p.display.ToolNo;
    h.HensyuX1 = s.st.HensyuX1;
    h.HensyuY1 = s.st.HensyuY1;
    h.NyuryokuJotai = int16_t(s.st.NyuryokuJotai);
    // The two 前に戻す items follow the moves they take back.
    w_.setControlEnabled("m_hensyu_gentenIDO_modosu", s.ido.m_hensyu_gentenIDO_modosu);
    w_.setControlEnabled("m_hensyu_BackDATAIDO_modosu", s.ido.m_hensyu_BackDATAIDO_modosu);
    if (w_.geo_.Picture2_15.visible) w_.hanreiFollow();
    // Placed every time: widgets the mirror or the board commands show or hide directly (the wall
    // specifications' list among them) take the boxes' state back, whether or not a box changed.
    if (boxes) w_.applyGeometry();
    lastTool_ = w_.s_.p.display.ToolNo;
    // The offset panel opens with its two boxes emptied; the boxes are the survey table's.
    const ControlState* offsets = s.controls.find("Picture2(16)");
    const bool shows = offsets && offsets->visible && !offsetShown_;
    // Noted first: emptying the boxes runs the survey's change steps, which come back here.
    offsetShown_ = offsets && offsets->visible;
    if (shows && w_.survey_) {
        ControlTable& t = w_.survey_->session().table();
        t.assignText("Text7(61)", "");
        t.assignText("Text7(62)", "");
        w_.survey_->refresh();
    }
}

}  // namespace kenmora::ui
