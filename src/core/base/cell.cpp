/*
 * Turns one typed cell into the text, number, Boolean or Integer a caller asks for, by switching
 * on the type tag that says which payload is live. Numeric types mostly go through num(). Texts
 * take one of two routes: a lenient one that reads a leading number, and the strict wholeNumber,
 * which refuses trailing characters. A form that does not exist comes back as nullopt rather than
 * as a default. The last function gives unwritten tables a row of zeros to read.
 */
#include "base/cell.h"

#include <cmath>

#include "base/vb.h"

namespace kenmora {

// The tags have gaps: 9, 10, 12 to 16 and everything above 17 are refused.
bool isKnownCellType(uint16_t tag) {
    switch (tag) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 11: case 17:
            return true;
        default:
            return false;
    }
}

// The static empty string gives cells without a text something that outlives the call, since a
// reference is returned.
const std::string& Cell::rawString() const {
    static const std::string kEmpty;
    return s_ ? *s_ : kEmpty;
}

// Boolean is left out, although num() gives it a value of -1 or 0.
bool Cell::isNumber() const {
    switch (type_) {
        case CellType::Integer: case CellType::Long: case CellType::Single: case CellType::Double:
        case CellType::Currency: case CellType::Date: case CellType::Byte:
            return true;
        default:
            return false;
    }
}

double Cell::textNum() const { return vb::Val(rawString()); }

int Cell::toInt() const {
    // Currency must not join this shortcut: its payload is scaled, so 1.5 would come out as 15000.
    if (type_ == CellType::Integer || type_ == CellType::Long || type_ == CellType::Byte ||
        type_ == CellType::Boolean)
        return static_cast<int>(u_.i);
    auto v = vb::CLng(num());
    // A value CLng has no result for becomes 0, so callers cannot tell it from a real 0.
    return v ? *v : 0;
}

std::optional<std::string> Cell::textForm() const {
    switch (type_) {
        case CellType::Empty: return std::string();
        case CellType::Null: return std::nullopt;
        case CellType::String: return rawString();
        case CellType::Boolean: return std::string(u_.i ? "True" : "False");
        case CellType::Integer: case CellType::Long: case CellType::Byte:
            return std::to_string(u_.i);
        case CellType::Single: return vb::CStrSingle(static_cast<float>(u_.d));
        case CellType::Currency: return vb::CStr(static_cast<double>(u_.i) / 10000.0);
        default: return vb::CStr(u_.d);
    }
}

std::string Cell::text() const {
    auto t = textForm();
    return t ? *t : std::string();
}

// Because this goes through the text, a True cell gives 0 here but -1 from num().
double Cell::numberForm() const { return vb::Val(text()); }

// Whether a text is a number as a whole (blanks around it allowed), and its value.
static std::optional<double> wholeNumber(std::string_view s) {
    std::string t = vb::Trim(s);
    if (t.empty()) return std::nullopt;
    std::size_t i = 0;
    if (t[i] == '+' || t[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') digits = true;
        else if (c == '.' && !point) point = true;
        else break;
    }
    // A lone sign or point is no number.
    if (!digits) return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        std::size_t k = j;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') ++k;
        // An exponent mark needs digits after it: "1e" and "1e+" are refused.
        if (k == j) return std::nullopt;
        i = k;
    }
    // "12abc" stops at index 2 of 5 and is refused, where textNum would read 12.
    if (i != t.size()) return std::nullopt;
    return vb::Val(t);
}

std::optional<bool> Cell::boolForm() const {
    switch (type_) {
        case CellType::Empty: return false;
        case CellType::Null: return std::nullopt;
        case CellType::Boolean: return u_.i != 0;
        case CellType::String: {
            if (rawString() == "True") return true;
            if (rawString() == "False") return false;
            auto n = wholeNumber(rawString());
            if (!n) return std::nullopt;
            // A number written out beyond every double reads as 0 but is no 0.
            const std::string_view t = rawString();
            // Only digits before the exponent mark count: "0e5" stays false, while "1e-400" is
            // true.
            return *n != 0.0 || t.substr(0, t.find_first_of("eE")).find_first_of("123456789") != std::string_view::npos;
        }
        default: return num() != 0.0;
    }
}

std::optional<int16_t> Cell::intForm() const {
    switch (type_) {
        case CellType::Empty: return int16_t(0);
        case CellType::Null: return std::nullopt;
        case CellType::Boolean: return static_cast<int16_t>(u_.i);
        case CellType::String: {
            if (rawString() == "True") return int16_t(-1);
            if (rawString() == "False") return int16_t(0);
            auto n = wholeNumber(rawString());
            if (!n) return std::nullopt;
            return vb::CInt(*n);
        }
        default: return vb::CInt(num());
    }
}

// Null equals nothing, not even 0, and a True cell equals -1 but the text "True" does not.
bool Cell::equals(double v) const {
    switch (type_) {
        case CellType::Empty: return v == 0.0;
        case CellType::Null: return false;
        case CellType::String: {
            auto n = wholeNumber(rawString());
            return n && *n == v;
        }
        default: return num() == v;
    }
}

bool Cell::operator==(const Cell& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case CellType::Empty: case CellType::Null: return true;
        case CellType::String: return rawString() == o.rawString();
        case CellType::Single: case CellType::Double: case CellType::Date:
            // NaN matches NaN here, otherwise CellTable::put would report a change on every
            // rewrite of such a cell.
            return u_.d == o.u_.d || (std::isnan(u_.d) && std::isnan(o.u_.d));
        default: return u_.i == o.u_.i;
    }
}

const Cell* CellTable::zeroGyo(int fields) {
    // One zero row wide enough for every table the program makes, shared; a wider table (none
    // today) gets a row of its own width per thread, which a still wider one replaces.
    static const std::vector<Cell> zeros(256, Cell::zero());
    if (std::size_t(fields) <= zeros.size()) return zeros.data();
    thread_local std::vector<Cell> wide;
    // The row only grows, so narrower tables reuse it; growing can invalidate pointers handed out
    // earlier on this thread.
    if (wide.size() < std::size_t(fields)) wide.assign(std::size_t(fields), Cell::zero());
    return wide.data();
}

}  // namespace kenmora
