// The values of the survey pages of the main window, held the way the pages show them: one member
// per control array, indexed as the controls are (Text1(3) is Text1[3], Option12(9) is Option12[9]).
// The data file stores many of them by control, the print pages read them, and the apply step
// (NyuryokuHanei) turns them into the project's switches. The Qt pages bind to this struct; every
// change made by a control goes through a core command so that its side effects stay in one place.
//
// Texts are UTF-8. A check box holds its Value (0 unticked, 1 ticked), an option button whether it
// is chosen. The default member values are the state of a new project.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace kenmora {

// A control array with the index range Lo..Hi. Indices outside the range throw std::out_of_range:
// indices come from code, never from a file without a check, so a bad one is a bug to surface.
template <class T, int Lo, int Hi>
struct CtlArray {
    static_assert(Lo <= Hi);
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;
    std::array<T, Hi - Lo + 1> v{};

    static constexpr bool has(int i) { return i >= Lo && i <= Hi; }
    T& operator[](int i) { return v.at(static_cast<std::size_t>(i - Lo)); }
    const T& operator[](int i) const { return v.at(static_cast<std::size_t>(i - Lo)); }
    void fill(const T& x) { v.fill(x); }
    // Sets every member in [from, to] (inclusive) to x.
    void fill(int from, int to, const T& x) {
        for (int i = from; i <= to; ++i) (*this)[i] = x;
    }
    bool operator==(const CtlArray&) const = default;
};

namespace detail {
template <class A>
A withSet(std::initializer_list<int> indices, typename decltype(A::v)::value_type x) {
    A a{};
    for (int i : indices) a[i] = x;
    return a;
}
template <class A>
A allOf(typename decltype(A::v)::value_type x) {
    A a{};
    a.fill(x);
    return a;
}
}  // namespace detail

using CheckValue = int16_t;  // 0 unticked, 1 ticked (2 greyed never set by this program)

// Enabled states of the controls whose state the survey commands change and the apply step or
// the pages depend on. The pages show them; the
// apply step reads Text7 (a disabled shape-surcharge box counts 1).
struct SurveyControlState {
    CtlArray<bool, 0, 13> Text1 = [] {
        auto a = detail::allOf<CtlArray<bool, 0, 13>>(true);
        a.fill(4, 12, false);
        return a;
    }();
    CtlArray<bool, 0, 29> Text2 = detail::allOf<CtlArray<bool, 0, 29>>(true);
    CtlArray<bool, 0, 3> Text3 = detail::withSet<CtlArray<bool, 0, 3>>({3}, true);
    CtlArray<bool, 0, 15> Text4 = detail::allOf<CtlArray<bool, 0, 15>>(false);
    CtlArray<bool, 8, 10> Text5 = detail::allOf<CtlArray<bool, 8, 10>>(false);
    bool Text6 = false;
    CtlArray<bool, 0, 74> Text7 = [] {
        auto a = detail::allOf<CtlArray<bool, 0, 74>>(true);
        a[1] = a[2] = false;
        a.fill(28, 47, false);
        return a;
    }();
    bool Text8 = false;

    CtlArray<bool, 0, 5> Check1 = detail::allOf<CtlArray<bool, 0, 5>>(true);
    CtlArray<bool, 0, 50> Check2 = [] {
        auto a = detail::allOf<CtlArray<bool, 0, 50>>(true);
        a.fill(0, 8, false);
        return a;
    }();
    CtlArray<bool, 0, 7> Check3 = [] {
        auto a = detail::allOf<CtlArray<bool, 0, 7>>(true);
        a[0] = false;
        a[2] = false;
        return a;
    }();
    CtlArray<bool, 0, 27> Check6 = [] {
        auto a = detail::allOf<CtlArray<bool, 0, 27>>(true);
        a.fill(17, 21, false);
        return a;
    }();
    bool Check7 = false;
    CtlArray<bool, 0, 13> Check8 = detail::allOf<CtlArray<bool, 0, 13>>(false);

    CtlArray<bool, 0, 51> Option8 = [] {
        auto a = detail::allOf<CtlArray<bool, 0, 51>>(true);
        a[12] = false;           // joint class Ⅲ of storey 1: not for one storey
        a.fill(14, 21, false);   // joint rows of storeys 2 and 3
        a[29] = false;           // reduction by the storeys at the wall: not for one storey
        return a;
    }();
    CtlArray<bool, 0, 16> Option19 = [] {
        auto a = detail::allOf<CtlArray<bool, 0, 16>>(true);
        a[4] = false;            // building-code method: precise method only
        a[8] = a[9] = false;     // 必耐1 / 必耐2: method 3 only
        return a;
    }();
    CtlArray<bool, 0, 3> Combo1 = detail::allOf<CtlArray<bool, 0, 3>>(true);
    CtlArray<bool, 0, 3> Option7 = detail::allOf<CtlArray<bool, 0, 3>>(false);
    CtlArray<bool, 0, 1> Option18 = detail::allOf<CtlArray<bool, 0, 1>>(true);
    CtlArray<bool, 0, 15> Option16 = detail::allOf<CtlArray<bool, 0, 15>>(true);
    // 床面積内訳から複写 of the load panel: with the areas entered directly and a floor area.
    bool Command5_14 = false;
    // 床荷重・高さ入力 marked (light cyan) once the load panel applied a building type; back to the
    // button face when 設定 finds no type chosen.
    bool Command5_3Marked = false;
    // The computed load sums of the load panel (Label3(152..160), Label3(187..192)) shown: those
    // of storey 1 for a new project of one storey.
    CtlArray<bool, 152, 192> Label3 = detail::withSet<CtlArray<bool, 152, 192>>({152, 153, 154, 187, 188}, true);

    bool operator==(const SurveyControlState&) const = default;
};

struct SurveyInputs {
    // ---- text boxes ----
    // 0..2 ground, terrain and foundation remarks; 3 the notes sample; 4..12 remarks of the
    // precise part checks; 13 the list editor's text.
    CtlArray<std::string, 0, 13> Text1{};
    // 0, 8, 9, 12..15 building outline; 1..7, 10, 11 diagnostician; 16..19 surveyors and inspector
    // of report form 4; 20..29 the five special floor specifications (name, multiplier).
    CtlArray<std::string, 0, 29> Text2{};
    // Wall-type damper: 0 product, 1 base strength kN/m, 2 base stiffness kN/rad/m, 3 base column
    // spacing m (module / 2000).
    CtlArray<std::string, 0, 3> Text3{};
    // Other strength: per storey s building length X Text4(2s-2), wall length without openings X
    // Text4(2s-1); Y Text4(2s+8), Text4(2s+9).
    CtlArray<std::string, 0, 15> Text4{};
    // Joint-type damper: 8 product, 9 base strength kN, 10 base stiffness kN/rad.
    CtlArray<std::string, 8, 10> Text5{};
    std::string Text6;  // deepest snow, m
    // 0..2 entered shape surcharges; 3..47 the load and height panel; 48..57 the correction panel
    // of the wall specification table; 58, 59, 63, 64, 70..74 snow-surcharge panel; 61, 62
    // single-column offsets.
    CtlArray<std::string, 0, 74> Text7 = [] {
        CtlArray<std::string, 0, 74> a{};
        a[0] = "1.00";
        return a;
    }();
    std::string Text8;   // soft-ground surcharge
    std::string Text11;  // plan module "１間=" in mm

    // 0..2 element boxes of the wall specification editor (outer, frame, inner), 3 the wall-type
    // damper product entry.
    CtlArray<std::string, 0, 3> Combo1{};

    // ---- check boxes ----
    // 0 walls of 600..900 mm as bearing walls; 1 制震 (damper panel hidden when ticked);
    // 2 corrected end-quarter areas; 5 breakdown areas.
    CtlArray<CheckValue, 0, 5> Check1 = detail::withSet<CtlArray<CheckValue, 0, 5>>({1}, 1);
    // Deterioration table: existence boxes 0..8, 35..38 (未満) and 9..21 (以上), deterioration
    // boxes 22..34; 50 the 0.9 upper limit after reinforcement.
    CtlArray<CheckValue, 0, 50> Check2{};
    // 0 軟弱地盤割増, 1 １階非木造割増, 2 entered shape surcharges used, 3 wall-type dampers,
    // 4 4m 吹抜, 5 openings in the eccentricity check, 6 joint-type dampers, 7 storey overlay.
    CtlArray<CheckValue, 0, 7> Check3{};
    CheckValue Check5 = 0;  // areas of the load panel entered directly
    // Precise part checks: ground, diaphragm, joints, roof tiles, parts that may break.
    CtlArray<CheckValue, 0, 27> Check6{};
    CheckValue Check7 = 0;  // floor areas not considered: replacement rule
    // αw fixed at 0.10: X storeys Check8(1..3), Y storeys Check8(11..13).
    CtlArray<CheckValue, 0, 13> Check8{};

    // ---- option buttons (true = chosen) ----
    CtlArray<bool, 0, 2> Option4 = detail::withSet<CtlArray<bool, 0, 2>>({0}, true);   // weight class
    CtlArray<bool, 0, 2> Option5 = detail::withSet<CtlArray<bool, 0, 2>>({0}, true);   // storeys
    CtlArray<bool, 0, 2> Option6 = detail::withSet<CtlArray<bool, 0, 2>>({0}, true);   // ground class
    CtlArray<bool, 0, 3> Option7{};  // brace end-joint reduction of the element panel
    // Diagnosis switches: 0/1 eccentricity, 2/3 method, 4..6 construction, 7..9 floor, 10..21 joint
    // classes of storeys 1..3, 25/26 rounding, 27/28 joint calculation, 29/30 reduction rule,
    // 40..45 report stage, 50/51 other-strength method.
    CtlArray<bool, 0, 51> Option8 =
        detail::withSet<CtlArray<bool, 0, 51>>({0, 2, 4, 7, 10, 25, 28, 30, 40, 50}, true);
    CtlArray<bool, 0, 3> Option11 = detail::withSet<CtlArray<bool, 0, 3>>({0}, true);  // report form
    // Ground 0..4, terrain 5..8, foundation 9..15.
    CtlArray<bool, 0, 15> Option12 = detail::withSet<CtlArray<bool, 0, 15>>({0, 5, 9}, true);
    CtlArray<bool, 0, 1> Option13 = detail::withSet<CtlArray<bool, 0, 1>>({0}, true);  // snow area
    // Precise part checks: foundation matrix 0..8, roof 9..11.
    CtlArray<bool, 0, 11> Option14 = detail::withSet<CtlArray<bool, 0, 11>>({0, 11}, true);
    // Wall attribute panel of the board: joint 0..3, opening 4..7, type 8/9, deterioration
    // 10..12, foundation 13..15.
    CtlArray<bool, 0, 15> Option16 = detail::withSet<CtlArray<bool, 0, 15>>({0, 4, 10, 13}, true);
    CtlArray<bool, 0, 1> Option18 = detail::withSet<CtlArray<bool, 0, 1>>({1}, true);  // 築１０年
    // Region 0..3 and 7; required-strength method 4..6; 必耐1/必耐2 8/9; origin corner 10..13;
    // structure class 14..16.
    CtlArray<bool, 0, 16> Option19 = detail::withSet<CtlArray<bool, 0, 16>>({0, 5, 10, 16}, true);

    // The captions the pages write (Label3, Label5, Label6, Label10) are the project's caption
    // arrays p.Label3 … with the other label captions.

    // Adjusters of the floor-area breakdown (20..36) and of the end-quarter areas (40..51),
    // positions -3..3; 0..6 are the page scroll bars.
    CtlArray<int16_t, 0, 51> VScroll2{};

    SurveyControlState enabled;
    // The conditional rows of the 未満 column of the deterioration table (boxes 35..38 and the
    // deterioration boxes 27, 28, 29, 33) are hidden while they do not count.
    CtlArray<bool, 0, 50> Check2Visible = [] {
        auto a = detail::allOf<CtlArray<bool, 0, 50>>(true);
        a.fill(35, 38, false);
        return a;
    }();

    bool operator==(const SurveyInputs&) const = default;
};

}  // namespace kenmora
