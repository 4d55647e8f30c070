#include "board/hanrei.h"
#include "joints/kata_sujikai_hanrei.h"

#include <string>

namespace kenmora {

namespace {

struct Koumoku {
    const char* caption;
    LabelColor back;
};
struct Hanrei {
    const char* title;
    Koumoku k[4];
};

const LabelColor kMizu = LabelColor::fromRgb(128, 255, 255);
const LabelColor kMomo = LabelColor::fromRgb(255, 192, 255);
const LabelColor kHai = LabelColor::fromRgb(192, 192, 192);
const LabelColor kAka = LabelColor::fromRgb(255, 0, 0);
const LabelColor kSiro = LabelColor::fromRgb(255, 255, 255);

const Hanrei& hanrei(HanreiSyurui h) {
    static const Hanrei table[] = {
        {"", {}},
        {"片筋かい数", {{"", kSiro}, {"", kSiro}, {"", kSiro}, {"", kSiro}}},
        {"接合部仕様", {{"Ⅰ", kMizu}, {"Ⅱ", kMomo}, {"Ⅲ", kHai}, {"Ⅳ", kAka}}},
        {"基礎仕様", {{"Ⅰ改", kMizu}, {"Ⅰ", kMomo}, {"Ⅱ", kHai}, {"Ⅲ", kAka}}},
        {"壁種別", {{"改修壁接", kAka}, {"改修壁", kMomo}, {"改修接", kMizu}, {"既設", kHai}}},
        {"劣化仕様", {{"Ⅰ改", kMizu}, {"Ⅰ", kMomo}, {"Ⅱ", kHai}, {"Ⅲ", kAka}}},
        {"斜め誤差", {{"≧100", kMizu}, {"<100", kMomo}, {"<50", kAka}, {"0", kHai}}},
        {"壁高/壁長", {{"3.5超", kAka}, {"3.5以下", kHai}, {"", {}}, {"", {}}}},
        {"面材高補正", {{"外内共", kAka}, {"外要素", kMomo}, {"内要素", kMizu}, {"補正無", kHai}}},
    };
    const int i = int(h);
    return table[i >= 0 && i <= 8 ? i : 0];
}

std::string name(const char* base, int i) { return std::string(base) + "(" + std::to_string(i) + ")"; }

// The brace legend's two triangles beside its first entries (twips inside the frame).
constexpr double kSankaku[6][4] = {{210, 900, 420, 900},   {210, 900, 315, 720},   {315, 720, 420, 900},
                                   {210, 960, 420, 960},   {210, 960, 315, 1140},  {315, 1140, 420, 960}};

}  // namespace

const char* hanreiTitle(HanreiSyurui h) { return hanrei(h).title; }

HanreiSyurui kabeModeHanrei(int m) {
    switch (m) {
    case 1: return SetugoSiyoHanrei;
    case 2: return KisoSiyoHanrei;
    case 3: return KaisyuKabeHanrei;
    case 4: return RekkaSiyoHanrei;
    case 6: return NanameKabeHanrei;
    case 7: return SujikaiTakaHanrei;
    case 8: return MenzaiTakaHanrei;
    default: return HanreiNasi;
    }
}

HanreiSyurui kabeNyuryokuHanrei(const Project& p) {
    const DisplayState& d = p.display;
    if (d.KabeHyojiMode == 0) return d.m_hyoji_Sujikai && p.SetugoKeisanUMU >= 1 ? KataSujikaiHanrei : HanreiNasi;
    return kabeModeHanrei(d.KabeHyojiMode);
}

void HanreiHyoji(Project& p, HanreiSyurui h) {
    const Hanrei& l = hanrei(h);
    p.display.Hanrei = h;
    for (int i = 0; i < 4; ++i) {
        Caption& c = p.Label3[55 + i];
        if (h == KataSujikaiHanrei) c.text = std::to_string(p.KataSujikaiSu[std::size_t(i)]);
        else c.text = l.k[i].caption;
        // The 壁高/壁長 legend sets the colours of its first two entries only.
        if (!(h == SujikaiTakaHanrei && i >= 2)) c.back = l.k[i].back;
    }
}

void hanreiControls(ControlTable& t, const Project& p) {
    Control& waku = t.add("Frame4(19)", ControlKind::Frame);
    waku.place = {60, 60, 1140, kHanreiWakuTakasa};
    for (int i = 0; i < 4; ++i) {
        Control& l = t.add(name("Label3", 55 + i), ControlKind::Label, "Frame4(19)");
        l.place = {180, 240 + 240.0 * i, 855, 225};
    }
    for (int i = 28; i <= 39; ++i) {
        Control& l = t.add(name("Line4", i), ControlKind::Line, "Frame4(19)");
        l.visible = false;
        // Lines 34..39 keep their laid-out places, storey 2's triangles beside the first two entries
        // (the same places as in the frame view's legend).
        if (i >= 34) {
            const auto d = kataSujikaiSen(i);
            l.x1 = d[0], l.y1 = d[1], l.x2 = d[2], l.y2 = d[3];
        }
    }
    static const char* const kai[4] = {"2", "2", "1", "1"};
    for (int i = 500; i <= 503; ++i) {
        Control& l = t.add(name("Label3", i), ControlKind::Label, "Frame4(19)");
        l.text = kai[i - 500];
        l.visible = false;
        l.place = {30, 240 + 240.0 * (i - 500), 150, 225};
    }
    t.addSource([&t, &p] {
        const auto h = HanreiSyurui(p.display.Hanrei);
        Control& waku = t.at("Frame4(19)");
        waku.text = hanreiTitle(h);
        waku.visible = h != HanreiNasi;
        const bool suji = h == KataSujikaiHanrei;
        for (int i = 0; i < 4; ++i) {
            Control& l = t.at(name("Label3", 55 + i));
            const Caption& c = p.Label3[55 + i];
            l.text = c.text;
            l.back = c.back;
            l.border = true;
            l.place.left = suji ? 510 : 180;
            l.place.width = suji ? 525 : 855;
            l.visible = !(h == SujikaiTakaHanrei && i >= 2);
        }
        for (int i = 28; i <= 39; ++i) {
            Control& l = t.at(name("Line4", i));
            l.visible = suji;
            if (i <= 33) {
                const double* s = kSankaku[i - 28];
                l.x1 = s[0], l.y1 = s[1], l.x2 = s[2], l.y2 = s[3];
            }
        }
        for (int i = 500; i <= 503; ++i) t.at(name("Label3", i)).visible = false;
    });
    t.pull();
}

}  // namespace kenmora
