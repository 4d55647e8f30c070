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

std::string HozonDataBytes(Project& p, const SetteiData& settei) {
    sindanHohoHosei(p);
    const auto map = kzm::slotMap();
    std::string out;
    out.reserve(std::size_t(2) * kzm::kRecordSlots * 4);
    std::size_t i = 0;
    for (const kzm::Rec rec : {kzm::Rec::Header, kzm::Rec::Body}) {
        for (int slot = 0; slot < kzm::kRecordSlots; ++slot) {
            // The map lists each record's slots in order; a slot named twice takes its last value.
            const kzm::SlotEntry* e = nullptr;
            for (; i < map.size() && map[i].rec == rec && map[i].slot == slot; ++i) e = &map[i];
            Cell v = e ? kzm::slotValue(p, *e) : Cell::empty();
            if (v.isString()) {
                // Converted once: its length decides between the text and an Empty slot.
                const std::string bytes = cp932::fromUtf8(v.rawString());
                if (bytes.size() > kzm::kMaxTextBytes) {
                    if (settei.FileHozonChk)
                        throw kzm::EncodeError(kzm::fieldName(e->ref) + ": text too long for the data file");
                    v = Cell::empty();
                } else {
                    kzm::encodeText(bytes, out);
                    continue;
                }
            }
            kzm::encodeValue(v, out);
        }
    }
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
        if (!fileio::saveFile(std::filesystem::path(path), HozonDataBytes(p, settei))) return false;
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
