// The plan of a data file: the axis tables and their display, the display frame, and the entity
// table (decoded in the walk of the bytes, FileValues) with its repairs: a predecessor's rows
// converted, colours, triangle numbers, a wall's ends in order; after the read, the warning for an
// almost straight wall and the rows above the storeys removed.
#include "files/yomikomi_yomitori.h"

#include "base/hasu.h"
#include "base/messages.h"
#include "files/kyu_keisiki.h"
#include "files/zumen_atai.h"
#include "model/zumen_iro.h"
#include "survey/sindan_settei.h"

namespace kenmora::yomikomi {

// The axis lines and the oblique ones, the axis names' styles and the origin, the joint
// calculation's switch, the axis-name and joint display, and the counts of the axes.
void Yomitori::torisin() {
    for (int r = 1; r < kTorisinRows; ++r)
        for (int c = 0; c < kTorisinFields; ++c) copy(Field::TorisinData, c, r);
    q_.NanameTorisinSu = seisu(Field::NanameTorisinSu, "斜め通芯の数");
    range(q_.NanameTorisinSu, 0, kNanameTorisinMax, "NanameTorisinSu");
    for (int r = 1; r < kNanameTorisinRows; ++r)
        for (int c = 0; c < kNanameTorisinFields; ++c) copy(Field::NanameTorisinData, c, r);
    q_.XJikumeiSyubetu = seisu(Field::XJikumeiSyubetu, "Ｘ方向の通芯名の種類", 0, 0, true);
    range(q_.XJikumeiSyubetu, 0, 6, "XJikumeiSyubetu");
    q_.YJikumeiSyubetu = seisu(Field::YJikumeiSyubetu, "Ｙ方向の通芯名の種類", 0, 0, true);
    range(q_.YJikumeiSyubetu, 0, 6, "YJikumeiSyubetu");
    q_.SinGentenNo = seisu(Field::SinGentenNo, "通芯の原点", 0, 0, true);
    range(q_.SinGentenNo, 0, 3, "SinGentenNo");
    Option19Choose(env_, 10 + q_.SinGentenNo);

    // Joint calculation.
    if (num(Field::SetugoKeisanUMU) == 1) {
        q_.SetugoKeisanUMU = 1;
        Option8Choose(env_, 27);
    } else {
        q_.SetugoKeisanUMU = 0;
        Option8Choose(env_, 28);
    }
    // Axis-name display.
    if (isTrueOrFalse(Field::Menu_torisin_nini)) {
        DisplayState& d = q_.display;
        d.m_hyoji_torisin_nini = isTrue(Field::Menu_torisin_nini);
        d.m_hyoji_torisin_kan = !d.m_hyoji_torisin_nini;
        d.m_hyoji_torisindeforut = false;
    }
    // Joint display.
    if (!zendai_) {
        q_.SetugoSiyoHyojiChu = isTrue(Field::SetugoSiyoHyojiChu);
        q_.display.m_hyoji_kanamonoSetugo = q_.SetugoSiyoHyojiChu;
    }

    q_.TorisinSu = seisu(Field::TorisinSu, "通芯の数");
    range(q_.TorisinSu, 0, kTorisinRows - 1, "TorisinSu");
    q_.TorisinSuX = seisu(Field::TorisinSuX, "Ｘ方向の通芯の数");
    range(q_.TorisinSuX, 0, kTorisinRows - 1, "TorisinSuX");
    q_.TorisinSuY = seisu(Field::TorisinSuY, "Ｙ方向の通芯の数");
    range(q_.TorisinSuY, 0, kTorisinRows - 1, "TorisinSuY");
}

void Yomitori::retrofitDisplay() {
    if (!isTrueOrFalse(Field::KaisyuKabeHyojiChu)) return;
    q_.KaisyuKabeHyojiChu = bol(Field::KaisyuKabeHyojiChu);
    const double k = num(Field::KaisyuHyojiSitei);
    kakunin(vb::isWhole(k) && k >= 0 && k <= 19, "KaisyuHyojiSitei out of range");
    q_.KaisyuHyojiSitei = Cell::dbl(k);
}

void Yomitori::displayFrame() {
    if (zendai_) return;
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 4; ++c) copy(Field::HyojiHaniWaku, c, r);
    if (q_.HyojiHaniWaku[0][1] == 1000) q_.display.m_hyoji_HyojiZahyo = true;
}

// Entity table, with its repairs.
void Yomitori::zumen() {
    CellTable& z = q_.ZumenData;
    {
        // The bulk of a file, decoded in the walk of the bytes. Row 0 is in no slot: it keeps
        // what the project's table holds. The project's table takes the walk's place, to be
        // cleared and used again by the next read that is given the same memory.
        CellTable& file = r_.zumen();
        zumenHanniNai(file);
        const CellTable& held = z;  // read without making a table not yet written
        for (int c = 0; c < kZumenFields; ++c) file(c, 0) = held(c, 0);
        std::swap(z, file);
    }
    if (zendai_)
        for (int r = 1; r <= kZumenMax; ++r) zendaiZumenRow(r);
    if (zendai_ && v_ < 1.25) q_.KabeBangoSu = int16_t(kabeBango_);
    {
        // The table's rows in use: a count that leaves rows of an element after it would drop
        // them; the window counts every row it keeps.
        const CellTable& zc = z;
        int last = q_.ZumenDataSu;
        for (int r = kZumenMax; r > last; --r)
            if (!zc(col::ZumenSyubetu, r).isEmpty() && !zc(col::ZumenSyubetu, r).equals(0)) {
                last = r;
                break;
            }
        if (last > q_.ZumenDataSu) {
            tuuti("図面データの行数", kzm::readText(at(Field::ZumenDataSu)), std::to_string(last));
            q_.ZumenDataSu = int16_t(last);
        }
    }
    const int n = q_.ZumenDataSu;
    const CellTable& zc = z;  // the const view reads without marking a row changed
    for (int r = 1; r <= n; ++r) {
        const int k = zc.toInt(col::ZumenSyubetu, r);
        if (k == 0) continue;
        const double kai = zc.num(col::ZumenKai, r);
        // The reason is made only for a row that fails, not for every row checked.
        if (!(vb::isWhole(kai) && kai >= 1)) throw WrongFormat("row " + std::to_string(r) + " has no storey");
        if (k == kind::TairyokuKabe) {
            const double no = zc.num(col::ZumenNo, r);
            if (!(vb::isWhole(no) && no >= 1 && no <= kKabeSiyoRows))
                throw WrongFormat("wall in row " + std::to_string(r) + " has no specification");
        }
    }
    for (int r = 1; r <= n; ++r) {
        const int k = zc.toInt(col::ZumenSyubetu, r);
        if (k == kind::Tantyu) z(col::ZumenIro, r) = Cell::integer(26);
        if (k == kind::YukaGousei) yukaGousei_ = true;
    }
    // Values no window makes, read as the nearest one a window makes and told.
    for (const ZumenHosei& h : zumenAtaiSeiri(q_, settei_)) tuuti(h.mei, h.file, h.yomi);
    // A row stored without its colour (an absent slot is 0, the board's white) takes its kind's.
    ZumenIroSeiri(q_);
    YukaBangoSeiri(q_);
    for (int r = 1; r <= n; ++r) {
        if (zc.toInt(col::ZumenSyubetu, r) != kind::TairyokuKabe) continue;
        const double x1 = zc.num(1, r), y1 = zc.num(2, r), x2 = zc.num(3, r), y2 = zc.num(4, r);
        if ((x1 == x2 && y1 > y2) || (y1 == y2 && x1 > x2)) {
            std::swap(z(1, r), z(3, r));
            std::swap(z(2, r), z(4, r));
        }
    }
}

// The conversions of an entity row by the predecessor's version.
void Yomitori::zendaiZumenRow(int r) {
    CellTable& z = q_.ZumenData;
    const int k = z.toInt(col::ZumenSyubetu, r);
    if (k == kind::TairyokuKabe) {
        // Before 1.24 the general method had one joint class for every wall.
        if (v_ < 1.24 && q_.SindanHohoNO == 1) z(col::KabeSetugoSiyo, r) = Cell::integer(q_.SetugoSiyoKai[1]);
        // Before 1.25 walls were not numbered.
        if (v_ < 1.25) z(col::KabeBango, r) = Cell::integer(int16_t(++kabeBango_));
    } else if (k == kind::YukaGousei && z.num(col::YukaGouseiHiuti, r) == 24) {
        z(col::YukaGouseiHiuti, r) = Cell::integer(26);
    }
}

// The board opens in its fourth display mode.
void Yomitori::hyojiMode() { q_.display.HyojiMode = 4; }

void Yomitori::nanameKabe() {
    const CellTable& z = q_.ZumenData;
    for (int r = 1; r <= zumenGyoSu(q_); ++r) {
        if (z.toInt(col::ZumenSyubetu, r) != kind::TairyokuKabe) continue;
        const double dx = std::fabs(z.num(3, r) - z.num(1, r));
        const double dy = std::fabs(z.num(4, r) - z.num(2, r));
        if ((dx > 0 && hasu::lt(dx, 100)) || (dy > 0 && hasu::lt(dy, 100))) {
            MessageRequest m;
            m.text = std::string("水平または垂直ではなく、誤差１００ｍｍ未満の") + CRLF + "斜め壁が存在しています。" +
                     CRLF + CRLF + "入力ミスではないでしょうか？" + CRLF + CRLF +
                     "「壁入力」時に、「表示」「斜め壁表示」で確認" + CRLF + "できます。";
            m.title = "斜め壁有無";
            m.icon = MsgIcon::Information;
            msg_.show(m);
            return;
        }
    }
}

void Yomitori::jokaiData() {
    CellTable& z = q_.ZumenData;
    const double limit = q_.KaisuNO + 2;
    bool above = false;
    for (int r = 0; r <= q_.ZumenDataSu; ++r)
        if (z.num(col::ZumenKai, r) >= limit) above = true;
    if (!above) return;
    msg_.warn(std::string("選択されている階数より、上部にＤＡＴＡが存在します。") + CRLF + CRLF +
                  "階上のＤＡＴＡを削除します。",
              "注意");
    for (int r = 0; r <= q_.ZumenDataSu; ++r)
        if (z.num(col::ZumenKai, r) >= limit || z.toInt(col::ZumenSyubetu, r) == kind::ToshiHasira) z.clearRow(r);
}

}  // namespace kenmora::yomikomi
