#include "files/back_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/messages.h"
#include "base/version.h"
#include "exchange/dxf_back.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/slot_map.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path = fs::temp_directory_path() /
                    ("kenmora_back_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    TempDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
};

// An underlay on storey 2 only, with each kind of row and each type of value.
void storey2(Project& p) {
    CellTable& t = p.BackData[2];
    t.fill(Cell::empty());
    t(0, 1) = Cell::integer(1), t(1, 1) = Cell::dbl(-12.3), t(2, 1) = Cell::dbl(0), t(3, 1) = Cell::dbl(910.5),
    t(4, 1) = Cell::dbl(4), t(6, 1) = Cell::integer(3);
    t(0, 2) = Cell::integer(2), t(1, 2) = Cell::dbl(1), t(2, 2) = Cell::dbl(2), t(3, 2) = Cell::dbl(300);
    t(0, 3) = Cell::integer(3), t(1, 3) = Cell::dbl(5), t(2, 3) = Cell::dbl(6), t(3, 3) = Cell::dbl(250),
    t(6, 3) = Cell::str("居間");
    p.BackDataSu[2] = 3;
}

TEST(BackStore, RoundTripKeepsCountsAndTypes) {
    TempDir d;
    const fs::path store = d.path / kBackStoreName;
    auto p = std::make_unique<Project>();
    storey2(*p);
    ScriptedMessages msg;
    ASSERT_TRUE(BackDataHozon(*p, store, msg));
    EXPECT_EQ(msg.last().text, "バックデータの保存が、完了しました。");

    // The record's fixed slots.
    const std::string bytes = *kzm::readFileBytes(store.string());
    const kzm::Record r = kzm::decodeRecords(bytes, 1).at(0);
    EXPECT_EQ(r[0], Cell::str("Kenmora BackData"));
    EXPECT_EQ(r[5], Cell::str("dorvaine_k_s"));
    EXPECT_EQ(r[20], Cell::integer(0));
    EXPECT_EQ(r[21], Cell::integer(3));
    EXPECT_EQ(r[10200 + 10 * 3 + 6], Cell::str("居間"));
    EXPECT_EQ(r[10200 + 10 * 1 + 3], Cell::dbl(910.5));
    EXPECT_TRUE(r[10200 + 10 * 4].isEmpty());
    EXPECT_TRUE(r[30310].isEmpty());

    // Read into a project holding an import on storey 1: that import is replaced by the stored
    // (empty) storey 1, storey 2 comes back cell for cell, types included.
    auto q = std::make_unique<Project>();
    q->BackDataSu[1] = 1;
    q->BackData[1](0, 1) = Cell::integer(1);
    ASSERT_TRUE(BackDataYomikomi(*q, store, msg));
    EXPECT_EQ(q->BackDataSu[1], 0);
    EXPECT_EQ(q->BackDataSu[2], 3);
    EXPECT_EQ(q->BackDataSu[3], 0);
    for (int row = 1; row <= 4; ++row)
        for (int f = 0; f < 10; ++f) EXPECT_EQ(q->BackData[2](f, row), p->BackData[2](f, row)) << f << "," << row;
    EXPECT_FALSE(q->BackData[1](0, 1) == Cell::integer(1));
    EXPECT_FALSE(q->HenkoAri);

    // Saving again replaces the store without a question.
    p->BackDataSu[2] = 1;
    ASSERT_TRUE(BackDataHozon(*p, store, msg));
    ASSERT_TRUE(BackDataYomikomi(*q, store, msg));
    EXPECT_EQ(q->BackDataSu[2], 1);
}

// The store holds empty values where nothing was written: the storeys without an underlay and
// the rows past each count, after an import as after a read of the store. Nothing reads them
// back as a number 0.
TEST(BackStore, OnlyWrittenCellsAreStored) {
    auto p = std::make_unique<Project>();
    const std::string plan = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n 10\r\n0\r\n 20\r\n0\r\n"
                             " 11\r\n910\r\n 21\r\n0\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    DxfBackKekka k = DxfBackYomikomi(plan, 2, 10);
    ASSERT_TRUE(k.ok);
    p->BackData[1] = std::move(k.table);
    p->BackDataSu[1] = int16_t(k.count);
    auto slots = [](const Project& q) {
        return kzm::decodeRecords(BackStoreBytes(q), 1).at(0);
    };
    const kzm::Record r = slots(*p);
    EXPECT_EQ(r[110], Cell::integer(1));
    EXPECT_EQ(r[113], Cell::dbl(910));
    for (std::size_t i = 120; i <= 30309; ++i) ASSERT_TRUE(r[i].isEmpty()) << i;
    EXPECT_EQ(r[21], Cell::integer(0));

    // Read back and stored again: the same record.
    auto q = std::make_unique<Project>();
    ASSERT_TRUE(BackStoreYomu(*q, BackStoreBytes(*p)));
    EXPECT_EQ(BackStoreBytes(*q), BackStoreBytes(*p));
    // A new project stores nothing but its counts.
    const kzm::Record none = slots(*std::make_unique<Project>());
    for (std::size_t i = 110; i <= 30309; ++i) ASSERT_TRUE(none[i].isEmpty()) << i;
}

TEST(BackStore, NothingToSaveAndNoStore) {
    TempDir d;
    auto p = std::make_unique<Project>();
    ScriptedMessages msg;
    EXPECT_FALSE(BackDataHozon(*p, d.path / kBackStoreName, msg));
    EXPECT_EQ(msg.last().text, "保存するバックデータが、ありません。");
    EXPECT_EQ(msg.last().title, "確認");
    EXPECT_FALSE(fs::exists(d.path / kBackStoreName));
    EXPECT_FALSE(BackDataYomikomi(*p, d.path / kBackStoreName, msg));
    EXPECT_EQ(msg.last().text, "保存されているバックデータが、ありません。");
    EXPECT_EQ(msg.last().title, "読込エラー");
    EXPECT_EQ(msg.last().icon, MsgIcon::Warning);
    // A folder that cannot take the file.
    storey2(*p);
    EXPECT_FALSE(BackDataHozon(*p, d.path / "missing" / kBackStoreName, msg));
    EXPECT_EQ(msg.last().text, "保存操作が行えません。");
}

TEST(BackStore, DamagedStoresLeaveTheTables) {
    auto good = std::make_unique<Project>();
    storey2(*good);
    const std::string bytes = BackStoreBytes(*good);
    auto withSlot = [&](int slot, const Cell& v) {
        kzm::Record r = kzm::decodeRecords(bytes, 1).at(0);
        r[std::size_t(slot)] = v;
        return kzm::encodeRecords({&r});
    };
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", bytes.substr(0, bytes.size() / 2)},
        {"count above 1000", withSlot(21, Cell::integer(1001))},
        {"negative count", withSlot(20, Cell::integer(-1))},
        {"count as text", withSlot(22, Cell::str("x"))},
        {"kind 7 in use", withSlot(10200 + 10 * 2, Cell::integer(7))},
        {"no kind in use", withSlot(10200 + 10 * 3, Cell::empty())},
        {"another file", std::string("LINE\r\n 10\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_unique<Project>();
        p->BackDataSu[3] = 1;
        p->BackData[3](0, 1) = Cell::integer(2);
        EXPECT_FALSE(BackStoreYomu(*p, c.bytes));
        EXPECT_EQ(p->BackDataSu[3], 1);
        EXPECT_EQ(p->BackData[3](0, 1), Cell::integer(2));
        EXPECT_EQ(p->BackDataSu[2], 0);
    }
    // A kind above a count is what the table held there: taken as it is.
    auto p = std::make_unique<Project>();
    EXPECT_TRUE(BackStoreYomu(*p, withSlot(10200 + 10 * 9, Cell::integer(7))));

    TempDir d;
    std::ofstream(d.path / kBackStoreName, std::ios::binary) << cases[0].bytes;
    ScriptedMessages msg;
    EXPECT_FALSE(BackDataYomikomi(*p, d.path / kBackStoreName, msg));
    EXPECT_EQ(msg.last().title, "読込エラー");
}

// The store as one whole record of the container, encoded: what the store's bytes must be.
std::string asRecord(const Project& p) {
    kzm::Record r = kzm::newRecord();
    r[0] = Cell::str("Kenmora BackData");
    r[1] = Cell::str(kVersionMoji);
    r[5] = Cell::str(kzm::kProducerId);
    r[6] = Cell::str(kzm::kAttribution);
    for (int s = 1; s <= 3; ++s) {
        r[std::size_t(19 + s)] = Cell::integer(p.BackDataSu[std::size_t(s)]);
        const CellTable& t = p.BackData[std::size_t(s)];
        if (!t.written()) continue;
        const int base = s == 1 ? 100 : s == 2 ? 10200 : 20300;
        for (int row = 1; row <= kBackDataMax; ++row)
            for (int f = 0; f < 10; ++f)
                r[std::size_t(base + 10 * row + f)] = t.inRange(f, row) ? t(f, row) : Cell::empty();
    }
    return kzm::encodeRecords({&r});
}

// The store is written value by value and read back into the tables a project already holds:
// the bytes are those of the whole record, and a read into a used project leaves the same tables
// as a read into a new one.
TEST(BackStore, BytesAreTheWholeRecordAndReadsReuseNoStaleCell) {
    auto full = std::make_unique<Project>();
    storey2(*full);
    for (int row = 1; row <= kBackDataMax; ++row) {
        full->BackData[3](0, row) = Cell::integer(int16_t(1 + row % 3));
        full->BackData[3](9, row) = Cell::dbl(row + 0.5);
    }
    full->BackData[3](6, kBackDataMax) = Cell::str("最後の行");
    full->BackDataSu[3] = int16_t(kBackDataMax);
    auto shortTable = std::make_unique<Project>();
    shortTable->BackData[1] = CellTable(7, 3);  // fewer fields and rows than a storey's
    shortTable->BackData[1](0, 1) = Cell::integer(2);
    shortTable->BackData[1](6, 2) = Cell::dbl(7);
    shortTable->BackDataSu[1] = 1;
    struct Case {
        const char* name;
        const Project* p;
    };
    auto none = std::make_unique<Project>();
    const Case cases[] = {{"new project", none.get()}, {"storey 2", nullptr}, {"storeys 2 and 3 full", full.get()},
                          {"a smaller table", shortTable.get()}};
    auto two = std::make_unique<Project>();
    storey2(*two);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Project& p = c.p ? *c.p : *two;
        const std::string bytes = BackStoreBytes(p);
        EXPECT_EQ(bytes, asRecord(p));
        std::string kept = "old bytes";
        BackStoreBytes(p, kept);
        EXPECT_EQ(kept, bytes);

        // Into a new project, and into one whose tables hold other cells in every row, row 0
        // included, one of another shape.
        auto fresh = std::make_unique<Project>();
        ASSERT_TRUE(BackStoreYomu(*fresh, bytes));
        auto used = std::make_unique<Project>();
        for (int s = 1; s <= 3; ++s)
            for (int row = 0; row <= kBackDataMax; ++row) used->BackData[std::size_t(s)](4, row) = Cell::str("x");
        used->BackData[2] = CellTable(3, 4);
        used->BackData[0] = CellTable(2, 2);
        ASSERT_TRUE(BackStoreYomu(*used, bytes));
        for (int s = 0; s <= 3; ++s) {
            const CellTable& a = fresh->BackData[std::size_t(s)];
            const CellTable& b = used->BackData[std::size_t(s)];
            ASSERT_EQ(a.fields(), b.fields()) << s;
            ASSERT_EQ(a.rows(), b.rows()) << s;
            for (int row = 0; row < a.rows(); ++row)
                for (int f = 0; f < a.fields(); ++f) ASSERT_EQ(a(f, row), b(f, row)) << s << ":" << f << "," << row;
        }
        EXPECT_EQ(fresh->BackDataSu, used->BackDataSu);
        EXPECT_EQ(BackStoreBytes(*used), bytes);
        // Every row read counts as written: clearing the table clears them all.
        for (int s = 1; s <= 3; ++s) {
            CellTable t = used->BackData[std::size_t(s)];
            t.fillZero();
            EXPECT_TRUE(t == CellTable(kBackDataFields, kBackDataRows)) << s;
        }
    }
}

// A store damaged only in its last value, after every row: refused, the tables untouched.
TEST(BackStore, DamageAfterTheRowsLeavesTheTables) {
    auto good = std::make_unique<Project>();
    storey2(*good);
    std::string bytes = BackStoreBytes(*good);
    const std::string cut = bytes.substr(0, bytes.size() - 1);
    std::string badTag = bytes;
    badTag[bytes.size() - 2] = char(0x63);
    for (const std::string* b : {&cut, static_cast<const std::string*>(&badTag)}) {
        auto p = std::make_unique<Project>();
        p->BackDataSu[1] = 1;
        p->BackData[1](0, 1) = Cell::integer(3);
        EXPECT_FALSE(BackStoreYomu(*p, *b));
        EXPECT_EQ(p->BackDataSu[1], 1);
        EXPECT_EQ(p->BackData[1](0, 1), Cell::integer(3));
        EXPECT_EQ(p->BackDataSu[2], 0);
        EXPECT_FALSE(p->BackData[2].written());
    }
}

}  // namespace
}  // namespace kenmora
