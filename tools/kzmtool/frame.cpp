// kzmtool frame FILE OUT [--view x|y|n] [--line N] [--size WxH] [--setugo]
//   Reads and recalculates a data file as `calc` does, opens the frame view as its toolbar button
//   does (X view by default), steps to line N (the N-th line the next button reaches from the
//   first), and draws the frame board of WxH pixels (default 784x450) with the view's renderers
//   and the N-value table under it. OUT ending in ".png": both boards in one image, the table
//   below the frame; any other OUT: the recorded calls of both boards as text.
// kzmtool jointplan FILE OUT [--storey 1|2] [--setugo]
//   The joint window's page 0: the whole-building run, then the joint plan of the storey, as PNG
//   or as recorded calls.
// --setugo ticks the joint-specification switch. Questions get their default button, messages go
// to stderr. Exit 0, 1 for bad arguments, 2 for an unreadable file, 3 when the view does not open.
#ifdef KENMORA_WITH_QT_SURFACE

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/saikeisan.h"
#include "draw/recording_surface.h"
#include "board/nyuryoku_chk.h"
#include "joints/jikugumi_view.h"
#include "joints/setugo_heimen.h"
#include "joints/setugo_zentai.h"
#include "model/project.h"
#include "read.h"
#include "settings/settei.h"
#include "survey/hanei.h"
#include "ui/draw/qt_surface.h"

namespace kzmtool {

namespace {

using namespace kenmora;
using kenmora::ui::QtSurface;

// With 1440 twips to the inch this is 96 pixels an inch; a board 784 pixels wide is 11760 twips.
constexpr double kTwips = 15;  // twips a pixel

// The length test keeps the subtraction from wrapping on a short name. The match is
// case-sensitive, so "OUT.PNG" selects the text output.
bool endsWith(const std::string& s, const char* e) {
    const std::size_t n = std::strlen(e);
    return s.size() >= n && s.compare(s.size() - n, n, e) == 0;
}

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    std::string s = b;
    // A tiny negative such as -0.04 rounds to "-0.0"; it is written as "0.0" so that two
    // recordings do not differ by the sign of zero.
    return s == "-0.0" ? "0.0" : s;
}

// One line per recorded call: kind, user coordinates, colour, width, style; texts add font,
// points, bold and the text.
void listOps(const RecordingSurface& s, const char* board, std::ostringstream& out) {
    // Both tables are indexed by enumerator value, so their order must follow the surface's kinds
    // and line styles.
    static const char* const kinds[] = {"line", "box", "fbox", "circle", "text", "clear"};
    static const char* const styles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot"};
    for (const auto& o : s.ops()) {
        out << board << '\t' << kinds[int(o.kind)];
        // A clear has no coordinates or colour, so its line ends after the kind.
        if (o.kind == RecordingSurface::Kind::Clear) {
            out << '\n';
            continue;
        }
        out << '\t' << num(o.x1) << '\t' << num(o.y1);
        // The columns depend on the kind: a circle has its radius in place of a second point, and
        // a text has its one point only.
        if (o.kind == RecordingSurface::Kind::Circle) out << '\t' << num(o.r);
        else if (o.kind != RecordingSurface::Kind::Text) out << '\t' << num(o.x2) << '\t' << num(o.y2);
        // Exactly "#rrggbb" and the terminating zero.
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", o.color.r, o.color.g, o.color.b);
        out << '\t' << colour << '\t' << o.width << '\t' << styles[int(o.style) % 5];
        if (o.kind == RecordingSurface::Kind::FilledBox) {
            std::snprintf(colour, sizeof colour, "#%02x%02x%02x", o.fillColor.r, o.fillColor.g, o.fillColor.b);
        }
        if (o.kind == RecordingSurface::Kind::Text) {
            char pts[32];
            std::snprintf(pts, sizeof pts, "%.2f", o.fontSize);
            out << '\t' << o.fontName << '\t' << pts << '\t' << (o.bold ? "bold" : "regular") << '\t' << o.text;
        }
        out << '\n';
    }
}

bool writeText(const char* path, const std::string& text) {
    // Binary mode keeps each line end a single LF on every platform.
    std::ofstream f(path, std::ios::binary);
    f << text;
    // The flush forces buffered bytes out before the stream state is read, so a full disk is
    // reported as well as a path that did not open.
    return bool(f.flush());
}

// The two boards on images or on recording surfaces.
class ToolBoards final : public JikugumiBoards {
public:
    ToolBoards(int w, int h, bool png) : w_(w), h_(h), png_(png) {}
    // The renderers ask for the size in twips, while the command line gives it in pixels.
    double subBordWidth() const override { return w_ * kTwips; }
    double subBordHeight() const override { return h_ * kTwips; }
    // A new image or recording replaces the former one, so after stepping through several lines
    // the last drawing is what remains.
    Surface& beginSubBord() override {
        if (png_) {
            sub = QImage(w_, h_, QImage::Format_RGB32);
            sub.fill(Qt::white);
            subSurface_ = std::make_unique<QtSurface>(sub);
            return *subSurface_;
        }
        // A recording board is measured in millimetres, so pixels go through twips first.
        subRec = RecordingSurface::board(w_ * kTwips / kTwipsPerMm, h_ * kTwips / kTwipsPerMm);
        return subRec;
    }
    // The surface goes and the picture stays in `sub` for frame() to read. With recording boards
    // the pointer is already null and this does nothing.
    void endSubBord() override { subSurface_.reset(); }
    Surface* beginShigutiSubBord(double w, double h) override {
        // The table's size comes from the view in twips, unlike the frame's, and is rounded to
        // whole pixels: 11760 gives 784.
        const int pw = int(std::lround(w / kTwips)), ph = int(std::lround(h / kTwips));
        // Tells frame() that there is a table to place under the frame or to list after it.
        hasTable = true;
        if (png_) {
            table = QImage(pw, ph, QImage::Format_RGB32);
            table.fill(Qt::white);
            tableSurface_ = std::make_unique<QtSurface>(table);
            return tableSurface_.get();
        }
        tableRec = RecordingSurface::board(w / kTwipsPerMm, h / kTwipsPerMm);
        return &tableRec;
    }
    void endShigutiSubBord() override { tableSurface_.reset(); }

    QImage sub, table;
    // These 1 x 1 boards only fill the members until a begin call puts a real board in their
    // place.
    RecordingSurface subRec = RecordingSurface::board(1, 1), tableRec = RecordingSurface::board(1, 1);
    bool hasTable = false;

private:
    int w_, h_;
    bool png_;
    // Declared after the images they draw on, so they are destroyed before them.
    std::unique_ptr<QtSurface> subSurface_, tableSurface_;
};

// The defaults apply when an option is absent; `storey` is set only for jointplan, and view, line
// and size only for frame.
struct Args {
    const char* file = nullptr;
    const char* out = nullptr;
    int view = 1, line = 1, storey = 1;
    int width = 784, height = 450;
    bool setugo = false;
};

// Serves both commands. An option of the other command matches no branch and is refused as
// unknown, and exactly two plain arguments, the input and then the output, must remain.
std::optional<Args> parse(int argc, char** argv, bool frame) {
    Args a;
    std::vector<const char*> plain;
    for (int i = 0; i < argc; ++i) {
        const std::string s = argv[i];
        // Steps `i` onto the option's value so the loop does not read it again as an argument;
        // null when the option is the last word.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (frame && s == "--view") {
            const char* v = value();
            if (!v) return std::nullopt;
            const std::string t = v;
            // 0 stands for an unknown view and is refused on the next line.
            a.view = t == "x" ? 1 : t == "y" ? 2 : t == "n" ? 3 : 0;
            if (!a.view) return std::nullopt;
        } else if (frame && s == "--line") {
            const char* v = value();
            if (!v || std::sscanf(v, "%d", &a.line) != 1 || a.line < 1 || a.line > 100) return std::nullopt;
        } else if (frame && s == "--size") {
            const char* v = value();
            // Both numbers are needed: "784x450" gives two conversions, "784" only one and is
            // refused.
            if (!v || std::sscanf(v, "%dx%d", &a.width, &a.height) != 2 || a.width < 16 || a.height < 16 ||
                a.width > 8000 || a.height > 8000)
                return std::nullopt;
        } else if (!frame && s == "--storey") {
            const char* v = value();
            if (!v || std::sscanf(v, "%d", &a.storey) != 1 || a.storey < 1 || a.storey > 2) return std::nullopt;
        } else if (s == "--setugo") {
            a.setugo = true;
        } else if (s.size() > 1 && s[0] == '-') {
            return std::nullopt;
        } else {
            plain.push_back(argv[i]);
        }
    }
    if (plain.size() != 2) return std::nullopt;
    a.file = plain[0];
    a.out = plain[1];
    return a;
}

// QGuiApplication keeps references to argc and argv, so they live here as members for as long as
// it does. `app` is declared last and therefore destroyed first.
struct App {
    int argc = 1;
    char name[8] = "kzmtool";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
    App() {
        // Must be set before the application is built, as Qt chooses its platform then. Offscreen
        // needs no display; a value already in the environment is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
};

bool recalculated(const char* path, Project& p, SetteiData& settei, ToolMessages& msg) {
    if (!readProject(path, p, settei, msg)) return false;
    SurveyEnv env{p, settei, msg, {}};
    // The hooks are filled in before the recalculation that is given the same `env`.
    KeisanHooksSettei(env.hooks);
    ZenSaiKeisan(env);
    return true;
}

}  // namespace

// Parses, reads and recalculates, opens the view, steps to the line, and only then writes, so a
// refusal before that leaves no output file.
int frame(int argc, char** argv) {
    const std::optional<Args> a = parse(argc, argv, true);
    if (!a) {
        std::fputs("usage: kzmtool frame FILE OUT [--view x|y|n] [--line N] [--size WxH] [--setugo]\n", stderr);
        return 1;
    }
    // Made after the arguments are accepted and before anything is drawn, because Qt needs the
    // application object to draw text.
    App app;
    auto p = std::make_unique<Project>();
    SetteiData settei;
    ToolMessages msg;
    if (!recalculated(a->file, *p, settei, msg)) return 2;
    SetugoSiyoHyojiSettei(*p, a->setugo);

    const bool png = endsWith(a->out, ".png");
    ToolBoards boards(a->width, a->height, png);
    BoardView view;
    HyojunHyojiView(view, settei);
    FrameView fv;
    FrameEnv env{*p, settei, msg, view, fv, boards};
    if (!JikugumiChkHiraku(env, a->view)) return 3;
    for (int i = 1; i < a->line; ++i) JikugumiIdo(env, 41);

    if (png) {
        // The image is as wide as the wider board, and the table adds its height and a gap of 4
        // pixels: a 784x450 frame over a 600x100 table gives 784x554. The grey fill shows in the
        // gap and beside the narrower board.
        const int w = std::max(boards.sub.width(), boards.hasTable ? boards.table.width() : 0);
        const int h = boards.sub.height() + (boards.hasTable ? 4 + boards.table.height() : 0);
        QImage out(w, h, QImage::Format_RGB32);
        out.fill(QColor(128, 128, 128));
        QPainter painter(&out);
        painter.drawImage(0, 0, boards.sub);
        if (boards.hasTable) painter.drawImage(0, boards.sub.height() + 4, boards.table);
        // Painting has to end before the image is saved.
        painter.end();
        if (!out.save(QString::fromLocal8Bit(a->out), "PNG")) {
            std::fprintf(stderr, "kzmtool: cannot write %s\n", a->out);
            return 2;
        }
        return 0;
    }
    std::ostringstream out;
    listOps(boards.subRec, "Sub_bord", out);
    if (boards.hasTable) listOps(boards.tableRec, "ShigutiSubBord", out);
    if (!writeText(a->out, out.str())) {
        std::fprintf(stderr, "kzmtool: cannot write %s\n", a->out);
        return 2;
    }
    return 0;
}

// The joint run and the totals come before the plan's size is asked for, and that size fixes the
// image or recording the plan is drawn on.
int jointplan(int argc, char** argv) {
    const std::optional<Args> a = parse(argc, argv, false);
    if (!a) {
        std::fputs("usage: kzmtool jointplan FILE OUT [--storey 1|2] [--setugo]\n", stderr);
        return 1;
    }
    App app;
    auto p = std::make_unique<Project>();
    SetteiData settei;
    ToolMessages msg;
    if (!recalculated(a->file, *p, settei, msg)) return 2;
    SetugoSiyoHyojiSettei(*p, a->setugo);
    // Cleared before the run, as the `collapse` command does before its own joint run.
    p->KanamonoKekkaAri = false;
    SetugoRun run(SetugoGawa::Window);
    SetugoKekkaKeisan(run, *p, settei, msg, a->setugo);
    KanamonoSyukei(*p, a->setugo);
    const SetugoHeimenSize z = setugoHeimenSize(*p);
    if (endsWith(a->out, ".png")) {
        QImage image(int(std::lround(z.width / kTwips)), int(std::lround(z.height / kTwips)), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block destroys the surface before the image is saved.
            QtSurface s(image);
            // Storeys count from 1 on the command line and from 0 here, so `--storey 2` passes 1.
            SetugoHeimenHyoji(*p, a->storey - 1, a->setugo, s);
            s.endDocument();
        }
        if (!image.save(QString::fromLocal8Bit(a->out), "PNG")) {
            std::fprintf(stderr, "kzmtool: cannot write %s\n", a->out);
            return 2;
        }
        return 0;
    }
    // The plan's size is in twips and the recording board takes millimetres.
    RecordingSurface s = RecordingSurface::board(z.width / kTwipsPerMm, z.height / kTwipsPerMm);
    SetugoHeimenHyoji(*p, a->storey - 1, a->setugo, s);
    std::ostringstream out;
    listOps(s, "Sub_pic", out);
    if (!writeText(a->out, out.str())) {
        std::fprintf(stderr, "kzmtool: cannot write %s\n", a->out);
        return 2;
    }
    return 0;
}

}  // namespace kzmtool

#endif
