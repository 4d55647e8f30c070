// Where each value of the project lives in the two records of a data file: one table from slot to
// (project field, forced type). The writer fills the records from it and the readers find each
// slot's field in it, so both always agree.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/cell.h"
#include "base/version.h"
#include "model/project.h"

namespace kenmora::kzm {

enum class Rec : uint8_t { Header = 0, Body = 1 };

// The type the writer gives a slot; AsHeld keeps the type the project value has.
enum class Forced : uint8_t { AsHeld, Integer, Boolean, String };

// The project fields a slot can hold. The indices a and b of a FieldRef say which element.
enum class Field : uint16_t {
    // Constant texts of the header (H0 producer, H1 version, H5 producer id, H6 attribution).
    ProducerText, VersionText, ProducerId, Attribution,
    SekeisyaData,             // (a)
    TatemonoSiyoNO, KaisuNO, JibanSyubetuNO, NanjakuJibanKeisu, TiikiKeisu, SekisetuTiikiNO,
    SaisinSekisetu, TiikiKeisuNO, Fukinuke4mChk, KajuTatemonoSyurui, SindanHohoNO, KohoNO,
    YukaSiyoNO, SetugoSiyoKai /* (a) storey */, HimokuzoWarimasi, HituyoTairyokuHohoNO,
    HoseiYukaMensekiChk,
    HituyoTairyoku, KabeTairyokuX, KabeTairyokuY, KeijoWarimasiNyuryoku,  // (a) storey
    KajuNyuryoku1, KajuNyuryoku2, KajuNyuryoku3, KajuNyuryoku4, KajuNyuryoku5,
    KaiHokoKeisu,             // (a, b)
    KozotaiKeisu,
    ZumenDataSu, SikakuYukaSu, ModuleSunpo, YukaGouseiSu, KyoyoHensinRitu, TanKabeSanteiChk,
    RenKabeSanteiChk, KabeBangoSu, HokokusyoNO, Hitai1Chk, KabeItiKaisuChk, HyosiKahituNO,
    KiriageChk, RekkaJogen09Chk, RekkaTeigenHoho, Jusoku31Hoho, BairituHenkanHoho, SekkoBoardChk,
    Kokuji1100Chk, BairituKiriageChk,
    KabeSiyoData,             // (field a, row b)
    YukaKajuData,             // (a)
    ZumenData,                // (column a, row b)
    HokokusyoData,            // (a)
    TorisinData,              // (field a, row b)
    NanameTorisinSu,
    NanameTorisinData,        // (field a, row b)
    XJikumeiSyubetu, YJikumeiSyubetu, SinGentenNo, L1HasiraSitei, SetugoKeisanUMU,
    SetugoSiyoHyojiChu, TorisinSu, TorisinSuX, TorisinSuY,
    YuKaikoKabeChk,
    TaTairyokuKeisu,          // (a, b)
    TatemonoNagasaData,       // (a, b)
    Utiwake4bunkatuChk,
    TanbuYukaMensekiHosei,    // (c = a, r = b)
    UtiwakeMensekiChk, KoryoNasiKeisanChk,
    UtiwakeHituyoMenseki, UtiwakeBalMenseki, UtiwakeKoyaMenseki, UtiwakeOHMenseki,
    UtiwakePotiMenseki, UtiwakeFukinukeMenseki, UtiwakeKoryoNasiMenseki, UtiwakeSindanMenseki,
    UtiwakeKoryoNasiTikanMenseki,  // (a) storey
    KaisyuKabeHyojiChu, KaisyuHyojiSitei,
    TokusyuYukaBairitu,       // (a, b)
    HyojiHaniWaku,            // (c = a, r = b)
    // Captions of the main window's labels: (a) index.
    Label3, Label5, Label7, Label8,
    // Survey controls: (a) index.
    Check1, Check2, Check3, Check6, Check8,
    Text1, Text3, Text5,
    Option12, Option14, Option18, Option19,
    // Menu tick: free axis names.
    Menu_torisin_nini,
};

struct FieldRef {
    Field field;
    int16_t a = 0;
    int16_t b = 0;
};

struct SlotEntry {
    Rec rec;
    int32_t slot;
    Forced type;
    FieldRef ref;
};

// Every named slot of both records, header first, each record in slot order. Slots not listed
// are written Empty.
std::span<const SlotEntry> slotMap();
// The entry of a slot, or nullptr when the slot holds nothing.
const SlotEntry* findSlot(Rec rec, int slot);

// The value of a field as the project holds it.
Cell fieldValue(const Project& p, FieldRef ref);
// The cell of a field that holds its value as a cell (the tables and the free-typed values), for
// a writer that encodes it in place; nullptr for a field of a type of its own.
const Cell* heldCell(const Project& p, FieldRef ref);
// The text of a field that holds a text, for a writer that encodes it in place; nullptr for any
// other field. Written as AsHeld or String, such a slot holds exactly this text.
const std::string* heldText(const Project& p, FieldRef ref);
// The value the writer puts in the slot: the field's value with the slot's forced type.
Cell slotValue(const Project& p, const SlotEntry& e);
// Stores a value read from a file into the field, converting it by the form the field's type
// needs (text, number, Boolean or Integer). Throws WrongFormat when the value has no such form.
// The constant header texts are not stored.
void storeField(Project& p, FieldRef ref, const Cell& v);
void storeField(Project& p, FieldRef ref, Cell&& v);
// The field's name as written in the domain, e.g. "ZumenData(5, 12)", "Label7(2)".
std::string fieldName(FieldRef ref);

// Producer texts of the current format.
inline constexpr const char* kProducerText = "KenmoraⅢ";
inline constexpr const char* kProducerId = "dorvaine_k_s";
inline constexpr const char* kAttribution = "KenmoraⅢ project data, written by KenmoraⅢ Ver " KENMORA_VERSION_NUMBER;

}  // namespace kenmora::kzm
