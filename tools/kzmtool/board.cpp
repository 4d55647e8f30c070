// kzmtool board FILE OUT.png [--storey N] [--input N] [--mode N] [--label KHCn] [--tick ITEM]...
//                            [--zoom N] [--size WxH] [--calls] [--underlay IN.dxf [--origin N]]
//                            [--click ITEM]... [--hardware 1|2]
// Reads a data file as `calc` does, shows the storey as its toolbar button does (every question
// answered with its default button, messages on stderr) in input mode N (default 1, wall input),
// then draws the board with the window's renderers on the Qt surface over an image of the board's
// client size (default 784x600 pixels) and writes it as PNG. --mode sets the wall display mode
// 0..8, --label the label kind KHC1..KHC6, --tick a Display item (m_hyoji_…), Option9(n) or
// Check3(7). The view is fitted to the storey's plan, or with --zoom the standard view at that
// zoom step. --calls lists every drawing call of the final redraw on stdout, one per line,
// tab-separated: kind (line, box, fbox, circle, text), user millimetres (a text's top-left
// corner, width and height), colour #rrggbb, width, style; a text adds font, points, bold, text.
// --click runs a Display item's click as the menu does (in order, after the ticks); --hardware runs
// the joint window's whole-building collection and shows the hardware plan as that window's
// closing does (1 codes, 2 codes with N-values).
#ifdef KENMORA_WITH_QT_SURFACE

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/board_commands.h"
#include "board/heimen_saihyoji.h"
#include "board/hyoji_menu.h"
#include "joints/setugo_zentai.h"
#include "calc/saikeisan.h"
#include "calc/renzoku_kabe.h"
#include "exchange/dxf_back.h"
#include "model/project.h"
#include "read.h"
#include "settings/settei.h"
#include "ui/draw/qt_surface.h"

namespace kzmtool {

namespace {

using namespace kenmora;
using kenmora::ui::QtSurface;

constexpr double kTwips = 15;  // twips a pixel of the board

struct Options {
    const char* file = nullptr;
    const char* out = nullptr;
    int storey = 1;
    int input = 1;
    std::optional<int> mode;
    std::optional<int> label;
    std::vector<std::string> ticks;
    std::optional<int> zoom;
    int width = 784, height = 600;
    bool calls = false;
    const char* underlay = nullptr;  // a DXF read as the storey's underlay first
    int origin = 4;
    std::vector<std::string> clicks;
    int hardware = 0;
};

bool number(const char* s, int& v) {
    char* end = nullptr;
    const long n = std::strtol(s, &end, 10);
    if (!s[0] || *end) return false;
    v = int(n);
    return true;
}

std::optional<Options> parse(int argc, char** argv) {
    Options o;
    std::vector<const char*> plain;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto intValue = [&](int& v) {
            const char* s = value();
            return s && number(s, v);
        };
        if (a == "--storey") {
            if (!intValue(o.storey) || o.storey < 1 || o.storey > 3) return std::nullopt;
        } else if (a == "--input") {
            if (!intValue(o.input) || o.input < 0 || o.input > 11) return std::nullopt;
        } else if (a == "--mode") {
            int m = 0;
            if (!intValue(m) || m < 0 || m > 8) return std::nullopt;
            o.mode = m;
        } else if (a == "--label") {
            const char* s = value();
            if (!s || std::strlen(s) != 4 || std::strncmp(s, "KHC", 3) != 0 || s[3] < '1' || s[3] > '6') return std::nullopt;
            o.label = s[3] - '0';
        } else if (a == "--tick") {
            const char* s = value();
            if (!s) return std::nullopt;
            o.ticks.emplace_back(s);
        } else if (a == "--zoom") {
            int z = 0;
            if (!intValue(z) || z < kZoomStepMin || z > kZoomStepMax) return std::nullopt;
            o.zoom = z;
        } else if (a == "--size") {
            const char* s = value();
            if (!s || std::sscanf(s, "%dx%d", &o.width, &o.height) != 2 || o.width < 16 || o.height < 16 ||
                o.width > 8000 || o.height > 8000)
                return std::nullopt;
        } else if (a == "--underlay") {
            if (!(o.underlay = value())) return std::nullopt;
        } else if (a == "--origin") {
            if (!intValue(o.origin) || o.origin < 0 || o.origin > 4) return std::nullopt;
        } else if (a == "--click") {
            const char* s = value();
            if (!s) return std::nullopt;
            o.clicks.emplace_back(s);
        } else if (a == "--hardware") {
            if (!intValue(o.hardware) || o.hardware < 1 || o.hardware > 2) return std::nullopt;
        } else if (a == "--calls") {
            o.calls = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return std::nullopt;
        } else {
            plain.push_back(argv[i]);
        }
    }
    if (plain.size() != 2) return std::nullopt;
    o.file = plain[0];
    o.out = plain[1];
    return o;
}

// The window as the board commands see it, reduced to the board's image.
class ImageHost final : public BoardHost {
public:
    ImageHost(Project& p, const SetteiData& settei, BoardView& view, QImage& image)
        : p_(p), settei_(settei), view_(view), image_(image) {}

    void redraw() override {
        QtSurface s(image_);
        s.setTap(tap);
        HeimenSaihyoji(p_, settei_, view_, s);
        s.endDocument();
    }
    void layout() override { BordScaleSettei(view_, image_.width() * kTwips, image_.height() * kTwips); }
    void setBusy(bool) override {}
    void letPaint() override {}
    void setEnabled(std::string_view, bool) override {}
    void setVisible(std::string_view, bool) override {}
    void setPressed(std::string_view key, bool on) override { pressed_[std::string(key)] = on; }
    bool pressed(std::string_view key) const override {
        auto it = pressed_.find(std::string(key));
        return it != pressed_.end() && it->second;
    }
    void setText(std::string_view, std::string_view) override {}
    std::string text(std::string_view) const override { return {}; }
    void setValue(std::string_view, int) override {}
    void focusBoard() override {}
    bool run(std::string_view) override { return false; }
    bool has(std::string_view) const override { return false; }

    SurfaceTap* tap = nullptr;

private:
    Project& p_;
    const SetteiData& settei_;
    BoardView& view_;
    QImage& image_;
    std::map<std::string, bool> pressed_;
};

std::string mm(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s == "-0.0") s = "0.0";
    return s;
}

const char* styleName(LineStyle s) {
    switch (s) {
        case LineStyle::Dash: return "dash";
        case LineStyle::Dot: return "dot";
        case LineStyle::DashDot: return "dashdot";
        case LineStyle::DashDotDot: return "dashdotdot";
        default: return "solid";
    }
}

// Lists each call as it is drawn.
class CallList final : public SurfaceTap {
public:
    void drawn(const DrawnCall& c) override {
        static const char* const kinds[] = {"line", "box", "fbox", "circle", "text", "fpoly"};
        std::string l = kinds[int(c.kind)];
        auto field = [&](const std::string& f) { l += '\t' + f; };
        switch (c.kind) {
            case DrawnCall::Kind::Circle:
                field(mm(c.x1)), field(mm(c.y1)), field(mm(c.r));
                break;
            case DrawnCall::Kind::Text:
                field(mm(c.x1)), field(mm(c.y1)), field(mm(c.textWidth)), field(mm(c.textHeight));
                break;
            case DrawnCall::Kind::Polygon:
                for (std::size_t i = 0; i < c.xs.size(); ++i) field(mm(c.xs[i])), field(mm(c.ys[i]));
                break;
            default:
                field(mm(c.x1)), field(mm(c.y1)), field(mm(c.x2)), field(mm(c.y2));
                break;
        }
        char colour[8];
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", c.color.r, c.color.g, c.color.b);
        field(colour);
        field(std::to_string(c.width));
        field(styleName(c.style));
        if (c.kind == DrawnCall::Kind::Text) {
            char points[32];
            std::snprintf(points, sizeof points, "%.2f", c.fontSize);
            field(std::string(c.fontName));
            field(points);
            field(c.bold ? "bold" : "regular");
            field(std::string(c.text));
        }
        out += l + '\n';
    }
    std::string out;
};

// The view fitted to the storey's plan: the smallest zoom step whose plan area holds every
// element of the storey with a margin, centred on them. False when the storey has nothing.
bool fit(const Project& p, int storey, const SetteiData& settei, BoardView& v, int width, int height) {
    const CellTable& z = p.ZumenData;
    const int n = zumenGyoSu(z, p.ZumenDataSu);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool any = false;
    auto take = [&](double x, double y) {
        if (!any) x1 = x2 = x, y1 = y2 = y;
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
        any = true;
    };
    for (int r = 1; r <= n; ++r) {
        const int k = z.toInt(col::ZumenSyubetu, r);
        if (k == 0 || (z.num(col::ZumenKai, r) != storey && k != kind::ToshiHasira)) continue;
        take(z.num(1, r), z.num(2, r));
        const bool point = k == kind::Tantyu || k == kind::ToshiHasira || k == kind::DesumiHasira ||
                           k == kind::SeisinSiguti || k == kind::SeisinKabe;
        if (!point) take(z.num(3, r), z.num(4, r));
    }
    if (!any) return false;
    const double margin = 1000;
    int step = kZoomStepMax;
    for (int s = kZoomStepMin; s <= kZoomStepMax; ++s) {
        const double hs = hyojiScaleOf(s);
        const bool rulers = s >= settei.ScaleHyoji;
        const double hx = hs * width * kTwips / 2 - (rulers ? 750 * hs : 0);
        const double hy = hs * height * kTwips / 2 - (rulers ? 500 * hs : 0);
        if ((x2 - x1) / 2 + margin <= hx && (y2 - y1) / 2 + margin <= hy) {
            step = s;
            break;
        }
    }
    v.setZoomStep(step);
    v.IdoRyoX = (x1 + x2) / 2 / v.HyojiScale;
    v.IdoRyoY = (y1 + y2) / 2 / v.HyojiScale;
    v.IdoKaisuX = v.IdoKaisuY = 0;
    return true;
}

bool tick(Project& p, const std::string& item) {
    DisplayState& d = p.display;
    if (item.size() == 10 && item.compare(0, 8, "Option9(") == 0 && item[9] == ')' && item[8] >= '0' && item[8] <= '2') {
        d.Option9 = int16_t(item[8] - '0');
        d.TakaiNomiChk = false;
        p.survey.Check3[7] = 0;
        return true;
    }
    if (item == "Check3(7)") {
        p.survey.Check3[7] = 1;
        d.TakaiNomiChk = true;
        return true;
    }
    if (bool* t = hyojiMenuTick(d, item)) {
        *t = true;
        // The three display alternatives and the wall display modes are choices of one.
        if (item == "m_hyoji_Ippan" || item == "m_hyoji_IppanBack" || item == "m_hyoji_BackData") {
            d.m_hyoji_Ippan = item == "m_hyoji_Ippan";
            d.m_hyoji_IppanBack = item == "m_hyoji_IppanBack";
            d.m_hyoji_BackData = item == "m_hyoji_BackData";
        }
        return true;
    }
    return false;
}

}  // namespace

int board(int argc, char** argv) {
    const std::optional<Options> o = parse(argc, argv);
    if (!o) {
        std::fputs("usage: kzmtool board FILE OUT.png [--storey N] [--input N] [--mode N] [--label KHCn] "
                   "[--tick ITEM]... [--zoom N] [--size WxH] [--calls] [--underlay IN.dxf [--origin N]] [--click ITEM]... [--hardware 1|2]\n",
                   stderr);
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    char name[] = "kzmtool";
    char* qargv[] = {name, nullptr};
    QGuiApplication app(qargc, qargv);

    auto p = std::make_unique<Project>();
    SetteiData settei;
    ToolMessages msg;
    if (!readProject(o->file, *p, settei, msg)) return 2;

    QImage image(o->width, o->height, QImage::Format_RGB32);
    image.fill(Qt::white);
    BoardView view;
    view.ZoomSyokiZumi = true;  // the view is chosen below
    HyojunHyojiView(view, settei);
    ImageHost host(*p, settei, view, image);
    host.layout();
    BoardEnv env{*p, settei, msg, view, host, {}, {}};
    KeisanHooksSettei(env.keisan);
    p->display.NyuryokuMode = int16_t(o->input);
    KaiButtonClick(env, o->storey);

    if (o->underlay) {
        // As 新規ＤＸＦ読込 on the storey shown: the underlay alone on the board.
        std::string reason;
        if (!DxfBackTorikomi(*p, o->storey, o->underlay, o->origin, settei.DxfMojiSu, msg, reason)) {
            std::fprintf(stderr, "kzmtool: %s: %s\n", o->underlay, reason.c_str());
            return 2;
        }
        BackDataHyojiKirikae(*p);
    }
    if (o->mode) kabeHyojiModeSettei(p->display, *o->mode);
    if (o->label) kabeMojiSyuruiSettei(p->display, *o->label);
    for (const std::string& t : o->ticks)
        if (!tick(*p, t)) {
            std::fprintf(stderr, "kzmtool: no Display item %s\n", t.c_str());
            return 1;
        }
    if (o->hardware) {
        SetugoRun run(SetugoGawa::Window);
        SetugoKekkaKeisan(run, *p, settei, msg, p->display.m_hyoji_kanamonoSetugo);
        KanamonoHyojiKaisi(*p, o->hardware);
    }
    for (const std::string& c : o->clicks)
        if (!HyojiMenuClick(env, c)) {
            std::fprintf(stderr, "kzmtool: no Display item %s\n", c.c_str());
            return 1;
        }
    if (o->zoom) {
        HyojunHyojiView(view, settei);
        view.setZoomStep(*o->zoom);
    } else if (!fit(*p, o->storey, settei, view, o->width, o->height)) {
        HyojunHyojiView(view, settei);
    }
    host.layout();
    CallList calls;
    if (o->calls) host.tap = &calls;
    host.redraw();
    host.tap = nullptr;

    if (!image.save(QString::fromLocal8Bit(o->out), "PNG")) {
        std::fprintf(stderr, "kzmtool: cannot write %s\n", o->out);
        return 2;
    }
    if (o->calls) std::fwrite(calls.out.data(), 1, calls.out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
}

}  // namespace kzmtool

#endif
