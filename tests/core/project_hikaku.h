// The comparison of two whole projects: every member of Project, its survey inputs, their control
// states and the display state, walked member by member; the first value that differs is named
// with its table, field and row ("ZumenData(23, 5)", "survey.enabled.Text8", "Label6(35).text").
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/vb.h"
#include "model/project.h"

namespace kenmora::hikaku {

// The first difference: the value's name and both values as text.
struct Sa {
    // The full path of the value, built up by the walk: member, index or row, then field, as in
    // "Label6(35).text". The same spelling can be put in the skip set to pass over that one value.
    std::string name;
    // Texts made for the report. The comparison is done on the values themselves, so these play no
    // part in deciding whether something differs.
    std::string a, b;
    // For a vector of 3 against one of 4 elements named X this gives "X.size(): 3 | 4", the first
    // project's value on the left.
    std::string text() const { return name + ": " + a + " | " + b; }
};

namespace detail {

// Counts the members of an aggregate: the most initialisers a braced list of it takes.
struct AnyInit {
    // Converts to whatever type the member being initialised asks for, so one AnyInit can stand
    // for a number, a string or a nested struct. It has no body, so using it in code that really
    // runs would fail to link.
    template <class T>
    operator T() const;  // only named in unevaluated contexts
};
// Tells whether T can be brace-initialised from as many values as there are indices in I. The
// answer comes from a requires-expression on the dependent type T, so a list that is too long
// gives false instead of a compile error.
template <class T, std::size_t... I>
constexpr bool initialisable(std::index_sequence<I...>) {
    // The comma expression throws the index away and leaves one AnyInit per index: with indices 0,
    // 1, 2 the test is T{AnyInit{}, AnyInit{}, AnyInit{}}.
    return requires { T{(void(I), AnyInit{})...}; };
}
// Tries one initialiser more at each step and returns the last number that worked: for a struct of
// two members, 1 and 2 are accepted, 3 is refused, and the result is 2. T must stay an aggregate,
// because with a constructor of its own the braces would call that and the count would no longer
// be one of members.
template <class T, std::size_t N = 0>
constexpr std::size_t memberCount() {
    // The branch has to be if constexpr: a plain if would instantiate memberCount for N + 1 even
    // after the refusal, and the recursion would not end. Its depth grows with the number of
    // members.
    if constexpr (initialisable<T>(std::make_index_sequence<N + 1>{})) return memberCount<T, N + 1>();
    else return N;
}

// The show overloads turn a value into report text, one for each kind of leaf that is not a plain
// flag or a missing optional.
inline std::string show(double v) { return vb::CStr(v); }
// The quotes make an empty string or spaces at the end visible in the report.
inline std::string show(const std::string& s) { return "\"" + s + "\""; }
// Text in a cell is quoted and other contents carry their type number, so a text "0" and a number
// 0 look different in the report. Empty is tested first and gets a word of its own instead of a
// blank.
inline std::string show(const Cell& c) {
    if (c.isEmpty()) return "Empty";
    return c.isString() ? "\"" + c.text() + "\"" : c.text() + " (type " + std::to_string(int(c.type())) + ")";
}
// Cells hold the same value when they show the same text and count as the same number: Integer 0
// and Double 0, or a text "0" and a number 0, are one value to the calculation, the board, the
// report and a later read; Empty (shown blank) and 0 are not.
inline bool sameValue(const Cell& a, const Cell& b) {
    // Equal cells are settled here; what follows decides only about pairs that operator== tells
    // apart.
    if (a == b) return true;
    // A Null that did not pass the equality above differs from whatever stands opposite. One Empty
    // against something filled is a difference too, even if both would show the same text.
    if (a.isNull() || b.isNull() || a.isEmpty() != b.isEmpty()) return false;
    // Both conditions are needed: a text "1.0" and a number 1 may count alike but read
    // differently, and two cells that read alike may still differ as numbers.
    return a.text() == b.text() && a.numberForm() == b.numberForm();
}
// The raw colour is printed only for the Rgb role; for the others the role number is what
// identifies the colour.
inline std::string show(const LabelColor& c) {
    return c.role == LabelColor::Role::Rgb ? "rgb " + std::to_string(c.rgb) : "role " + std::to_string(int(c.role));
}

// Carries one comparison from start to end. The overloads of v are chosen by the type of the
// value: containers and structs call v again for their parts with a longer name, and leaves report
// through found(). Once a difference is recorded, each leaf returns at once and the loops stop, so
// callers may go on calling v without checking.
class Walk {
public:
    // The set is kept by reference, so it has to outlive the Walk.
    explicit Walk(const std::set<std::string>& skip) : skip_(skip) {}
    const std::optional<Sa>& first() const { return first_; }
    bool done() const { return first_.has_value(); }

    // A value is skipped when its name, or the name of a table, member or row holding it, is in
    // the skip set ("Label1", "Label6(65)", "survey.enabled.Check1(5)").
    bool skipped(const std::string& name) const {
        // The full name is tried first, then each shorter name that ends before a "(", "[" or ".".
        // For "Label6(65).text" these are "Label6" and "Label6(65)".
        if (skip_.count(name)) return true;
        // Cutting only at separators keeps "Label1" from also skipping "Label10". The comma in
        // "ZumenData(23, 5)" is no separator, so a table can be skipped whole or cell by cell, but
        // not by field. The search starts at position 1, so an empty prefix is not looked up.
        for (std::size_t k = name.find_first_of("([.", 1); k != std::string::npos; k = name.find_first_of("([.", k + 1))
            if (skip_.count(name.substr(0, k))) return true;
        return false;
    }

    // The constraint keeps this template to numbers and bool; other types go to their own
    // overloads. The comparison is exact, without tolerance, and a NaN is reported as different
    // even from another NaN.
    template <class T>
        requires std::is_arithmetic_v<T>
    void v(const std::string& n, T a, T b) {
        if (done() || a == b) return;
        // The conversion to double is for the text alone; a and b have already been compared in
        // their own type.
        if constexpr (std::is_same_v<T, bool>) found(n, a ? "true" : "false", b ? "true" : "false");
        else found(n, show(double(a)), show(double(b)));
    }
    void v(const std::string& n, const std::string& a, const std::string& b) {
        if (!done() && a != b) found(n, show(a), show(b));
    }
    // Uses sameValue rather than ==, so an Integer 0 against a Double 0 passes.
    void v(const std::string& n, const Cell& a, const Cell& b) {
        if (!done() && !sameValue(a, b)) found(n, show(a), show(b));
    }
    void v(const std::string& n, const LabelColor& a, const LabelColor& b) {
        if (!done() && !(a == b)) found(n, show(a), show(b));
    }
    // Two missing values are equal, while a missing one and 0 differ and are reported as "none"
    // and the number.
    void v(const std::string& n, const std::optional<double>& a, const std::optional<double>& b) {
        if (done() || a == b) return;
        found(n, a ? show(*a) : "none", b ? show(*b) : "none");
    }
    // Both sides have N elements by their type, so no size check is needed. Elements are named
    // with square brackets, those of vectors and control arrays with round ones; a skip name must
    // use the same form.
    template <class T, std::size_t N>
    void v(const std::string& n, const std::array<T, N>& a, const std::array<T, N>& b) {
        for (std::size_t i = 0; i < N && !done(); ++i) v(n + "[" + std::to_string(i) + "]", a[i], b[i]);
    }
    template <class T>
    void v(const std::string& n, const std::vector<T>& a, const std::vector<T>& b) {
        if (done()) return;
        // Unequal sizes end the comparison of this vector: the loop below runs to the size of a
        // and would otherwise read past the end of a shorter b.
        if (a.size() != b.size()) return found(n + ".size()", std::to_string(a.size()), std::to_string(b.size()));
        for (std::size_t i = 0; i < a.size() && !done(); ++i) v(n + "(" + std::to_string(i) + ")", a[i], b[i]);
    }
    // Lo and Hi are both included, and the name carries the array's own index, which need not
    // start at 0.
    template <class T, int Lo, int Hi>
    void v(const std::string& n, const CtlArray<T, Lo, Hi>& a, const CtlArray<T, Lo, Hi>& b) {
        for (int i = Lo; i <= Hi && !done(); ++i) v(n + "(" + std::to_string(i) + ")", a[i], b[i]);
    }
    void v(const std::string& n, const CellTable& a, const CellTable& b) {
        if (done() || a == b) return;  // the same cells, type for type: no need to walk them
        // The shapes must agree before the walk, because the bounds of a are used to read b as
        // well. They are reported as fields x rows.
        if (a.fields() != b.fields() || a.rows() != b.rows())
            return found(n + " shape", std::to_string(a.fields()) + " x " + std::to_string(a.rows()),
                         std::to_string(b.fields()) + " x " + std::to_string(b.rows()));
        // Rows are the outer loop, so the cell named is in the lowest row that differs, and in
        // that row it has the lowest field. The walk may also end without a finding, when the
        // cells differ in type only and sameValue accepts them.
        for (int r = 0; r < a.rows() && !done(); ++r)
            for (int f = 0; f < a.fields() && !done(); ++f)
                v(n + "(" + std::to_string(f) + ", " + std::to_string(r) + ")", a(f, r), b(f, r));
    }
    void v(const std::string& n, const CaptionArray& a, const CaptionArray& b) {
        if (done() || a == b) return;
        if (a.size() != b.size()) return found(n + ".size()", std::to_string(a.size()), std::to_string(b.size()));
        for (int i = 0; i < a.size() && !done(); ++i) {
            // Text and the two colours get separate names under this one, so a caller can skip
            // "Label6(35).text" and still have the colours compared.
            const std::string k = n + "(" + std::to_string(i) + ")";
            v(k + ".text", a[i].text, b[i].text);
            v(k + ".fore", a[i].fore, b[i].fore);
            v(k + ".back", a[i].back, b[i].back);
        }
    }
    // Names give the row first and then the column, the reverse of the tables, which put the field
    // first.
    void v(const std::string& n, const JointGrid& a, const JointGrid& b) {
        if (done() || a == b) return;
        for (int r = 0; r < kGridSize && !done(); ++r)
            for (int c = 0; c < kGridSize && !done(); ++c)
                v(n + "(" + std::to_string(r) + ", " + std::to_string(c) + ")", a(r, c), b(r, c));
    }
    void v(const std::string& n, const KabeList& a, const KabeList& b) {
        if (done() || a == b) return;
        // The count comes before the rows: when it differs it is recorded, done() becomes true and
        // the loop below does not start, so b is not read by the count of a.
        v(n + ".Su()", a.Su(), b.Su());
        v(n + ".kitenFugoZumi()", a.kitenFugoZumi(), b.kitenFugoZumi());
        // Rows are numbered from 1 up to and including Su(), fields from 0.
        for (int r = 1; r <= a.Su() && !done(); ++r)
            for (int f = 0; f < kl::kFields && !done(); ++f)
                v(n + "(" + std::to_string(f) + ", " + std::to_string(r) + ")", a(f, r), b(f, r));
    }
    void v(const std::string& n, const TanbuKabeHyo& a, const TanbuKabeHyo& b) {
        if (done() || a == b) return;
        // Rows run from 0 to kGyo inclusive, each with four columns and then its hasira value, so
        // a difference in a column is named before one in the hasira of the same row.
        for (int r = 0; r <= TanbuKabeHyo::kGyo && !done(); ++r) {
            for (int c = 0; c < 4 && !done(); ++c)
                v(n + "(" + std::to_string(c) + ", " + std::to_string(r) + ")", a(c, r), b(c, r));
            v(n + ".hasira(" + std::to_string(r) + ")", a.hasira(r), b.hasira(r));
        }
    }
    // No done() test is needed here, since each call below makes its own. There is no member count
    // assertion for this struct or the next, so a new member has to be added here by hand.
    void v(const std::string& n, const Project::JusinOmomiKo& a, const Project::JusinOmomiKo& b) {
        v(n + ".menseki", a.menseki, b.menseki);
        v(n + ".koya", a.koya, b.koya);
        v(n + ".mx", a.mx, b.mx);
        v(n + ".my", a.my, b.my);
        v(n + ".ari", a.ari, b.ari);
    }
    void v(const std::string& n, const Project::JusinOmomi& a, const Project::JusinOmomi& b) {
        v(n + ".tokai", a.tokai, b.tokai);
        v(n + ".jokai", a.jokai, b.jokai);
        v(n + ".W", a.W, b.W);
        v(n + ".MX", a.MX, b.MX);
        v(n + ".MY", a.MY, b.MY);
    }
    // These three are defined after the class, where the macro that compares and names a member is
    // available.
    void v(const std::string& n, const SurveyControlState& a, const SurveyControlState& b);
    void v(const std::string& n, const SurveyInputs& a, const SurveyInputs& b);
    void v(const std::string& n, const DisplayState& a, const DisplayState& b);

private:
    // The one place that sets first_. Callers check done() beforehand, so a recorded difference is
    // not overwritten. When the name is skipped nothing is stored, and the walk goes on to look
    // for a later difference.
    void found(const std::string& n, std::string a, std::string b) {
        if (!skipped(n)) first_ = Sa{n, std::move(a), std::move(b)};
    }
    const std::set<std::string>& skip_;
    // Empty as long as no difference outside the skip set has been met.
    std::optional<Sa> first_;
};

// A member compared unless the caller skips it by its name.
#define KENMORA_HIKAKU(w, n, a, b, m) \
    if (!(w).skipped((n) + #m)) (w).v((n) + #m, (a).m, (b).m)

inline void Walk::v(const std::string& n, const SurveyControlState& a, const SurveyControlState& b) {
    // Adds the dot once for all members: with n as "survey.enabled", Text8 becomes
    // "survey.enabled.Text8".
    const std::string e = n + ".";
// M turns the member's identifier into its reported name, so renaming a member also changes the
// name that skip sets must use.
#define M(m) KENMORA_HIKAKU(*this, e, a, b, m)
    M(Text1); M(Text2); M(Text3); M(Text4); M(Text5); M(Text6); M(Text7); M(Text8);
    M(Check1); M(Check2); M(Check3); M(Check6); M(Check7); M(Check8);
    M(Option8); M(Option19); M(Combo1); M(Option7); M(Option18); M(Option16);
    M(Command5_14); M(Command5_3Marked); M(Label3);
#undef M
    // Adding a member breaks the count, and removing one breaks its M line, so the list and the
    // struct cannot drift apart unnoticed. When adding one, write its M line first and then raise
    // the number.
    static_assert(memberCount<SurveyControlState>() == 23, "a control state was added: compare it here");
}

inline void Walk::v(const std::string& n, const SurveyInputs& a, const SurveyInputs& b) {
    const std::string e = n + ".";
#define M(m) KENMORA_HIKAKU(*this, e, a, b, m)
    M(Text1); M(Text2); M(Text3); M(Text4); M(Text5); M(Text6); M(Text7); M(Text8); M(Text11);
    M(Combo1);
    M(Check1); M(Check2); M(Check3); M(Check5); M(Check6); M(Check7); M(Check8);
    M(Option4); M(Option5); M(Option6); M(Option7); M(Option8); M(Option11); M(Option12); M(Option13);
    M(Option14); M(Option16); M(Option18); M(Option19);
    M(VScroll2);
    // Leads into the control state overload above, which extends the name to "survey.enabled." and
    // compares its members one by one.
    M(enabled);
    M(Check2Visible);
#undef M
    static_assert(memberCount<SurveyInputs>() == 32, "a survey value was added: compare it here");
}

inline void Walk::v(const std::string& n, const DisplayState& a, const DisplayState& b) {
    const std::string e = n + ".";
#define M(m) KENMORA_HIKAKU(*this, e, a, b, m)
    M(HyojiKai); M(HyojiMode); M(HyojiSentaku); M(DxfModeChk); M(KyokaiIdoZumi); M(KabeHyojiMode);
    M(NyuryokuMode); M(ToolNo); M(SutiIdoJotai); M(KyuchakuMode); M(SentakuTorisin);
    M(Option9);
    // This array is walked by hand, element by element, so the skip test that M would make on the
    // whole member is repeated here. An element is named like "display.Option9Enabled[1]" and can
    // also be skipped alone.
    for (int i = 0; i < 3; ++i)
        if (!skipped(e + "Option9Enabled"))
            v(e + "Option9Enabled[" + std::to_string(i) + "]", a.Option9Enabled[i], b.Option9Enabled[i]);
    M(Option9Visible); M(Check3_7Visible); M(TakaiNomiChk); M(GridHyojiChk); M(GridBunkatuSu);
    M(m_hyoji_Ippan); M(m_hyoji_IppanBack); M(m_hyoji_BackData); M(m_hyoji_Hojosen); M(m_hyoji_4bunkatu);
    M(m_hyoji_Heyamei); M(m_hyoji_HyojiZahyo); M(m_hyoji_TatemonogaiData); M(m_hyoji_hensinkyori);
    M(m_hyoji_SubPanel); M(m_hyoji_Sujikai); M(m_hyoji_SeisinKanagu); M(m_hyoji_SKR); M(m_hyoji_YukaDEhasira);
    M(m_hyoji_YukaDEnuri);
    M(m_hyoji_KHC1); M(m_hyoji_KHC2); M(m_hyoji_KHC3); M(m_hyoji_KHC4); M(m_hyoji_KHC5); M(m_hyoji_KHC6);
    M(m_hyoji_Kabe1); M(m_hyoji_Kabe2); M(m_hyoji_Kabe3); M(m_hyoji_Kabe4); M(m_hyoji_Kabe5);
    M(m_hyoji_Kabe6); M(m_hyoji_Kabe7); M(m_hyoji_Kabe8); M(m_hyoji_Kabe9); M(m_hyoji_Kabe10);
    M(m_hyoji_torisin); M(m_hyoji_torisin_kan); M(m_hyoji_torisindeforut); M(m_hyoji_torisin_nini);
    M(m_hyoji_kanamono); M(m_hyoji_kanamono1); M(m_hyoji_kanamono3); M(m_hyoji_kanamonoSetugo);
    M(m_hyoji_kanamono_enabled); M(m_hyoji_kanamono1_enabled); M(m_hyoji_kanamono3_enabled);
    M(m_hyoji_kanamonoKAZU_enabled); M(m_hyoji_kanamonoSetugo_enabled);
    M(m_hyoji_Hojosen_enabled); M(m_hyoji_HyojiZahyo_enabled);
    M(Hanrei); M(BackMenuHyoji); M(kabeirekae);
#undef M
    // Option9Enabled, an array of three, counts as three.
    static_assert(memberCount<DisplayState>() == 66 + 3, "a display value was added: compare it here");
}

}  // namespace detail

// The members of a project the calculation writes and no file keeps: a project read from a file
// has them only after a recalculation.
inline const std::set<std::string>& keisanKekka() {
    // The strings must match the member names letter for letter; a misspelt one compiles, skips
    // nothing, and its member is then reported as a difference. An entry covers everything inside
    // its member but no longer name: "HituyoTairyokuKeisu" here does not skip HituyoTairyoku.
    static const std::set<std::string> names = {
        "TairyokuKabeSenSu", "GaisyuLineAri", "KabeJufukuSu", "KanamonoKazu",
        "NchiGrid1", "NchiGrid2", "KanamonoGrid1", "KanamonoGrid2", "ToshiHasiraGrid", "DesumiGrid1",
        "DesumiGrid2", "SetugoSiyoGrid1", "SetugoSiyoGrid2", "HasiraIchiSuX", "HasiraIchiSuY", "SetugoGridSuX",
        "SetugoGridSuY", "KanamonoKekkaAri", "KabeSiyoFuittiChk", "TeigenSetugoSiyo", "KataSujikaiSu",
        "SindanMensekiDf", "TanbuYukaMensekiDf", "SijiJuryoMensekiHyo", "TanbuMenseki",
        "SikakuTanbuMenseki", "SankakuTanbuMenseki", "KoyaTanbuMenseki1", "KoyaTanbuMenseki2",
        "KoyaTanbuMenseki3", "JokaiTanbuMenseki1", "JokaiTanbuMenseki2", "TanbuHituyoKeisu",
        "TanbuHituyoKeisu31", "TanbuHituyoKeisuHosei", "TanbuHituyoKeisu31Hosei", "TanbuHituyoTairyokuX",
        "TanbuHituyoTairyokuY", "TanbuTairyokuX", "TanbuTairyokuY", "JusokuRituX", "JusokuRituY",
        "TanbuKabeX", "TanbuKabeY", "YukaMenseki", "BalMenseki", "OHMensekiDf", "PotiMenseki",
        "FukinukeMensekiDf", "BalMensekiKei", "KoyaTakasa", "KoyaMensekiKasan", "KoyaMensekiDf",
        "JokaiKoyaMenseki", "KoyaMensekiDf2", "JusinYukaMenseki", "YukaMomentX", "YukaMomentY", "ZenMomentX",
        "ZenMomentY", "KoryoNasiMomentX", "KoryoNasiMomentY", "KoryoNasiMensekiDf", "KoryoNasiTikanRitu",
        "KoryoNasiTikanMensekiDf", "HeimenMinX", "HeimenMaxX", "HeimenMinY", "HeimenMaxY", "JusinX", "JusinY",
        "JusinOmomiData", "MensekiListSu", "MensekiList1", "MensekiList2", "MensekiList3", "KajuMenseki",
        "HituyoYukaMensekiDf", "KeijoWarimasi", "KeijoWarimasiSaiyo", "KoyuSyuki", "SindoTokuseiKeisu",
        "SijiJuryoData", "SekisetuKasan", "HituyoTairyokuKeisu", "MensekiHiRf1", "MensekiHiRf2", "MensekiHiKeisu",
        "KabeListX", "KabeListY", "TairyokuKeiX", "TairyokuKeiY", "TairyokuMomKeiX", "TairyokuMomKeiY",
        "GoseiKeiX", "GoseiKeiY", "GoseiMomKeiX", "GoseiMomKeiY", "KabeGoseiX", "KabeGoseiY", "KaikoTairyokuX",
        "KaikoTairyokuY", "KaikoGoseiX", "KaikoGoseiY", "HasiraTairyokuX", "HasiraTairyokuY", "TantyuGoseiX",
        "TantyuGoseiY", "NejiriGoseiX", "NejiriGoseiY", "NejiriTairyokuX", "NejiriTairyokuY", "GosinX", "GosinY",
        "GosinTairyokuX", "GosinTairyokuY", "GoseiMomentX", "GoseiMomentY", "TairyokuMomentX",
        "TairyokuMomentY", "KyoyoHensinKyoriX", "KyoyoHensinKyoriY", "SeimituKyoyoHensinKyoriX",
        "SeimituKyoyoHensinKyoriY", "KaitenHankeiX", "KaitenHankeiY", "HensinKyoriX", "HensinKyoriY",
        "HensinRituX", "HensinRituY", "HaitiTeigenX", "HaitiTeigenY", "HoyuTairyokuX", "HoyuTairyokuY",
        "TakasaHoseiKabeUmu", "KabeSeisinUmu", "KeisanZumiKai", "ToeiNagasaX", "ToeiNagasaY", "ToeiRituX",
        "ToeiRituY", "SeimituKaitenHankeiX", "SeimituKaitenHankeiY", "SeimituHensinKyoriX",
        "SeimituHensinKyoriY", "SeimituHensinRituX", "SeimituHensinRituY", "SeimituFeX", "SeimituFeY",
        "GoseiRituX", "GoseiRituY", "SuiheiKomenGokei", "SuiheiKomenBairitu", "SuiheiKomenKasanBairitu",
        "SuiheiKomenMenseki", "SuiheiKomenBairituMenseki", "SuiheiKomenSiyoUmu2", "SuiheiKomenSiyoUmu1",
    };
    // The set is built at the first call and lives until the program ends, so the reference can be
    // passed straight on as skip. To skip further names as well, copy it and add to the copy.
    return names;
}

// The first value in which a and b differ, or nothing when they are the same project. A value named
// in skip, or held by a table, member or row named there, is not compared: "HenkoAri",
// "Label6(65)", "survey.enabled.Check1", "display.TakaiNomiChk".
inline std::optional<Sa> saisyoNoSa(const Project& a, const Project& b, const std::set<std::string>& skip = {}) {
    // The walk refers to skip without copying it, which holds because w does not outlive this
    // call.
    detail::Walk w(skip);
    // Empty at the top level, so names begin with the member itself, as in "ZumenData(23, 5)".
    const std::string n;
#define M(m) KENMORA_HIKAKU(w, n, a, b, m)
    // The order of these lines decides which difference counts as the first. If a cell of
    // ZumenData and ZumenDataSu both differ, the cell is reported, because the table is compared
    // before its neighbour.
    M(ZumenData); M(ZumenDataSu); M(KabeBangoSu); M(SikakuYukaSu); M(SankakuYukaSu); M(YukaGouseiSu);
    M(TairyokuKabeSenSu);
    M(TorisinData); M(NanameTorisinData); M(TorisinSu); M(TorisinSuX); M(TorisinSuY); M(NanameTorisinSu);
    M(TorisinSuMae); M(XJikumeiSyubetu); M(YJikumeiSyubetu); M(SinGentenNo);
    M(HenkoAri); M(HenkoChk2); M(SeiriKanoChk); M(NyuryokuKanoChk); M(SyokikaChu); M(GaisyuLineAri);
    M(KabeJufukuSakujoChk); M(KabeJufukuSu);
    M(KabeSiyoData);
    M(HokokusyoData); M(SekeisyaData); M(YukaKajuData); M(TatemonoTakasa); M(TatemonoNagasaData);
    M(TaTairyokuKeisu); M(KaiHokoKeisu); M(TanbuYukaMensekiHosei); M(TokusyuYukaBairitu); M(HyojiHaniWaku);
    M(KanamonoKazu); M(HDhyojiFlag);
    M(BackData); M(BackDataSu);
    M(NchiGrid1); M(NchiGrid2); M(KanamonoGrid1); M(KanamonoGrid2); M(ToshiHasiraGrid); M(DesumiGrid1);
    M(DesumiGrid2); M(SetugoSiyoGrid1); M(SetugoSiyoGrid2);
    M(HasiraIchiSuX); M(HasiraIchiSuY); M(SetugoGridSuX); M(SetugoGridSuY); M(KanamonoKekkaAri);
    M(SindanHohoNO); M(KohoNO); M(KaisuNO); M(HituyoTairyokuHohoNO); M(Hitai1Chk); M(TatemonoSiyoNO);
    M(KajuTatemonoSyurui); M(TiikiKeisu); M(TiikiKeisuNO); M(KozotaiKeisu); M(JibanSyubetuNO);
    M(NanjakuJibanKeisu); M(HimokuzoWarimasi); M(SekisetuTiikiNO); M(SaisinSekisetu); M(Fukinuke4mChk);
    M(KeijoWarimasiNyuryoku); M(KyoyoHensinRitu); M(YukaSiyoNO); M(SetugoSiyoKai); M(SetugoSiyoMae);
    M(SetugoKeisanUMU); M(KiriageChk); M(KabeItiKaisuChk); M(YuKaikoKabeChk); M(HokokusyoNO);
    M(HyosiKahituNO); M(TanKabeSanteiChk); M(RenKabeSanteiChk); M(HoseiYukaMensekiChk); M(RekkaJogen09Chk);
    M(RekkaTeigenHoho); M(Jusoku31Hoho); M(BairituHenkanHoho); M(SekkoBoardChk); M(Kokuji1100Chk);
    M(BairituKiriageChk); M(KisoSiyoNO); M(KisoSiyoHanei); M(L1HasiraSitei); M(NchiSujikaiChk);
    M(TantyuKeisanUMU); M(UtiwakeMensekiChk); M(Utiwake4bunkatuChk); M(KoryoNasiKeisanChk);
    M(SetugoSiyoHyojiChu); M(KaisyuKabeHyojiChu); M(KaisyuHyojiSitei); M(ModuleSunpo); M(GridKankaku);
    // The grouping of these lines does not show which members keisanKekka() holds: SekisetuKasan
    // is in that set, the others on this line are not.
    M(RekkadoDK); M(Tiku10NO); M(JuryoKeisu1); M(JuryoKeisu2); M(HyojunSendanKeisu); M(SekisetuKasan);
    M(SeisinSigutiMei); M(SeisinSigutiTairyoku); M(SeisinSigutiGosei); M(SeisinSigutiChk); M(SeisinKabeAri);
    M(KabeSiyoFuittiChk); M(SujikaiKabeChk); M(TeigenSetugoSiyo); M(KanamonoHyojiMode);
    M(KanamonoIHyojiNasi); M(KataSujikaiSu); M(SetugoKeisanNasiTuchiZumi); M(SaiKeisanChu); M(InsatuJunbiChu);
    // HaneiKaisu and KeisanKaisu count the runs of the apply step and of the recalculation for the
    // window tests, UtiwakeSosaKaisu the user's own settings of the breakdown for the editor's
    // undo: no value of the project, never compared.
    M(SindanMensekiDf); M(TanbuYukaMensekiDf); M(SijiJuryoMensekiHyo); M(TanbuMenseki); M(SikakuTanbuMenseki);
    M(SankakuTanbuMenseki); M(KoyaTanbuMenseki1); M(KoyaTanbuMenseki2); M(KoyaTanbuMenseki3);
    M(JokaiTanbuMenseki1); M(JokaiTanbuMenseki2); M(TanbuHituyoKeisu); M(TanbuHituyoKeisu31);
    M(TanbuHituyoKeisuHosei); M(TanbuHituyoKeisu31Hosei); M(TanbuHituyoTairyokuX); M(TanbuHituyoTairyokuY);
    M(TanbuTairyokuX); M(TanbuTairyokuY); M(JusokuRituX); M(JusokuRituY); M(TanbuKabeX); M(TanbuKabeY);
    // The members on this line, and HituyoTairyoku, KabeTairyokuX and KabeTairyokuY on the next,
    // are not in keisanKekka(), so they are still compared when that set is skipped, unlike their
    // neighbours.
    M(KajuNyuryoku1); M(KajuNyuryoku2); M(KajuNyuryoku3); M(KajuNyuryoku4); M(KajuNyuryoku5);
    M(HituyoTairyoku); M(KabeTairyokuX); M(KabeTairyokuY); M(YukaMenseki);
    M(BalMenseki); M(OHMensekiDf); M(PotiMenseki); M(FukinukeMensekiDf); M(BalMensekiKei); M(KoyaTakasa);
    M(KoyaMensekiKasan); M(KoyaMensekiDf); M(JokaiKoyaMenseki); M(KoyaMensekiDf2); M(JusinYukaMenseki);
    M(YukaMomentX); M(YukaMomentY); M(ZenMomentX); M(ZenMomentY); M(KoryoNasiMomentX); M(KoryoNasiMomentY);
    M(KoryoNasiMensekiDf); M(KoryoNasiTikanRitu); M(KoryoNasiTikanMensekiDf); M(HeimenMinX); M(HeimenMaxX);
    M(HeimenMinY); M(HeimenMaxY); M(JusinX); M(JusinY); M(JusinOmomiData);
    M(MensekiListSu); M(MensekiList1); M(MensekiList2); M(MensekiList3); M(KajuMenseki);
    M(HituyoYukaMensekiDf); M(KeijoWarimasi); M(KeijoWarimasiSaiyo); M(KoyuSyuki); M(SindoTokuseiKeisu);
    M(SijiJuryoData); M(HituyoTairyokuKeisu); M(MensekiHiRf1); M(MensekiHiRf2); M(MensekiHiKeisu);
    // The Utiwake members down to UtiwakeKoryoNasiTikanMenseki are likewise outside keisanKekka()
    // and stay in the comparison when it is the skip set.
    M(UtiwakeHituyoMenseki); M(UtiwakeBalMenseki); M(UtiwakeKoyaMenseki); M(UtiwakeOHMenseki);
    M(UtiwakePotiMenseki); M(UtiwakeFukinukeMenseki); M(UtiwakeKoryoNasiMenseki); M(UtiwakeSindanMenseki);
    M(UtiwakeKoryoNasiTikanMenseki);
    M(KabeListX); M(KabeListY);
    M(TairyokuKeiX); M(TairyokuKeiY); M(TairyokuMomKeiX); M(TairyokuMomKeiY);
    M(GoseiKeiX); M(GoseiKeiY); M(GoseiMomKeiX); M(GoseiMomKeiY); M(KabeGoseiX); M(KabeGoseiY);
    M(KaikoTairyokuX); M(KaikoTairyokuY); M(KaikoGoseiX); M(KaikoGoseiY); M(HasiraTairyokuX);
    M(HasiraTairyokuY); M(TantyuGoseiX); M(TantyuGoseiY); M(NejiriGoseiX); M(NejiriGoseiY);
    M(NejiriTairyokuX); M(NejiriTairyokuY); M(GosinX); M(GosinY); M(GosinTairyokuX); M(GosinTairyokuY);
    M(GoseiMomentX); M(GoseiMomentY); M(TairyokuMomentX); M(TairyokuMomentY); M(KyoyoHensinKyoriX);
    M(KyoyoHensinKyoriY); M(SeimituKyoyoHensinKyoriX); M(SeimituKyoyoHensinKyoriY); M(KaitenHankeiX);
    M(KaitenHankeiY); M(HensinKyoriX); M(HensinKyoriY); M(HensinRituX); M(HensinRituY); M(HaitiTeigenX);
    M(HaitiTeigenY); M(HoyuTairyokuX); M(HoyuTairyokuY); M(TakasaHoseiKabeUmu); M(KabeSeisinUmu);
    M(KeisanZumiKai); M(ToeiNagasaX); M(ToeiNagasaY); M(ToeiRituX); M(ToeiRituY);
    M(SeimituKaitenHankeiX); M(SeimituKaitenHankeiY); M(SeimituHensinKyoriX); M(SeimituHensinKyoriY);
    M(SeimituHensinRituX); M(SeimituHensinRituY); M(SeimituFeX); M(SeimituFeY); M(GoseiRituX); M(GoseiRituY);
    M(SuiheiKomenGokei); M(SuiheiKomenBairitu); M(SuiheiKomenKasanBairitu); M(SuiheiKomenMenseki);
    M(SuiheiKomenBairituMenseki); M(SuiheiKomenSiyoUmu2); M(SuiheiKomenSiyoUmu1);
    M(Label3); M(Label5); M(Label6); M(Label7); M(Label8); M(Label10); M(Label1);
    // Goes through the struct overload, which gives its values names starting with "survey."; the
    // single entry "survey" in skip leaves out all of them, the control states included.
    M(survey);
    M(IdoDeltaX); M(IdoDeltaY); M(IdoZenKai); M(DataFileMei);
    M(display);
#undef M
    // Every member of Project is named above: adding one fails here until it is compared too.
    static_assert(detail::memberCount<Project>() == 293, "a project member was added: compare it here");
    // Returned as a copy, since first() refers into w, which is destroyed here. An empty result
    // means that no difference was found outside skip.
    return w.first();
}

#undef KENMORA_HIKAKU

}  // namespace kenmora::hikaku
