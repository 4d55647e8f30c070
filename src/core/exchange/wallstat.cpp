#include "exchange/wallstat.h"

#include <algorithm>
#include <filesystem>

#include "base/file_io.h"
#include "base/messages.h"
#include "base/vb.h"
#include "files/data_file.h"
#include "model/project.h"
#include "model/slot_map.h"
#include "settings/settei.h"

namespace kenmora {

namespace {

// A grid cell as the file holds it: the coordinates of the header row and column are numbers
// (the fillers past the last position whole numbers), everything else text.
Cell gridCell(const JointGrid& g, int r, int c) {
    const std::string& t = g(r, c);
    const bool zahyo = (r == 0 && c >= 2) || (c == 0 && r >= 2);
    if (!zahyo || t.empty()) return Cell::str(t);
    if (t == "999999") return Cell::longInt(999999);
    return Cell::dbl(vb::Val(t));
}

}  // namespace

bool WallstatKakunin(const Project& p, Messages& msg) {
    if (!p.KanamonoKekkaAri) {
        msg.warn("「接合金物結果一覧」の計算がされていませんので、\r\nここから出力できません。", "注意");
        return false;
    }
    if (p.SetugoSiyoHyojiChu) {
        msg.warn("「建物概要」で「接合金物」の「接合部仕様」が\r\nチェックされていますので、出力できません。\r\n\r\n"
                 "再度、「接合部仕様」のチェックを外し、\r\n「接合部一覧」で、計算した後であれば、操作できます。",
                 "注意");
        return false;
    }
    return true;
}

WallstatRecords WallstatDataSakusei(Project& p, const SetteiData& settei) {
    const int16_t sindan = p.SindanHohoNO;
    SetteiData s = settei;
    s.FileHozonChk = true;  // a slot that fails stops the build here
    WallstatRecords w;
    HozonRecords h;
    try {
        h = HozonDataSakusei(p, s);
    } catch (...) {
        p.SindanHohoNO = sindan;
        throw;
    }
    // The method is written as held, uncorrected.
    p.SindanHohoNO = sindan;
    for (const kzm::SlotEntry& e : kzm::slotMap())
        if (e.rec == kzm::Rec::Header && e.slot == 110) h.header[110] = kzm::slotValue(p, e);
    w.header = std::move(h.header);
    w.body = std::move(h.body);
    w.header[0] = Cell::str(kWallstatProducer);
    for (int i = 250; i <= 253; ++i) w.header[std::size_t(i)] = Cell::empty();
    w.body[35539] = Cell::empty();
    for (int i = 0; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j) w.body[std::size_t(35540 + 10 * i + j)] = Cell::empty();
    for (int r = 0; r <= 4; ++r)
        for (int f = 0; f <= 4; ++f) w.body[std::size_t(35820 + 10 * r + f)] = Cell::empty();

    const JointGrid* grids[] = {&p.NchiGrid1, &p.NchiGrid2, &p.KanamonoGrid1, &p.KanamonoGrid2};
    for (int gi = 0; gi < 4; ++gi)
        for (int c = 0; c < kGridSize; ++c)
            for (int r = 0; r < kGridSize; ++r)
                w.grid[std::size_t(3200 * gi + 60 * c + r)] = gridCell(*grids[gi], r, c);
    // Encoded once here, so a value the file cannot hold stops the build and not the write.
    (void)WallstatBytes(w);
    return w;
}

std::string WallstatBytes(const WallstatRecords& r) { return kzm::encodeRecords({&r.header, &r.body, &r.grid}); }

bool WallstatDataHozon(const WallstatRecords& r, const std::string& path, Messages& msg) {
    if (kaisoFukasugi(path)) {
        msg.warn(kKaisoFukasugi, "注意");
        return false;
    }
    bool ok = false;
    try {
        ok = fileio::saveFile(std::filesystem::path(path), WallstatBytes(r));
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok) msg.info("出力が完了しました。", "情報");
    return ok;
}

}  // namespace kenmora
