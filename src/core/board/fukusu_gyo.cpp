#include "board/fukusu_gyo.h"

#include "base/messages.h"
#include "model/project.h"

namespace kenmora {

namespace {

// The numbering an element of several rows shares with the other elements of its kinds: the
// rectangles (floor, attic, balcony) one sequence, the triangles another, the floor-stiffness
// regions theirs; a floor outline is its storey's.
enum class YosoBango { Sikaku, Sankaku, Gousei, Gaisyu };

// Every kind whose element has several rows, with the element's name as the user knows it.
struct FukusuGyoSyurui {
    int kind;
    const char* yoso;
    YosoBango bango;
};
constexpr FukusuGyoSyurui kFukusuGyoSyurui[] = {
    {kind::SikakuYuka, "四角床", YosoBango::Sikaku},
    {kind::SankakuYuka, "三角床", YosoBango::Sankaku},
    {kind::BalSikakuYuka, "バルコニー等", YosoBango::Sikaku},
    {kind::BalSankakuYuka, "バルコニー等", YosoBango::Sankaku},
    {kind::KoyaMonooki, "小屋裏物置", YosoBango::Sikaku},
    {kind::YukaGousei, "床剛性", YosoBango::Gousei},
    {kind::YukaGaisyuLine, "床外周ライン", YosoBango::Gaisyu},
};

const FukusuGyoSyurui* fukusuGyoSyurui(int k) {
    for (const FukusuGyoSyurui& a : kFukusuGyoSyurui)
        if (a.kind == k) return &a;
    return nullptr;
}

}  // namespace

const char* fukusuGyoYoso(int k) {
    const FukusuGyoSyurui* a = fukusuGyoSyurui(k);
    return a ? a->yoso : nullptr;
}

std::string fukusuGyoMessage(int k, bool gaisyuSakujo) {
    const char* yoso = fukusuGyoYoso(k);
    if (!yoso) return {};
    // The way the program offers for the whole element, by the captions the user sees: the input
    // mode's and the tool's tooltips, the Edit menu's items.
    std::string hoho;
    switch (k) {
    case kind::SikakuYuka:
        hoho = "四角床は、「床入力」の「選択」と「属性編集」、「移動」「複写」「部屋削除」で、四角床ごと処理してください。";
        break;
    case kind::SankakuYuka: hoho = "三角床は、「床入力」の「移動」「複写」「部屋削除」で、三角床ごと処理してください。"; break;
    case kind::BalSikakuYuka:
    case kind::BalSankakuYuka:
        // The board neither draws nor picks these floors of older files; the Edit menu removes them.
        hoho = "バルコニー等は、「編　集」の「バルコニーその他床全削除」で、この階の分をまとめて削除できます。";
        break;
    case kind::KoyaMonooki:
        hoho = "小屋裏物置は、「小屋裏物置」の「選択」と「属性編集」、「移動」「複写」「小屋裏削除」で、"
              "小屋裏物置ごと処理してください。";
        break;
    case kind::YukaGousei: hoho = "床剛性は、「床剛性」の「床剛性削除」で、床剛性ごと削除してから、描き直してください。"; break;
    case kind::YukaGaisyuLine:
        // No tool draws, picks whole or moves an outline; the Edit menu removes a storey's while
        // the stored setting shows that item (the settings dialog keeps its box hidden), and the
        // origin move moves it with everything else.
        hoho = gaisyuSakujo ? "「編　集」の「床外周ライン削除」で、この階の床外周ラインを削除できます。"
                           : "床外周ラインは、作図では変更できません。「編　集」の「原点移動」で、図面全体と共に移動します。";
        break;
    }
    return std::string(yoso) + "の一辺なので、単独では、処理できません。\r\n\r\n" + hoho;
}

bool fukusuGyoKyohi(Messages& msg, int k, bool gaisyuSakujo) {
    if (!fukusuGyoYoso(k)) return false;
    msg.warn(fukusuGyoMessage(k, gaisyuSakujo), "注意");
    return true;
}

bool onajiYoso(const CellTable& z, int r, int q) {
    const FukusuGyoSyurui* a = fukusuGyoSyurui(z.toInt(col::ZumenSyubetu, r));
    const FukusuGyoSyurui* b = fukusuGyoSyurui(z.toInt(col::ZumenSyubetu, q));
    if (!a || !b || a->bango != b->bango) return false;
    if (a->bango == YosoBango::Gaisyu) return z.num(col::ZumenKai, r) == z.num(col::ZumenKai, q);
    return z.num(col::ZumenNo, r) == z.num(col::ZumenNo, q);
}

}  // namespace kenmora
