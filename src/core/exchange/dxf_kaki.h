// The DXF writer of the plan export: an ASCII DXF of release 12 built line by line in memory
// (CR LF line ends, texts in code page 932), with the fixed prologue, the end of the file and the
// LINE, CIRCLE and TEXT records the plan, its labels and its tables are made of.
#pragma once

#include <string>
#include <string_view>

namespace kenmora::dxf {

// The number form of every computed value: Str's form (a blank before a value that is not
// negative, at most 15 significant digits, no trailing zeros, no zero before the point) and one
// trailing blank: 12.5 " 12.5 ", -250 "-250 ", 0.8 " .8 ".
std::string suti(double v);

// A colour line: the DXF colour number right-justified in six characters ("     1").
std::string iro(int colour);

class DxfKaki {
public:
    // Width factor of the label texts and the table texts: "0" for the special CAD type (0).
    explicit DxfKaki(int cadType = 1) : cadType_(cadType) {}

    int cadType() const { return cadType_; }
    // One literal line, written as given.
    void gyo(std::string_view literal);
    // One computed value in the number form.
    void suti(double v);
    // One text line: converted to code page 932 ("?" for what the page lacks), a control
    // character (a line break in a damaged name) written as "?" so the line structure holds.
    void moji(std::string_view utf8);

    // HEADER, TABLES (the line types), an empty BLOCKS, and the head of ENTITIES up to its "  0".
    void prologue();
    // "ENDSEC", "  0", "EOF".
    void owari();

    // Records in drawing coordinates (the caller has applied the origin). A record with a value
    // that is no finite number is left out whole: the file never holds NaN or infinity.
    void line(std::string_view layer, std::string_view lineType, int colour, double x1, double y1, double x2,
              double y2);
    void circle(std::string_view layer, std::string_view lineType, int colour, double x, double y,
                std::string_view radius);
    // A label text: height and rotation are literals; the width factor "0.8" (or "0").
    void text(std::string_view layer, int colour, double x, double y, std::string_view height, std::string_view moji,
              std::string_view rotation);

    // Table texts: the head (layer "10", colour 3) and the tail (width factor w, rotation "0").
    void hyoMojiKaisi();
    void hyoMojiSyuryo(double w);

    const std::string& bytes() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    int cadType_;
    std::string out_;
};

}  // namespace kenmora::dxf
