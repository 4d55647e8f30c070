#include <algorithm>
#include <filesystem>

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/messages.h"
#include "files/data_file.h"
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

void HozonDataBytes(Project& p, const SetteiData& settei, std::string& out) {
    sindanHohoHosei(p);
    const auto map = kzm::slotMap();
    out.clear();
    // A full project's file is about 0.3 MB; a buffer kept between saves is already that large.
    out.reserve(std::size_t(2) * kzm::kRecordSlots * 5);
    auto tooLong = [&](const kzm::SlotEntry& e) {
        if (settei.FileHozonChk) throw kzm::EncodeError(kzm::fieldName(e.ref) + ": text too long for the data file");
    };
    const CellTable& zumen = p.ZumenData;
    std::size_t i = 0;
    for (const kzm::Rec rec : {kzm::Rec::Header, kzm::Rec::Body}) {
        int slot = 0;  // the next slot to write
        for (; i < map.size() && map[i].rec == rec; ++i) {
            const kzm::SlotEntry& e = map[i];
            // The slots no entry names between two entries are Empty: a run of zero tags.
            kzm::encodeEmpties(e.slot - slot, out);
            slot = e.slot + 1;
            // A cell the field holds as it is written is encoded in place, without a copy; the
            // entity table's, the bulk of a file, found straight.
            const Cell* held = e.type != kzm::Forced::AsHeld           ? nullptr
                               : e.ref.field == kzm::Field::ZumenData ? &zumen(e.ref.a, e.ref.b)
                                                                      : kzm::heldCell(p, e.ref);
            if (held) {
                if (!kzm::tryEncodeValue(*held, out)) {
                    tooLong(e);
                    kzm::encodeEmpties(1, out);
                }
                continue;
            }
            if (!kzm::tryEncodeValue(kzm::slotValue(p, e), out)) {
                tooLong(e);
                kzm::encodeEmpties(1, out);
            }
        }
        kzm::encodeEmpties(kzm::kRecordSlots - slot, out);
    }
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
