// The wall specification list with its damper list, and the height-correction list.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/vb.h"
#include "model/kabe_list.h"
#include "draw/recording_surface.h"
#include "files/data_file.h"
#include "print/page_frame.h"
#include "print/page_table.h"
#include "print/pages/front_pages.h"
#include "print/pages/kabe_siyo_pages.h"
#include "print/pages/keisan_hyo.h"
#include "calc/kabe_siyo.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;
using Op = RecordingSurface::Op;

namespace {

struct Itiran {
    std::unique_ptr<Project> pp = std::make_unique<Project>();
    Project& p = *pp;
    SetteiData settei;
    InsatuJob job;
    ControlTable form{"insatu"};
    RecordingSurface s;
    DefaultAnswers msg;
    InsatuEnv e{p, settei, job, form, s, msg};

    Itiran() {
        for (const char* n : {"Check11", "Check15", "Check1(0)", "Check9(6)", "Check9(7)"}) form.add(n, ControlKind::Check);
        form.add("Text2(0)", ControlKind::TextBox);
        form["Text2(0)"].text = "1";
        p.SindanHohoNO = 2;
        p.HokokusyoNO = 1;
    }
    void tick(bool maru, bool eiji) {
        form["Check9(6)"].value = maru;
        form["Check9(7)"].value = eiji;
    }
    // A specification row in use with its three elements.
    void siyo(int row, const std::string& jiku = "面材", double q = 1.0, double k = 0) {
        CellTable& t = p.KabeSiyoData;
        t(siyo::SiyoGaihekiYoso, row) = Cell::str("外壁");
        t(siyo::SiyoJikugumiYoso, row) = Cell::str(jiku);
        t(siyo::SiyoNaihekiYoso, row) = Cell::str("内壁");
        t(siyo::SiyoJikugumiTairyoku, row) = Cell::dbl(q);
        t(siyo::SiyoJikugumiGosei, row) = Cell::dbl(k);
        t(siyo::SiyoKijunTairyoku, row) = Cell::dbl(q + 0.5);
        t(siyo::SiyoKijunGosei, row) = Cell::dbl(k + 100);
    }
    int zumen(int kind, int kai) {
        const int r = ++p.ZumenDataSu;
        p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(int16_t(kind));
        p.ZumenData(col::ZumenKai, r) = Cell::integer(int16_t(kai));
        return r;
    }
    void siguti(int kai, int code) { p.ZumenData(col::SigutiHaiti, zumen(kind::SeisinSiguti, kai)) = Cell::integer(int16_t(code)); }
    void kabe(const std::string& mei, const std::string& q, const std::string& k, int kai = 1) {
        const int r = zumen(kind::SeisinKabe, kai);
        p.ZumenData(col::ZumenMei, r) = Cell::str(mei);
        p.ZumenData(col::KabeKijunTairyoku, r) = Cell::str(q);
        p.ZumenData(col::KabeKijunGosei, r) = Cell::str(k);
    }
    void print(const char* name = "KabeSiyoItiranInsatu") {
        PageTable t = reportPages();
        ASSERT_TRUE(runPage(t, name, e));
    }
    std::vector<std::string> pageTexts(std::size_t page) const {
        std::vector<std::string> r;
        for (const Op& op : s.pages().at(page).ops)
            if (op.kind == Kind::Text) r.push_back(op.text);
        return r;
    }
    int pagesWithText() const {
        int n = 0;
        for (std::size_t i = 0; i < s.pages().size(); ++i) n += !pageTexts(i).empty();
        return n;
    }
    std::vector<Op> all(const std::string& t) const {
        std::vector<Op> r;
        for (const Op& op : s.ops(Kind::Text))
            if (op.text == t) r.push_back(op);
        return r;
    }
    std::optional<Op> text(const std::string& t) const {
        const std::vector<Op> v = all(t);
        return v.empty() ? std::nullopt : std::optional<Op>(v.front());
    }
    bool has(const std::string& t) const { return text(t).has_value(); }
    // The lowest point drawn on any page, mm below PrinTop.
    double lowest() const {
        double y = 0;
        for (const Op& op : s.ops())
            if (op.kind == Kind::Line || op.kind == Kind::FilledBox) y = std::max({y, op.y1 - 15, op.y2 - 15});
            else if (op.kind == Kind::Text) y = std::max(y, op.y1 + op.heightMm - 15);
        return y;
    }
    static double left(const Op& op) { return op.x1 - 20; }
    static double right(const Op& op) { return op.x1 + op.widthMm - 20; }
    static double centre(const Op& op) { return op.x1 + op.widthMm / 2 - 20; }
    static double mid(const Op& op) { return op.y1 + op.heightMm / 2 - 15; }
};

bool contains(const std::vector<std::string>& v, const std::string& t) { return std::find(v.begin(), v.end(), t) != v.end(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The reduced brace values: only the brace share of an earthen wall with brace is reduced.

TEST(SujikaiTeigenTi, ReducesTheBraceShareOnly) {
    const struct {
        const char* name;
        double q, k, r;
        double tairyoku, gosei;
    } cases[] = {
        {"筋かい 45*90", 2.80, 0, 0.7, 1.96, 0},  // 2.8·0.7·100 lies just under 196
        {"土塗壁40≦t<50 筋かい 45*90", 3.40, 1000, 0.8, 3.20, 896},
        {"土塗壁50≦t<70 筋かい", 4.0, 700, 0.8, 3.76, 672},
        {"土塗壁70≦t<90 筋かい", 4.5, 800, 0.9, 4.4, 788},
        {"土塗壁90≦t 筋かい", 3.9, 750, 0.6, 3.9, 750},
        {"面材", 2.0, 300, 0.9, 1.8, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SujikaiTeigenTi g = sujikaiTeigenTi(c.name, c.q, c.k, c.r);
        EXPECT_EQ(vb::Format(g.tairyoku, "0.00"), vb::Format(c.tairyoku, "0.00"));
        EXPECT_EQ(g.gosei, c.gosei);
    }
}

// ---------------------------------------------------------------------------------------------
// The section chain: which range pages print, in which order, with the damper list last; the
// contents count agrees.

TEST(KabeSiyoItiran, RangesByBoxAndUseThenTheDamperList) {
    const struct {
        const char* name;
        bool maru, eiji;
        std::vector<int> rows;
        bool damper;
        std::vector<std::string> firstSymbols;  // a symbol expected on each page, in order
    } cases[] = {
        {"nothing in use", true, true, {}, false, {}},
        {"only 11-20 and K-T", true, true, {12, 35}, false, {"⑬", "Ｐ"}},
        {"first box only", true, false, {0, 25}, false, {"①"}},
        {"second box only", false, true, {0, 20, 29}, false, {"Ａ"}},
        {"all four ranges", true, true, {9, 10, 20, 39}, false, {"⑩", "⑪", "Ａ", "Ｔ"}},
        {"damper list after the ranges", true, false, {0, 25}, true, {"①", "制　震　金　具　一　覧"}},
        {"damper list alone", true, true, {}, true, {"制　震　金　具　一　覧"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Itiran f;
        f.tick(c.maru, c.eiji);
        for (int r : c.rows) f.siyo(r);
        if (c.damper) {
            f.p.SeisinSigutiChk = true;
            f.siguti(1, 1);
        }
        const int predicted = KabeSiyoItiranPageSu(f.e);
        f.print();
        ASSERT_EQ(f.pagesWithText(), int(c.firstSymbols.size()));
        EXPECT_EQ(predicted, int(c.firstSymbols.size()));
        for (std::size_t i = 0; i < c.firstSymbols.size(); ++i)
            EXPECT_TRUE(contains(f.pageTexts(i), c.firstSymbols[i])) << i;
        // A range prints all ten blocks' rules but only its rows in use.
        if (c.name == std::string("first box only")) {
            EXPECT_FALSE(f.has("②"));
            EXPECT_EQ(f.all("外").size(), 1u);
        }
    }
}

// Class lines, reduced values, multiplier labels and the total line by method and joint switch.
TEST(KabeSiyoItiran, RowTextsByMethodClassAndJointCalculation) {
    Itiran f;
    f.tick(true, false);
    f.p.SetugoKeisanUMU = 1;
    CellTable& t = f.p.KabeSiyoData;
    f.siyo(0, "土塗壁40≦t<50 筋かい 45*90", 3.40, 1000);
    t(siyo::SiyoTeigenRitu, 0) = Cell::dbl(0.8);
    t(siyo::SiyoSujikaiTanbuNO, 0) = Cell::integer(2);
    t(siyo::SiyoKabeBairitu, 0) = Cell::dbl(1.5);
    t(siyo::SiyoNchiSujikaiNO, 0) = Cell::integer(1);
    f.siyo(1, "筋かい 45*90", 2.80, 500);
    t(siyo::SiyoTeigenRitu, 1) = Cell::dbl(0.7);
    t(siyo::SiyoSujikaiTanbuNO, 1) = Cell::integer(4);  // no reduction: plain values, no class lines
    t(siyo::SiyoKabeBairitu, 1) = Cell::dbl(2);
    t(siyo::SiyoNchiSujikaiNO, 1) = Cell::integer(2);  // no brace label
    f.siyo(2, "面材", 1.0);                             // multiplier 0: no multiplier text
    f.print();

    ASSERT_TRUE(f.has("1.5倍用金物"));
    EXPECT_EQ(f.text("1.5倍用金物")->fontSize, 7);
    EXPECT_NEAR(Itiran::right(*f.text("1.5倍用金物")), 138, 1e-6);
    const Op q = *f.text("(3.40)");
    // The bracket closes beyond the column: the text without ")" ends at 153.
    f.s.setFontName(q.fontName);
    f.s.setFontSize(7);
    measure(f.e, "(3.40");
    EXPECT_NEAR(Itiran::left(q), 153 - f.job.MojiHaba, 1e-6);
    EXPECT_NEAR(Itiran::mid(q), 15 + 9 + 8.4 - 1.5, 1e-6);
    EXPECT_TRUE(f.has("(1000)"));
    EXPECT_TRUE(f.has("接合仕様低減係数：0.8"));
    EXPECT_NEAR(Itiran::mid(*f.text("3.20")), 15 + 9 + 8.4 + 1.5, 1e-6);
    EXPECT_NEAR(Itiran::right(*f.text("896")), 173, 1e-6);
    EXPECT_TRUE(f.has("壁倍率= 1.50　30*90 片筋かい"));
    EXPECT_TRUE(f.has("壁倍率= 2.00"));
    EXPECT_EQ(f.all("壁倍率= 2.00")[0].fontSize, 9);
    // Class 4: the plain strength and stiffness on the frame line, no class lines.
    EXPECT_NEAR(Itiran::mid(*f.text("2.80")), 15 + 9 + 22.6 + 8.4, 1e-6);
    EXPECT_EQ(f.all("接合仕様低減係数：0.7").size(), 0u);
    EXPECT_EQ(f.all("500").size(), 1u);
    // Joint calculation on: "合計" beside the multiplier, three times.
    ASSERT_EQ(f.all("合計").size(), 3u);
    EXPECT_NEAR(Itiran::centre(f.all("合計")[0]), 132.5, 1e-6);
    EXPECT_TRUE(f.has("※基準耐力の合計が、14kNを超える場合は、14kNとする"));
    EXPECT_TRUE(f.has("基準剛性"));

    // General method, joint calculation off: no stiffness, the 10 kN note, "合計" in its column,
    // the brace's plain strength.
    Itiran g;
    g.tick(true, false);
    g.p.SindanHohoNO = 1;
    g.siyo(0, "筋かい 45*90", 2.80, 500);
    g.p.KabeSiyoData(siyo::SiyoSujikaiTanbuNO, 0) = Cell::integer(2);
    g.print();
    EXPECT_TRUE(g.has("※基準耐力の合計が、10kNを超える場合は、10kNとする"));
    EXPECT_FALSE(g.has("基準剛性"));
    EXPECT_FALSE(g.has("500"));
    EXPECT_FALSE(g.has("1.5倍用金物"));
    EXPECT_TRUE(g.has("2.80"));
    EXPECT_NEAR(Itiran::centre(*g.text("合計")), 22.5, 1e-6);
    int at160 = 0;
    for (const Op& op : g.s.ops(Kind::Line)) at160 += op.x1 == 20 + 160 && op.x2 == 20 + 160;
    EXPECT_EQ(at160, 1);
    int greyCells = 0, stiffnessCells = 0;  // the grey total cells: strength only
    for (const Op& op : g.s.ops(Kind::FilledBox)) {
        greyCells += op.x1 == 20 + 140;
        stiffnessCells += op.x1 == 20 + 160;
    }
    EXPECT_EQ(greyCells, 1);
    EXPECT_EQ(stiffnessCells, 0);
}

// ---------------------------------------------------------------------------------------------
// The damper step and the damper list.

TEST(SeisinItiran, StepCountsByMountingAndListsDistinctProducts) {
    Itiran f;
    f.p.SeisinSigutiChk = true;
    f.p.SeisinKabeAri = true;
    const struct {
        int kai, code;
    } sigutis[] = {{1, 1}, {1, 3}, {2, 0}, {3, 2}, {1, 5}, {2, 7}, {3, 4}, {3, 6}, {1, 8}, {4, 1}, {0, 1}};
    for (const auto& c : sigutis) f.siguti(c.kai, c.code);
    f.kabe("製品B", "2.5", "500");
    f.kabe("製品B", "2.5", "500", 2);  // same entry on another storey
    f.kabe("製品B", "3.0", "500");     // another strength: its own entry
    f.kabe("製品A;改", "2.0", "400");  // a ";" stays in the name
    f.kabe("", "2.0", "400");          // no product name
    f.kabe("製品C", "0", "400");       // no strength
    ASSERT_TRUE(SeisinItiranJunbi(f.e));
    const InsatuJob& j = f.job;
    EXPECT_EQ(j.SeisinSigutiSuX[0][1], 2);
    EXPECT_EQ(j.SeisinSigutiSuY[0][2], 1);
    EXPECT_EQ(j.SeisinSigutiSuY[0][3], 1);
    EXPECT_EQ(j.SeisinSigutiSuX[1][1], 1);
    EXPECT_EQ(j.SeisinSigutiSuX[1][2], 1);
    EXPECT_EQ(j.SeisinSigutiSuY[1][3], 2);
    int sum = 0;
    for (const auto& a : {j.SeisinSigutiSuX, j.SeisinSigutiSuY})
        for (const auto& m : a)
            for (int n : m) sum += n;
    EXPECT_EQ(sum, 8);  // code 8 and storeys 0 and 4 are not counted
    ASSERT_EQ(j.List3.size(), 3u);
    EXPECT_EQ(j.List3.begin()->mei, "製品A;改");
    EXPECT_TRUE(j.SeisinSigutiInsatuAri && j.SeisinKabeInsatuAri);

    // Switches off: nothing to list, whatever the rows hold.
    Itiran g;
    g.siguti(1, 1);
    g.kabe("製品", "2.5", "500");
    EXPECT_FALSE(SeisinItiranJunbi(g.e));
    g.p.SeisinKabeAri = true;
    g.p.ZumenData(col::KabeKijunTairyoku, 2) = Cell::str("0");
    EXPECT_FALSE(SeisinItiranJunbi(g.e));
}

TEST(SeisinItiran, TablesRowsAndDoubledValues) {
    const struct {
        const char* name;
        bool siguti;
        int products;
        int method;
        int rows;  // wall-type rows printed
    } cases[] = {
        {"joint table only", true, 0, 2, 0},
        {"three products, ten rows", false, 3, 2, 10},
        {"twelve products", true, 12, 1, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Itiran f;
        f.p.SindanHohoNO = int16_t(c.method);
        f.p.SeisinSigutiChk = c.siguti;
        f.p.SeisinSigutiMei = "メーカー製品";
        f.p.SeisinSigutiTairyoku = 3.2;
        f.p.SeisinSigutiGosei = 640;
        f.p.SeisinKabeAri = c.products > 0;
        if (c.siguti) f.siguti(1, 1);
        for (int i = 0; i < c.products; ++i) f.kabe("製品" + std::to_string(10 + i), "2.5", "500");
        ASSERT_TRUE(SeisinItiranJunbi(f.e));
        SeisinItiranInsatu(f.e);
        ASSERT_FALSE(f.job.InsatuErrorFlag);
        EXPECT_EQ(f.pagesWithText(), 1);
        EXPECT_EQ(f.has("制震金具（仕口タイプ）"), c.siguti);
        EXPECT_EQ(f.has("制震金具（壁取付タイプ）"), c.products > 0);
        if (c.siguti) {
            EXPECT_TRUE(f.has("3.20"));
            EXPECT_TRUE(f.has("6.40"));
            EXPECT_EQ(f.has("1280"), c.method == 2);
            // Storey 1, X column, one-damper group: the third line of the group.
            const Op kai = f.all("１階：").at(0);
            EXPECT_NEAR(Itiran::left(kai), 65, 1e-6);
            EXPECT_NEAR(Itiran::mid(kai), 10 + 5 + 16 + 15, 1e-6);
            EXPECT_EQ(f.all("１階：").size(), 1u);
        }
        if (c.products > 0) {
            const double S = c.siguti ? 67 : 10;
            EXPECT_NEAR(Itiran::mid(*f.text("制震金具（壁取付タイプ）")), S + 9, 1e-6);
            EXPECT_EQ(f.all("2.50").size(), std::size_t(c.products));
            EXPECT_EQ(f.has("kN/rad/m"), c.method == 2);
            // Rules between the rows: x 15..180 at width 3.
            int between = 0;
            for (const Op& op : f.s.ops(Kind::Line)) between += op.x1 == 35 && op.x2 == 200 && op.width == 3;
            EXPECT_EQ(between, c.rows - 1);
        }
    }
}

// 40 wall-type products under the joint table: the table goes on on a second page with frame,
// title and headings; every product once, nothing below the limit, pages as the contents count.
TEST(SeisinItiran, LongProductListContinuesWithinTheLimit) {
    for (bool siguti : {true, false}) {
        for (int n : {40, 45}) {
            SCOPED_TRACE(std::to_string(siguti) + " " + std::to_string(n));
            Itiran f;
            f.tick(true, true);
            f.p.SeisinSigutiChk = siguti;
            f.p.SeisinSigutiTairyoku = 3.2;
            f.p.SeisinSigutiGosei = 640;
            f.p.SeisinKabeAri = true;
            if (siguti) f.siguti(2, 6);
            for (int i = 0; i < n; ++i) f.kabe("製品" + std::to_string(100 + i), "2.5", "500");
            const std::vector<int> paging = seisinKabePaging(siguti, n);
            const int predicted = KabeSiyoItiranPageSu(f.e);
            f.print();
            EXPECT_FALSE(f.job.InsatuErrorFlag);
            for (int i = 0; i < n; ++i) EXPECT_EQ(f.all("製品" + std::to_string(100 + i)).size(), 1u) << i;
            EXPECT_LE(f.lowest(), kNaiyoSoko);
            EXPECT_EQ(f.pagesWithText(), int(paging.size()));
            EXPECT_EQ(predicted, int(paging.size()));
            EXPECT_EQ(f.all("制　震　金　具　一　覧").size(), paging.size());
            EXPECT_EQ(f.all("製　品　名").size(), paging.size());
        }
    }
    EXPECT_EQ(seisinKabePaging(true, 40), (std::vector<int>{31, 9}));
    EXPECT_EQ(seisinKabePaging(false, 40), (std::vector<int>{40}));
    EXPECT_EQ(seisinKabePaging(false, 45), (std::vector<int>{41, 4}));
    EXPECT_EQ(seisinKabePaging(true, 2), (std::vector<int>{10}));
}

// ---------------------------------------------------------------------------------------------
// The height-correction list.

namespace {

struct Takasa : Itiran {
    // A wall of the X list of storey s: length mm, inner height m, face heights m, specification.
    KabeListRec& wall(int s, double nagasa, double kabeTaka, double soto, double uti, int siyoNo, double kiso = 1) {
        KabeList& L = p.KabeListX[std::size_t(s)];
        KabeListRec& r = L(L.Tuika());
        r[kl::KabeListIti] = 1820;
        r[kl::KabeListKiten] = 910;
        r[kl::KabeListNagasa] = nagasa;
        r[kl::KabeListKabeTaka] = kabeTaka;
        r[kl::KabeListSotoTaka] = soto;
        r[kl::KabeListUtiTaka] = uti;
        r[kl::KabeListSiyoNo] = siyoNo;
        r[kl::KabeListSiyoNo2] = siyoNo;
        r[kl::KabeListSetugoSiyo] = 1;
        r[kl::KabeListKaikoSyurui] = 0;
        r[kl::KabeListRekka] = 1;
        r[kl::KabeListKisoSiyo] = kiso;
        r[kl::KabeListKijunTairyoku] = 2.5;
        r[kl::KabeListKijunGosei] = 480;
        return r;
    }
    Takasa() {
        p.KisoSiyoNO = 1;
        p.TakasaHoseiKabeUmu = true;
        siyo(0, "筋かい 45*90", 2.0, 400);
        siyo(1, "面材", 2.0, 400);
    }
};

}  // namespace

TEST(TakasaHoseiList, SelectionAndElementCodes) {
    Takasa f;
    f.wall(1, 800, 2.8, 0, 0, 1);            // 3.5 exactly: not selected
    f.wall(1, 800, 2.81, 0, 0, 1);           // brace over 3.5: 壁高
    f.wall(1, 800, 2.81, 0, 2.0, 1);         // with a face height: 壁面高
    f.wall(1, 800, 2.81, 0, 0, 2);           // no brace: 面高
    f.wall(1, 910, 2.73, 2.4, 0, 2);         // face height only: 面高
    f.wall(1, 800, 2.81, 0, 0, 1, 2);        // foundation class 2 in a class-1 building
    f.wall(2, 0, 2.81, 1, 1, 1);             // no length: never selected
    f.wall(2, 800, 2.81, 0, 0, 1)[kl::KabeListKaiko] = 1;  // an opening: not selected
    f.wall(3, 800, 2.81, 0, 0, 45);          // a number outside the table
    InsatuTakasaHoseiKabeSyusyu(f.e);
    std::vector<std::string> codes;
    for (const TakasaHoseiKiroku& k : f.job.List4) codes.push_back(k.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"①101壁高", "①101壁面高", "②101面高", "②101面高", "①101Ⅱ壁高", "101面高"}));
    EXPECT_EQ(TakasaHoseiListPageSu(f.e), 1);
    f.print("TakasaHoseiListInsatu");
    EXPECT_FALSE(f.job.InsatuErrorFlag);
    EXPECT_TRUE(f.has("101面高"));
    EXPECT_EQ(f.all("3").size(), 1u);  // storey 3's element, without specification cells
}

TEST(TakasaHoseiList, PagesOfNineteenAndTheEmptyList) {
    const struct {
        int n, pages, lastBlocks;
    } cases[] = {{0, 1, 0}, {19, 1, 19}, {20, 2, 1}, {38, 2, 19}, {39, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        Takasa f;
        for (int i = 0; i < c.n; ++i) f.wall(1 + i % 3, 800, 2.81, 0, 0, 1);
        EXPECT_EQ(TakasaHoseiListPageSu(f.e), c.pages);
        f.print("TakasaHoseiListInsatu");
        EXPECT_EQ(f.pagesWithText(), c.pages);
        EXPECT_EQ(f.all("筋かい高さ補正及び面材高さ補正一覧").size(), std::size_t(c.pages));
        EXPECT_EQ(f.all("合計").size(), std::size_t(c.n));
        const std::vector<std::string> last = f.pageTexts(std::size_t(c.pages - 1));
        EXPECT_EQ(std::count(last.begin(), last.end(), "合計"), c.lastBlocks);
        // The bottom rule of the last page.
        double bottom = 0;
        for (const Op& op : f.s.pages().back().ops)
            if (op.kind == Kind::Line && op.x1 == 20 && op.x2 == 200) bottom = std::max(bottom, op.y1 - 15);
        EXPECT_DOUBLE_EQ(bottom, c.lastBlocks ? 26 + 12 * c.lastBlocks : 27.5);
        EXPECT_LE(f.lowest(), kNaiyoSoko);
    }
}

// The frame value F of an earthen wall with brace, the derived frame stiffness, the total and the
// notes by form; the print leaves the project as it was.
TEST(TakasaHoseiList, FrameValueTotalsAndNotes) {
    for (int form : {1, 2}) {
        SCOPED_TRACE(form);
        Takasa f;
        f.p.HokokusyoNO = int16_t(form);
        CellTable& t = f.p.KabeSiyoData;
        f.siyo(4, "土塗壁50≦t<70 筋かい 45*90", 4.0, 700);
        t(siyo::SiyoGaihekiTairyoku, 4) = Cell::dbl(0.6);
        t(siyo::SiyoNaihekiTairyoku, 4) = Cell::dbl(0.4);
        t(siyo::SiyoGaihekiGosei, 4) = Cell::dbl(120);
        t(siyo::SiyoNaihekiGosei, 4) = Cell::dbl(80);
        t(siyo::SiyoKijunGosei, 4) = Cell::dbl(950);
        t(siyo::SiyoTeigenRitu, 4) = Cell::dbl(0.8);
        t(siyo::SiyoSujikaiTanbuNO, 4) = Cell::integer(2);
        KabeListRec& r = f.wall(1, 800, 2.81, 0, 0, 5);
        r[kl::KabeListTakasaHi] = 0.875;
        r[kl::KabeListJikugumiTairyoku] = 3.29;
        r[kl::KabeListKijunTairyoku] = 4.29;
        r[kl::KabeListKijunGosei] = 865;
        const std::string before = HozonDataBytes(f.p, f.settei);
        f.print("TakasaHoseiListInsatu");
        const Op F = *f.text("3.76");
        EXPECT_NEAR(Itiran::right(F), 121, 1e-6);
        EXPECT_NEAR(Itiran::mid(F), 26 + 4.5, 1e-6);
        EXPECT_TRUE(f.has("750"));   // 950 − 120 − 80
        EXPECT_TRUE(f.has("4.76"));  // 0.6 + 3.76 + 0.4
        EXPECT_TRUE(f.has("0.875"));
        EXPECT_TRUE(f.has("3.29"));
        EXPECT_TRUE(f.has("865"));
        EXPECT_EQ(f.has("※基準耐力の合計が、14kNを超える場合は、14kNとする"), form != 2);
        EXPECT_EQ(f.has("壁内法高の行は、内法高/壁長>3.5の場合、筋かいの基準耐力・剛性を補正する"), form == 2);
        EXPECT_EQ(HozonDataBytes(f.p, f.settei), before);
    }
}

// The wall specification list with dampers leaves the project as it was.
TEST(KabeSiyoItiran, PrintLeavesTheProjectAlone) {
    Itiran f;
    f.tick(true, true);
    for (int r = 0; r < 40; ++r) f.siyo(r, "筋かい 45*90", 2.0, 400);
    f.p.SeisinKabeAri = true;
    f.p.SeisinSigutiChk = true;
    f.siguti(1, 1);
    for (int i = 0; i < 40; ++i) f.kabe("製品" + std::to_string(i), "2.5", "500");
    const std::string before = HozonDataBytes(f.p, f.settei);
    f.print();
    EXPECT_EQ(f.pagesWithText(), 4 + 2);
    EXPECT_EQ(KabeSiyoItiranPageSu(f.e), 6);
    EXPECT_LE(f.lowest(), kNaiyoSoko);
    EXPECT_EQ(HozonDataBytes(f.p, f.settei), before);
}

namespace {

// A printer that fails once it has printed one given text.
class Failing : public SurfaceTap {
public:
    explicit Failing(std::string trigger) : trigger_(std::move(trigger)) {}
    void drawn(const DrawnCall& call) override {
        if (call.kind == DrawnCall::Kind::Text && call.text == trigger_) throw std::runtime_error("printer failed");
    }

private:
    std::string trigger_;
};

}  // namespace

// A failure on the first range page ends the section there; one on a later range page stamps
// that page and the chain goes on with the next range and the damper list.
TEST(KabeSiyoItiran, FailedPageIsStampedAndTheChainGoesOnAfterALaterRange) {
    const struct {
        const char* trigger;
        std::vector<bool> stamped;  // per printed page
    } cases[] = {
        {"①", {true}},
        {"⑪", {false, true, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        Itiran f;
        Failing tap(c.trigger);
        RecordingSurface& s = f.s;
        s.setTap(&tap);
        InsatuEnv& e = f.e;
        f.tick(true, true);
        for (int r : {0, 10, 20}) f.siyo(r);
        f.p.SeisinSigutiChk = true;
        f.siguti(1, 1);
        PageTable t = reportPages();
        // The first page's failure reaches the section's trap; a later range traps its own.
        EXPECT_EQ(runPage(t, "KabeSiyoItiranInsatu", e), c.stamped.size() > 1);
        EXPECT_TRUE(f.job.InsatuErrorFlag);
        ASSERT_EQ(s.pages().size(), c.stamped.size());
        for (std::size_t i = 0; i < c.stamped.size(); ++i) {
            bool stamp = false;
            for (const Op& op : s.pages()[i].ops) stamp = stamp || op.text == "Print Error";
            EXPECT_EQ(stamp, c.stamped[i]) << i;
        }
        if (c.stamped.size() > 1) {
            bool damper = false;
            for (const Op& op : s.pages().back().ops) damper = damper || op.text == "制震金具（仕口タイプ）";
            EXPECT_TRUE(damper);
        }
    }
}
