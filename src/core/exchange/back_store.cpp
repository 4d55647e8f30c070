/*
 * Saves the imported underlay drawings of storeys 1 to 3 as one kzm record and loads them back.
 * BackDataHozon encodes the project through BackStoreBytes and writes the file; BackDataYomikomi
 * reads a file and hands its bytes to BackStoreYomu, which checks them before the project changes.
 * Writer and reader share one slot layout, so a change to it must be made in both.
 */
#include "exchange/back_store.h"

#include <cmath>

#include "base/file_io.h"
#include "base/messages.h"
#include "base/version.h"
#include "exchange/dxf_back.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/slot_map.h"

namespace kenmora {

namespace {

// A cell's slot is rowBase(s) + 10 * row + f: storey 2, row 3, field 4 lands in 10200 + 30 + 4 =
// 10234. The bases lie 10100 apart, so storeys stay separate only while kBackDataMax is at most
// 1010.
int rowBase(int s) { return s == 1 ? 100 : s == 2 ? 10200 : 20300; }

bool sonaKind(const Cell& c) {
    if (c.isEmpty()) return true;
    if (!c.isNumber()) return false;
    const double k = c.num();
    return k == 0 || k == 1 || k == 2 || k == 3;
}

bool sonaValue(const Cell& c) {
    // What the tables keep: nothing, numbers and texts.
    return c.isEmpty() || c.isString() || c.isNumber();
}

}  // namespace

std::string BackStoreBytes(const Project& p) {
    kzm::Record r = kzm::newRecord();
    r[0] = Cell::str("Kenmora BackData");
    r[1] = Cell::str(kVersionMoji);
    r[5] = Cell::str(kzm::kProducerId);
    r[6] = Cell::str(kzm::kAttribution);
    for (int s = 1; s <= 3; ++s) {
        r[std::size_t(19 + s)] = Cell::integer(p.BackDataSu[std::size_t(s)]);
        // A table nothing was written into (no import on that storey) holds no values: its cells
        // would read as Integer 0, which is not what the store keeps.
        const CellTable& t = p.BackData[std::size_t(s)];
        if (!t.written()) continue;
        for (int row = 1; row <= kBackDataMax; ++row)
            for (int f = 0; f < 10; ++f)
                r[std::size_t(rowBase(s) + 10 * row + f)] = t.inRange(f, row) ? t(f, row) : Cell::empty();
    }
    return kzm::encodeRecords({&r});
}

// Returns false on refused data with p untouched, because everything is built in local tables
// first.
bool BackStoreYomu(Project& p, std::string_view bytes) {
    std::vector<kzm::Record> recs;
    try {
        recs = kzm::decodeRecords(bytes, 1);
    } catch (const kzm::WrongFormat&) {
        return false;
    }
    const kzm::Record& r = recs.at(0);
    PerStorey<CellTable> tables{CellTable(), CellTable(kBackDataFields, kBackDataRows),
                                CellTable(kBackDataFields, kBackDataRows), CellTable(kBackDataFields, kBackDataRows)};
    PerStorey<int16_t> counts{};
    for (int s = 1; s <= 3; ++s) {
        const Cell& n = r[std::size_t(19 + s)];
        if (!(n.isEmpty() || n.isNumber())) return false;
        const double c = n.num();
        // The range is tested before the cast to int, and in a negated form that also refuses NaN.
        // A fraction fails the second test: 2.5 casts to 2.
        if (!(c >= 0 && c <= kBackDataMax) || c != double(int(c))) return false;
        counts[std::size_t(s)] = int16_t(c);
        CellTable& t = tables[std::size_t(s)];
        for (int row = 1; row <= kBackDataMax; ++row) {
            for (int f = 0; f < 10; ++f) {
                const Cell& v = r[std::size_t(rowBase(s) + 10 * row + f)];
                if (!sonaValue(v)) return false;
                if (v.isNumber() && !std::isfinite(v.num())) return false;
                t(f, row) = v;
            }
            // Only rows within the count need a nonzero kind; later rows may hold 0 or nothing
            // there.
            if (row <= c && (!sonaKind(t(0, row)) || t(0, row).num() == 0)) return false;
        }
    }
    p.BackData = std::move(tables);
    p.BackDataSu = counts;
    return true;
}

bool BackDataHozon(const Project& p, const std::filesystem::path& path, Messages& msg) {
    // One storey with rows is enough to save; with none, no file is written.
    if (p.BackDataSu[1] == 0 && p.BackDataSu[2] == 0 && p.BackDataSu[3] == 0) {
        msg.info("保存するバックデータが、ありません。", "確認");
        return false;
    }
    bool ok = false;
    // An exception while encoding or writing ends in the same error message as a failed save.
    try {
        ok = fileio::saveFile(path, BackStoreBytes(p));
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        msg.show({"保存操作が行えません。", "エラー", MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok});
        return false;
    }
    msg.info("バックデータの保存が、完了しました。", "確認");
    return true;
}

bool BackDataYomikomi(Project& p, const std::filesystem::path& path, Messages& msg) {
    // One record of 36001 values: at most nine bytes a number, texts aside; far below this.
    const fileio::ReadResult f = fileio::readFile(path, kzm::kMaxFileBytes);
    if (f.status == fileio::ReadStatus::Missing) {
        msg.warn("保存されているバックデータが、ありません。", "読込エラー");
        return false;
    }
    // A file that exists but can't be read gets the same warning as a damaged one.
    if (!f.ok() || !BackStoreYomu(p, f.bytes)) {
        msg.warn("保存されているバックデータが壊れているため、読み込めません。\r\n\r\nバックデータは、変更していません。",
                 "読込エラー");
        return false;
    }
    return true;
}

}  // namespace kenmora
