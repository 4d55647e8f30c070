#include "files/back_store.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/file_io.h"
#include "base/messages.h"
#include "base/version.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/slot_map.h"

namespace kenmora {

namespace {

int rowBase(int s) { return s == 1 ? 100 : s == 2 ? 10200 : 20300; }
// The first and one past the last slot of storey s's rows 1..kBackDataMax.
int firstSlot(int s) { return rowBase(s) + 10; }
int endSlot(int s) { return rowBase(s) + 10 * (kBackDataMax + 1); }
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

// n Empty values: an Empty value is its tag 0 alone, two zero bytes.
void empties(std::string& out, int n) { out.append(std::size_t(2) * std::size_t(n), '\0'); }

// The value at pos, advancing past it. Most values of a store are Empty: those are taken from
// their two zero bytes without the full decode.
Cell nextValue(std::string_view bytes, std::size_t& pos) {
    if (bytes.size() - pos >= 2 && bytes[pos] == 0 && bytes[pos + 1] == 0) {
        pos += 2;
        return Cell::empty();
    }
    return kzm::decodeValue(bytes, pos);
}

// Whether the n bytes from pos are all there and all zero: n / 2 Empty values. Compared eight
// bytes at a time, as the unused rows and the unnamed slots of a store are.
bool zeros(std::string_view bytes, std::size_t pos, std::size_t n) {
    if (bytes.size() - pos < n) return false;
    const char* b = bytes.data() + pos;
    for (; n >= 8; n -= 8, b += 8) {
        uint64_t w;
        std::memcpy(&w, b, 8);
        if (w != 0) return false;
    }
    for (; n > 0; --n, ++b)
        if (*b != 0) return false;
    return true;
}

constexpr std::size_t kRowBytes = 2 * kBackDataFields;  // a row of Empty values

}  // namespace

void BackStoreBytes(const Project& p, std::string& out) {
    // The record slot by slot, straight from the tables: no whole record is built.
    out.clear();
    kzm::encodeValue(Cell::str("Kenmora BackData"), out);
    kzm::encodeValue(Cell::str(kVersionMoji), out);
    empties(out, 3);
    kzm::encodeValue(Cell::str(kzm::kProducerId), out);
    kzm::encodeValue(Cell::str(kzm::kAttribution), out);
    empties(out, 20 - 7);
    for (int s = 1; s <= 3; ++s) kzm::encodeValue(Cell::integer(p.BackDataSu[std::size_t(s)]), out);
    int slot = 23;
    for (int s = 1; s <= 3; ++s) {
        // A table nothing was written into (no import on that storey) holds no values: its cells
        // would read as Integer 0, which is not what the store keeps.
        const CellTable& t = p.BackData[std::size_t(s)];
        if (!t.written()) continue;
        // Empty values are counted and written as one run: most rows of a store are unused.
        int empty = firstSlot(s) - slot;
        const int fields = std::min(t.fields(), 10), rows = std::min(t.rows(), kBackDataMax + 1);
        // A written table keeps its cells row after row: walked through a pointer, not a
        // range check a cell.
        const Cell* cells = &t(0, 0);
        for (int row = 1; row < rows; ++row) {
            for (int f = 0; f < fields; ++f) {
                const Cell& c = cells[std::size_t(row) * std::size_t(t.fields()) + std::size_t(f)];
                if (c.isEmpty()) {
                    ++empty;
                    continue;
                }
                empties(out, empty);
                empty = 0;
                kzm::encodeValue(c, out);
            }
            empty += 10 - fields;
        }
        empty += 10 * (kBackDataMax + 1 - rows);
        slot = endSlot(s) - empty;
    }
    empties(out, kzm::kRecordSlots - slot);
}

std::string BackStoreBytes(const Project& p) {
    std::string out;
    BackStoreBytes(p, out);
    return out;
}

bool BackStoreYomu(Project& p, std::string_view bytes) {
    // First every value is decoded and checked, the tables untouched, so that a refused store
    // leaves p as it was; then the rows are decoded a second time straight into p's own tables
    // (no record and no fresh tables are built).
    std::size_t first[4] = {};
    PerStorey<int16_t> counts{};
    std::size_t pos = 0;
    try {
        // The slots outside the rows need only be whole values.
        auto skip = [&](int n) {
            while (n > 0) {
                if (n >= 4 && zeros(bytes, pos, 8)) {
                    pos += 8;
                    n -= 4;
                } else {
                    (void)nextValue(bytes, pos);
                    --n;
                }
            }
        };
        skip(20);
        for (int s = 1; s <= 3; ++s) {
            const Cell n = nextValue(bytes, pos);
            if (!(n.isEmpty() || n.isNumber())) return false;
            const double c = n.num();
            if (!(c >= 0 && c <= kBackDataMax) || c != double(int(c))) return false;
            counts[std::size_t(s)] = int16_t(c);
        }
        int slot = 23;
        for (int s = 1; s <= 3; ++s) {
            skip(firstSlot(s) - slot);
            first[s] = pos;
            for (int row = 1; row <= kBackDataMax; ++row) {
                // A row past the count may be anything a table keeps: a row of Empty values
                // passes every check.
                if (row > counts[std::size_t(s)] && zeros(bytes, pos, kRowBytes)) {
                    pos += kRowBytes;
                    continue;
                }
                for (int f = 0; f < 10; ++f) {
                    const Cell v = nextValue(bytes, pos);
                    if (!sonaValue(v)) return false;
                    if (v.isNumber() && !std::isfinite(v.num())) return false;
                    if (f == 0 && row <= counts[std::size_t(s)] && (!sonaKind(v) || v.num() == 0)) return false;
                }
            }
            slot = endSlot(s);
        }
        skip(kzm::kRecordSlots - slot);
    } catch (const kzm::WrongFormat&) {
        return false;
    }
    p.BackData[0] = CellTable();
    for (int s = 1; s <= 3; ++s) {
        CellTable& t = p.BackData[std::size_t(s)];
        if (t.fields() != kBackDataFields || t.rows() != kBackDataRows) t = CellTable(kBackDataFields, kBackDataRows);
        // Written through a pointer into the cells, row after row, once the table counts every
        // row as written (its last row handed out first). Row 0 is no underlay row: it reads
        // Integer 0, as in a table made new.
        (void)t(0, kBackDataMax);
        Cell* cells = &t(0, 0);
        for (int f = 0; f < kBackDataFields; ++f) cells[f] = Cell::zero();
        pos = first[s];
        for (int row = 1; row <= kBackDataMax; ++row) {
            Cell* r = cells + std::size_t(row) * kBackDataFields;
            if (zeros(bytes, pos, kRowBytes)) {
                for (int f = 0; f < kBackDataFields; ++f)
                    if (!r[f].isEmpty()) r[f] = Cell::empty();
                pos += kRowBytes;
            } else {
                for (int f = 0; f < kBackDataFields; ++f) r[f] = nextValue(bytes, pos);
            }
        }
    }
    p.BackDataSu = counts;
    return true;
}

bool BackDataHozon(const Project& p, const std::filesystem::path& path, Messages& msg) {
    if (p.BackDataSu[1] == 0 && p.BackDataSu[2] == 0 && p.BackDataSu[3] == 0) {
        msg.info("保存するバックデータが、ありません。", "確認");
        return false;
    }
    bool ok = false;
    try {
        // The store is the program's own file: a link in its place is replaced, never written through.
        ok = fileio::saveFile(path, BackStoreBytes(p), nullptr, fileio::LinkRule::Replace);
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
    if (!f.ok() || !BackStoreYomu(p, f.bytes)) {
        msg.warn("保存されているバックデータが壊れているため、読み込めません。\r\n\r\nバックデータは、変更していません。",
                 "読込エラー");
        return false;
    }
    return true;
}

}  // namespace kenmora
