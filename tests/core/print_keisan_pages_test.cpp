#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/vb.h"
#include "calc/hituyo_tairyoku.h"
#include "calc/saikeisan.h"
#include "calc/survey_env.h"
#include "calc_plan_fixture.h"
#include "draw/recording_surface.h"
#include "files/data_file.h"
#include "files_data_file_fixture.h"
#include "saidai_heimen_fixture.h"
#include "model/kzm_codec.h"
#include "print/page_frame.h"
#include "print/pages/keisan_hyo.h"
#include "print/pages/keisan_kit.h"
#include "print/pages/keisan_pages.h"
#include "survey/hanei.h"
#include "survey/sindan_settei.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

// A page printed on a recording printer with no margins: the origin is (20, 15).
struct Page {
    std::unique_ptr<Project> owned = std::make_unique<Project>();
    Project& p;
    SetteiData settei;
    InsatuJob job;
    ControlTable form{"insatu"};
    RecordingSurface s;
    DefaultAnswers msg;
    InsatuEnv e{p, settei, job, form, s, msg};

    explicit Page(Project* other = nullptr) : p(other ? *other : *owned) {
        for (int k = 0; k <= 18; ++k) form.add(controlName("Check1", k), ControlKind::Check);
        for (int k = 0; k <= 14; ++k) form.add(controlName("Check9", k), ControlKind::Check);
        for (const char* n : {"Check5", "Check11", "Check15"}) form.add(n, ControlKind::Check);
        form.add("Text2(0)", ControlKind::TextBox);
        form["Check15"].value = 1;
        for (int k = 8; k <= 10; ++k) form[controlName("Check9", k)].value = 1;
    }
    std::vector<Op> texts() const { return s.ops(Kind::Text); }
    std::vector<Op> all(const std::string& t) const {
        std::vector<Op> out;
        for (const Op& op : texts())
            if (op.text == t) out.push_back(op);
        return out;
    }
    std::optional<Op> text(const std::string& t) const {
        auto v = all(t);
        if (v.empty()) return std::nullopt;
        return v.front();
    }
    bool has(const std::string& t) const { return text(t).has_value(); }
    double left(const Op& op) const { return op.x1 - job.PrinLeft; }
    double right(const Op& op) const { return op.x1 + op.widthMm - job.PrinLeft; }
    double centre(const Op& op) const { return op.x1 + op.widthMm / 2 - job.PrinLeft; }
    double mid(const Op& op) const { return op.y1 + op.heightMm / 2 - job.PrinTop; }
    double top(const Op& op) const { return op.y1 - job.PrinTop; }
    int pages() const { return int(s.pages().size()); }
    // The texts of page n (0-based).
    std::vector<std::string> pageTexts(int n) const {
        std::vector<std::string> out;
        for (const Op& op : s.pages()[std::size_t(n)].ops)
            if (op.kind == Kind::Text) out.push_back(op.text);
        return out;
    }
    bool pageHas(int n, const std::string& t) const {
        auto v = pageTexts(n);
        return std::find(v.begin(), v.end(), t) != v.end();
    }
    // The lowest point drawn on any page, from PrinTop.
    double lowest() const {
        double y = 0;
        for (const auto& pg : s.pages())
            for (const Op& op : pg.ops) {
                if (op.kind == Kind::Text && op.text != "Print Error") y = std::max(y, op.y1 + op.heightMm);
                if (op.kind == Kind::Line) y = std::max({y, op.y1, op.y2});
            }
        return y - job.PrinTop;
    }
    // Every number printed on any page that a vertical rule of its table runs through or
    // touches (closer than 0.4 mm to its ink): "what: number" for each.
    std::vector<std::string> numbersOverRules() const {
        std::vector<std::string> out;
        auto number = [](const std::string& t) {
            return !t.empty() && t.find_first_not_of("-0123456789.") == std::string::npos &&
                   t.find_first_of("0123456789") != std::string::npos;
        };
        for (const auto& pg : s.pages())
            for (const Op& t : pg.ops) {
                if (t.kind != Kind::Text || !number(t.text)) continue;
                const double mid = t.y1 + t.heightMm / 2;
                for (const Op& l : pg.ops)
                    if (l.kind == Kind::Line && l.x1 == l.x2 && std::min(l.y1, l.y2) < mid &&
                        std::max(l.y1, l.y2) > mid && l.x1 > t.x1 - 0.4 && l.x1 < t.x1 + t.widthMm + 0.4)
                        out.push_back(t.text + " at the rule x " + std::to_string(l.x1 - job.PrinLeft));
            }
        return out;
    }
    // Every pair of numbers printed on one line of a page whose inks meet (closer than 0.3 mm):
    // two values run together read as one.
    std::vector<std::string> numbersRunTogether() const {
        std::vector<std::string> out;
        auto number = [](const std::string& t) {
            return !t.empty() && t.find_first_not_of("-0123456789.") == std::string::npos &&
                   t.find_first_of("0123456789") != std::string::npos;
        };
        for (const auto& pg : s.pages())
            for (std::size_t i = 0; i < pg.ops.size(); ++i) {
                const Op& a = pg.ops[i];
                if (a.kind != Kind::Text || !number(a.text)) continue;
                for (std::size_t j = i + 1; j < pg.ops.size(); ++j) {
                    const Op& b = pg.ops[j];
                    if (b.kind != Kind::Text || !number(b.text)) continue;
                    const double ma = a.y1 + a.heightMm / 2, mb = b.y1 + b.heightMm / 2;
                    if (std::fabs(ma - mb) >= std::min(a.heightMm, b.heightMm) / 2) continue;
                    if (a.x1 < b.x1 + b.widthMm + 0.3 && b.x1 < a.x1 + a.widthMm + 0.3)
                        out.push_back(a.text + " meets " + b.text);
                }
            }
        return out;
    }
};

// A wall record of a list.
KabeListRec wall(double iti, double kiten, double siyo, double nagasa) {
    KabeListRec r;
    r[kl::KabeListIti] = iti;
    r[kl::KabeListKiten] = kiten;
    r[kl::KabeListSiyoNo] = siyo;
    r[kl::KabeListSiyoNo2] = siyo;
    r[kl::KabeListNagasa] = nagasa;
    r[kl::KabeListSyubetu] = kl::SyubetuKabe;
    r[kl::KabeListSetugoSiyo] = 1;
    r[kl::KabeListKisoSiyo] = 1;
    r[kl::KabeListRekka] = 1;
    r[kl::KabeListKijunTairyoku] = 2.5;
    r[kl::KabeListSetugoTeigen] = 1;
    r[kl::KabeListRekkaTeigen] = 1;
    r[kl::KabeListKaikoTeigen] = 1;
    r[kl::KabeListTairyoku] = 2.5 * nagasa / 1000;
    r[kl::KabeListKabeTaka] = 2.73;
    return r;
}

void fill(KabeList& L, int n) {
    L.clear();
    for (int i = 0; i < n; ++i) L(L.Tuika()) = wall(1000 * (i + 1) + 1, 910 * i, 1 + i % 40, 910);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pagination of the strength-element tables

// Parts of 67 rows, the sums after the last only, the block under a last part of at most 50
// rows, else alone (without legend) on the next page.
TEST(YosoPagination, PartsSumsAndBlock) {
    using P = YosoPage;
    auto part = [](int a, int b, bool sums, bool block) { return P{a, b, true, sums, true, block}; };
    const P alone{1, 0, false, false, false, true};
    const struct {
        int n;
        bool block;
        std::vector<P> pages;
    } cases[] = {
        {0, true, {part(1, 0, true, true)}},
        {50, true, {part(1, 50, true, true)}},
        {51, true, {part(1, 51, true, false), alone}},
        {67, true, {part(1, 67, true, false), alone}},
        {68, true, {part(1, 67, false, false), part(68, 68, true, true)}},
        {117, true, {part(1, 67, false, false), part(68, 117, true, true)}},
        {118, true, {part(1, 67, false, false), part(68, 118, true, false), alone}},
        {134, true, {part(1, 67, false, false), part(68, 134, true, false), alone}},
        {135, true, {part(1, 67, false, false), part(68, 134, false, false), part(135, 135, true, true)}},
        {201, true, {part(1, 67, false, false), part(68, 134, false, false), part(135, 201, true, false), alone}},
        {0, false, {part(1, 0, true, false)}},
        {67, false, {part(1, 67, true, false)}},
        {68, false, {part(1, 67, false, false), part(68, 68, true, false)}},
        {135, false, {part(1, 67, false, false), part(68, 134, false, false), part(135, 135, true, false)}},
        {201, false, {part(1, 67, false, false), part(68, 134, false, false), part(135, 201, true, false)}},
    };
    for (const auto& c : cases) EXPECT_EQ(YosoPagination(c.n, c.block), c.pages) << c.n << " block " << c.block;
}

// ---------------------------------------------------------------------------------------------
// Element codes

TEST(YosoSiyoCode, ByTableAndElement) {
    Project p;
    p.KisoSiyoNO = 1;
    p.KohoNO = 1;
    p.KabeSiyoData(1, 2) = Cell::str("筋かい 45*90");  // specification ③
    auto rec = [](double siyo, int setugo, int kiso) {
        KabeListRec r = wall(0, 0, siyo, 910);
        r[kl::KabeListSetugoSiyo] = setugo;
        r[kl::KabeListKisoSiyo] = kiso;
        return r;
    };
    KabeListRec kaiko = rec(3, 2, 3);
    kaiko[kl::KabeListKaiko] = 1;
    kaiko[kl::KabeListKaikoSyurui] = 2;
    KabeListRec siguti = rec(200, 2, 3);
    KabeListRec kabeSeisin = rec(201, 2, 3);
    KabeListRec tantyu = rec(100, 1, 1);
    tantyu[kl::KabeListTantyuSunpo] = 3;
    tantyu[kl::KabeListSyubetu] = kl::SyubetuTareKosiKabe;
    // Height over length: 3.185 / 0.91 = 3.5 exactly gets no mark, 0.455 long gets one.
    KabeListRec r35 = rec(3, 1, 1);
    r35[kl::KabeListKabeTaka] = 3.185;
    KabeListRec slim = rec(3, 1, 1);
    slim[kl::KabeListNagasa] = 455;
    KabeListRec slimMen = slim;
    slimMen[kl::KabeListSotoTaka] = 2.5;
    KabeListRec slimPlain = rec(4, 1, 1);  // ④: no brace in its frame text
    slimPlain[kl::KabeListNagasa] = 455;
    KabeListRec r35Men = r35;
    r35Men[kl::KabeListUtiTaka] = 2;
    KabeListRec slimKaiko = slim;
    slimKaiko[kl::KabeListKaiko] = 1;
    slimKaiko[kl::KabeListKaikoSyurui] = 1;
    const struct {
        const KabeListRec rec;
        int kai, kaisu, koho;
        YosoHyo hyo;
        const char* code;
    } cases[] = {
        {rec(3, 2, 1), 1, 0, 1, YosoHyo::Ippan, "③2"},
        {rec(23, 4, 1), 1, 0, 1, YosoHyo::Ippan, "Ｃ4"},
        {rec(3, 2, 3), 1, 0, 1, YosoHyo::Ippan, "③2Ⅲ"},
        {rec(3, 2, 3), 2, 1, 1, YosoHyo::Ippan, "③2"},   // suffix on storey 1 only
        {kaiko, 1, 0, 1, YosoHyo::Ippan, "掃出"},
        {siguti, 1, 0, 1, YosoHyo::Ippan, "制震金具仕口"},
        {kabeSeisin, 1, 0, 1, YosoHyo::Seimitu1, "制震金具(壁)"},
        {tantyu, 1, 0, 2, YosoHyo::Ippan, "柱135-150垂腰"},
        {rec(1, 1, 1), 1, 0, 1, YosoHyo::Seimitu1, "①101"},
        {kaiko, 1, 0, 1, YosoHyo::Seimitu1, "③221Ⅲ"},
        {rec(3, 2, 3), 2, 2, 1, YosoHyo::Seimitu2, "③201Ⅲ"},  // storey 2 of three
        {rec(3, 2, 3), 2, 1, 1, YosoHyo::Seimitu2, "③201"},    // storey 2 of two
        {rec(3, 2, 3), 3, 2, 1, YosoHyo::Seimitu1, "③201"},    // storey 3 never
        {r35, 1, 0, 1, YosoHyo::Seimitu1, "③101"},
        {r35Men, 1, 0, 1, YosoHyo::Seimitu1, "③101面高"},
        {slim, 1, 0, 1, YosoHyo::Seimitu1, "③101壁高"},
        {slimMen, 1, 0, 1, YosoHyo::Seimitu2, "③101壁面高"},
        {slimPlain, 1, 0, 1, YosoHyo::Seimitu1, "④101面高"},
        {slimKaiko, 1, 0, 1, YosoHyo::Seimitu1, "③111"},      // table 1: no mark with an opening
        {slimKaiko, 1, 0, 1, YosoHyo::Seimitu2, "③111壁高"},  // table 2 marks it
    };
    for (const auto& c : cases) {
        p.KaisuNO = int16_t(c.kaisu);
        p.KohoNO = int16_t(c.koho);
        p.SindanHohoNO = c.hyo == YosoHyo::Ippan ? 1 : 2;
        EXPECT_EQ(YosoSiyoCode(p, c.rec, c.kai, c.hyo), c.code) << c.code;
    }
    KabeListRec cls = tantyu;
    cls[kl::KabeListTantyuQw] = 2;
    cls[kl::KabeListTantyuHaba] = 1;
    cls[kl::KabeListTantyuZai] = 1;
    EXPECT_EQ(TantyuClassText(cls, false), "2≦Qw<3 L<1.2");
    cls[kl::KabeListTantyuQw] = 6;
    cls[kl::KabeListTantyuHaba] = 2;
    EXPECT_EQ(TantyuClassText(cls, false), "6≦Q   L>1.2");
    EXPECT_EQ(TantyuClassText(cls, true), "杉 6≦Q   L≧1.2");
}

// ---------------------------------------------------------------------------------------------
// General strength-element table

// Method 2 prints the moment columns, the sums with the eccentricity strength in brackets and
// the note; method 3 seven columns and one sum; Check3(5) fills the opening wall's moment cells.
TEST(IppanTairyokuYoso, ColumnsByMethodAndOpeningSwitch) {
    const struct {
        int method;
        bool check35;
        bool moments;     // the heading and sums of the moment columns
        bool kaikoMoment; // the opening wall's moment cell
        const char* sum;
    } cases[] = {
        {2, false, true, false, "12.34(10.00)"},
        {2, true, true, true, "10.00"},
        {3, false, false, false, "12.34(10.00)"},
    };
    for (const auto& c : cases) {
        Page f;
        Project& p = f.p;
        p.SindanHohoNO = 1;
        p.HituyoTairyokuHohoNO = int16_t(c.method);
        p.survey.Check3[5] = c.check35 ? 1 : 0;
        KabeList& L = p.KabeListX[1];
        KabeListRec w = wall(2000, 2730, 3, 1820);
        w[kl::KabeListTairyokuMoment] = 111.111;
        L(L.Tuika()) = w;
        KabeListRec k = wall(0, 1000, 3, 3640);
        k[kl::KabeListKaiko] = 1;
        k[kl::KabeListKaikoSyurui] = 1;
        k[kl::KabeListKijunTairyoku] = 0.6;
        k[kl::KabeListTairyokuMoment] = 222.222;
        L(L.Tuika()) = k;
        L.KitenFugoka();
        p.KabeTairyokuX[1] = 10;
        p.KaikoTairyokuX[1] = 2.34;
        IppanTairyokuYosoInsatu(f.e);
        SCOPED_TRACE(c.method);
        EXPECT_EQ(f.has("∑(耐力･Ｙ)"), c.moments);
        EXPECT_EQ(f.has("111.111"), c.moments);
        EXPECT_EQ(f.has("222.222"), c.kaikoMoment);
        EXPECT_EQ(f.has("()内Σ耐力で下記を計算する"), c.method == 2 && !c.check35);
        auto sum = f.text(c.sum);
        ASSERT_TRUE(sum);
        EXPECT_NEAR(f.right(*sum), 118, 1e-9);
        // The opening wall: its code, the length with (3.0) beyond x 80, the joint factor 1.00.
        auto len = f.text("3.640");
        ASSERT_TRUE(len);
        EXPECT_NEAR(f.right(*len), 80, 1e-9);
        auto cap = f.text("(3.0)");
        ASSERT_TRUE(cap);
        EXPECT_NEAR(f.left(*cap), 80, 1e-9);
        EXPECT_TRUE(f.has("窓"));
        // The start prints in plain metres whatever the key form in the list.
        EXPECT_TRUE(f.has("1.000"));
        // X table and Y table on their own pages.
        EXPECT_EQ(f.pages(), 2);
    }
}

// ---------------------------------------------------------------------------------------------
// Precise strength-element tables

TEST(SeimituTairyokuYoso1, SpecialRowsNoteAndFooters) {
    const struct {
        int kiso;
        int kisoPrn;
        int kaikoChk;
    } cases[] = {{2, 0, 1}, {3, 1, 0}};
    for (const auto& c : cases) {
        Page f;
        Project& p = f.p;
        p.SindanHohoNO = 2;
        p.HituyoTairyokuHohoNO = 2;
        p.KohoNO = 2;
        p.KaisuNO = 1;
        p.KisoSiyoNO = int16_t(c.kiso);
        f.settei.KisoSiyoPrnChk = int16_t(c.kisoPrn);
        f.settei.KaikoKijunTairyokuChk = int16_t(c.kaikoChk);
        KabeList& L = p.KabeListX[1];
        KabeListRec siguti = wall(0, 0, 200, 0);
        L(L.Tuika()) = siguti;
        KabeListRec tantyu = wall(0, 0, 100, 0);
        tantyu[kl::KabeListTantyuSunpo] = 1;
        tantyu[kl::KabeListTantyuQw] = 1;
        tantyu[kl::KabeListTantyuHaba] = 1;
        tantyu[kl::KabeListTantyuZai] = 1;
        L(L.Tuika()) = tantyu;
        KabeListRec kaiko = wall(0, 0, 3, 3640);
        kaiko[kl::KabeListKaiko] = 1;
        kaiko[kl::KabeListKaikoSyurui] = 1;
        kaiko[kl::KabeListKijunTairyoku] = 2.8;
        kaiko[kl::KabeListKaikoTeigen] = 0.13;
        kaiko[kl::KabeListNagasaM] = 3;
        L(L.Tuika()) = kaiko;
        L.KitenFugoka();
        SeimituTairyokuYoso1Insatu(f.e);
        SCOPED_TRACE(c.kiso);
        EXPECT_TRUE(f.has("制震金具仕口"));
        EXPECT_TRUE(f.has("柱<120垂壁"));
        auto desc = f.text("杉 1≦Qw<2 L<1.2");
        ASSERT_TRUE(desc);
        EXPECT_NEAR(f.left(*desc), 80, 1e-9);
        EXPECT_TRUE(f.has("3.000"));  // effective length of the long opening wall
        const bool kakko = c.kaikoChk == 1;
        // 2.8 × 0.13 = 0.364 truncated.
        EXPECT_EQ(f.has("2.80(0.36)"), kakko);
        EXPECT_EQ(f.has("※有開口耐力壁は、開口係数を考慮した（）内数値で、接合係数・劣化係数を算定する。"), kakko);
        // The footer of storey 1 prints the project's class; storey 2 "Ⅰ" only by the setting.
        const char* roma[] = {"", "Ⅰ", "Ⅱ", "Ⅲ"};
        auto kiso = f.all(roma[c.kiso]);
        ASSERT_FALSE(kiso.empty());
        EXPECT_NEAR(f.left(kiso.front()), 40, 1e-9);
        int kisoOnUpper = 0;
        for (const Op& op : f.all("Ⅰ"))
            if (std::abs(f.left(op) - 40) < 1e-9) ++kisoOnUpper;
        EXPECT_EQ(kisoOnUpper, c.kisoPrn == 1 ? 2 : 0);  // storey 2's X and Y footers
        EXPECT_TRUE(f.has("Ⅰ　平12建告1460号に適合する仕様"));
        EXPECT_EQ(f.pages(), 4);
    }
}

// A list of 68, 135 and 201 records: every row once, nothing below the content limit, the page
// count the contents count gives.
TEST(TairyokuYoso, LongListsContinueInPartsWithinTheLimit) {
    for (int method : {1, 2}) {
        for (int n : {68, 118, 135, 201}) {
            Page f;
            Project& p = f.p;
            p.SindanHohoNO = int16_t(method);
            p.HituyoTairyokuHohoNO = 2;
            fill(p.KabeListX[1], n);
            fill(p.KabeListY[1], 3);
            p.KabeListX[1].KitenFugoka();
            if (method == 1) IppanTairyokuYosoInsatu(f.e);
            else SeimituTairyokuYoso2Insatu(f.e);
            SCOPED_TRACE(std::to_string(method) + " " + std::to_string(n));
            for (int i = 0; i < n; ++i) EXPECT_EQ(f.all(vb::Format(i + 1.001, "0.000")).size(), i < 3 ? 2u : 1u) << i;
            EXPECT_LE(f.lowest(), kNaiyoSoko);
            EXPECT_EQ(int(YosoPagination(n, true).size() + YosoPagination(3, true).size()), f.pages());
            EXPECT_EQ(f.all("合計").size(), 2u);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Floor-area pages

// Two storeys share the page at 139 + 3 × 43 = 268 and not at 271; the list is printed to 65
// rows without changing the stored count.
TEST(YukaMenseki, PageSharingAndTheLocalCut) {
    const struct {
        int n1, n2;
        int pages;
    } cases[] = {{20, 23, 1}, {21, 23, 2}, {70, 1, 2}};
    for (const auto& c : cases) {
        kenmora::testing::Plan pl(2);
        for (int i = 0; i < c.n1; ++i) pl.rect(1, 0, 1000 * i, 910, 1000 * i + 910, "室");
        for (int i = 0; i < c.n2; ++i) pl.rect(2, 0, 1000 * i, 910, 1000 * i + 910, "室");
        HituyoTairyokuKeisan(pl.p, pl.settei);
        Page f(&pl.p);
        YukaMensekiInsatu(f.e);
        SCOPED_TRACE(c.n1);
        EXPECT_EQ(f.pages(), c.pages);
        EXPECT_EQ(YukaMensekiPageSu(f.e), c.pages);
        EXPECT_EQ(pl.p.MensekiListSu[1], c.n1);
        EXPECT_EQ(int(f.all("□ 室").size()), std::min(c.n1, 65) + c.n2);
        EXPECT_LE(f.lowest(), kNaiyoSoko);
    }
}

TEST(YukaMenseki, RowsBracketsStarsAndNames) {
    kenmora::testing::Plan pl(2);
    pl.rect(1, 0, 0, 5000, 4000, "居間食堂台所");
    pl.rect(1, 5000, 0, 8640, 1820, "Bal");
    pl.rect(2, 0, 0, 3000, 3000, "洋室");
    pl.rect(2, 3000, 0, 4000, 1000, "物入", 1);
    pl.attic(2, 0, 0, 2000, 2000, "1.4");
    pl.p.KoyaTakasa[2] = 1.4;
    HituyoTairyokuKeisan(pl.p, pl.settei);
    Page f(&pl.p);
    YukaMensekiInsatu(f.e);
    EXPECT_TRUE(f.has("□ 居間食"));  // cut to six bytes
    EXPECT_TRUE(f.has("□ Bal"));
    EXPECT_TRUE(f.has("□ 洋室"));
    EXPECT_TRUE(f.has("★"));
    EXPECT_TRUE(f.has("小屋裏"));
    EXPECT_TRUE(f.has("★上の階の小屋裏等物置を示す。"));
    EXPECT_TRUE(f.has("下階重心算定用　[ ]を加算しない"));
    // The attribute-1 row: its area between brackets, "]" left at 74.
    auto close = f.all("]");
    ASSERT_EQ(close.size(), 3u);
    EXPECT_NEAR(f.left(close[0]), 74, 1e-9);
    EXPECT_TRUE(f.has("[1.0000"));
    EXPECT_TRUE(f.has("h= 1.4"));
}

// The weight rows print the sums the centre of gravity was taken from, in every mode: the total
// row is W, Σ W·x and Σ W·y of the centre step and JusinX = Fix(1000 Σ W·x / Σ W).
TEST(YukaMenseki, WeightRowsReproduceTheCentreOfGravity) {
    for (int storeys : {2, 3})
        for (bool c : {false, true})
            for (bool b : {false, true})
                for (int r2 : {0, 1})
                    for (int r3 : {0, 1}) {
                        if (storeys == 2 && r3) continue;
                        kenmora::testing::Plan pl(storeys);
                        Project& p = pl.p;
                        p.HituyoTairyokuHohoNO = 2;
                        p.KoryoNasiKeisanChk = c;
                        p.UtiwakeMensekiChk = b;
                        pl.rect(1, 0, 0, 9100, 7280, "一階");
                        pl.rect(2, 0, 0, 5460, 3640, "二階");
                        pl.rect(2, 5460, 0, 7280, 1820, "縁", 2);
                        if (r2) pl.rect(2, 0, 3640, 1820, 5460, "納戸", 1);
                        if (storeys == 3) {
                            pl.rect(3, 0, 0, 3640, 3640, "三階");
                            if (r3) pl.rect(3, 3640, 0, 4550, 910, "物置", 1);
                        }
                        YukaMensekiKeisan(p, MensekiHoho{.koryoNasiKaesi = c});
                        // Breakdown areas that differ from the plan's (YukaMenseki is in
                        // hundredths of m² here).
                        for (int s = 1; s <= 3; ++s) {
                            const std::size_t k = std::size_t(s);
                            p.UtiwakeHituyoMenseki[k] = p.YukaMenseki[k] / 100 + 0.5;
                            p.UtiwakeKoyaMenseki[k] = 0.25;
                        }
                        JusinKeisan(p);
                        Page f(&p);
                        YukaMensekiInsatu(f.e);
                        SCOPED_TRACE(::testing::Message() << storeys << c << b << r2 << r3);
                        auto totals = f.all("重み補正合計");
                        ASSERT_EQ(int(totals.size()), storeys - 1);
                        for (int s = 1; s < storeys; ++s) {
                            const auto& o = p.JusinOmomiData[std::size_t(s)];
                            ASSERT_GT(o.W, 0);
                            EXPECT_EQ(vb::Fix(1000 * o.MX / o.W), p.JusinX[std::size_t(s)]);
                            EXPECT_EQ(vb::Fix(1000 * o.MY / o.W), p.JusinY[std::size_t(s)]);
                            EXPECT_TRUE(f.has(vb::Format(o.W, "0.00")));
                            EXPECT_TRUE(f.has(vb::Format(o.MX, "0.000")));
                            // The rows add up to the total.
                            double sum = p.JuryoKeisu1 * (o.tokai.menseki - o.tokai.koya);
                            for (int u = s + 1; u <= storeys; ++u)
                                sum += p.JuryoKeisu2 * o.jokai[std::size_t(u)].menseki;
                            EXPECT_NEAR(sum, o.W, 1e-9);
                        }
                    }
}

// ---------------------------------------------------------------------------------------------
// Required and held strength pages

// The general page: blocks by storey count, method and coefficient variant; a fullest page
// continues on a new page instead of running off the sheet.
TEST(IppanHituyoTairyoku, BlocksAndTheContentLimit) {
    const struct {
        int kaisu, method;
        bool hitai1, yuKaiko;
        bool blockA, blockB;
        int pages;
    } cases[] = {
        {0, 2, false, true, false, false, 1},
        {1, 2, false, true, true, false, 1},
        {2, 3, true, false, false, true, 1},
        {2, 3, false, false, true, true, 2},  // the fullest case
    };
    for (const auto& c : cases) {
        Page f;
        Project& p = f.p;
        p.KaisuNO = int16_t(c.kaisu);
        p.HituyoTairyokuHohoNO = int16_t(c.method);
        p.Hitai1Chk = c.hitai1;
        p.YuKaikoKabeChk = c.yuKaiko;
        IppanHituyoTairyokuInsatu(f.e);
        SCOPED_TRACE(::testing::Message() << c.kaisu << c.method << c.hitai1);
        EXPECT_EQ(f.has("床面積あたりの必要耐力（精算法）"), c.blockA);
        EXPECT_EQ(f.has("充足率用"), c.blockB);
        EXPECT_EQ(f.has("αw　(他耐力算定用係数)"), !c.yuKaiko);
        EXPECT_EQ(f.pages(), c.pages);
        EXPECT_EQ(IppanHituyoTairyokuPageSu(f.e), c.pages);
        EXPECT_LE(f.lowest(), kNaiyoSoko);
        if (c.pages == 2) {
            EXPECT_TRUE(f.pageHas(1, "上部構造評点"));
        }
    }
}

// The score table's strengths are those of the results window: Qw net of the part beside it,
// Qr × αw truncated, dK capped with its note.
TEST(IppanHyoten, StrengthsAsTheResultsWindowShowsThem) {
    Page f;
    Project& p = f.p;
    p.YuKaikoKabeChk = false;
    p.KabeTairyokuX[1] = 25.40;
    p.HituyoTairyoku[1] = 30.55;
    p.TaTairyokuKeisu[0][0] = 0.25;
    p.RekkaJogen09Chk = true;
    p.RekkadoDK = 0.95;
    p.Label7.setText(7, "0.87");
    IppanHyotenInsatu(f.e);
    EXPECT_TRUE(f.has("25.40"));
    EXPECT_TRUE(f.has("7.63"));
    EXPECT_EQ(f.all("0.90").size(), 2u);
    EXPECT_TRUE(f.has("※補強後の診断における劣化低減係数については、上限を 0.9 とする。"));
    auto score = f.text("0.87");
    ASSERT_TRUE(score);
    EXPECT_NEAR(f.centre(*score), 170, 1e-9);
}

// Both variants of the precise score table: 12.348 with 2.341 of opening walls.
TEST(SeimituHyotenHyo, SimplifiedAndBuildingCodeVariants) {
    const struct {
        bool kk;
        const char* qw;
        const char* total;
        const char* heading;
    } cases[] = {{false, "10.01", "12.35", "Ｑw (kN)"}, {true, "10.00", "12.34", "Ｑwn (kN)"}};
    for (const auto& c : cases) {
        Page f;
        Project& p = f.p;
        p.KabeTairyokuX[1] = 12.348;
        p.KaikoTairyokuX[1] = 2.341;
        f.job.PrinLeft = 20;
        f.job.PrinTop = 15;
        f.job.InsatuY = 15 + 100;
        SeimituHyotenHyoInsatu(f.e, c.kk);
        EXPECT_TRUE(f.has(c.qw)) << c.kk;
        EXPECT_TRUE(f.has(c.total)) << c.kk;
        EXPECT_TRUE(f.has(c.heading)) << c.kk;
        EXPECT_TRUE(f.has("2.34")) << c.kk;
        // One storey: 32.5 mm from the top rule, 13 mm under the block above.
        EXPECT_DOUBLE_EQ(f.job.InsatuY - f.job.PrinTop, 100 + 13 + 32.5);
    }
}

// The building-code table truncates its sums to hundredths as they are exactly: walls of 3.27 and
// 1.00 kN (with 1.00 of opening walls) read 耐力計 4.27 and Qwn 3.27, although the running sum is
// 4.2699999999999996 in binary.
TEST(SeimituHyotenHyo, BuildingCodeSumsOfWholeHundredths) {
    const struct {
        double kabe, kaiko;
        const char* Qwn;
        const char* total;
    } cases[] = {{3.27 + 1.00, 1.00, "3.27", "4.27"}, {0.29 + 0.29, 0.29, "0.29", "0.58"},
                 {1.1 + 2.2, 1.1, "2.20", "3.30"}, {4.2799, 1.00, "3.27", "4.27"}};
    for (const auto& c : cases) {
        Page f;
        Project& p = f.p;
        p.KabeTairyokuX[1] = c.kabe;
        p.KaikoTairyokuX[1] = c.kaiko;
        SeimituHyotenHyoInsatu(f.e, true);
        EXPECT_TRUE(f.has(c.Qwn)) << c.kabe;
        EXPECT_TRUE(f.has(c.total)) << c.kabe;
    }
}

// The simplified precise page: its vertical places with three storeys and the non-timber
// ground storey's empty rows.
TEST(SeimituRyakusanHyoten, PlacesAndNonTimberGroundStorey) {
    Page f;
    Project& p = f.p;
    p.SindanHohoNO = 2;
    p.KaisuNO = 2;
    p.HimokuzoWarimasi = 1.2;
    p.YukaMenseki = {0, 80.5, 60.25, 30};
    p.HituyoTairyoku = {0, 50, 40, 20};
    SeimituRyakusanHyotenInsatu(f.e);
    EXPECT_DOUBLE_EQ(f.job.InsatuY - f.job.PrinTop, 185.5);
    EXPECT_TRUE(f.has("床面積あたりの必要耐力（略算法）"));
    EXPECT_FALSE(f.has("80.50"));  // block C's storey-1 row: the label alone
    EXPECT_TRUE(f.has("60.25"));
    EXPECT_FALSE(f.has("50.00"));
    EXPECT_EQ(f.all("1.20").size(), 2u);  // the upper storeys' non-timber factor
}

// The building-code page composes its texts from the structure coefficient and prints the
// soft-ground factor with the two decimals Qr was formed with.
TEST(SeimituHyoten, StructureCoefficientTextsAndSoftGround) {
    const struct {
        double K;
        const char* tyosei;
        const char* ci;
        const char* note;
    } cases[] = {
        {1.5, "調整係数=0.30", "0.30Ｃi", "※官庁施設耐震安全性 = Ⅰ類　係数 = 1.5 含む"},
        {1.25, "調整係数=0.25", "0.25Ｃi", "※官庁施設耐震安全性 = Ⅱ類　係数 = 1.25 含む"},
        {1.0, "調整係数=0.20", "0.20Ｃi", nullptr},
        {1.1, "調整係数=0.22", "0.22Ｃi", "※官庁施設耐震安全性　係数 = 1.1 含む"},
    };
    for (const auto& c : cases) {
        Page f;
        Project& p = f.p;
        p.SindanHohoNO = 2;
        p.HituyoTairyokuHohoNO = 1;
        p.KozotaiKeisu = c.K;
        p.NanjakuJibanKeisu = 1.35;
        p.JibanSyubetuNO = 2;
        SeimituHyotenInsatu(f.e);
        SCOPED_TRACE(c.K);
        EXPECT_TRUE(f.has(c.tyosei));
        EXPECT_TRUE(f.has(c.ci));
        if (c.note) EXPECT_TRUE(f.has(c.note));
        else EXPECT_FALSE(f.has(kozotaiNote(1.5)));
        EXPECT_TRUE(f.has("1.35"));
        EXPECT_TRUE(f.has("3"));  // ground class
    }
}

// The load table: cells without a value print nothing, the floor-and-live weight is the
// difference, balcony cells only where the balcony area is above 0.
TEST(KajuHyo, LayersAndCellsWithoutValue) {
    Page f;
    Project& p = f.p;
    p.KaisuNO = 1;
    auto& d = p.SijiJuryoData;
    d[0][0] = 50;
    d[2][0] = 0.3;
    d[4][0] = 1.5;
    d[23][0] = 15;
    d[5][0] = 90;
    d[11][0] = 90;
    d[17][1] = 0;
    d[19][1] = 1.2;
    d[21][1] = 0;
    d[18][2] = 4;
    d[20][2] = 0.5;
    d[22][2] = 2;
    d[6][1] = 1.15;
    d[6][2] = 1;
    d[12][1] = 200.5;
    d[12][2] = 60.25;
    KajuHyoInsatu(f.e);
    EXPECT_TRUE(f.has("75.00"));   // 90 - 15 on 「１階床」
    EXPECT_TRUE(f.has("0.00"));    // the top layer's floor-and-live weight without cells
    EXPECT_FALSE(f.has("1.200"));  // balcony load of a layer whose balcony area is 0
    EXPECT_TRUE(f.has("0.500"));   // attic-storage load where its area is above 0
    EXPECT_TRUE(f.has("200.50"));
    EXPECT_TRUE(f.has("1.15"));
    EXPECT_TRUE(f.has("２層"));
    EXPECT_FALSE(f.has("３層"));
}

// The αw table with the widest values the page's boxes take (a building and a wall of 400 m, the
// factor of the longest wall in the shortest building): each stays inside its column.
TEST(IppanHyoten, TheAlphaTableHoldsTheWidestValuesItsBoxesTake) {
    Page f;
    Project& p = f.p;
    p.YuKaikoKabeChk = false;
    p.KaisuNO = 2;
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t d = 0; d < 2; ++d) p.TatemonoNagasaData[i][d] = 400;
    for (std::size_t s = 0; s < 3; ++s)
        for (std::size_t d = 0; d < 2; ++d) p.TaTairyokuKeisu[s][d] = -7999.74;
    IppanHyotenInsatu(f.e);
    const auto nagasa = f.all("400.000");
    const auto alpha = f.all("-7999.74");
    ASSERT_EQ(nagasa.size(), 12u);
    ASSERT_EQ(alpha.size(), 6u);
    // The columns: 建物長さ 40..80, 無開口壁長さ 80..120, αw 120..180 (a margin of a rule's width).
    for (const Op& op : nagasa) {
        const bool building = f.right(op) < 80;
        EXPECT_GE(f.left(op), building ? 40.5 : 80.5) << f.left(op);
        EXPECT_LE(f.right(op), building ? 79.5 : 119.5) << f.right(op);
    }
    for (const Op& op : alpha) {
        EXPECT_GE(f.left(op), 120.5);
        EXPECT_LE(f.right(op), 179.5);
    }
}

// The building-code required strength with the load panel at the widest its boxes take (areas of
// 9999.99 m², loads of 20 kN/m², storey heights of 10 m), read from a data file as the user's
// project would be: W and Qr run to eight digits and more. Every number of the load table and of
// the required-strength page prints whole, as the calculation gives it, inside its column; a
// number too wide for its cell is printed smaller, the others at the page's 9 pt.
TEST(SeimituHyoten, TheWidestLoadPanelStaysInsideItsColumns) {
    using kzm::Field;
    const struct {
        int kaisu;
        double kozotai;
        int jiban;
    } cases[] = {{0, 1.0, 0}, {1, 1.25, 1}, {2, 1.5, 2}};
    const auto bytes = kzm::readFileBytes(KENMORA_TEST_DATA_DIR "/kzm/house.kzm");
    ASSERT_TRUE(bytes);
    const std::vector<kzm::Record> recs = kzm::decodeRecords(*bytes, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "storeys " << c.kaisu + 1 << ", K " << c.kozotai);
        HozonRecords r;
        r.header = recs[0];
        r.body = recs[1];
        dftest::slotOf(r, Field::SindanHohoNO) = Cell::integer(2);
        dftest::slotOf(r, Field::HituyoTairyokuHohoNO) = Cell::integer(1);
        dftest::slotOf(r, Field::HoseiYukaMensekiChk) = Cell::boolean(true);
        dftest::slotOf(r, Field::KaisuNO) = Cell::integer(int16_t(c.kaisu));
        dftest::slotOf(r, Field::KozotaiKeisu) = Cell::dbl(c.kozotai);
        dftest::slotOf(r, Field::JibanSyubetuNO) = Cell::integer(int16_t(c.jiban));
        dftest::slotOf(r, Field::TiikiKeisu) = Cell::dbl(1.2);
        for (int i = 3; i <= 43; ++i) {
            const char* v = i <= 5 ? "10" : i == 21 ? "5" : i <= 27 ? "20" : "9999.99";
            dftest::slotOf(r, Field::YukaKajuData, i) = Cell::str(v);
        }
        Project q = dftest::shinki();
        ScriptedMessages msg;
        ASSERT_TRUE(DataFileYomikomiBytes(q, dftest::encode(r), "k.kzm", SetteiData{}, msg));
        {
            DefaultAnswers quiet;
            SurveyEnv env{q, SetteiData{}, quiet, {}};
            KeisanHooksSettei(env.hooks);
            q.SeiriKanoChk = true;
            ZenSaiKeisan(env);
        }
        ASSERT_EQ(q.KaisuNO, c.kaisu);
        const std::string W1 = vb::Format(*q.SijiJuryoData[12][1], "0.00");
        const std::string Qr1 = vb::Format(q.HituyoTairyoku[1], "0.00");
        ASSERT_GE(W1.size(), 9u) << W1;
        ASSERT_GE(Qr1.size(), 9u) << Qr1;

        Page load(&q);
        KajuHyoInsatu(load.e);
        EXPECT_EQ(load.numbersOverRules(), std::vector<std::string>{});

        Page f(&q);
        SeimituHyotenInsatu(f.e);
        EXPECT_EQ(f.numbersOverRules(), std::vector<std::string>{});
        for (int s = 1; s <= c.kaisu + 1; ++s) {
            const std::string W = vb::Format(*q.SijiJuryoData[12][std::size_t(s)], "0.00");
            const std::string Qr = vb::Format(q.HituyoTairyoku[std::size_t(s)], "0.00");
            auto w = f.text(W), qr = f.text(Qr);
            ASSERT_TRUE(w) << W;
            ASSERT_TRUE(qr) << Qr;
            // The Part's places stay: W right at 24 in 12..26, Qr right at 178 in 166..180.
            EXPECT_NEAR(f.right(*w), 24, 1e-9);
            EXPECT_GE(f.left(*w), 12.5) << W;
            EXPECT_NEAR(f.right(*qr), 178, 1e-9);
            EXPECT_GE(f.left(*qr), 166.5) << Qr;
            EXPECT_LT(w->fontSize, 9) << W;
            EXPECT_LT(qr->fontSize, 9) << Qr;
            EXPECT_NEAR(f.mid(*w), f.mid(*f.text(keisan::kaiMei(s))), 1e-9) << "on its row";
        }
        // Values that fit keep the page's size.
        auto height = f.all("10.000");
        ASSERT_EQ(height.size(), std::size_t(c.kaisu + 1));
        for (const Op& op : height) EXPECT_EQ(op.fontSize, 9);
    }
}

// The general and the simplified precise pages with the widest floor areas and required
// strengths: every number inside its column.
TEST(IppanHituyoTairyoku, TheWidestAreasAndStrengthsStayInsideTheirColumns) {
    for (const bool seimitu : {false, true}) {
        SCOPED_TRACE(seimitu ? "precise, simplified" : "general");
        Page f;
        Project& p = f.p;
        p.SindanHohoNO = seimitu ? 2 : 1;
        p.HituyoTairyokuHohoNO = 2;
        p.KaisuNO = 2;
        p.YuKaikoKabeChk = false;
        for (std::size_t s = 1; s <= 3; ++s) {
            p.YukaMenseki[s] = 9999.99;
            p.HituyoTairyokuKeisu[s] = 9.99;
            p.HituyoTairyoku[s] = 974999.03;
            p.KabeTairyokuX[s] = p.KabeTairyokuY[s] = 999999.99;
            p.HoyuTairyokuX[s] = p.HoyuTairyokuY[s] = 999999.99;
        }
        if (seimitu) SeimituRyakusanHyotenInsatu(f.e);
        else IppanHituyoTairyokuInsatu(f.e);
        EXPECT_EQ(f.numbersOverRules(), std::vector<std::string>{});
        EXPECT_GE(f.all("974999.03").size(), 3u);
    }
}

// The widest plan the editor takes (a floor from one corner of the plan's bound to the other,
// 400000000.00 m², its walls 10 km from the origin) computed as the window computes it, by both
// methods: the floor-area page, the strength-element tables, the required-strength and score pages
// and the stiffness ratio print every number inside its column and apart from the next, the area
// whole, smaller where its column is narrower than it.
TEST(YukaMenseki, TheLargestPlanPrintsEveryNumberInsideItsColumn) {
    for (const bool seimitu : {false, true}) {
        SCOPED_TRACE(seimitu ? "precise method" : "general method");
        Project q = kenmora::testing::saidaiHeimen();
        {
            DefaultAnswers quiet;
            SurveyEnv env{q, SetteiData{}, quiet, {}};
            KeisanHooksSettei(env.hooks);
            if (seimitu) Option8Click(env, 3);
            ZenSaiKeisan(env);
        }
        ASSERT_EQ(q.SindanHohoNO, seimitu ? 2 : 1);
        ASSERT_EQ(vb::Format(q.YukaMenseki[1], "0.00"), "400000000.00");
        using PageFn = void (*)(InsatuEnv&);
        const std::vector<std::pair<const char*, PageFn>> pages =
            seimitu ? std::vector<std::pair<const char*, PageFn>>{{"floor areas", YukaMensekiInsatu},
                                                                   {"strength elements 1", SeimituTairyokuYoso1Insatu},
                                                                   {"strength elements 2", SeimituTairyokuYoso2Insatu},
                                                                   {"required strength and score", SeimituRyakusanHyotenInsatu},
                                                                   {"stiffness ratio", GoseiRituInsatu}}
                    : std::vector<std::pair<const char*, PageFn>>{{"floor areas", YukaMensekiInsatu},
                                                                   {"strength elements", IppanTairyokuYosoInsatu},
                                                                   {"required strength and score", IppanHituyoTairyokuInsatu},
                                                                   {"stiffness ratio", GoseiRituInsatu}};
        for (const auto& [what, page] : pages) {
            SCOPED_TRACE(what);
            Page f(&q);
            page(f.e);
            EXPECT_EQ(f.numbersOverRules(), std::vector<std::string>{});
            EXPECT_EQ(f.numbersRunTogether(), std::vector<std::string>{});
            if (std::string(what) == "floor areas" || std::string(what) == "required strength and score") {
                EXPECT_TRUE(f.has("400000000.00"));
            }
        }
    }
}
