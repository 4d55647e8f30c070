#include "files/kyu_keisiki.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "base/messages.h"
#include "base/vb.h"
#include "files/data_file.h"
#include "files/kyohi_riyu.h"
#include "files/zumen_atai.h"
#include "base/suuti_hani.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "model/zahyo_gendo.h"
#include "model/zumen_iro.h"
#include "settings/settei.h"
#include "survey/sindan_settei.h"
#include "survey/sonota.h"
#include "calc/survey_env.h"

namespace kenmora {

namespace {

void kakunin(bool ok, const std::string& what) {
    if (!ok) throw kzm::WrongFormat(what);
}

// The refusal: the window names the reason under the message, as for a data file.
bool kyuKyohi(Project& p, Messages& msg, bool kido, std::string* riyu, const std::string& why) {
    if (riyu) *riyu = why;
    if (!kido) msg.warn(keisikiChigaiMessage(why), "注意");
    p.DataFileMei.clear();
    return false;
}

// The header slots lo..hi of a file of two records, found in one walk of the bytes in which every
// tag and length is checked (throws WrongFormat as a decode of both records would); each value is
// decoded when it is read. The slots outside lo..hi are stepped over.
class HeaderValues {
public:
    HeaderValues(std::string_view bytes, int lo, int hi) : bytes_(bytes), lo_(lo), at_(places()) {
        if (bytes.size() > UINT32_MAX) throw kzm::WrongFormat("file too large");
        // Every place is written below before any is read.
        at_.resize(std::size_t(hi - lo + 1));
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        const std::size_t n = bytes.size();
        std::size_t pos = kzm::skipValues(b, n, 0, lo);
        for (uint32_t& at : at_) {
            at = uint32_t(pos);
            pos += kzm::valueLength(b, n, pos);
        }
        pos = kzm::skipValues(b, n, pos, kzm::kRecordSlots - 1 - hi);
        kzm::skipValues(b, n, pos, kzm::kRecordSlots);
    }
    Cell operator[](int slot) const {
        // Every slot read lies in lo..hi by the layout (asked for by the caller that sized it).
        std::size_t pos = at_[std::size_t(slot - lo_)];
        // The walk checked the value whole: an Integer (most of the plan) and an Empty are taken
        // at once, the rest decoded.
        const auto* b = reinterpret_cast<const unsigned char*>(bytes_.data()) + pos;
        if (b[1] == 0) {
            if (b[0] == 2) return Cell::integer(int16_t(uint16_t(b[2] | (b[3] << 8))));
            if (b[0] == 0) return Cell::empty();
        }
        return kzm::decodeValue(bytes_, pos);
    }

private:
    std::string_view bytes_;
    int lo_;
    // 32-bit places (a file read is at most kzm::kMaxFileBytes): the ~20,000 of them stay
    // within the sanitizer allocator's small blocks instead of a fresh mapping a read, in memory
    // kept from read to read (no zero-fill a read).
    static std::vector<uint32_t>& places() {
        static thread_local std::vector<uint32_t> v;
        return v;
    }
    std::vector<uint32_t>& at_;
};

}  // namespace

KyuLayout kyuLayoutOf(std::string_view path) {
    std::string e(path.size() >= 3 ? path.substr(path.size() - 3) : path);
    for (char& c : e) c = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    if (e == "kzs") return {71, 72, 73, 74, false, 500};
    return {22, 26, 27, 31, true, 180};
}

namespace {

// One sequence of floors: its kinds and rows per floor. Returns the last number given, 0 when none.
int16_t yukaBango(Project& p, std::initializer_list<int> kinds, std::size_t hen) {
    CellTable& z = p.ZumenData;
    struct Key {
        double no;
        int kind, kai;
        auto operator<=>(const Key&) const = default;
    };
    std::map<Key, std::vector<int>> groups;  // rows in table order
    const int n = zumenGyoSu(p);
    for (int r = 1; r <= n; ++r) {
        const int k = z.toInt(col::ZumenSyubetu, r);
        if (std::find(kinds.begin(), kinds.end(), k) == kinds.end()) continue;
        const double g = z.num(col::ZumenNo, r);
        if (vb::isWhole(g) && g >= 1) groups[Key{g, k, z.toInt(col::ZumenKai, r)}].push_back(r);
    }
    // In the order of the old numbers, then of the groups' first rows.
    std::vector<std::pair<std::pair<double, int>, const std::vector<int>*>> order;
    for (const auto& [key, rows] : groups) order.push_back({{key.no, rows.front()}, &rows});
    std::sort(order.begin(), order.end());
    int16_t no = 0;
    for (const auto& [first, rows] : order)
        for (std::size_t i = 0; i < rows->size(); ++i) {
            if (i % hen == 0) ++no;
            z(col::ZumenNo, (*rows)[i]) = Cell::integer(no);
        }
    return no;
}

}  // namespace

void YukaBangoSeiri(Project& p) {
    if (const int16_t no = yukaBango(p, {kind::SikakuYuka, kind::KoyaMonooki, kind::BalSikakuYuka}, 4); no > 0)
        p.SikakuYukaSu = no;
    if (const int16_t no = yukaBango(p, {kind::SankakuYuka, kind::BalSankakuYuka}, 3); no > 0) p.SankakuYukaSu = no;
}

bool KyuKeisikiYomikomi(Project& p, const std::string& path, bool kido, const SetteiData& settei, Messages& msg,
                        ReadScratch* scratch, std::string* riyu) {
    fileio::ReadResult file;
    try {
        file = fileio::readFile(path, kzm::kMaxFileBytes);
    } catch (const std::exception& e) {
        // As a file that is no plan.
        return kyuKyohi(p, msg, kido, riyu, e.what());
    }
    if (!file.ok()) {
        if (riyu) *riyu = "not a regular file that can be read";
        if (!kido) msg.warn(yomikomiFukaMessage(file.status), "注意");
        p.DataFileMei.clear();
        return false;
    }
    return KyuKeisikiYomikomi(p, file.bytes, kyuLayoutOf(path), kido, settei, msg, scratch, riyu);
}

bool KyuKeisikiYomikomi(Project& p, std::string_view bytes, const KyuLayout& L, bool kido, const SetteiData& settei,
                        Messages& msg, ReadScratch* scratch, std::string* riyu) {
    std::unique_ptr<Project> own;
    Project* q = nullptr;
    if (scratch) {
        q = scratch->project.get();
        copyWithNewTables(p, *q);
    } else {
        own = std::make_unique<Project>(p);
        q = own.get();
    }
    bool moduleChigai = false;
    std::string kyuModuleMoji;  // the file's module, mm, for the notice
    std::vector<std::string> hosei;  // the plan's values read otherwise than the file holds them
    try {
        const int lastRecord = L.recordBase + 20 * kZumenMax + 15;
        const HeaderValues h(bytes, std::min({L.kaisu, L.rows, L.rects, L.module, L.recordBase + 20}),
                             std::max({L.kaisu, L.rows, L.rects, L.module, lastRecord}));

        const int16_t kaisu = kzm::readInt(h[L.kaisu]);
        kakunin(kaisu >= 0 && kaisu <= 2, "KaisuNO is no storey count: " + std::to_string(kaisu));
        const int16_t su = kzm::readInt(h[L.rows]);
        kakunin(su >= 0 && su <= kZumenMax, "ZumenDataSu is no row count: " + std::to_string(su));
        const int16_t rects = kzm::readInt(h[L.rects]);
        kakunin(rects >= 0 && rects <= kZumenMax, "SikakuYukaSu is no rectangle count: " + std::to_string(rects));
        const double m = kzm::readNumber(h[L.module]);
        // A module no plan can use reads as the default, told once the read went through.
        moduleChigai = !moduleYuko(L.quarterModule ? 4 * m : m);
        kyuModuleMoji = vb::CStr(L.quarterModule ? 4 * m : m);
        const double module = moduleChigai ? kModuleKihon : L.quarterModule ? 4 * m : m;
        q->KaisuNO = kaisu;
        q->ZumenDataSu = su;
        q->SikakuYukaSu = rects;
        q->ModuleSunpo = module;

        int16_t walls = 0;
        for (int r = 1; r <= kZumenMax; ++r) {
            const int base = L.recordBase + 20 * r;
            const Cell kindCell = h[base];
            kakunin(!kindCell.isNull(), "a Null kind");
            const double k = kindCell.numberForm();
            if (k == kind::SeisinSiguti || k == kind::ToshiHasira || k == kind::DesumiHasira || k == kind::Tantyu ||
                k == kind::JunKabe)
                continue;
            for (int c = 0; c <= 15; ++c) {
                Cell v = h[base + c];
                kakunin(!v.isNull(), "a Null value in an element");
                kakunin(!v.isNumber() || std::isfinite(v.num()), "H" + std::to_string(base + c) + " is not a finite number");
                if (c >= col::ZumenX1 && c <= col::ZumenY2 && !zahyoNai(v.num()))
                    throw kzm::WrongFormat(gendoGaiRiyu("entity row " + std::to_string(r), v.num()));
                q->ZumenData(c, r) = std::move(v);
            }
            if (k != 0) {
                // The storey indexes the storeys' tables.
                const double s = q->ZumenData(col::ZumenKai, r).numberForm();
                kakunin(s == 1 || s == 2 || s == 3, "row " + std::to_string(r) + " has no storey");
            }
            if (k == kind::TairyokuKabe) q->ZumenData(col::KabeBango, r) = Cell::integer(++walls);
        }
        q->KabeBangoSu = walls;

        SurveyEnv env{*q, settei, msg, {}};
        Option5Click(env, kaisu);
        Text11Change(env, vb::Format(q->ModuleSunpo, "0.0"));
        YukaBangoSeiri(*q);
        ZumenIroSeiri(*q);  // rows stored without their colour take their kind's (walls get theirs below)

        CellTable& z = q->ZumenData;
        for (int r = 1; r <= q->ZumenDataSu; ++r) {
            if (z.num(col::ZumenSyubetu, r) != kind::TairyokuKabe) continue;
            const double x1 = z.num(1, r), y1 = z.num(2, r), x2 = z.num(3, r), y2 = z.num(4, r);
            int16_t hoko;
            if (x1 == x2) {
                if (y1 > y2) {
                    std::swap(z(2, r), z(4, r));
                    std::swap(z(1, r), z(3, r));
                }
                hoko = 2;
            } else if (y1 == y2) {
                if (x1 > x2) {
                    std::swap(z(1, r), z(3, r));
                    std::swap(z(2, r), z(4, r));
                }
                hoko = 1;
            } else {
                hoko = std::fabs(x2 - x1) >= std::fabs(y2 - y1) ? 3 : 4;
            }
            z(col::KabeHoko, r) = Cell::integer(hoko);
            z(col::ZumenMei, r) = Cell::integer(0);
            z(col::ZumenSenHaba, r) = Cell::integer(2);
            z(col::ZumenIro, r) = Cell::integer(10);
            z(col::ZumenNo, r) = Cell::integer(1);
            z(col::KabeBairitu, r) = Cell::integer(0);
            z(col::SujikaiHoko, r) = Cell::integer(0);
            z(col::KabeKijunTairyoku, r) = Cell::integer(0);
            z(col::KabeKijunGosei, r) = Cell::integer(0);
            z(col::KabeSetugoSiyo, r) = Cell::integer(q->SetugoSiyoKai[1]);
            z(col::KabeRekka, r) = Cell::integer(1);
            z(col::KabeKaiko, r) = Cell::integer(0);
            z(col::KabeKaikoSyurui, r) = Cell::integer(0);
            z(col::KabeKisoSiyo, r) = Cell::integer(1);
            const int s = int(z(col::ZumenKai, r).numberForm());
            z(col::KabeTaka, r) = Cell::dbl(settei.UtinoriKabeTaka[std::size_t(s)]);
        }
        q->Label3.setText(240, "");
        // The plan's values as the reader of its saved file will take them (a floor short of an
        // edge, a code no list gives), so that the project imported is the one its file opens as.
        for (const ZumenHosei& h : zumenAtaiSeiri(*q, settei)) {
            const std::string gyo = h.mei + "：" + mitaMoji(h.file) + " → " + h.yomi;
            if (std::find(hosei.begin(), hosei.end(), gyo) == hosei.end()) hosei.push_back(gyo);
        }
        if (!hosei.empty()) YukaBangoSeiri(*q);  // the floors left, numbered as the reader numbers them
    } catch (const std::exception& e) {
        // Nothing of the file reaches the project; the new project stays as it is.
        return kyuKyohi(p, msg, kido, riyu, e.what());
    }
    if (scratch) std::swap(p, *q);
    else p = std::move(*q);
    // One notice, as the reader gives it: the module first.
    if (!hosei.empty()) {
        if (moduleChigai) hosei.insert(hosei.begin(), "１間寸法：" + mitaMoji(kyuModuleMoji) + " → " + vb::CStr(kModuleKihon));
        msg.warn(hoseiMessage(hosei), "注意");
    } else if (moduleChigai) {
        msg.warn(moduleChigaiMessage(), "注意");
    }
    return true;
}

}  // namespace kenmora
