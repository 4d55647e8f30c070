/*
 * Checks the table that ties the numbered slots of two records, header and body, to the fields of
 * a project. The two helpers list the unused slots independently of that table, so a slot lost or
 * added by mistake shows up as a disagreement. Values leave a project through slotValue and enter
 * one through storeField; the round trip puts encodeRecords and decodeRecords between the two. A
 * field may own two slots, as SetugoSiyoKai(1) does at header 113 and 117, so the round trip ends
 * one pass over the table before it starts the next. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/kzm_codec.h"
#include "model/slot_map.h"

using namespace kenmora;
using namespace kenmora::kzm;

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// The slots that hold nothing, as the file format lists them.
std::set<int> emptyHeaderSlots() {
    // Both ends of a range are included, so {120, 120} is the single slot 120. Ranges may overlap
    // the slots added by the loops below, since the set drops duplicates.
    Ranges r = {{2, 4},     {7, 19},    {40, 99},   {120, 120}, {124, 130}, {134, 140}, {144, 150},
                {154, 154}, {168, 169}, {171, 199}, {209, 209}, {211, 214}, {219, 219}, {224, 229},
                {239, 239}, {241, 249}, {254, 299}, {420, 439}, {480, 499}, {539, 549}, {552, 554},
                {558, 559}, {562, 599}, {603, 609}, {626, 629}, {646, 649}, {691, 699}, {715, 719},
                {731, 739}, {806, 809}, {816, 819}, {828, 829}, {893, 899}, {928, 929}, {942, 949},
                {959, 1039}, {29039, 36000}};
    // Two blocks of ten-slot rows whose last three slots are unused: g = 0 gives 747 to 749 and
    // 837 to 839, g = 5 gives 797 to 799 and 887 to 889.
    for (int g = 0; g < 6; ++g) {
        r.push_back({747 + 10 * g, 749 + 10 * g});
        r.push_back({837 + 10 * g, 839 + 10 * g});
    }
    std::set<int> s;
    for (auto [a, b] : r)
        for (int i = a; i <= b; ++i) s.insert(i);
    // A plan row takes 40 slots but has 39 fields (0 to 38), so its last slot is free. Row 1
    // starts at 1040 and leaves 1079 empty; row 700 ends with field 38 at 29038 and leaves 29039.
    for (int row = 1; row <= 700; ++row) s.insert(1000 + 40 * row + 39);
    return s;
}

// The body's counterpart of the header list. The two can't be shared, because the same number
// means different things in each record: slot 40 is empty in the header but holds ZumenData(0,
// 701) here.
std::set<int> emptyBodySlots() {
    // A gap between neighbouring ranges is a used slot: 35099, between 35098 and 35100, holds
    // NanameTorisinSu.
    Ranges r = {{0, 39},       {12039, 12999}, {13501, 13699}, {13820, 13899}, {14020, 14099},
                {14220, 33019}, {35019, 35098}, {35100, 35109}, {35310, 35319}, {35327, 35329},
                {35333, 35399}, {35480, 35499}, {35507, 35509}, {35516, 35519}, {35526, 35529},
                {35536, 35538}, {35574, 35589}, {35593, 35599}, {35609, 35609}, {35619, 35619},
                {35629, 35699}, {35702, 35709}, {35790, 35799}, {35810, 35819}, {35865, 36000}};
    std::set<int> s;
    for (auto [a, b] : r)
        for (int i = a; i <= b; ++i) s.insert(i);
    // The plan continues from the header with the same 40-slot stride, so row 1 here is plan row
    // 701 and row 300 is plan row 1000, whose field 38 sits at 12038.
    for (int row = 1; row <= 300; ++row) s.insert(40 * row + 39);
    // Axis rows are 20 slots wide with 19 fields: row 1 starts at 33020 and leaves 33039 free, row
    // 100 leaves 35019.
    for (int row = 1; row <= 100; ++row) s.insert(33000 + 20 * row + 19);
    // Rows of ten with four used slots, the first index being the column: TanbuYukaMensekiHosei(1,
    // 3) is 35540 + 10 * 3 + 1 = 35571.
    for (int row = 0; row <= 3; ++row)
        for (int c = 4; c <= 9; ++c) s.insert(35540 + 10 * row + c);
    // The same layout with five used slots: HyojiHaniWaku(4, 4) is 35864, and 35865 to 35869 are
    // free.
    for (int row = 0; row <= 4; ++row)
        for (int c = 5; c <= 9; ++c) s.insert(35820 + 10 * row + c);
    return s;
}

}  // namespace

TEST(SlotMap, EverySlotIsNamedOrEmptyNeverBoth) {
    // The position in this array is also the value cast to Rec and the choice of H or B in the
    // failure text, so the header set must stay first.
    const std::set<int> empties[2] = {emptyHeaderSlots(), emptyBodySlots()};
    for (int rec = 0; rec < 2; ++rec) {
        for (int slot = 0; slot < kRecordSlots; ++slot) {
            const bool named = findSlot(Rec(rec), slot) != nullptr;
            const bool empty = empties[rec].count(slot) > 0;
            // On two booleans, unequal means exactly one is true. This catches a slot that is both
            // named and listed as empty as well as one that is neither.
            ASSERT_NE(named, empty) << (rec ? "B" : "H") << slot;
        }
    }
}

TEST(SlotMap, SlotsHoldTheirFieldsWithTheirTypes) {
    // The samples favour the first and last slots of blocks and places where the numbering jumps,
    // where a wrong stride or offset would show. The expected name includes the indices, so a
    // right field at a wrong index fails too.
    struct {
        Rec rec;
        int slot;
        const char* field;
        Forced type;
    } cases[] = {
        {Rec::Header, 0, "ProducerText", Forced::String},
        {Rec::Header, 20, "SekeisyaData(0)", Forced::AsHeld},
        {Rec::Header, 108, "Fukinuke4mChk", Forced::Boolean},
        {Rec::Header, 113, "SetugoSiyoKai(1)", Forced::AsHeld},
        {Rec::Header, 117, "SetugoSiyoKai(1)", Forced::AsHeld},
        {Rec::Header, 119, "SetugoSiyoKai(3)", Forced::AsHeld},
        {Rec::Header, 123, "HituyoTairyoku(3)", Forced::AsHeld},
        {Rec::Header, 155, "KajuNyuryoku4", Forced::AsHeld},
        {Rec::Header, 159, "KajuNyuryoku1", Forced::AsHeld},
        {Rec::Header, 161, "KaiHokoKeisu(3, 0)", Forced::AsHeld},
        {Rec::Header, 164, "KaiHokoKeisu(2, 2)", Forced::AsHeld},
        {Rec::Header, 200, "ZumenDataSu", Forced::Integer},
        {Rec::Header, 206, "Check3(2)", Forced::Integer},
        {Rec::Header, 216, "Text3(0)", Forced::String},
        {Rec::Header, 223, "Text5(10)", Forced::String},
        {Rec::Header, 232, "Option19(9)", Forced::Boolean},
        {Rec::Header, 307, "KabeSiyoData(8, 0)", Forced::AsHeld},   // k = 7 skips field 7
        {Rec::Header, 409, "KabeSiyoData(11, 9)", Forced::AsHeld},
        {Rec::Header, 419, "KabeSiyoData(7, 9)", Forced::AsHeld},
        {Rec::Header, 479, "KabeSiyoData(12, 39)", Forced::AsHeld},
        {Rec::Header, 538, "Check2(38)", Forced::Integer},
        {Rec::Header, 557, "Label5(61)", Forced::String},
        {Rec::Header, 645, "Label3(213)", Forced::String},
        {Rec::Header, 650, "YukaKajuData(3)", Forced::AsHeld},
        {Rec::Header, 690, "YukaKajuData(43)", Forced::AsHeld},
        {Rec::Header, 730, "Label8(28)", Forced::String},
        {Rec::Header, 746, "Label7(8)", Forced::String},
        {Rec::Header, 796, "Label7(50)", Forced::String},
        {Rec::Header, 886, "Label7(101)", Forced::String},
        {Rec::Header, 892, "Label8(56)", Forced::String},
        {Rec::Header, 958, "Text1(12)", Forced::String},
        {Rec::Header, 1040, "ZumenData(0, 1)", Forced::AsHeld},
        {Rec::Header, 29038, "ZumenData(38, 700)", Forced::AsHeld},
        {Rec::Body, 40, "ZumenData(0, 701)", Forced::AsHeld},
        {Rec::Body, 12038, "ZumenData(38, 1000)", Forced::AsHeld},
        {Rec::Body, 13500, "HokokusyoData(500)", Forced::AsHeld},
        {Rec::Body, 13700, "KabeSiyoData(0, 10)", Forced::AsHeld},
        {Rec::Body, 13819, "KabeSiyoData(7, 19)", Forced::AsHeld},
        {Rec::Body, 14209, "KabeSiyoData(11, 39)", Forced::AsHeld},
        {Rec::Body, 33020, "TorisinData(0, 1)", Forced::AsHeld},
        {Rec::Body, 35018, "TorisinData(18, 100)", Forced::AsHeld},
        {Rec::Body, 35099, "NanameTorisinSu", Forced::Integer},
        {Rec::Body, 35309, "NanameTorisinData(9, 20)", Forced::AsHeld},
        {Rec::Body, 35323, "L1HasiraSitei", Forced::Boolean},
        {Rec::Body, 35325, "m_hyoji_torisin_nini", Forced::Boolean},
        {Rec::Body, 35332, "TorisinSuY", Forced::Integer},
        {Rec::Body, 35479, "KabeSiyoData(17, 39)", Forced::AsHeld},
        {Rec::Body, 35504, "TaTairyokuKeisu(0, 1)", Forced::AsHeld},
        {Rec::Body, 35525, "TatemonoNagasaData(5, 1)", Forced::AsHeld},
        {Rec::Body, 35535, "Check8(13)", Forced::Integer},
        {Rec::Body, 35571, "TanbuYukaMensekiHosei(1, 3)", Forced::AsHeld},
        {Rec::Body, 35591, "Check1(5)", Forced::Integer},
        {Rec::Body, 35600, "UtiwakeHituyoMenseki(1)", Forced::AsHeld},
        {Rec::Body, 35628, "UtiwakeKoryoNasiTikanMenseki(3)", Forced::AsHeld},
        {Rec::Body, 35701, "KaisyuHyojiSitei", Forced::AsHeld},
        {Rec::Body, 35789, "KabeSiyoData(15, 39)", Forced::AsHeld},
        {Rec::Body, 35809, "TokusyuYukaBairitu(1, 4)", Forced::AsHeld},
        {Rec::Body, 35864, "HyojiHaniWaku(4, 4)", Forced::AsHeld},
        {Rec::Body, 35821, "HyojiHaniWaku(1, 0)", Forced::AsHeld},
    };
    for (auto& c : cases) {
        const SlotEntry* e = findSlot(c.rec, c.slot);
        // Must be an ASSERT: the next lines dereference the entry.
        ASSERT_NE(e, nullptr) << c.slot;
        EXPECT_EQ(fieldName(e->ref), c.field) << (c.rec == Rec::Header ? "H" : "B") << c.slot;
        EXPECT_EQ(e->type, c.type) << c.slot;
    }
    // A slot number outside the record gives null rather than a neighbouring entry, above the
    // range as well as below it.
    EXPECT_EQ(findSlot(Rec::Body, 36001), nullptr);
    EXPECT_EQ(findSlot(Rec::Header, -1), nullptr);
}

TEST(SlotMap, ForcedTypesConvertTheHeldValue) {
    Project p;
    p.ZumenDataSu = 12;
    p.survey.Check3[2] = 1;
    p.Fukinuke4mChk = true;
    p.survey.Text3[0] = "ダンパー";
    // The slot has type String, so a caption goes out as its text alone and its other two members
    // don't appear in the cell.
    p.Label7[8] = Caption{"倒壊しない", {}, {}};
    p.TiikiKeisu = 0.9;
    EXPECT_EQ(slotValue(p, *findSlot(Rec::Header, 200)), Cell::integer(12));
    EXPECT_EQ(slotValue(p, *findSlot(Rec::Header, 206)), Cell::integer(1));
    EXPECT_EQ(slotValue(p, *findSlot(Rec::Header, 108)), Cell::boolean(true));
    EXPECT_EQ(slotValue(p, *findSlot(Rec::Header, 216)), Cell::str("ダンパー"));
    EXPECT_EQ(slotValue(p, *findSlot(Rec::Header, 746)), Cell::str("倒壊しない"));
    EXPECT_EQ(slotValue(p, *findSlot(Rec::Header, 104)), Cell::dbl(0.9));
    // Nothing above sets this one: a fresh project already gives this text.
    EXPECT_EQ(slotValue(p, *findSlot(Rec::Header, 1)), Cell::str("Ver 1.42"));
}

// Every field written through the map and read back through it comes back equal.
TEST(SlotMap, ProjectRoundTripsThroughTheRecords) {
    Project p;
    int n = 0;
    for (const SlotEntry& e : slotMap()) {
        ++n;
        // The kind of value held now decides what is written, so storeField gets a form the field
        // accepts.
        Cell held = fieldValue(p, e.ref);
        Cell v;
        // A distinct value of the kind the field holds.
        switch (held.type()) {
            case CellType::Boolean: v = Cell::boolean(n % 2 == 0); break;
            case CellType::String: v = Cell::str("値" + std::to_string(n)); break;
            case CellType::Double: v = Cell::dbl(n + 0.25); break;
            // The plan alone has 39 * 1000 = 39000 slots, so n passes the 16-bit limit of 32767.
            // The remainder keeps it in range: 31000 becomes 1000.
            case CellType::Integer: v = Cell::integer(int16_t(n % 30000)); break;
            default: v = (n % 3 == 0) ? Cell::str("名" + std::to_string(n)) : Cell::dbl(n * 0.5); break;
        }
        storeField(p, e.ref, v);
    }
    Record h = newRecord(), b = newRecord();
    // Runs after all fields are filled. A field with two slots keeps the value stored last, and
    // now both slots receive that same value; filling and copying in one loop would leave an older
    // value in the first.
    for (const SlotEntry& e : slotMap()) (e.rec == Rec::Header ? h : b)[std::size_t(e.slot)] = slotValue(p, e);
    auto recs = decodeRecords(encodeRecords({&h, &b}), 2);
    // A second, new project, so a match with p must have come through the decoded records.
    Project q;
    for (const SlotEntry& e : slotMap())
        storeField(q, e.ref, recs[e.rec == Rec::Header ? 0 : 1][std::size_t(e.slot)]);
    for (const SlotEntry& e : slotMap())
        ASSERT_EQ(fieldValue(q, e.ref), fieldValue(p, e.ref)) << fieldName(e.ref);
}

TEST(SlotMap, StoringAValueWithoutTheNeededFormIsWrongFormat) {
    Project p;
    EXPECT_THROW(storeField(p, {Field::ZumenDataSu}, Cell::str("abc")), WrongFormat);
    EXPECT_THROW(storeField(p, {Field::Fukinuke4mChk}, Cell::str("yes")), WrongFormat);
    // Null is refused even by a plan cell, which takes both text and numbers.
    EXPECT_THROW(storeField(p, {Field::ZumenData, 5, 1}, Cell::null()), WrongFormat);
    EXPECT_THROW(storeField(p, {Field::Label7, 2}, Cell::null()), WrongFormat);
    // Text is accepted where it reads as the needed kind: "0.8" for a number and "True" for a
    // boolean, unlike "abc" and "yes" above.
    storeField(p, {Field::TiikiKeisu}, Cell::str("0.8"));
    EXPECT_EQ(p.TiikiKeisu, 0.8);
    storeField(p, {Field::Fukinuke4mChk}, Cell::str("True"));
    EXPECT_TRUE(p.Fukinuke4mChk);
    // An empty cell is not a null one: it stores as zero instead of throwing.
    storeField(p, {Field::KaisuNO}, Cell());
    EXPECT_EQ(p.KaisuNO, 0);
    // A plan cell keeps text as text, with no attempt to turn it into a number.
    storeField(p, {Field::ZumenData, 5, 1}, Cell::str("Bal"));
    EXPECT_EQ(p.ZumenData(5, 1), Cell::str("Bal"));
}
