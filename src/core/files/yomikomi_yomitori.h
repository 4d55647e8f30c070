// The reader of a data file (files/data_file.h), private to src/core/files: what every part of
// the read shares. The read is one object, Yomitori, whose steps each read one group of the file
// and restore its own values; the driver (data_file_yomikomi.cpp, Yomitori::run) runs them in one
// loop, in the file's order, which is behaviour: a step's option handlers see what the steps
// before it read. The steps live by the section of the file they read:
//
//   yomikomi_file_values.cpp  the walk of the bytes: where each field is held (FileValues, heldAt)
//   yomikomi_hani.cpp         every value's way in: the table of bounds a file's value must keep,
//                             the boxes' ranges (hantei, copyHani …) and the one notice (tuuti)
//   yomikomi_switches.cpp     the header and the building's switches, the outline page's options
//   yomikomi_survey.cpp       the survey pages' values
//   yomikomi_kabe_siyo.cpp    the wall specification table
//   yomikomi_zumen.cpp        the axis and entity tables
//   yomikomi_captions.cpp     the stored result captions of the outline page
//   yomikomi_kakunin.cpp      the checks and questions after the read
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cell.h"
#include "base/suuti_hani.h"
#include "base/untraced.h"
#include "base/vb.h"
#include "calc/survey_env.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/slot_map.h"

namespace kenmora::yomikomi {

using kzm::Field;
using kzm::Rec;
using kzm::WrongFormat;

inline constexpr const char* CRLF = "\r\n";

inline void kakunin(bool ok, const std::string& what) {
    if (!ok) throw WrongFormat(what);
}

// The program's version number: the number form of the version text from its fifth character.
inline double versionOf(const std::string& text) { return vb::Val(vb::Mid(text, 5)); }

// ---- the walk of the bytes (yomikomi_file_values.cpp) ----

// Where a field the reader names is held: its record (0 the header, 1 the body), its slot and its
// place among the named slots (below 0 when it has none). Untraced (base/untraced.h): a look-up
// of the reader's own fields in tables made from the slot map, which no input steers; it runs for
// every value a read takes.
struct Held {
    int rec;
    int slot;
    int32_t place;
};
KENMORA_UNTRACED Held heldAt(Field f, int a, int b);

// A number that is no finite number (NaN, ±∞): no file of the program holds one.
bool notFinite(const Cell& v);
std::string notFiniteReason(int rec, int slot);

class SlotPlaces;

// The values of a file's two records, found in one walk of the bytes in which every tag and
// length is checked: the entity table's cells (the bulk of a file) are decoded then, straight into
// a table the project takes; every other named slot keeps its place and is decoded when a step
// reads it. A cell the entity table cannot hold is kept as the reason of the first one, and the
// step that reads the table refuses the file, as it did when the cells were decoded there.
class FileValues {
public:
    // zumen: the entity table of a new project (every cell Integer 0), which the walk fills.
    FileValues(std::string_view bytes, CellTable& zumen);
    // The value of a named slot, decoded from the bytes.
    Cell value(int rec, int slot) const;
    // The same by the slot's place.
    Cell valueAt(int32_t place) const {
        std::size_t pos = at_[std::size_t(place)];
        return kzm::decodeValue(bytes_, pos);
    }
    // The entity table as the file holds it (rows 1.., each cell as held; row 0, in no slot,
    // Integer 0); throws WrongFormat when a cell is Null or no finite number. Its bounds are
    // zumenHanniNai's.
    CellTable& zumen();

private:
    void entity(Cell& cell, int rec, int slot, std::size_t& pos);

    const SlotPlaces& places_;
    std::string_view bytes_;
    std::vector<uint32_t> at_;
    CellTable& zumen_;
    std::string zumenRiyu_;
};

// ---- the table of bounds (yomikomi_hani.cpp) ----

// Refuses an entity table one of whose rows lies beyond the table of bounds (an end point, a
// wall-mounted damper's wall ends beyond the plan's bound kZahyoGendo), with gendoGaiRiyu's reason.
void zumenHanniNai(const CellTable& z);

// ---- the read ----

class Yomitori {
public:
    Yomitori(Project& q, FileValues& records, const SetteiData& settei, Messages& msg, const YomikomiOptions& opt);

    // The steps in the file's order, then the notice and the checks (data_file_yomikomi.cpp).
    void run();

private:
    // ---- every value's way in: the slots, their bounds, the notice (yomikomi_hani.cpp) ----

    // The slot's value; refuses the file when it is no finite number or beyond its row of the
    // table of bounds (kFileHani).
    Cell at(Field f, int a = 0, int b = 0) const;
    // Every value comes through here: a number that is no finite number (NaN, ±∞) is refused
    // wherever it stands, as no file of the program holds one.
    Cell value(int rec, int slot) const;
    std::string txt(Field f, int a = 0, int b = 0) const { return kzm::readText(at(f, a, b)); }
    double num(Field f, int a = 0, int b = 0) const { return kzm::readNumber(at(f, a, b)); }
    bool bol(Field f, int a = 0, int b = 0) const { return kzm::readBool(at(f, a, b)); }
    int16_t integer(Field f, int a = 0, int b = 0) const { return kzm::readInt(at(f, a, b)); }
    bool isTrue(Field f, int a = 0, int b = 0) const { return txt(f, a, b) == "True"; }
    bool isTrueOrFalse(Field f, int a = 0, int b = 0) const {
        const std::string t = txt(f, a, b);
        return t == "True" || t == "False";
    }
    bool equals(Field f, double x, int a = 0, int b = 0) const;
    // Copies the slot into its field, converted to the field's type.
    void copy(Field f, int a = 0, int b = 0) { kzm::storeField(q_, {f, int16_t(a), int16_t(b)}, at(f, a, b)); }
    // A check box's value: 0, 1 or 2 (greyed); anything else cannot be a box's value.
    CheckValue checkValue(Field f, int a);
    // A check box of the pages that is ticked or not (0 or 1; absent: not ticked): any other
    // number reads as the nearer of the two, a text or a Boolean as the box not ticked (a
    // Boolean True as ticked), told by the box's caption.
    CheckValue check01(Field f, int a, const char* mei);

    // What a slot that keeps the number of a box holds: nothing (Empty, a text of blanks: the box
    // left empty), a text that begins with no number, or a number (a text's leading number, as
    // every reader of the box takes it; a text whose number lies beyond every double is ±∞).
    struct Atai {
        enum class Syu { Kara, MojiNomi, Suuti };
        Syu syu = Syu::Kara;
        double v = 0;
    };
    static Atai ataiOf(const Cell& c);

    // The name a value is told by in the notice: its box's, after the specification row's mark for
    // a field of the wall specification table (made only when told).
    struct Mei {
        Mei(const std::string& t) : text(t) {}  // NOLINT: a box's name is a Mei
        Mei(const char* t) : text(t) {}         // NOLINT
        Mei(std::string_view t, int row) : text(t), gyo(row) {}
        std::string_view text;
        int gyo = -1;
        operator std::string() const;  // NOLINT
    };

    // A value read otherwise than the file holds it, for the notice after the read: the box's
    // name, the file's value and what was read (each once, however often a step reads the slot).
    void tuuti(const std::string& mei, const std::string& file, const std::string& yomi) const;
    // A switch or option the file keeps as a Boolean (the slot's forced type) that holds a number:
    // read as its Boolean form, told by the page's words, so that every step reads the one value
    // (a text that is no number refuses the file); nullptr for a slot of another kind.
    static const char* kirikaeMei(Field f, int a);
    Cell kirikae(const Cell& v, const char* mei) const;
    // The notice itself, once the steps are done: every value told, the module's first.
    void hoseiTuuti();
    // A predecessor's value that the import computes as the reader of its saved file will, for
    // the import's own notice: name, the file's value and the value read.
    void zendaiSaikeisan(const std::string& mei, const std::string& file, const std::string& yomi);
    // The file's value as the notice names it: a number in the box's unit (bai times the slot's)
    // where that is a number, else the file's own number or text.
    static std::string fileMoji(const Cell& c, const Atai& x, double bai);
    // The same, told beside what it reads as (yomi): a number whose short text reads as that
    // (one just past a bound, 2.5000000000000004) is told with all its digits.
    static std::string fileMoji(const Cell& c, const Atai& x, double bai, const std::string& yomi);

    // How the slot of a box's value reads: as the file holds it, corrected, or as the box left
    // empty.
    enum class Yomi { Mama, Hosei, Kara };
    struct Hantei {
        Yomi yomi = Yomi::Mama;
        double v = 0;  // the value: as held (its number), or the correction
    };
    // Judges the slot f(a, b) by the range of its box (h, in the box's unit: bai times the slot's):
    // a number within it, or nothing at all, reads as the file holds it; a number beyond it reads
    // as the window corrects it (told in the notice), and the file is refused where the box has
    // no correction there; a text that is no number reads as the box left empty where the box may
    // be left empty (told), else refuses the file. zeroKara: a 0, which the program stores for the
    // box left empty, reads as the file holds it. karaMoji: what the project takes for the box left
    // empty, as the notice tells it.
    Hantei hantei(Field f, int a, int b, const SuutiHani& h, const Mei& mei, bool zeroKara = false,
                  double bai = 1, const char* karaMoji = "空欄") {
        return hantei(at(f, a, b), f, a, b, h, mei, zeroKara, bai, karaMoji);
    }
    // The same for the slot's value c, decoded already.
    Hantei hantei(const Cell& c, Field f, int a, int b, const SuutiHani& h, const Mei& mei, bool zeroKara,
                  double bai = 1, const char* karaMoji = "空欄");
    Hantei hantei(Field f, int a, const SuutiHani& h, bool zeroKara = false) { return hantei(f, a, 0, h, h.mei, zeroKara); }
    Hantei hantei(Field f, const SuutiHani& h, bool zeroKara = false) { return hantei(f, 0, 0, h, h.mei, zeroKara); }
    // The same for a number of the project: the value read (the number form of the value as held).
    double suuti(Field f, int a, int b, const SuutiHani& h, const Mei& mei, bool zeroKara = false, double bai = 1,
                 const char* karaMoji = "空欄") {
        return hantei(f, a, b, h, mei, zeroKara, bai, karaMoji).v;
    }
    // The same for a box whose own page fills it from the plan (an area, a length): a number
    // beyond the box reads as the box left empty, 0, told; so does a text that is no number where
    // the box is never empty (a quarter area), elsewhere as hantei reads it.
    Hantei hanteiKara(Field f, int a, int b, const SuutiHani& h, const Mei& mei);
    // Copies the slot into its field as held, or the value it reads as (hanteiKara).
    void copyKara(Field f, int a, int b, const SuutiHani& h, const Mei& mei);
    // Copies the slot into its field as held, or the value it reads as.
    void copyHani(Field f, int a, int b, const SuutiHani& h, const Mei& mei, bool zeroKara = false);
    // The text of a number box the file holds, as the box's range reads it: as held, empty, or
    // refused (these boxes correct nothing).
    std::string boxMoji(Field f, int a, const SuutiHani& h);

    // A switch one of whose options the file's number chooses: a number no option gives reads as
    // kihon (kihonMoji), the option the page's rule chooses for it, and is told; a slot that holds
    // nothing (0, or Empty: a file from before the switch) reads as kara (nullopt: as held) without
    // a word. Returns nullopt for a number an option gives: the caller takes it as held.
    std::optional<double> sentaku(Field f, const std::string& mei, std::initializer_list<double> atai,
                                  std::optional<double> kara, double kihon, const std::string& kihonMoji) {
        return sentaku(f, mei, [&](double v) { return std::find(atai.begin(), atai.end(), v) != atai.end(); }, kara, kihon,
                       kihonMoji, true);
    }
    // The same with the options' numbers told by yuko (whether an option gives v); told only with
    // tell (a step that reads the slot before the step that keeps it).
    template <class Yuko>
    std::optional<double> sentaku(Field f, const std::string& mei, Yuko yuko, std::optional<double> kara, double kihon,
                                  const std::string& kihonMoji, bool tell) {
        const Cell c = at(f);
        const Atai x = ataiOf(c);
        if (x.syu == Atai::Syu::Suuti && yuko(x.v)) return std::nullopt;
        // An empty text is no switch's value, told as any other the options do not give.
        if ((x.syu == Atai::Syu::Kara && !c.isString()) || (x.syu == Atai::Syu::Suuti && x.v == 0)) return kara;
        if (tell) tuuti(mei, fileMoji(c, x, 1, kihonMoji), kihonMoji);
        return kihon;
    }

    static void range(int v, int lo, int hi, const char* what);
    // A counter's or a code's whole number, as the program stores it: a number that is no whole
    // one (2.5), or one written out beyond every double, reads as the nearest whole number (at
    // most ±32767: the caller's bounds then judge it), told by name; a text that is no number
    // refuses the file, or with sentou reads as its leading number (0 without one), told. c: the
    // slot's value.
    // hi: the most it reads as, where a greater number is read so (a count above its table's rows).
    int16_t seisu(const Cell& c, const std::string& mei, bool sentou = false, double hi = 32767);
    int16_t seisu(Field f, const std::string& mei, int a = 0, int b = 0, bool sentou = false, double hi = 32767) {
        return seisu(at(f, a, b), mei, sentou, hi);
    }
    // A switch that chooses one of its options: a value outside them is refused, an absent one
    // leaves the new project's choice.
    void sentakuSuti(Field f, const std::string& mei, int16_t& target, int lo, int hi, int a = 0);

    // An option the file sets to v, as a program sets an option button: True chooses it and runs
    // its handler when it was not chosen before (the click a user makes to choose it); False only
    // clears it.
    template <class A>
    void sentakuSet(A& a, int i, bool v, void (*click)(SurveyEnv&, int)) {
        if (!v) a[i] = false;
        else if (!a[i]) click(env_, i);
    }

    // ---- the header and the building's switches (yomikomi_switches.cpp) ----
    void header();
    void switches();
    void kajuNyuryoku();
    void nanjakuJiban();
    void tiikiKeisu(bool tell);
    void saisinSekisetu();
    void sindanHoho();
    void hituyoTairyokuHoho();
    void himokuzoWarimasi();
    void constructionAndFloor();
    void setugoSiyo();
    void jointClassesAndStrengths();
    void storeyFactors();
    void countersAndWallRules();
    void reportFormAndDampers();
    void overviewOptions();
    void snowLoadsAndShortWalls();
    void requiredStrengthMethod();
    void methodAndJointOptions();
    void regionAndStructureFactors();
    void kozotaiKeisu(bool tell);
    void reductionByWallStorey();
    void roundingUp();

    // ---- the survey pages (yomikomi_survey.cpp) ----
    void rekkaPage();
    void jibanPage();
    void kajuPanel();
    void hearing();
    bool kyuFile() const;
    void hokokusyo();
    static std::string hokokuMei(const std::string& control);
    void taTairyoku();
    void fourDivisionAreas();
    void specialFloors();
    void sekeisya();
    void shapeSurcharges();
    void otherStrengths();
    void loadPanelAreas();
    void rekkaTable();
    void utiwake();
    void utiwakeHani();
    static std::string utiwakeMei(Field f, int s);

    // ---- the wall specification table (yomikomi_kabe_siyo.cpp) ----
    void kabeSiyo();
    void kabeSiyoKohan();
    template <std::size_t N>
    void siyoCode(int f, int r, const std::array<int, N>& codes, const char* mei);
    static double zendaiGosei(const CellTable& t, int r);
    void sujikaiTeigen();
    void siyoFumei();

    // ---- the axis and entity tables (yomikomi_zumen.cpp) ----
    void torisin();
    void retrofitDisplay();
    void displayFrame();
    void zumen();
    void zendaiZumenRow(int r);
    void hyojiMode();
    void nanameKabe();
    void jokaiData();

    // ---- the stored result captions (yomikomi_captions.cpp) ----
    void caption(Field f, std::initializer_list<std::pair<int, int>> runs);
    void gaiyoCaptions();
    void hyotenCaptions();
    void nanjakuJibanCaptions();
    void kekkaKyohiTuuti();
    void hyotenIro();
    void hyotenKuhaku();

    // ---- the checks and questions after the read (yomikomi_kakunin.cpp) ----
    void checks();
    void zendaiChecks();
    void renKabe();
    void l1Hasira();
    void version();
    void niniJikumei();
    void rekkaTeigen();
    void jusoku31();
    void bairituHenkan();

    Project& q_;
    SurveyInputs& s_;
    FileValues& r_;
    const SetteiData& settei_;
    Messages& msg_;
    const YomikomiOptions& opt_;
    SurveyEnv env_;
    double v_ = 0;        // version of the file (header)
    const bool zendai_;   // a predecessor's file
    // The values read otherwise than the file holds them (tuuti), told also by the slots' reads.
    mutable std::vector<std::string> hosei_;
    std::vector<std::string> zendaiSaikeisan_;  // a predecessor's values computed afresh (zendaiSaikeisan)
    // countersAndWallRules:
    int marker_ = 0;  // short-wall rule: 1 switched on, 2 switched off against the setting, 3 not said
    bool moduleChigai_ = false;  // the file's module was none a plan can use: read as 1820
    std::string moduleMoji_;     // that module as the file holds it
    // rekkaPage, for rekkaTable:
    std::vector<int> rekkaHoka_;  // the deterioration page's labels that its boxes give instead
    bool rekkaSita_ = false;      // the factor read below 0.70, shown as 0.70
    // zumen:
    int kabeBango_ = 0;        // bearing walls numbered so far (predecessor files before 1.25)
    bool yukaGousei_ = false;  // a floor-stiffness region edge within the row count
    // caption, for kekkaKyohiTuuti:
    struct KekkaKyohi {
        bool hyoten;       // Label7, else Label8
        int i;             // member
        std::string file;  // the caption the file holds
    };
    std::vector<KekkaKyohi> kekkaKyohi_;  // result captions read empty
};

}  // namespace kenmora::yomikomi
