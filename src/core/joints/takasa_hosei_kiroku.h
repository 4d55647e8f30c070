// One element of the corrected-wall list: a strength element whose strength the precise method
// corrected for the brace height or a face element's height, with the values the lists show.
#pragma once

#include <string>

namespace kenmora {

struct TakasaHoseiKiroku {
    int kai = 1;           // storey 1..3
    bool yHoko = false;    // direction Y (else X)
    double x = 0, y = 0;   // m: the start and the line of an X element, the line and the start of a Y
    std::string code;      // specification symbol, joint, opening and deterioration digits, class, mark
    double nagasa = 0;     // length, m
    double sotoTaka = 0, kabeTaka = 0, utiTaka = 0;  // outer face, inner wall and inner face heights, m
    double siyoNo = 0;     // specification number 1..40 (KabeListSiyoNo2)
    double sotoHoseiRitu = 0, takasaHi = 0, utiHoseiRitu = 0;
    double sotoTairyoku = 0, sotoGosei = 0;
    double jikugumiTairyoku = 0, jikugumiGosei = 0;
    double utiTairyoku = 0, utiGosei = 0;
    double kijunTairyoku = 0, kijunGosei = 0;
};

}  // namespace kenmora
