// The walk of a data file's bytes: where each field the reader names is held in the two records
// (the slot map turned around), and the values of a file found in one walk (FileValues), the
// entity table's cells decoded straight into the table the project takes.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "files/yomikomi_yomitori.h"

namespace kenmora::yomikomi {

// Where each slot of the two records goes: a named slot other than the entity table's has a
// place of its own (0, 1, …); a cell of the entity table is decoded in the walk of the file
// straight into the table (kEntity - (row * kZumenFields + column)); a slot that holds nothing, kNone.
// The named slots of each record are also kept as runs of consecutive slots going to consecutive
// places or cells, in slot order, so the walk jumps from run to run over the slots between.
class SlotPlaces {
public:
    static constexpr int32_t kNone = -1;
    static constexpr int32_t kEntity = -2;
    struct Run {
        int32_t slot;   // the first slot
        int32_t count;  // slots in the run
        int32_t first;  // the first slot's place (>= 0) or entity cell (kEntity - cell)
    };
    SlotPlaces() {
        const auto map = kzm::slotMap();
        for (int rec = 0; rec < 2; ++rec) of_[rec].assign(kzm::kRecordSlots, kNone);
        for (const kzm::SlotEntry& e : map) {
            int32_t& k = of_[e.rec == Rec::Header ? 0 : 1][std::size_t(e.slot)];
            k = e.ref.field == Field::ZumenData ? kEntity - (int32_t(e.ref.b) * kZumenFields + e.ref.a) : count_++;
        }
        for (int rec = 0; rec < 2; ++rec)
            for (int32_t s = 0; s < kzm::kRecordSlots; ++s) {
                const int32_t k = of_[rec][std::size_t(s)];
                if (k == kNone) continue;
                std::vector<Run>& runs = runs_[rec];
                if (!runs.empty()) {
                    Run& last = runs.back();
                    const bool entity = last.first <= kEntity;
                    const int32_t next = entity ? last.first - last.count : last.first + last.count;
                    if (last.slot + last.count == s && (k <= kEntity) == entity && k == next) {
                        ++last.count;
                        continue;
                    }
                }
                runs.push_back({s, 1, k});
            }
    }
    int32_t of(int rec, int slot) const { return of_[rec][std::size_t(slot)]; }
    const std::vector<Run>& runs(int rec) const { return runs_[rec]; }
    int32_t count() const { return count_; }

private:
    std::vector<int32_t> of_[2];
    std::vector<Run> runs_[2];
    int32_t count_ = 0;
};

namespace {

const SlotPlaces& slotPlaces() {
    static const SlotPlaces places;
    return places;
}

// Where each field is in the records: the slot map turned around into one table, indexed by
// field and then by the field's (a, b) within the range the map gives it.
class SlotIndex {
public:
    SlotIndex() {
        const auto map = kzm::slotMap();
        std::size_t fields = 0;
        for (const kzm::SlotEntry& e : map) fields = std::max(fields, std::size_t(e.ref.field) + 1);
        ranges_.resize(fields);
        for (const kzm::SlotEntry& e : map) {
            Range& r = ranges_[std::size_t(e.ref.field)];
            if (!r.used) r = Range{true, e.ref.a, e.ref.a, e.ref.b, e.ref.b, 0};
            r.aMin = std::min(r.aMin, int(e.ref.a));
            r.aMax = std::max(r.aMax, int(e.ref.a));
            r.bMin = std::min(r.bMin, int(e.ref.b));
            r.bMax = std::max(r.bMax, int(e.ref.b));
        }
        std::size_t size = 0;
        for (Range& r : ranges_) {
            if (!r.used) continue;
            r.offset = size;
            size += std::size_t(r.aMax - r.aMin + 1) * std::size_t(r.bMax - r.bMin + 1);
        }
        entries_.assign(size, nullptr);
        places_.assign(size, SlotPlaces::kNone);
        for (const kzm::SlotEntry& e : map) {
            const Range& r = ranges_[std::size_t(e.ref.field)];
            const std::size_t i = r.offset + index(r, e.ref.a, e.ref.b);
            entries_[i] = &e;
            places_[i] = slotPlaces().of(e.rec == Rec::Header ? 0 : 1, e.slot);
        }
        // The reader takes an entity row's cells from consecutive slots.
        for (int row = 1; row <= kZumenMax; ++row)
            for (int c = 0; c < kZumenFields; ++c) {
                const kzm::SlotEntry& e = find(Field::ZumenData, c, row);
                const kzm::SlotEntry& first = find(Field::ZumenData, 0, row);
                if (e.rec != first.rec || e.slot != first.slot + c) throw std::logic_error("entity row not in consecutive slots");
            }
    }
    const kzm::SlotEntry& find(Field f, int a, int b) const {
        const std::size_t k = std::size_t(f);
        const kzm::SlotEntry* e = nullptr;
        if (k < ranges_.size()) {
            const Range& r = ranges_[k];
            if (r.used && a >= r.aMin && a <= r.aMax && b >= r.bMin && b <= r.bMax) e = entries_[r.offset + index(r, a, b)];
        }
        if (!e) throw std::logic_error(kzm::fieldName({f, int16_t(a), int16_t(b)}) + " has no slot");
        return *e;
    }
    // The slot of a field with its place among the file's named slots, found in one look-up.
    struct Hit {
        const kzm::SlotEntry& entry;
        int32_t place;
    };
    Hit hit(Field f, int a, int b) const {
        const std::size_t k = std::size_t(f);
        if (k < ranges_.size()) {
            const Range& r = ranges_[k];
            if (r.used && a >= r.aMin && a <= r.aMax && b >= r.bMin && b <= r.bMax) {
                const std::size_t i = r.offset + index(r, a, b);
                if (entries_[i]) return {*entries_[i], places_[i]};
            }
        }
        return {find(f, a, b), SlotPlaces::kNone};  // find throws
    }

private:
    struct Range {
        bool used = false;
        int aMin = 0, aMax = 0, bMin = 0, bMax = 0;
        std::size_t offset = 0;
    };
    static std::size_t index(const Range& r, int a, int b) {
        return std::size_t(a - r.aMin) * std::size_t(r.bMax - r.bMin + 1) + std::size_t(b - r.bMin);
    }
    std::vector<Range> ranges_;
    std::vector<const kzm::SlotEntry*> entries_;
    std::vector<int32_t> places_;
};

const SlotIndex& slotIndex() {
    static const SlotIndex index;
    return index;
}

}  // namespace

KENMORA_UNTRACED Held heldAt(Field f, int a, int b) {
    const SlotIndex::Hit h = slotIndex().hit(f, a, b);
    return {h.entry.rec == Rec::Header ? 0 : 1, h.entry.slot, h.place};
}

// A number that is no finite number (NaN, ±∞): no file of the program holds one.
bool notFinite(const Cell& v) {
    return (v.type() == CellType::Single || v.type() == CellType::Double || v.type() == CellType::Date) &&
           !std::isfinite(v.rawDouble());
}

std::string notFiniteReason(int rec, int slot) {
    return std::string(rec == 0 ? "H" : "B") + std::to_string(slot) + " is not a finite number";
}

namespace {

double loadDouble(const unsigned char* p) {
    unsigned char le[8];
    std::memcpy(le, p, 8);
    if constexpr (std::endian::native == std::endian::big) std::reverse(le, le + 8);
    double v;
    std::memcpy(&v, le, 8);
    return v;
}
bool finiteDouble(const unsigned char* p) { return std::isfinite(loadDouble(p)); }
// Takes entity cells from pos into cell, cell + 1, … (at most count) while each is an Integer,
// an Empty or a finite Double, as nearly every cell of a file is, and returns how many it took;
// last becomes the highest cell written. Integer 0, the table's own value, is only stepped
// over, two at a time by one word compare (bytes 02 00 00 00 02 00 00 00): the cells of every
// row a file does not use.
KENMORA_UNTRACED int32_t plainCells(const unsigned char* b, std::size_t n, std::size_t& pos, Cell* cell, int32_t count,
                                    Cell*& last) {
    constexpr uint64_t kTwoZeros = std::endian::native == std::endian::little ? 0x0000000200000002ull
                                                                              : 0x0200000002000000ull;
    int32_t i = 0;
    while (i < count) {
        if (count - i >= 2 && n - pos >= 8) {
            uint64_t w;
            std::memcpy(&w, b + pos, 8);
            if (w == kTwoZeros) {
                pos += 8;
                i += 2;
                continue;
            }
        }
        if (n - pos >= 4 && b[pos] == 2 && b[pos + 1] == 0) {
            const auto v = int16_t(uint16_t(b[pos + 2] | (b[pos + 3] << 8)));
            if (v != 0) {
                cell[i] = Cell::integer(v);
                last = cell + i;
            }
            pos += 4;
        } else if (n - pos >= 2 && b[pos] == 0 && b[pos + 1] == 0) {
            cell[i] = Cell();
            last = cell + i;
            pos += 2;
        } else if (n - pos >= 10 && b[pos] == 5 && b[pos + 1] == 0 && finiteDouble(b + pos + 2)) {
            cell[i] = Cell::dbl(loadDouble(b + pos + 2));
            last = cell + i;
            pos += 10;
        } else {
            break;
        }
        ++i;
    }
    return i;
}

}  // namespace

FileValues::FileValues(std::string_view bytes, CellTable& zumen)
    : places_(slotPlaces()), bytes_(bytes), zumen_(zumen) {
    // Places are 32-bit: a file the readers take is far smaller.
    if (bytes.size() > UINT32_MAX) throw WrongFormat("file too large");
    const SlotPlaces& places = places_;
    at_.resize(std::size_t(places.count()));
    // Every cell reads Integer 0, as a file this program writes holds in all but the used rows:
    // such a cell of the file is then only stepped over. The walk writes through a pointer,
    // which the table does not see: the last row written is handed out afterwards (however
    // the walk ends), so that the table's clearing walks the rows written and no more.
    Cell* cells = &zumen_(0, 0);
    struct Mark {
        CellTable& table;
        const Cell* first;
        const Cell* last = nullptr;
        ~Mark() {
            if (last) (void)table(0, int((last - first) / kZumenFields));
        }
    } mark{zumen_, cells};
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t pos = 0;
    for (int rec = 0; rec < 2; ++rec) {
        int32_t next = 0;  // the next slot to walk
        for (const SlotPlaces::Run& run : places.runs(rec)) {
            pos = kzm::skipValues(b, n, pos, run.slot - next);
            if (run.first >= 0) {
                for (int32_t i = 0; i < run.count; ++i) {
                    at_[std::size_t(run.first + i)] = uint32_t(pos);
                    pos += kzm::valueLength(b, n, pos);
                }
            } else {
                Cell* cell = cells + (SlotPlaces::kEntity - run.first);
                // The cells of a run lie in ascending order: its last cell written is the
                // highest of the run.
                Cell* last = nullptr;
                for (int32_t i = 0; i < run.count; ++i, ++cell) {
                    const int32_t taken = plainCells(b, n, pos, cell, run.count - i, last);
                    i += taken;
                    cell += taken;
                    if (i == run.count) break;
                    // Marked first: the decode may refuse the bytes after writing.
                    if (cell > mark.last) mark.last = cell;
                    entity(*cell, rec, run.slot + i, pos);
                }
                if (last > mark.last) mark.last = last;
            }
            next = run.slot + run.count;
        }
        pos = kzm::skipValues(b, n, pos, kzm::kRecordSlots - next);
    }
}

Cell FileValues::value(int rec, int slot) const {
    const int32_t k = places_.of(rec, slot);
    if (k < 0) throw std::logic_error("the reader reads a slot it has no place for");
    return valueAt(k);
}

CellTable& FileValues::zumen() {
    if (!zumenRiyu_.empty()) throw WrongFormat(zumenRiyu_);
    return zumen_;
}

// An entity cell of any other type, decoded in full.
void FileValues::entity(Cell& cell, int rec, int slot, std::size_t& pos) {
    Cell v = kzm::decodeValue(bytes_, pos);
    if (zumenRiyu_.empty()) {
        if (v.isNull()) zumenRiyu_ = "a Null value used as a value";
        else if (notFinite(v)) zumenRiyu_ = notFiniteReason(rec, slot);
    }
    cell = std::move(v);
}

}  // namespace kenmora::yomikomi
