// The floor-area section: per storey, from the top down, the floor-area list with its sums, the
// diagnosis floor area, the rows of the parts not considered and of the attic storage counted
// from above, and under the lower storeys the weighted sums behind the centre of gravity, as the
// centre step formed them.
#include <algorithm>

#include "base/hasu.h"
#include "base/messages.h"
#include "draw/recording_surface.h"
#include "model/project.h"
#include "print/page_frame.h"
#include "print/pages/keisan_kit.h"
#include "print/pages/keisan_pages.h"

namespace kenmora {

using namespace keisan;

namespace {

constexpr int kFuto = 6, kHoso = 3;
constexpr double kNasi = 99999999;  // a cell the row has no value for (★ rows)
constexpr int kMensekiGyoMax = 65;  // rows of a storey list the page prints

const CellTable& mensekiList(const Project& p, int s) {
    return s == 1 ? p.MensekiList1 : s == 2 ? p.MensekiList2 : p.MensekiList3;
}

bool modeB(const Project& p) { return p.UtiwakeMensekiChk; }
bool modeC(const Project& p) { return (p.HituyoTairyokuHohoNO == 2 || p.HituyoTairyokuHohoNO == 3) && p.KoryoNasiKeisanChk; }

bool zokuseiAri(const Project& p, int s, int z) {
    if (s < 2) return false;
    const CellTable& L = mensekiList(p, s);
    for (int r = 1; r <= p.MensekiListSu[std::size_t(s)]; ++r)
        if (L.num(9, r) == z) return true;
    return false;
}

// The replacement area of the storey above's parts not considered, truncated to 0.0001.
double tikanV(const Project& p, int s) {
    const std::size_t u = std::size_t(s + 1), k = std::size_t(s);
    if (p.HituyoTairyokuKeisu[k] == 0) return 0;  // no coefficient: no replacement, never a NaN text
    return hasu::Fix(10000 * p.KoryoNasiTikanRitu[u] * (1 - p.HituyoTairyokuKeisu[u] / p.HituyoTairyokuKeisu[k])) / 10000;
}

class YukaTable {
public:
    YukaTable(InsatuEnv& e, int s) : e_(e), p_(e.p), s_(s) {}

    void print() {
        head();
        rows();
        after();
    }

private:
    InsatuEnv& e_;
    const Project& p_;
    int s_;
    double top_ = 0;  // the top rule of the current part
    double y_ = 0;

    double limit() const { return e_.job.PrinTop + kNaiyoSoko; }

    // Steps 1..4: the top rule, the storey title, the headings; y_ left on the row base.
    void head() {
        y_ = e_.job.InsatuY + 5;
        top_ = y_;
        e_.s.setFontSize(9);
        yoko(e_, y_, 0, 181, kFuto);
        y_ += 3;
        e_.s.setFontSize(10.5);
        const std::string title = std::string(kaiMei(s_)) + " 床面積算定";
        measure(e_, title);
        naka(e_, (180 - e_.job.MojiHaba) / 2, y_, title);
        e_.s.setFontSize(9);
        y_ += 3;
        yoko(e_, y_, 0, 181, kFuto);
        y_ += 3;
        naka(e_, 23, y_, "Ｘ(m)", Yose::Right);
        naka(e_, 46, y_, "Ｙ(m)", Yose::Right);
        naka(e_, 74, y_, "床面積Ａ(㎡)", Yose::Right);
        naka(e_, 94, y_, "重心Ｘ(m)", Yose::Right);
        naka(e_, 115, y_, "Ａ・Ｘ", Yose::Right);
        naka(e_, 138, y_, "重心Ｙ(m)", Yose::Right);
        naka(e_, 161, y_, "Ａ・Ｙ", Yose::Right);
        naka(e_, 164, y_, "形状・室名");
        y_ += 3;
        yoko(e_, y_, 0, 181, kHoso);
        y_ -= 1.5;
    }

    // The foot of a part at `foot`: the rule and the side rules.
    void close(double foot) {
        yoko(e_, foot, 0, 181, kFuto);
        tate(e_, 0, top_, foot, kFuto);
        tate(e_, 181, top_, foot, kFuto);
        e_.s.setLineWidth(kHoso);
    }

    // A table that would cross the content limit below `bottom` goes on on a new page with the
    // frame, the storey title and the headings; `foot` is where the current part closes.
    bool breakIfNeeded(double bottom, double foot) {
        if (bottom <= limit()) return false;
        close(foot);
        e_.s.newPage();
        frame(e_, "□　床　面　積　□", "床　面　積", 181);
        head();
        return true;
    }

    void rows() {
        const CellTable& L = mensekiList(p_, s_);
        const int n = p_.MensekiListSu[std::size_t(s_)];
        const bool c = modeC(p_);
        int k = 0;
        for (int r = 1; r <= std::min(n, kMensekiGyoMax); ++r) {
            const int zokusei = vb::FixInt<int>(L.num(9, r));
            if (zokusei == 2 && !c) continue;
            if (breakIfNeeded(y_ + 3 * (k + 1) + 3, y_ + 3 * k + 4.5)) k = 0;
            ++k;
            row(L, r, y_ + 3 * k, zokusei == 1);
        }
        const std::size_t u = std::size_t(s_ + 1);
        if (c && s_ <= 2 && p_.KoryoNasiTikanRitu[u] > 0) {
            if (breakIfNeeded(y_ + 3 * k + 4 + 3, y_ + 3 * k + 4.5)) k = 0;
            y_ += 3 * k + 4;
            e_.s.setFontSize(9);
            const std::string f = f2(hasu::Fix(100 * p_.KoryoNasiTikanRitu[u]) / 100) + "*(1-" +
                                  vb::CStr(p_.HituyoTairyokuKeisu[u]) + "/" +
                                  vb::CStr(p_.HituyoTairyokuKeisu[std::size_t(s_)]) + ")";
            ue(e_, 10, y_, f);
            ue(e_, 74, y_, "-" + f4(tikanV(p_, s_)), Yose::Right);
            ue(e_, 146, y_, "考慮無置換面積");
            y_ += 4.5;
        } else {
            y_ += 3 * k + 4.5;
        }
    }

    void row(const CellTable& L, int r, double top, bool kakko) {
        Surface& s = e_.s;
        const int kind = vb::FixInt<int>(L.num(5, r));
        const bool hosi = kind == 10 && L.num(7, r) == kNasi;
        s.setFontSize(9);
        auto sides = [&] {
            ue(e_, 23, top, f4(L.num(0, r) / 1000), Yose::Right);
            ue(e_, 46, top, f4(L.num(1, r) / 1000), Yose::Right);
        };
        if (kind == 2 || hosi) {
            sides();
        } else if (kind == 10) {
            s.setFontSize(6);
            ue(e_, 1, top + 1, "h= " + vb::CStr(p_.KoyaTakasa[std::size_t(s_)]));
            s.setFontSize(9);
            sides();
        } else {
            s.setFontSize(6);
            ue(e_, 1, top + 0.5, L(1, r).text());
            s.setFontSize(9);
        }
        auto cell = [&](double x, double v, const char* fmt, bool brackets) {
            if (v == kNasi) return;
            const std::string t = vb::Format(v, fmt);
            ue(e_, x, top, brackets ? "[" + t : t, Yose::Right);
            if (brackets) ue(e_, x, top, "]");
        };
        cell(74, L.num(4, r), "0.0000", kakko);
        cell(94, L.num(2, r) == kNasi ? kNasi : L.num(2, r) / 1000, "0.000", false);
        cell(115, L.num(6, r), "0.000", kakko);
        cell(138, L.num(3, r) == kNasi ? kNasi : L.num(3, r) / 1000, "0.000", false);
        cell(161, L.num(7, r), "0.000", kakko);
        const std::string name = L(8, r).text();
        std::string mei;
        if (kind == 2) mei = name == "Bal" ? "□ Bal" : "□ " + yukaSituMei(name);
        else if (hosi) mei = "★";
        else if (kind == 10) mei = "小屋裏";
        else mei = "⊿ " + (name == "Bal" ? name : yukaSituMei(name));
        ue(e_, 164, top, mei);
    }

    // A block row: y += 3, a rule, y += 3 (a new page first when it would cross the limit).
    void blockRow(double below = 3) {
        if (breakIfNeeded(y_ + 6 + below, y_ + 3)) y_ += 1.5 - 3;
        y_ += 3;
        yoko(e_, y_, 0, 181, kHoso);
        y_ += 3;
        e_.s.setFontSize(9);
    }

    void after() {
        const Project& p = p_;
        const std::size_t k = std::size_t(s_);
        // Sums and the diagnosis floor area.
        if (breakIfNeeded(y_ + 10, y_)) y_ += 1.5;
        yoko(e_, y_, 0, 181, kHoso);
        e_.s.setFontSize(9);
        y_ += 3;
        naka(e_, 1, y_, "合　計");
        naka(e_, 74, y_, "∑Ａ", Yose::Right);
        naka(e_, 115, y_, "∑(Ａ・Ｘ)", Yose::Right);
        naka(e_, 161, y_, "∑(Ａ・Ｙ)", Yose::Right);
        y_ += 4;
        naka(e_, 1, y_, "診断床面積");
        naka(e_, 74, y_, f2(modeB(p) ? p.UtiwakeHituyoMenseki[k] : p.YukaMenseki[k]), Yose::Right);
        naka(e_, 115, y_, f3(p.ZenMomentX[k]), Yose::Right);
        naka(e_, 161, y_, f3(p.ZenMomentY[k]), Yose::Right);

        if (p.KaisuNO != 0 && p.HituyoTairyokuHohoNO != 3) {
            if (modeC(p) && s_ <= 2 && p.KoryoNasiTikanRitu[k + 1] > 0) {
                blockRow(6.5);
                naka(e_, 1, y_, "考慮無置換面積");
                naka(e_, 74, y_, f2(tikanV(p, s_)), Yose::Right);
                y_ += 3.5;
                naka(e_, 1, y_, "当該階補正用");
                const double a = modeB(p) ? p.UtiwakeKoryoNasiTikanMenseki[k] + p.UtiwakeHituyoMenseki[k]
                                          : p.KoryoNasiTikanMensekiDf[k] + p.YukaMenseki[k];
                naka(e_, 74, y_, f2(a), Yose::Right);
            }
            if (s_ >= 2 && zokuseiAri(p, s_, 2)) {
                int nasi = 0;
                const CellTable& L = mensekiList(p, s_);
                for (int r = 1; r <= p.MensekiListSu[k]; ++r) nasi += L.num(9, r) == 2 ? 1 : 0;
                if (breakIfNeeded(y_ + 3 * nasi + 15, y_ + 3)) y_ += 1.5;
                e_.job.InsatuKai = s_;
                e_.job.InsatuY = y_;
                yukaOmomiHosei(e_);
                y_ = e_.job.InsatuY;
            }
            if (s_ >= 2 && zokuseiAri(p, s_, 1)) {
                blockRow();
                naka(e_, 1, y_, "下階重心算定用　[ ]を加算しない");
                naka(e_, 74, y_, f2(p.JusinYukaMenseki[k]), Yose::Right);
                naka(e_, 115, y_, f3(p.YukaMomentX[k]), Yose::Right);
                naka(e_, 161, y_, f3(p.YukaMomentY[k]), Yose::Right);
            }
            if (s_ < topStorey(p)) omomiRows();
        }
        // Closing.
        y_ += 3;
        close(y_);
        e_.job.InsatuY = y_;
        if (p.JokaiKoyaMenseki[k] > 0) {
            e_.s.setFontSize(7);
            naka(e_, 180, y_ + 2, "★上の階の小屋裏等物置を示す。", Yose::Right);
            e_.s.setFontSize(9);
        }
    }

    // The weighted rows: the storey's own term, the storeys above, and the sums the centre of
    // gravity was taken from.
    void omomiRows() {
        const Project& p = p_;
        const Project::JusinOmomi& o = p.JusinOmomiData[std::size_t(s_)];
        if (!o.tokai.ari) return;
        auto weighted = [&](const char* label, const std::string& area, double a, double w, double mx, double my) {
            blockRow();
            const std::string by = " X " + f2(w) + " =";
            naka(e_, 1, y_, label);
            naka(e_, 45, y_, area, Yose::Right);
            naka(e_, 45, y_, by);
            naka(e_, 74, y_, f2(w * a), Yose::Right);
            naka(e_, 90, y_, f3(mx), Yose::Right);
            naka(e_, 90, y_, by);
            naka(e_, 121, y_, f3(w * mx), Yose::Right);
            naka(e_, 141, y_, f3(my), Yose::Right);
            naka(e_, 141, y_, by);
            naka(e_, 172, y_, f3(w * my), Yose::Right);
        };
        const Project::JusinOmomiKo& t = o.tokai;
        const std::string ownText = t.koya != 0 ? "(" + f2(t.menseki) + "-★" + f2(t.koya) + ")" : f2(t.menseki);
        weighted("当該階補正", ownText, t.menseki - t.koya, p.JuryoKeisu1, t.mx, t.my);
        for (int u = s_ + 1; u <= topStorey(p); ++u) {
            const Project::JusinOmomiKo& j = o.jokai[std::size_t(u)];
            if (!j.ari) continue;
            weighted(u == 2 ? "２階重み補正" : "３階重み補正", f2(j.menseki), j.menseki, p.JuryoKeisu2, j.mx, j.my);
        }
        blockRow();
        naka(e_, 1, y_, "重み補正合計");
        naka(e_, 56, y_, "∑Ｗ", Yose::Right);
        naka(e_, 74, y_, f2(o.W), Yose::Right);
        naka(e_, 101, y_, "∑Ｗ･x", Yose::Right);
        naka(e_, 121, y_, f3(o.MX), Yose::Right);
        naka(e_, 152, y_, "∑Ｗ･y", Yose::Right);
        naka(e_, 172, y_, f3(o.MY), Yose::Right);
    }
};

}  // namespace

void YukaMensekiInsatu(InsatuEnv& e) {
    const Project& p = e.p;
    InsatuJob& j = e.job;
    const auto& n = p.MensekiListSu;
    j.HyoPageJotai = 1;
    if (p.KaisuNO == 1 && !(139 + 3 * (n[2] + n[1]) <= 270)) j.HyoPageJotai = 2;
    if (p.KaisuNO == 2 && !(110 + 3 * (n[3] + n[2]) <= 270)) j.HyoPageJotai = 2;
    int printed = 0;
    for (int s = p.KaisuNO + 1; s >= 1; --s) {
        ++printed;
        if (printed == 1) {
            frame(e, "□　床　面　積　□", "床　面　積", 181);
        } else if (printed == 2 && j.HyoPageJotai == 1) {
            // Shares the page: the table starts 5 mm under the one above.
        } else {
            e.s.newPage();
            frame(e, "□　床　面　積　□", "床　面　積", 181);
        }
        j.InsatuKai = s;
        YukaTable(e, s).print();
    }
}

int YukaMensekiPageSu(const InsatuEnv& e) {
    // The layout decides where the tables break; run it on a recording printer with a copy of
    // the job state, so that nothing of the real job moves.
    RecordingSurface rec(e.s.offsetXMm(), e.s.offsetYMm());
    InsatuJob job = e.job;
    DefaultAnswers msg;
    InsatuEnv dry{e.p, e.settei, job, e.form, rec, msg};
    YukaMensekiInsatu(dry);
    return std::max<int>(1, int(rec.pages().size()));
}

}  // namespace kenmora
