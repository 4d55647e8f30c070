// The wall lists: per storey and direction, one record per strength element (bearing walls along
// the axes, parts of diagonal walls, independent columns, wall-type and joint-type dampers), rebuilt
// on every recalculation and read by the scores, the results window and the report.
#pragma once

#include <array>
#include <stdexcept>
#include <vector>

namespace kenmora {

// Field numbers of a record (KabeListRec, 51 numeric fields; 44..50 unused).
namespace kl {
inline constexpr int KabeListIti = 0;             // position across the direction, mm
inline constexpr int KabeListSiyoNo = 1;          // specification 1..40; 100 column, 200/201 dampers
inline constexpr int KabeListNagasa = 2;          // length along the direction, mm
inline constexpr int KabeListTantyuSunpo = 3;
inline constexpr int KabeListTantyuZai = 4;
inline constexpr int KabeListTantyuQw = 5;
inline constexpr int KabeListTantyuHaba = 6;
inline constexpr int KabeListSyubetu = 7;         // 1 wall, 3/30 column, 7 wall damper, 8 joint damper
inline constexpr int KabeListKiten = 8;           // start along the direction (coded, see KabeList)
inline constexpr int KabeListTakasaHi = 9;
inline constexpr int KabeListKijunTairyoku = 10;  // kN/m
inline constexpr int KabeListKijunGosei = 11;     // kN/rad/m
inline constexpr int KabeListKaiko = 12;
inline constexpr int KabeListKaikoSyurui = 13;
inline constexpr int KabeListKaikoTeigen = 14;
inline constexpr int KabeListNagasaM = 15;        // counted length, m
inline constexpr int KabeListSetugoSiyo = 16;
inline constexpr int KabeListSetugoTeigen = 17;
inline constexpr int KabeListRekka = 18;
inline constexpr int KabeListRekkaTeigen = 19;
inline constexpr int KabeListTairyoku = 20;       // Q, kN
inline constexpr int KabeListGosei = 21;          // K, kN/rad
inline constexpr int KabeListKisoSiyo = 22;
inline constexpr int KabeListTairyokuMoment = 23;
inline constexpr int KabeListTairyokuKyori = 24;
inline constexpr int KabeListTairyokuNijo = 25;
inline constexpr int KabeListGoseiMoment = 26;
inline constexpr int KabeListGosinKyori = 27;
inline constexpr int KabeListGoseiNijo = 28;
inline constexpr int KabeListNanameX = 29;
inline constexpr int KabeListNanameY = 30;
inline constexpr int KabeListKabeTaka = 31;
inline constexpr int KabeListSotoTaka = 32;
inline constexpr int KabeListUtiTaka = 33;
inline constexpr int KabeListSiyoNo2 = 34;
inline constexpr int KabeListSotoHoseiRitu = 35;
inline constexpr int KabeListSotoTairyoku = 36;
inline constexpr int KabeListSotoGosei = 37;
inline constexpr int KabeListTakasaKeisu = 38;
inline constexpr int KabeListJikugumiTairyoku = 39;
inline constexpr int KabeListJikugumiGosei = 40;
inline constexpr int KabeListUtiHoseiRitu = 41;
inline constexpr int KabeListUtiTairyoku = 42;
inline constexpr int KabeListUtiGosei = 43;
inline constexpr int kFields = 51;
// Categories of a record (field 7) and the specification numbers (field 1) of the records that are
// no wall.
inline constexpr int SyubetuKabe = 1;           // bearing wall, also a part of a diagonal wall
inline constexpr int SyubetuTareKabe = 3;       // independent column with hanging wall
inline constexpr int SyubetuTareKosiKabe = 30;  // independent column with hanging and waist walls
inline constexpr int SyubetuKabeSeisin = 7;     // wall-type damper
inline constexpr int SyubetuSigutiSeisin = 8;   // joint-type damper
inline constexpr int SiyoNoTantyu = 100;
inline constexpr int SiyoNoSigutiSeisin = 200;
inline constexpr int SiyoNoKabeSeisin = 201;
// Offset of the coded start: 200000 + start in a Y list, 200000 - start in an X list.
inline constexpr double kKitenFugo = 200000;
}  // namespace kl

struct KabeListRec {
    // The tag of a record whose fields are left unwritten (KabeList::TuikaKakikomi).
    struct Kakikomi {};
    std::array<double, kl::kFields> f;
    KabeListRec() : f{} {}
    explicit KabeListRec(Kakikomi) {}
    double& operator[](int i) { return f.at(std::size_t(i)); }
    double operator[](int i) const { return f.at(std::size_t(i)); }
    bool operator==(const KabeListRec&) const = default;
};

enum class Hoko { X, Y };

// One wall list. Records are numbered 1..Su(). The list has no fixed capacity: every element of
// the storey and direction gets its record.
class KabeList {
public:
    explicit KabeList(Hoko h = Hoko::X) : hoko_(h) {}

    Hoko hoko() const { return hoko_; }
    int Su() const { return int(recs_.size()); }

    KabeListRec& operator()(int r) { return recs_.at(index(r)); }
    const KabeListRec& operator()(int r) const { return recs_.at(index(r)); }
    double operator()(int field, int r) const { return (*this)(r)[field]; }

    // KabeListSyokika for this list: no records, start fields plain. Keeps the storage.
    void clear() {
        recs_.clear();
        kitenFugo_ = false;
    }
    // KabeListTuika: appends an all-zero record and returns its number.
    int Tuika() {
        recs_.emplace_back();
        return Su();
    }
    // The same for a caller that writes every field of the new record itself before any is read:
    // the record is not zeroed first (the wall walk appends most of a recalculation's records).
    KabeListRec& TuikaKakikomi() { return recs_.emplace_back(KabeListRec::Kakikomi{}); }

    // Field 8 of every record turned into its coded form (the end-quarter step leaves the lists so).
    void KitenFugoka() {
        if (kitenFugo_) return;
        for (auto& r : recs_) r[kl::KabeListKiten] = fugo(r[kl::KabeListKiten]);
        kitenFugo_ = true;
    }
    bool kitenFugoZumi() const { return kitenFugo_; }
    // The records put in the order of `order`: record i + 1 becomes the one that was
    // order[i] + 1. `order` holds each of 0..Su()-1 once.
    void Narabikae(const std::vector<int>& order) {
        Narabikae(order, [](const KabeListRec& from, KabeListRec& to, int) { to = from; });
    }
    // As above, with `kopi(from, to, i)` writing each record into its new place `to` (every field:
    // `to` holds stale values), from where it was (`from`, number i + 1): the end-quarter step
    // rewrites every record it sorts, in the same pass.
    template <class Kopi>
    void Narabikae(const std::vector<int>& order, Kopi&& kopi) {
        if (order.size() != recs_.size()) throw std::invalid_argument("wall list order of another length");
        // The new order is built in a buffer kept between calls (each recalculation sorts every
        // list), sized without clearing as every field is written.
        thread_local std::vector<KabeListRec> out;
        if (out.size() != recs_.size()) out.resize(recs_.size());
        for (std::size_t j = 0; j < order.size(); ++j) {
            const int i = order[j];
            kopi(recs_.at(std::size_t(i)), out[j], i);
        }
        recs_.swap(out);
    }
    // The start of record r in mm, whether field 8 is coded or plain.
    double Kiten(int r) const {
        double v = (*this)(r)[kl::KabeListKiten];
        if (!kitenFugo_) return v;
        return hoko_ == Hoko::Y ? v - kl::kKitenFugo : kl::kKitenFugo - v;
    }
    double fugo(double kiten) const { return hoko_ == Hoko::Y ? kl::kKitenFugo + kiten : kl::kKitenFugo - kiten; }

    bool operator==(const KabeList&) const = default;

private:
    std::size_t index(int r) const {
        if (r < 1 || r > Su()) throw std::out_of_range("wall list record out of range");
        return std::size_t(r - 1);
    }
    Hoko hoko_;
    bool kitenFugo_ = false;
    std::vector<KabeListRec> recs_;
};

}  // namespace kenmora
