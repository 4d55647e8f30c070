/*
 * Ties the numbered slots of the header and body records to fields of the project, and carries
 * values across in both directions. The map is built and checked once, on first use, then served
 * sorted and through a slot index. slotValue takes a field out and converts it to the type its
 * slot demands; storeField puts a cell back by the type of the field itself. Both reach the
 * project through visitField, where a field reference becomes a real member. Four constant texts
 * have slots but no member, so they can be taken out and are ignored when stored.
 */
#include "model/slot_map.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <stdexcept>
#include <vector>

#include "model/kzm_codec.h"

namespace kenmora::kzm {
namespace {

// The fields of a wall specification row in one block of 11 slots; field 7 has a block of its own.
constexpr int kSiyoBlockFields[11] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11};

// Lists the slots block by block, then sorts them and refuses a doubled slot number. The blocks
// lie close together, so a loop with a widened range can run into its neighbour; the closing check
// is what catches that.
std::vector<SlotEntry> buildMap() {
    std::vector<SlotEntry> v;
    // ZumenData alone gives 39,000 entries (1000 rows of 39 columns). Taking the room at the start
    // keeps the vector from being regrown while they are added.
    v.reserve(45000);
    // Adds a header slot. a and b are the subscripts in the order visitField passes them on, which
    // for the tables is column first, then row; a plain field leaves both at 0.
    auto H = [&](int slot, Forced t, Field f, int a = 0, int b = 0) {
        v.push_back({Rec::Header, slot, t, {f, int16_t(a), int16_t(b)}});
    };
    auto B = [&](int slot, Forced t, Field f, int a = 0, int b = 0) {
        v.push_back({Rec::Body, slot, t, {f, int16_t(a), int16_t(b)}});
    };
    // The letter decides what slotValue does with the value on its way out. It has no effect on
    // storeField, which goes by the type of the project field.
    const Forced A = Forced::AsHeld, I = Forced::Integer, L = Forced::Boolean, S = Forced::String;

    // ---- header ----
    H(0, S, Field::ProducerText);
    H(1, S, Field::VersionText);
    H(5, S, Field::ProducerId);
    H(6, S, Field::Attribution);
    for (int i = 0; i <= 19; ++i) H(20 + i, A, Field::SekeisyaData, i);
    H(100, A, Field::TatemonoSiyoNO);
    H(101, A, Field::KaisuNO);
    H(102, A, Field::JibanSyubetuNO);
    H(103, A, Field::NanjakuJibanKeisu);
    H(104, A, Field::TiikiKeisu);
    H(105, A, Field::SekisetuTiikiNO);
    H(106, A, Field::SaisinSekisetu);
    H(107, A, Field::TiikiKeisuNO);
    H(108, L, Field::Fukinuke4mChk);
    H(109, A, Field::KajuTatemonoSyurui);
    H(110, A, Field::SindanHohoNO);
    H(111, A, Field::KohoNO);
    H(112, A, Field::YukaSiyoNO);
    H(113, A, Field::SetugoSiyoKai, 1);
    H(114, A, Field::HimokuzoWarimasi);
    H(115, A, Field::HituyoTairyokuHohoNO);
    H(116, L, Field::HoseiYukaMensekiChk);
    // SetugoSiyoKai(1) thus stands in two slots, 113 and 117. The check at the end allows this, as
    // it compares slot numbers and not fields. In map order 117 comes later, so storing both
    // leaves the value of 117.
    for (int s = 1; s <= 3; ++s) H(116 + s, A, Field::SetugoSiyoKai, s);
    for (int s = 1; s <= 3; ++s) {
        H(120 + s, A, Field::HituyoTairyoku, s);
        H(130 + s, A, Field::KabeTairyokuX, s);
        H(140 + s, A, Field::KabeTairyokuY, s);
        H(150 + s, A, Field::KeijoWarimasiNyuryoku, s);
    }
    // Written out singly because the slots do not follow the field numbers: 155 to 159 hold 4, 5,
    // 2, 3 and 1.
    H(155, A, Field::KajuNyuryoku4);
    H(156, A, Field::KajuNyuryoku5);
    H(157, A, Field::KajuNyuryoku2);
    H(158, A, Field::KajuNyuryoku3);
    H(159, A, Field::KajuNyuryoku1);
    // The two leading subscripts interleave: (2, k) takes the even slots and (3, k) the odd ones,
    // so k = 3 fills 166 and 167.
    for (int k = 0; k < 4; ++k) {
        H(160 + 2 * k, A, Field::KaiHokoKeisu, 2, k);
        H(161 + 2 * k, A, Field::KaiHokoKeisu, 3, k);
    }
    // The factor has a slot, but the options 14 to 16 of Option19 and the captions Label8(29),
    // Label3(170), Label3(223) and Label3(284) have none. They can be derived again from the
    // factor with kozotaiKeisuOption and kozotaiKeisuSentaku.
    H(170, A, Field::KozotaiKeisu);
    H(200, I, Field::ZumenDataSu);
    H(201, I, Field::SikakuYukaSu);
    H(202, A, Field::ModuleSunpo);
    H(203, I, Field::YukaGouseiSu);
    H(204, A, Field::KyoyoHensinRitu);
    H(205, L, Field::TanKabeSanteiChk);
    // The Check3 slots are scattered and out of index order: 206 holds 2, 215 holds 3, 220 holds 6
    // and 240 holds 5.
    H(206, I, Field::Check3, 2);
    H(207, L, Field::RenKabeSanteiChk);
    H(208, I, Field::KabeBangoSu);
    H(210, A, Field::HokokusyoNO);
    H(215, I, Field::Check3, 3);
    for (int i = 0; i <= 2; ++i) H(216 + i, S, Field::Text3, i);
    H(220, I, Field::Check3, 6);
    for (int i = 0; i <= 2; ++i) H(221 + i, S, Field::Text5, 8 + i);
    H(230, L, Field::Hitai1Chk);
    H(231, L, Field::Option19, 8);
    H(232, L, Field::Option19, 9);
    H(233, L, Field::KabeItiKaisuChk);
    H(234, A, Field::HyosiKahituNO);
    H(235, L, Field::KiriageChk);
    H(236, L, Field::RekkaJogen09Chk);
    H(237, L, Field::RekkaTeigenHoho);
    H(238, L, Field::Jusoku31Hoho);
    H(240, I, Field::Check3, 5);
    H(250, L, Field::BairituHenkanHoho);
    H(251, A, Field::SekkoBoardChk);
    H(252, A, Field::Kokuji1100Chk);
    H(253, A, Field::BairituKiriageChk);
    // Wall specifications ①..⑩.
    for (int i = 0; i <= 9; ++i)
        for (int k = 0; k <= 10; ++k) H(300 + 11 * i + k, A, Field::KabeSiyoData, kSiyoBlockFields[k], i);
    for (int i = 0; i <= 9; ++i) H(410 + i, A, Field::KabeSiyoData, 7, i);
    // Field 12 lies in the header for rows 0 to 39, although the main blocks of rows 10 to 39 are
    // in the body. A specification from row 10 on is therefore complete only when both records
    // have been handled.
    for (int i = 0; i <= 39; ++i) H(440 + i, A, Field::KabeSiyoData, 12, i);
    for (int i = 0; i <= 38; ++i) H(500 + i, I, Field::Check2, i);
    H(550, S, Field::Label5, 4);
    H(551, S, Field::Label5, 5);
    for (int i = 0; i <= 2; ++i) H(555 + i, S, Field::Label5, 59 + i);
    H(560, L, Field::Option18, 0);
    H(561, L, Field::Option18, 1);
    for (int i = 0; i <= 2; ++i) H(600 + i, S, Field::Text1, i);
    for (int i = 0; i <= 15; ++i) H(610 + i, L, Field::Option12, i);
    for (int i = 0; i <= 15; ++i) H(630 + i, S, Field::Label3, 198 + i);
    // i starts at 3, so the slots used are 650 to 690; subscripts 0 to 2 have no slot.
    for (int i = 3; i <= 43; ++i) H(647 + i, A, Field::YukaKajuData, i);
    // The slots run on without a gap while the captions skip one number between groups: 704 is
    // Label8(5) and 705 is Label8(7).
    for (int i = 0; i <= 4; ++i) {
        H(700 + i, S, Field::Label8, 1 + i);
        H(705 + i, S, Field::Label8, 7 + i);
        H(710 + i, S, Field::Label8, 13 + i);
    }
    for (int i = 0; i <= 10; ++i) H(720 + i, S, Field::Label8, 18 + i);
    {
        // First caption of each run of seven. The distance between runs changes between 8 and 9,
        // so it is listed and not computed, while the slots advance by an even 10. With g = 2 and
        // i = 3, slot 763 is Label7(22) and slot 853 is Label7(73).
        const int general[6] = {2, 10, 19, 27, 36, 44};
        const int precise[6] = {53, 61, 70, 78, 87, 95};
        for (int g = 0; g < 6; ++g)
            for (int i = 0; i <= 6; ++i) {
                H(740 + 10 * g + i, S, Field::Label7, general[g] + i);
                H(830 + 10 * g + i, S, Field::Label7, precise[g] + i);
            }
    }
    for (int i = 0; i <= 5; ++i) {
        H(800 + i, S, Field::Label8, 31 + i);
        H(810 + i, S, Field::Label8, 38 + i);
        H(820 + i, S, Field::Label8, 45 + i);
    }
    H(826, S, Field::Label8, 51);
    H(827, S, Field::Label8, 52);
    for (int i = 0; i <= 2; ++i) H(890 + i, S, Field::Label8, 54 + i);
    for (int i = 0; i <= 27; ++i) H(900 + i, I, Field::Check6, i);
    for (int i = 0; i <= 11; ++i) H(930 + i, L, Field::Option14, i);
    for (int i = 0; i <= 8; ++i) H(950 + i, S, Field::Text1, 4 + i);
    // A row takes 40 slots, of which 39 are used. Column 4 of row 12 is at 1000 + 480 + 4 = 1484.
    // The header ends with row 700; the body carries on with row 701 at its slot 40 and reaches
    // row 1000 at 12000 to 12038.
    for (int r = 1; r <= 700; ++r)
        for (int c = 0; c <= 38; ++c) H(1000 + 40 * r + c, A, Field::ZumenData, c, r);

    // ---- body ----
    for (int r = 1; r <= 300; ++r)
        for (int c = 0; c <= 38; ++c) B(40 * r + c, A, Field::ZumenData, c, 700 + r);
    for (int i = 0; i <= 500; ++i) B(13000 + i, A, Field::HokokusyoData, i);
    {
        // Specifications ⑪..⑳, Ａ..Ｊ, Ｋ..Ｔ.
        const int base[3] = {13700, 13900, 14100};
        // The header's layout again, with 110 slots for the main fields and 10 for field 7. With
        // blk = 1, i = 4 and k = 7 the slot is 13900 + 44 + 7 = 13951, which holds field 8 of row
        // 24, since kSiyoBlockFields leaves out 7.
        for (int blk = 0; blk < 3; ++blk) {
            const int row0 = 10 * (blk + 1);
            for (int i = 0; i <= 9; ++i)
                for (int k = 0; k <= 10; ++k)
                    B(base[blk] + 11 * i + k, A, Field::KabeSiyoData, kSiyoBlockFields[k], row0 + i);
            for (int i = 0; i <= 9; ++i) B(base[blk] + 110 + i, A, Field::KabeSiyoData, 7, row0 + i);
        }
    }
    for (int r = 1; r <= 100; ++r)
        for (int c = 0; c <= 18; ++c) B(33000 + 20 * r + c, A, Field::TorisinData, c, r);
    // The row count sits just below its table. Rows count from 1, so the table's first used slot
    // is 35110 and 35100 to 35109 stay free.
    B(35099, I, Field::NanameTorisinSu);
    for (int r = 1; r <= 20; ++r)
        for (int c = 0; c <= 9; ++c) B(35100 + 10 * r + c, A, Field::NanameTorisinData, c, r);
    B(35320, I, Field::XJikumeiSyubetu);
    B(35321, I, Field::YJikumeiSyubetu);
    B(35322, I, Field::SinGentenNo);
    B(35323, L, Field::L1HasiraSitei);
    B(35324, A, Field::SetugoKeisanUMU);
    B(35325, L, Field::Menu_torisin_nini);
    B(35326, L, Field::SetugoSiyoHyojiChu);
    B(35330, I, Field::TorisinSu);
    B(35331, I, Field::TorisinSuX);
    B(35332, I, Field::TorisinSuY);
    for (int i = 0; i <= 39; ++i) {
        B(35400 + i, A, Field::KabeSiyoData, 16, i);
        B(35440 + i, A, Field::KabeSiyoData, 17, i);
    }
    B(35500, L, Field::YuKaikoKabeChk);
    for (int i = 0; i <= 2; ++i) {
        B(35501 + i, A, Field::TaTairyokuKeisu, i, 0);
        B(35504 + i, A, Field::TaTairyokuKeisu, i, 1);
    }
    for (int i = 0; i <= 5; ++i) {
        B(35510 + i, A, Field::TatemonoNagasaData, i, 0);
        B(35520 + i, A, Field::TatemonoNagasaData, i, 1);
    }
    for (int i = 0; i <= 2; ++i) {
        B(35530 + i, I, Field::Check8, 1 + i);
        B(35533 + i, I, Field::Check8, 11 + i);
    }
    B(35539, L, Field::Utiwake4bunkatuChk);
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 3; ++c) B(35540 + 10 * r + c, A, Field::TanbuYukaMensekiHosei, c, r);
    B(35590, L, Field::UtiwakeMensekiChk);
    B(35591, I, Field::Check1, 5);
    B(35592, L, Field::KoryoNasiKeisanChk);
    {
        // Here the offset k selects a different field and s is the subscript, so the order of this
        // list fixes the layout. Slot 35613 (s = 2, k = 3) is UtiwakeOHMenseki(2). As s starts at
        // 1, the first slot is 35600, clear of the switches at 35590 to 35592.
        const Field breakdown[9] = {Field::UtiwakeHituyoMenseki,    Field::UtiwakeBalMenseki,
                                    Field::UtiwakeKoyaMenseki,      Field::UtiwakeOHMenseki,
                                    Field::UtiwakePotiMenseki,      Field::UtiwakeFukinukeMenseki,
                                    Field::UtiwakeKoryoNasiMenseki, Field::UtiwakeSindanMenseki,
                                    Field::UtiwakeKoryoNasiTikanMenseki};
        for (int s = 1; s <= 3; ++s)
            for (int k = 0; k <= 8; ++k) B(35590 + 10 * s + k, A, breakdown[k], s);
    }
    B(35700, L, Field::KaisyuKabeHyojiChu);
    B(35701, A, Field::KaisyuHyojiSitei);
    for (int i = 0; i <= 39; ++i) {
        B(35710 + i, A, Field::KabeSiyoData, 13, i);
        B(35750 + i, A, Field::KabeSiyoData, 15, i);
    }
    // Both values of one j lie next to each other: j = 3 gives (0, 3) at 35806 and (1, 3) at
    // 35807.
    for (int j = 0; j <= 4; ++j) {
        B(35800 + 2 * j, A, Field::TokusyuYukaBairitu, 0, j);
        B(35801 + 2 * j, A, Field::TokusyuYukaBairitu, 1, j);
    }
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c) B(35820 + 10 * r + c, A, Field::HyojiHaniWaku, c, r);

    // Orders by record, then by slot number. The blocks above are not added in strict slot order,
    // and the check below needs equal slots side by side.
    std::sort(v.begin(), v.end(), [](const SlotEntry& x, const SlotEntry& y) {
        return x.rec != y.rec ? x.rec < y.rec : x.slot < y.slot;
    });
    // Without this check MapData would index just the later of two entries, and findSlot could not
    // reach the earlier one. The exception surfaces at the first call that needs the map.
    for (std::size_t i = 1; i < v.size(); ++i)
        if (v[i].rec == v[i - 1].rec && v[i].slot == v[i - 1].slot)
            throw std::logic_error("slot map names a slot twice");
    return v;
}

// The sorted entries with a direct lookup beside them. entries is filled by its initialiser before
// the constructor body runs, so the loop there can rely on it.
struct MapData {
    std::vector<SlotEntry> entries = buildMap();
    std::vector<int32_t> index[2];  // slot -> entry, -1 for none
    MapData() {
        // The loop below writes without a bounds check. A slot added to the map must therefore lie
        // in 0 to kRecordSlots - 1, and a Rec must have the value 0 or 1.
        for (auto& ix : index) ix.assign(kRecordSlots, -1);
        for (std::size_t i = 0; i < entries.size(); ++i)
            index[int(entries[i].rec)][entries[i].slot] = int32_t(i);
    }
};

// A local static is constructed at the first call, once even with several threads. If construction
// throws, the next call tries again. Nothing changes the map afterwards, so pointers and spans
// into it hold until the program ends.
const MapData& mapData() {
    static const MapData d;
    return d;
}

// ---- values of the typed fields ----
Cell toCell(int16_t v) { return Cell::integer(v); }
Cell toCell(double v) { return Cell::dbl(v); }
Cell toCell(bool v) { return Cell::boolean(v); }
Cell toCell(const std::string& v) { return Cell::str(v); }
// Returns a copy with its type unchanged, so slotValue can convert the result without touching the
// project.
Cell toCell(const Cell& v) { return v; }

// The overload is chosen by the type of the project field, whatever slot the cell came from. The
// conversion runs before the assignment, so if it throws, the field keeps its old value.
void assign(int16_t& x, const Cell& v) { x = readInt(v); }
void assign(double& x, const Cell& v) { x = readNumber(v); }
void assign(bool& x, const Cell& v) { x = readBool(v); }
void assign(std::string& x, const Cell& v) { x = readText(v); }
// A field held as a cell takes over the cell's type along with its value, with Null the one
// exception. The test comes first, so a refused Null leaves the field as it was.
void assign(Cell& x, const Cell& v) {
    if (v.isNull()) throw WrongFormat("a Null value used as a value");
    x = v;
}
// Takes over the contents instead of copying them. The Null test precedes the move, so a refused
// cell is not consumed.
void assign(Cell& x, Cell&& v) {
    if (v.isNull()) throw WrongFormat("a Null value used as a value");
    x = std::move(v);
}

// A checked subscript for the fixed arrays. A negative index becomes a huge unsigned one and so
// throws std::out_of_range just like one past the end. Nested arrays use it once per subscript.
template <class T, std::size_t N>
auto& at(std::array<T, N>& a, int i) { return a.at(std::size_t(i)); }
template <class T, std::size_t N>
auto& at(const std::array<T, N>& a, int i) { return a.at(std::size_t(i)); }

// Calls f with a reference to the field's value (const for a const project).
template <class P, class F>
decltype(auto) visitField(P& p, FieldRef r, F&& f) {
    // decltype(auto) needs one result type across the whole switch, so f must return the same type
    // for an int16_t, a double, a bool, a string or a Cell. That is why the callers' lambdas build
    // a Cell, name their return type or return nothing.
    const int a = r.a, b = r.b;
    switch (r.field) {
        case Field::SekeisyaData: return f(at(p.SekeisyaData, a));
        case Field::TatemonoSiyoNO: return f(p.TatemonoSiyoNO);
        case Field::KaisuNO: return f(p.KaisuNO);
        case Field::JibanSyubetuNO: return f(p.JibanSyubetuNO);
        case Field::NanjakuJibanKeisu: return f(p.NanjakuJibanKeisu);
        case Field::TiikiKeisu: return f(p.TiikiKeisu);
        case Field::SekisetuTiikiNO: return f(p.SekisetuTiikiNO);
        case Field::SaisinSekisetu: return f(p.SaisinSekisetu);
        case Field::TiikiKeisuNO: return f(p.TiikiKeisuNO);
        case Field::Fukinuke4mChk: return f(p.Fukinuke4mChk);
        case Field::KajuTatemonoSyurui: return f(p.KajuTatemonoSyurui);
        case Field::SindanHohoNO: return f(p.SindanHohoNO);
        case Field::KohoNO: return f(p.KohoNO);
        case Field::YukaSiyoNO: return f(p.YukaSiyoNO);
        case Field::SetugoSiyoKai: return f(at(p.SetugoSiyoKai, a));
        case Field::HimokuzoWarimasi: return f(p.HimokuzoWarimasi);
        case Field::HituyoTairyokuHohoNO: return f(p.HituyoTairyokuHohoNO);
        case Field::HoseiYukaMensekiChk: return f(p.HoseiYukaMensekiChk);
        case Field::HituyoTairyoku: return f(at(p.HituyoTairyoku, a));
        case Field::KabeTairyokuX: return f(at(p.KabeTairyokuX, a));
        case Field::KabeTairyokuY: return f(at(p.KabeTairyokuY, a));
        case Field::KeijoWarimasiNyuryoku: return f(at(p.KeijoWarimasiNyuryoku, a));
        case Field::KajuNyuryoku1: return f(p.KajuNyuryoku1);
        case Field::KajuNyuryoku2: return f(p.KajuNyuryoku2);
        case Field::KajuNyuryoku3: return f(p.KajuNyuryoku3);
        case Field::KajuNyuryoku4: return f(p.KajuNyuryoku4);
        case Field::KajuNyuryoku5: return f(p.KajuNyuryoku5);
        case Field::KaiHokoKeisu: return f(at(at(p.KaiHokoKeisu, a), b));
        case Field::KozotaiKeisu: return f(p.KozotaiKeisu);
        case Field::ZumenDataSu: return f(p.ZumenDataSu);
        case Field::SikakuYukaSu: return f(p.SikakuYukaSu);
        case Field::ModuleSunpo: return f(p.ModuleSunpo);
        case Field::YukaGouseiSu: return f(p.YukaGouseiSu);
        case Field::KyoyoHensinRitu: return f(p.KyoyoHensinRitu);
        case Field::TanKabeSanteiChk: return f(p.TanKabeSanteiChk);
        case Field::RenKabeSanteiChk: return f(p.RenKabeSanteiChk);
        case Field::KabeBangoSu: return f(p.KabeBangoSu);
        case Field::HokokusyoNO: return f(p.HokokusyoNO);
        case Field::Hitai1Chk: return f(p.Hitai1Chk);
        case Field::KabeItiKaisuChk: return f(p.KabeItiKaisuChk);
        case Field::HyosiKahituNO: return f(p.HyosiKahituNO);
        case Field::KiriageChk: return f(p.KiriageChk);
        case Field::RekkaJogen09Chk: return f(p.RekkaJogen09Chk);
        case Field::RekkaTeigenHoho: return f(p.RekkaTeigenHoho);
        case Field::Jusoku31Hoho: return f(p.Jusoku31Hoho);
        case Field::BairituHenkanHoho: return f(p.BairituHenkanHoho);
        case Field::SekkoBoardChk: return f(p.SekkoBoardChk);
        case Field::Kokuji1100Chk: return f(p.Kokuji1100Chk);
        case Field::BairituKiriageChk: return f(p.BairituKiriageChk);
        case Field::KabeSiyoData: return f(p.KabeSiyoData(a, b));
        case Field::YukaKajuData: return f(at(p.YukaKajuData, a));
        case Field::ZumenData: return f(p.ZumenData(a, b));
        case Field::HokokusyoData: return f(p.HokokusyoData.at(std::size_t(a)));
        case Field::TorisinData: return f(p.TorisinData(a, b));
        case Field::NanameTorisinSu: return f(p.NanameTorisinSu);
        case Field::NanameTorisinData: return f(p.NanameTorisinData(a, b));
        case Field::XJikumeiSyubetu: return f(p.XJikumeiSyubetu);
        case Field::YJikumeiSyubetu: return f(p.YJikumeiSyubetu);
        case Field::SinGentenNo: return f(p.SinGentenNo);
        case Field::L1HasiraSitei: return f(p.L1HasiraSitei);
        case Field::SetugoKeisanUMU: return f(p.SetugoKeisanUMU);
        case Field::SetugoSiyoHyojiChu: return f(p.SetugoSiyoHyojiChu);
        case Field::TorisinSu: return f(p.TorisinSu);
        case Field::TorisinSuX: return f(p.TorisinSuX);
        case Field::TorisinSuY: return f(p.TorisinSuY);
        case Field::YuKaikoKabeChk: return f(p.YuKaikoKabeChk);
        case Field::TaTairyokuKeisu: return f(at(at(p.TaTairyokuKeisu, a), b));
        case Field::TatemonoNagasaData: return f(at(at(p.TatemonoNagasaData, a), b));
        case Field::Utiwake4bunkatuChk: return f(p.Utiwake4bunkatuChk);
        case Field::TanbuYukaMensekiHosei: return f(at(at(p.TanbuYukaMensekiHosei, a), b));
        case Field::UtiwakeMensekiChk: return f(p.UtiwakeMensekiChk);
        case Field::KoryoNasiKeisanChk: return f(p.KoryoNasiKeisanChk);
        case Field::UtiwakeHituyoMenseki: return f(at(p.UtiwakeHituyoMenseki, a));
        case Field::UtiwakeBalMenseki: return f(at(p.UtiwakeBalMenseki, a));
        case Field::UtiwakeKoyaMenseki: return f(at(p.UtiwakeKoyaMenseki, a));
        case Field::UtiwakeOHMenseki: return f(at(p.UtiwakeOHMenseki, a));
        case Field::UtiwakePotiMenseki: return f(at(p.UtiwakePotiMenseki, a));
        case Field::UtiwakeFukinukeMenseki: return f(at(p.UtiwakeFukinukeMenseki, a));
        case Field::UtiwakeKoryoNasiMenseki: return f(at(p.UtiwakeKoryoNasiMenseki, a));
        case Field::UtiwakeSindanMenseki: return f(at(p.UtiwakeSindanMenseki, a));
        case Field::UtiwakeKoryoNasiTikanMenseki: return f(at(p.UtiwakeKoryoNasiTikanMenseki, a));
        case Field::KaisyuKabeHyojiChu: return f(p.KaisyuKabeHyojiChu);
        case Field::KaisyuHyojiSitei: return f(p.KaisyuHyojiSitei);
        case Field::TokusyuYukaBairitu: return f(p.TokusyuYukaBairitu(a, b));
        case Field::HyojiHaniWaku: return f(at(at(p.HyojiHaniWaku, a), b));
        case Field::Label3: return f(p.Label3[a].text);
        case Field::Label5: return f(p.Label5[a].text);
        case Field::Label7: return f(p.Label7[a].text);
        case Field::Label8: return f(p.Label8[a].text);
        case Field::Check1: return f(p.survey.Check1[a]);
        case Field::Check2: return f(p.survey.Check2[a]);
        case Field::Check3: return f(p.survey.Check3[a]);
        case Field::Check6: return f(p.survey.Check6[a]);
        case Field::Check8: return f(p.survey.Check8[a]);
        case Field::Text1: return f(p.survey.Text1[a]);
        case Field::Text3: return f(p.survey.Text3[a]);
        case Field::Text5: return f(p.survey.Text5[a]);
        case Field::Option12: return f(p.survey.Option12[a]);
        case Field::Option14: return f(p.survey.Option14[a]);
        case Field::Option18: return f(p.survey.Option18[a]);
        case Field::Option19: return f(p.survey.Option19[a]);
        case Field::Menu_torisin_nini: return f(p.display.m_hyoji_torisin_nini);
        // These have no member to refer to and fall through to the throw, so callers must handle
        // them first. The throw also stops a Field value that has no case here.
        case Field::ProducerText:
        case Field::VersionText:
        case Field::ProducerId:
        case Field::Attribution:
            break;
    }
    throw std::logic_error("field has no project value");
}

// Must name the same fields as the constant cases in fieldValue. One missing here would make
// storeField, heldCell and heldText throw instead of passing over it.
bool isConstant(Field f) {
    return f == Field::ProducerText || f == Field::VersionText || f == Field::ProducerId ||
           f == Field::Attribution;
}

}  // namespace

// Sorted by record and then by slot, so a walk through it meets the slots of one record together
// and in rising order.
std::span<const SlotEntry> slotMap() { return mapData().entries; }

// Returns null both for a number outside the record and for a slot that holds no field. A found
// entry belongs to the map and must not be freed.
const SlotEntry* findSlot(Rec rec, int slot) {
    if (slot < 0 || slot >= kRecordSlots) return nullptr;
    const MapData& d = mapData();
    const int32_t i = d.index[int(rec)][std::size_t(slot)];
    return i < 0 ? nullptr : &d.entries[std::size_t(i)];
}

// Gives the value in the type the project holds, before any conversion for a slot. The constants
// are answered here because visitField would throw on them.
Cell fieldValue(const Project& p, FieldRef ref) {
    switch (ref.field) {
        case Field::ProducerText: return Cell::str(kProducerText);
        case Field::VersionText: return Cell::str(kVersionMoji);
        case Field::ProducerId: return Cell::str(kProducerId);
        case Field::Attribution: return Cell::str(kAttribution);
        default: return visitField(p, ref, [](const auto& x) { return toCell(x); });
    }
}

// Lets a caller look at a cell inside the project without copying it. Null means the field is a
// constant or a typed member, for which fieldValue still gives a value. The pointer refers into p
// and is good no longer than the member itself.
const Cell* heldCell(const Project& p, FieldRef ref) {
    if (isConstant(ref.field)) return nullptr;
    return visitField(p, ref, [](const auto& x) -> const Cell* {
        // The branch must be settled at compile time: for a double member, &x would not convert to
        // the return type and the lambda would not compile.
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Cell>) return &x;
        else return nullptr;
    });
}

// The counterpart of heldCell for members of type std::string. A member held as a Cell gives null
// even when that cell contains text.
const std::string* heldText(const Project& p, FieldRef ref) {
    if (isConstant(ref.field)) return nullptr;
    return visitField(p, ref, [](const auto& x) -> const std::string* {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>) return &x;
        else return nullptr;
    });
}

// The value as its slot requires it. A conversion that is not possible does not fail here but
// falls back to a fixed value.
Cell slotValue(const Project& p, const SlotEntry& e) {
    Cell v = fieldValue(p, e.ref);
    switch (e.type) {
        case Forced::AsHeld: return v;
        // A value without an integer form becomes 0, so the slot holds an integer in any case.
        case Forced::Integer: {
            auto i = v.intForm();
            return Cell::integer(i ? *i : int16_t(0));
        }
        // True needs a boolean form that is itself true; a value with no such form becomes False.
        case Forced::Boolean: {
            auto b = v.boolForm();
            return Cell::boolean(b && *b);
        }
        case Forced::String: return Cell::str(v.text());
    }
    return v;
}

// Storing to a constant does nothing, so a caller can pass on a whole record without sorting out
// those slots. Errors from assign or from a bad subscript reach the caller, and fields stored
// before that keep their new values.
void storeField(Project& p, FieldRef ref, const Cell& v) {
    if (isConstant(ref.field)) return;
    visitField(p, ref, [&](auto& x) { assign(x, v); });
}

// Moves the cell only into a member that is itself a Cell. Typed members read from it as a const
// value, so the caller's cell is left unchanged there.
void storeField(Project& p, FieldRef ref, Cell&& v) {
    if (isConstant(ref.field)) return;
    visitField(p, ref, [&](auto& x) {
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, Cell>) assign(x, std::move(v));
        else assign(x, std::as_const(v));
    });
}

// Builds a readable name with subscripts in the stored order: column 4 of row 12 gives
// "ZumenData(4, 12)", a plain field just "KaisuNO". The list is indexed by the enum value and must
// keep the enum's order.
std::string fieldName(FieldRef ref) {
    static const char* const names[] = {
        "ProducerText", "VersionText", "ProducerId", "Attribution", "SekeisyaData",
        "TatemonoSiyoNO", "KaisuNO", "JibanSyubetuNO", "NanjakuJibanKeisu", "TiikiKeisu",
        "SekisetuTiikiNO", "SaisinSekisetu", "TiikiKeisuNO", "Fukinuke4mChk", "KajuTatemonoSyurui",
        "SindanHohoNO", "KohoNO", "YukaSiyoNO", "SetugoSiyoKai", "HimokuzoWarimasi",
        "HituyoTairyokuHohoNO", "HoseiYukaMensekiChk", "HituyoTairyoku", "KabeTairyokuX",
        "KabeTairyokuY", "KeijoWarimasiNyuryoku", "KajuNyuryoku1", "KajuNyuryoku2",
        "KajuNyuryoku3", "KajuNyuryoku4", "KajuNyuryoku5", "KaiHokoKeisu", "KozotaiKeisu",
        "ZumenDataSu", "SikakuYukaSu", "ModuleSunpo", "YukaGouseiSu", "KyoyoHensinRitu",
        "TanKabeSanteiChk", "RenKabeSanteiChk", "KabeBangoSu", "HokokusyoNO", "Hitai1Chk",
        "KabeItiKaisuChk", "HyosiKahituNO", "KiriageChk", "RekkaJogen09Chk", "RekkaTeigenHoho",
        "Jusoku31Hoho", "BairituHenkanHoho", "SekkoBoardChk", "Kokuji1100Chk", "BairituKiriageChk",
        "KabeSiyoData", "YukaKajuData", "ZumenData", "HokokusyoData", "TorisinData",
        "NanameTorisinSu", "NanameTorisinData", "XJikumeiSyubetu", "YJikumeiSyubetu",
        "SinGentenNo", "L1HasiraSitei", "SetugoKeisanUMU", "SetugoSiyoHyojiChu", "TorisinSu",
        "TorisinSuX", "TorisinSuY", "YuKaikoKabeChk", "TaTairyokuKeisu", "TatemonoNagasaData",
        "Utiwake4bunkatuChk", "TanbuYukaMensekiHosei", "UtiwakeMensekiChk", "KoryoNasiKeisanChk",
        "UtiwakeHituyoMenseki", "UtiwakeBalMenseki", "UtiwakeKoyaMenseki", "UtiwakeOHMenseki",
        "UtiwakePotiMenseki", "UtiwakeFukinukeMenseki", "UtiwakeKoryoNasiMenseki",
        "UtiwakeSindanMenseki", "UtiwakeKoryoNasiTikanMenseki", "KaisyuKabeHyojiChu",
        "KaisyuHyojiSitei", "TokusyuYukaBairitu", "HyojiHaniWaku", "Label3", "Label5", "Label7",
        "Label8", "Check1", "Check2", "Check3", "Check6", "Check8", "Text1", "Text3", "Text5",
        "Option12", "Option14", "Option18", "Option19", "m_hyoji_torisin_nini"};
    // Compares the number of names with the last enumerator, so a name left out stops the build.
    // Two names exchanged would still compile, and Menu_torisin_nini has to stay the last Field.
    static_assert(sizeof(names) / sizeof(names[0]) == std::size_t(Field::Menu_torisin_nini) + 1);
    const std::string n = names[std::size_t(ref.field)];
    // A new field with subscripts has to be added to the matching group; under default it would be
    // named without them, and its elements could not be told apart.
    switch (ref.field) {
        case Field::SekeisyaData: case Field::SetugoSiyoKai: case Field::HituyoTairyoku:
        case Field::KabeTairyokuX: case Field::KabeTairyokuY: case Field::KeijoWarimasiNyuryoku:
        case Field::YukaKajuData: case Field::HokokusyoData: case Field::UtiwakeHituyoMenseki:
        case Field::UtiwakeBalMenseki: case Field::UtiwakeKoyaMenseki: case Field::UtiwakeOHMenseki:
        case Field::UtiwakePotiMenseki: case Field::UtiwakeFukinukeMenseki:
        case Field::UtiwakeKoryoNasiMenseki: case Field::UtiwakeSindanMenseki:
        case Field::UtiwakeKoryoNasiTikanMenseki: case Field::Label3: case Field::Label5:
        case Field::Label7: case Field::Label8: case Field::Check1: case Field::Check2:
        case Field::Check3: case Field::Check6: case Field::Check8: case Field::Text1:
        case Field::Text3: case Field::Text5: case Field::Option12: case Field::Option14:
        case Field::Option18: case Field::Option19:
            return n + "(" + std::to_string(ref.a) + ")";
        case Field::KaiHokoKeisu: case Field::KabeSiyoData: case Field::ZumenData:
        case Field::TorisinData: case Field::NanameTorisinData: case Field::TaTairyokuKeisu:
        case Field::TatemonoNagasaData: case Field::TanbuYukaMensekiHosei:
        case Field::TokusyuYukaBairitu: case Field::HyojiHaniWaku:
            return n + "(" + std::to_string(ref.a) + ", " + std::to_string(ref.b) + ")";
        default:
            return n;
    }
}

}  // namespace kenmora::kzm
