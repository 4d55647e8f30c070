#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/messages.h"
#include "files/data_file.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/slot_map.h"
#include "settings/settei.h"

namespace kenmora {

namespace {

// A method or construction held by none of its values is taken from the option button chosen.
void sindanHohoHosei(Project& p) {
    const auto& o = p.survey.Option8;
    if (p.SindanHohoNO != 1 && p.SindanHohoNO != 2) {
        if (o[2]) p.SindanHohoNO = 1;
        else if (o[3]) p.SindanHohoNO = 2;
    }
    if (p.KohoNO < 1 || p.KohoNO > 3) {
        if (o[4]) p.KohoNO = 1;
        else if (o[5]) p.KohoNO = 2;
        else if (o[6]) p.KohoNO = 3;
    }
}

}  // namespace

HozonRecords HozonDataSakusei(Project& p, const SetteiData& settei) {
    sindanHohoHosei(p);
    HozonRecords r;
    for (const kzm::SlotEntry& e : kzm::slotMap()) {
        Cell v = kzm::slotValue(p, e);
        if (v.isString() && cp932::byteLength(v.rawString()) > kzm::kMaxTextBytes) {
            if (settei.FileHozonChk)
                throw kzm::EncodeError(kzm::fieldName(e.ref) + ": text too long for the data file");
            continue;  // the slot stays Empty
        }
        (e.rec == kzm::Rec::Header ? r.header : r.body)[std::size_t(e.slot)] = std::move(v);
    }
    return r;
}

namespace {

// What the save writes, in file order: each step is a run of Empty slots and then either one
// named slot or a whole row of the entity table (its 39 columns in 39 slots side by side, the bulk
// of a file). Made once from the slot map.
struct SaveStep {
    int32_t empties;  // Empty slots before the step's first slot
    int32_t entry;    // the slot map's entry of the first slot
    int16_t row;      // an entity-table row written whole, 0 for one named slot
};
struct SavePlan {
    std::vector<SaveStep> steps[2];
    int32_t tail[2] = {0, 0};  // Empty slots after the last named slot of each record
};

const SavePlan& savePlan() {
    static const SavePlan plan = [] {
        SavePlan pl;
        const auto map = kzm::slotMap();
        std::size_t i = 0;
        for (const kzm::Rec rec : {kzm::Rec::Header, kzm::Rec::Body}) {
            int slot = 0;  // the next slot to write
            auto& steps = pl.steps[int(rec)];
            while (i < map.size() && map[i].rec == rec) {
                const kzm::SlotEntry& e = map[i];
                SaveStep st{e.slot - slot, int32_t(i), 0};
                // A row is taken whole only when the map holds its columns 0..38 in consecutive
                // slots, each as held.
                bool row = e.ref.field == kzm::Field::ZumenData && e.ref.a == 0 && e.type == kzm::Forced::AsHeld &&
                           i + kZumenFields <= map.size();
                for (int c = 1; row && c < kZumenFields; ++c) {
                    const kzm::SlotEntry& f = map[i + std::size_t(c)];
                    row = f.rec == rec && f.slot == e.slot + c && f.type == kzm::Forced::AsHeld &&
                          f.ref.field == kzm::Field::ZumenData && f.ref.a == c && f.ref.b == e.ref.b;
                }
                if (row) {
                    st.row = e.ref.b;
                    slot = e.slot + kZumenFields;
                    i += kZumenFields;
                } else {
                    slot = e.slot + 1;
                    ++i;
                }
                steps.push_back(st);
            }
            pl.tail[int(rec)] = kzm::kRecordSlots - slot;
        }
        return pl;
    }();
    return plan;
}

// Writes into a buffer sized ahead, through a pointer; the buffer grows only when a value would
// not fit (a project of long texts).
class SaveWriter {
public:
    explicit SaveWriter(std::string& out) : out_(out) {
        // Every slot Empty plus room for the fixed values of a full project; a buffer kept between
        // saves is already as large as the last file and is not filled again.
        const std::size_t first = std::size_t(2) * kzm::kRecordSlots * 2 + std::size_t(kZumenFields) * kZumenRows * 8;
        if (out_.size() < first) out_.resize(first);
        p_ = out_.data();
        end_ = p_ + out_.size();
    }
    // Room for n more bytes at the cursor, which it returns.
    [[gnu::always_inline]] char* room(std::size_t n) {
        if (std::size_t(end_ - p_) < n) grow(n);
        return p_;
    }
    void advance(char* to) { p_ = to; }
    void empties(int32_t count) {
        if (count <= 0) return;
        const std::size_t n = std::size_t(count) * 2;
        char* q = room(n);
        if (count == 1) {
            // The slot after each entity row: two bytes stored at once, not a fill.
            const char zero[2] = {0, 0};
            std::memcpy(q, zero, 2);
        } else {
            std::memset(q, 0, n);
        }
        p_ = q + n;
    }
    void finish() { out_.resize(std::size_t(p_ - out_.data())); }

private:
    [[gnu::noinline]] void grow(std::size_t n) {
        const std::size_t at = std::size_t(p_ - out_.data());
        out_.resize(std::max(out_.size() * 2, at + n));
        p_ = out_.data() + at;
        end_ = out_.data() + out_.size();
    }
    std::string& out_;
    char* p_;
    char* end_;
};

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// Writes the fixed values of row[from..count) at q (room for them all) up to the first text, and
// returns the end; at points at that text, or is count.
// Left out of a fuzz build's comparison tracing (KENMORA_UNTRACED): a pure loop over tens of
// thousands of cells a save.
KENMORA_UNTRACED char* putFixedRun(char* q, const Cell* row, int from, int count, int& at) {
    int c = from;
    for (; c < count; ++c) {
        char* end = kzm::putFixed(q, row[c]);
        if (!end) break;
        q = end;
    }
    at = c;
    return q;
}

// Writes a text; false, writing nothing, when it is too long for its 16-bit count once converted.
bool putText(SaveWriter& w, const std::string& text) {
    if (isAscii(text)) {
        // The common text is ASCII, the same bytes in code page 932: no conversion.
        if (text.size() > kzm::kMaxTextBytes) return false;
        w.advance(kzm::putText(w.room(4 + text.size()), text));
        return true;
    }
    static thread_local std::string bytes;
    cp932::fromUtf8(text, bytes);
    if (bytes.size() > kzm::kMaxTextBytes) return false;
    w.advance(kzm::putText(w.room(4 + bytes.size()), bytes));
    return true;
}

// Writes v; false, writing nothing, for a text too long for its 16-bit count once converted.
bool putValue(SaveWriter& w, const Cell& v) {
    if (char* end = kzm::putFixed(w.room(kzm::kMaxFixedBytes), v)) {
        w.advance(end);
        return true;
    }
    return putText(w, v.rawString());
}

}  // namespace

void HozonDataBytes(Project& p, const SetteiData& settei, std::string& out) {
    sindanHohoHosei(p);
    const auto map = kzm::slotMap();
    const SavePlan& plan = savePlan();
    auto tooLong = [&](const kzm::SlotEntry& e) {
        if (settei.FileHozonChk) throw kzm::EncodeError(kzm::fieldName(e.ref) + ": text too long for the data file");
    };
    const CellTable& zumen = p.ZumenData;
    // A table not yet written reads Integer 0 in every cell: its rows are taken from one row of those.
    static const std::vector<Cell> zeroRow(kZumenFields, Cell::zero());
    SaveWriter w(out);
    try {
        for (const kzm::Rec rec : {kzm::Rec::Header, kzm::Rec::Body}) {
            for (const SaveStep& st : plan.steps[int(rec)]) {
                w.empties(st.empties);
                const kzm::SlotEntry& e = map[std::size_t(st.entry)];
                if (st.row) {
                    const Cell* row = zumen.written() ? &zumen(0, st.row) : zeroRow.data();
                    // Room for the row's fixed values at once; a text makes room of its own.
                    char* q = w.room(std::size_t(kZumenFields) * kzm::kMaxFixedBytes);
                    int c = 0;
                    for (;;) {
                        q = putFixedRun(q, row, c, kZumenFields, c);
                        if (c == kZumenFields) break;
                        w.advance(q);
                        if (!putValue(w, row[c])) {
                            tooLong(map[std::size_t(st.entry + c)]);
                            w.empties(1);
                        }
                        ++c;
                        q = w.room(std::size_t(kZumenFields - c + 1) * kzm::kMaxFixedBytes);
                    }
                    w.advance(q);
                    continue;
                }
                // A cell the field holds as it is written, or a text field's text, is encoded in
                // place, without a copy.
                bool put;
                if (const Cell* held = e.type == kzm::Forced::AsHeld ? kzm::heldCell(p, e.ref) : nullptr)
                    put = putValue(w, *held);
                else if (const std::string* text = e.type == kzm::Forced::AsHeld || e.type == kzm::Forced::String
                                                       ? kzm::heldText(p, e.ref)
                                                       : nullptr)
                    put = putText(w, *text);
                else
                    put = putValue(w, kzm::slotValue(p, e));
                if (!put) {
                    tooLong(e);
                    w.empties(1);
                }
            }
            w.empties(plan.tail[int(rec)]);
        }
    } catch (...) {
        out.clear();  // no part of a file that cannot be written is left to take for one
        throw;
    }
    w.finish();
}

std::string HozonDataBytes(Project& p, const SetteiData& settei) {
    std::string out;
    HozonDataBytes(p, settei, out);
    return out;
}

bool kaisoFukasugi(std::string_view path) {
    return std::count_if(path.begin(), path.end(), [](char c) { return c == '/' || c == '\\'; }) >= 11;
}

bool DataFileHozon(Project& p, const std::string& path, const SetteiData& settei, Messages& msg) {
    if (kaisoFukasugi(path)) {
        msg.warn(kKaisoFukasugi, "注意");
        return false;
    }
    try {
        // The encode reuses one buffer from save to save: a file's bytes are written into memory
        // already made.
        static thread_local std::string bytes;
        HozonDataBytes(p, settei, bytes);
        if (!fileio::saveFile(std::filesystem::path(path), bytes)) return false;
    } catch (const kzm::EncodeError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
    p.HenkoAri = false;
    p.HenkoChk2 = false;
    return true;
}

}  // namespace kenmora
