/*
 * Builds the whole DXF as one growing string, in which a line with a group code is followed by a
 * line with its value. The prologue comes first, then the records, then owari; nothing checks that
 * order. The prologue and each finished record stop after a lone "  0", the code that announces
 * the next entity or section end, so whatever follows starts directly with its name. Every line
 * goes through gyo, which alone appends to out_.
 */
#include "exchange/dxf_kaki.h"

#include <cmath>

#include "base/cp932.h"
#include "base/vb.h"

namespace kenmora::dxf {

std::string suti(double v) { return vb::Str(v) + " "; }

std::string iro(int colour) {
    std::string s = std::to_string(colour);
    // Six or more digits get no padding; the size test comes first because the unsigned difference
    // would wrap round to a huge count. 256 gives three blanks and "256".
    return std::string(s.size() < 6 ? 6 - s.size() : 0, ' ') + s;
}

void DxfKaki::gyo(std::string_view literal) {
    out_ += literal;
    out_ += "\r\n";
}

void DxfKaki::suti(double v) { gyo(dxf::suti(v)); }

void DxfKaki::moji(std::string_view utf8) {
    std::string t(utf8);
    for (char& c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    gyo(cp932::fromUtf8(t));
}

void DxfKaki::prologue() {
    // The list leaves the LTYPE table open for the rows below; its last value, 5, is their number
    // and has to follow a change of ltypes.
    for (const char* l : {"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1009",
                          // The code page, so that every reader decodes the texts as written.
                          "  9", "$DWGCODEPAGE", "  3", "ANSI_932",
                          "  9", "$INSBASE", "10", "0", "20", "0", "30", "0",
                          "9", "$EXTMIN", " 10", "     0", " 20", "     0",
                          "  9", "$EXTMAX", " 10", "59400", " 20", "42000",
                          "  9", "$LIMMIN", " 10", "     0", " 20", "     0",
                          "  9", "$LIMMAX", " 10", "59400", " 20", "42000",
                          "  9", "$LTSCALE", " 40", "100.0",
                          "  0", "ENDSEC",
                          "  0", "SECTION", "  2", "TABLES",
                          "  0", "TABLE", "  2", "LTYPE", " 70", "     5"})
        gyo(l);
    struct LType {
        const char* name;
        const char* setumei;
        const char* su;
        const char* goukei;
        std::initializer_list<const char*> yoso;
    };
    static const LType ltypes[] = {
        {"CONTINUOUS", "実線", "     0", "0.0", {}},
        {"HIDDEN", "破線", "     2", "5.0", {"2.5", "-2.5"}},
        {"DOT", "点線", "     2", "2.50", {"1.25", "-1.25"}},
        {"CENTER", "一点鎖線", "     4", "10.0", {"6.25", "-1.25", "1.25", "-1.25"}},
        {"DIVIDE", "二点鎖線", "     6", "10.0", {"3.25", "-1.25", "1.25", "-1.25", "1.25", "-1.25"}},
    };
    for (const LType& t : ltypes) {
        gyo("  0");
        gyo("LTYPE");
        gyo("  2");
        gyo(t.name);
        gyo(" 70");
        gyo("    64");
        gyo("  3");
        moji(t.setumei);
        gyo(" 72");
        gyo("    65");
        gyo(" 73");
        gyo(t.su);
        gyo(" 40");
        gyo(t.goukei);
        for (const char* e : t.yoso) {
            gyo(" 49");
            gyo(e);
        }
    }
    for (const char* l : {"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "BLOCKS", "  0", "ENDSEC", "  0",
                          "SECTION", "  2", "ENTITIES", "  0"})
        gyo(l);
}

void DxfKaki::owari() {
    // No "  0" of its own: the last record, or the prologue when nothing was drawn, has already
    // written it.
    gyo("ENDSEC");
    gyo("  0");
    gyo("EOF");
}

namespace {
bool yuko(std::initializer_list<double> v) {
    for (double d : v)
        if (!std::isfinite(d)) return false;
    return true;
}
}  // namespace

void DxfKaki::line(std::string_view layer, std::string_view lineType, int colour, double x1, double y1, double x2,
                   double y2) {
    // Tested before the first gyo, since a record broken off halfway would put group codes and
    // values out of step.
    if (!yuko({x1, y1, x2, y2})) return;
    gyo("LINE");
    gyo("  8");
    gyo(layer);
    gyo("  6");
    gyo(lineType);
    gyo(" 62");
    gyo(iro(colour));
    gyo(" 10");
    suti(x1);
    gyo(" 20");
    suti(y1);
    gyo(" 11");
    suti(x2);
    gyo(" 21");
    suti(y2);
    gyo("  0");
}

void DxfKaki::circle(std::string_view layer, std::string_view lineType, int colour, double x, double y,
                     std::string_view radius) {
    if (!yuko({x, y})) return;
    gyo("CIRCLE");
    gyo("  8");
    gyo(layer);
    gyo("  6");
    gyo(lineType);
    gyo(" 62");
    gyo(iro(colour));
    gyo(" 10");
    suti(x);
    gyo(" 20");
    suti(y);
    gyo(" 40");
    gyo(radius);
    gyo("  0");
}

void DxfKaki::text(std::string_view layer, int colour, double x, double y, std::string_view height,
                   std::string_view moji, std::string_view rotation) {
    if (!yuko({x, y})) return;
    gyo("TEXT");
    gyo("  8");
    gyo(layer);
    gyo(" 62");
    gyo(iro(colour));
    gyo(" 10");
    suti(x);
    gyo(" 20");
    suti(y);
    gyo(" 40");
    gyo(height);
    gyo("  1");
    this->moji(moji);
    gyo(" 41");
    gyo(cadType_ == 0 ? "0" : "0.8");
    gyo(" 50");
    gyo(rotation);
    gyo("  0");
}

// The caller writes position, height and text between this and hyoMojiSyuryo; the "10" here is the
// layer name, not a group code.
void DxfKaki::hyoMojiKaisi() {
    gyo("TEXT");
    gyo("  8");
    gyo("10");
    gyo(" 62");
    gyo(iro(3));
}

void DxfKaki::hyoMojiSyuryo(double w) {
    gyo(" 41");
    if (cadType_ == 0) gyo("0");
    else suti(w);
    gyo(" 50");
    gyo("0");
    gyo("  0");
}

}  // namespace kenmora::dxf
