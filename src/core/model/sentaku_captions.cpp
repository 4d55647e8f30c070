/*
 * Translates between the option numbers of two choices, their factors and the caption texts that
 * show them, using two fixed tables. The factor is matched exactly, with no tolerance, and a
 * factor found in no row gives -1.
 */
#include "model/sentaku_captions.h"

#include "model/project.h"

namespace kenmora {

namespace {

const struct {
    int option;
    double keisu;
    const char* moji;
} kZ[] = {{0, 1, "1.0"}, {1, 0.9, "0.9"}, {2, 0.8, "0.8"}, {3, 0.7, "0.7"}, {7, 1.2, "1.2"}};

// Row i belongs to option 14 + i, so the row order matters: 1.25 is row 1 and gives option 15.
const struct {
    double k;
    const char *l829, *l284, *l170, *l223;
} kK[] = {{1.5, "構造体係数=1.5", "1.5", "剪断調整係数 0.30Ｃi", "0.30"},
          {1.25, "構造体係数=1.25", "1.25", "剪断調整係数 0.25Ｃi", "0.25"},
          {1, "構造体係数=1.0", "1.0", "剪断調整係数 0.20Ｃi", "0.20"}};

}  // namespace

int tiikiKeisuOption(double z) {
    for (const auto& o : kZ)
        if (o.keisu == z) return o.option;
    return -1;
}

int kozotaiKeisuOption(double k) {
    for (int i = 0; i < 3; ++i)
        if (kK[i].k == k) return 14 + i;
    return -1;
}

// A number without a row, such as 4, leaves the project unchanged.
void tiikiKeisuSentaku(Project& p, int i) {
    for (const auto& z : kZ) {
        if (z.option != i) continue;
        p.TiikiKeisu = z.keisu;
        p.TiikiKeisuNO = int16_t(i);
        p.Label8.setText(18, z.moji);
        p.Label8.setText(51, z.moji);
    }
}

void kozotaiKeisuSentaku(Project& p, int i) {
    if (i < 14 || i > 16) return;
    const auto& c = kK[i - 14];
    p.KozotaiKeisu = c.k;
    p.Label8.setText(29, c.l829);
    p.Label3.setText(284, c.l284);
    p.Label3.setText(170, c.l170);
    p.Label3.setText(223, c.l223);
}

}  // namespace kenmora
