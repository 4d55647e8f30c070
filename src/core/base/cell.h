// One typed value: a cell of the project tables and a slot of a data-file record.
// The data file keeps the type of every cell, and readers convert by form (text, number,
// Boolean, Integer) rather than by stored type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/untraced.h"

namespace kenmora {

enum class CellType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2,   // signed 16-bit
    Long = 3,      // signed 32-bit
    Single = 4,
    Double = 5,
    Currency = 6,  // signed 64-bit holding value x 10000
    Date = 7,      // days since 1899-12-30
    String = 8,
    Boolean = 11,
    Byte = 17,
};

bool isKnownCellType(uint16_t tag);

class Cell {
public:
    Cell() = default;  // Empty

    static Cell empty() { return Cell(); }
    static Cell null() { Cell c; c.type_ = CellType::Null; return c; }
    static Cell integer(int16_t v) { Cell c; c.type_ = CellType::Integer; c.u_.i = v; return c; }
    static Cell longInt(int32_t v) { Cell c; c.type_ = CellType::Long; c.u_.i = v; return c; }
    static Cell single(float v) { Cell c; c.type_ = CellType::Single; c.u_.d = v; return c; }
    static Cell dbl(double v) { Cell c; c.type_ = CellType::Double; c.u_.d = v; return c; }
    static Cell currency(int64_t scaled) { Cell c; c.type_ = CellType::Currency; c.u_.i = scaled; return c; }
    static Cell date(double v) { Cell c; c.type_ = CellType::Date; c.u_.d = v; return c; }
    static Cell str(std::string_view utf8) { Cell c; c.type_ = CellType::String; c.s_ = new std::string(utf8); return c; }
    static Cell boolean(bool v) { Cell c; c.type_ = CellType::Boolean; c.u_.i = v ? -1 : 0; return c; }
    static Cell byte(uint8_t v) { Cell c; c.type_ = CellType::Byte; c.u_.i = v; return c; }
    // The value of a cleared table cell: Integer 0.
    static Cell zero() { return integer(0); }

    CellType type() const { return type_; }
    bool isEmpty() const { return type_ == CellType::Empty; }
    bool isNull() const { return type_ == CellType::Null; }
    bool isString() const { return type_ == CellType::String; }
    bool isBoolean() const { return type_ == CellType::Boolean; }
    // Integer, Long, Single, Double, Currency, Date or Byte.
    bool isNumber() const;

    // Raw payloads (meaningful for the matching type).
    // Integer, Long, Currency (scaled), Boolean (-1/0), Byte; 0 for other types.
    int64_t rawInt() const { return holdsInt() ? u_.i : 0; }
    // Single (widened), Double, Date; 0 for other types.
    double rawDouble() const { return holdsDouble() ? u_.d : 0.0; }
    // The text of a String; "" for other types.
    const std::string& rawString() const;
    float rawSingle() const { return static_cast<float>(rawDouble()); }

    // Value in arithmetic: numbers as they are, Boolean -1/0, Empty and Null 0, a text its
    // leading number. Inline: the calculation and the joint runs read cells in their inner loops.
    double num() const {
        switch (type_) {
            case CellType::Integer: case CellType::Long: case CellType::Byte: case CellType::Boolean:
                return static_cast<double>(u_.i);
            case CellType::Single: case CellType::Double: case CellType::Date:
                return u_.d;
            case CellType::Currency:
                return static_cast<double>(u_.i) / 10000.0;
            case CellType::String:
                return textNum();
            default:
                return 0.0;
        }
    }
    // num() rounded half to even into an int (for codes and counters held as any type).
    int toInt() const;

    // ---- the reader conversions ----
    // Text form: a text is itself, a Boolean "True"/"False", a number its decimal form with at
    // most 15 significant digits, Empty "". Null has no text form (nullopt).
    std::optional<std::string> textForm() const;
    // Text form with Null read as "" (for display).
    std::string text() const;
    // Number form: the leading decimal number of the text form, 0 when none.
    double numberForm() const;
    // Boolean form: nullopt when the value has none (a text that is neither a number nor
    // "True"/"False", or Null).
    std::optional<bool> boolForm() const;
    // Integer form: the number form rounded half to even; Empty 0; nullopt for a text that is
    // no number, Null, or a value outside 16 bits.
    std::optional<int16_t> intForm() const;

    // Comparison with a number: numeric, Empty counting as 0; a text that is no number equals
    // no number.
    bool equals(double v) const;
    // Comparison with a text constant compares the text form.
    bool equalsText(std::string_view t) const { return text() == t; }

    // Same type and same payload (for tests and change detection).
    bool operator==(const Cell& o) const;

    Cell(const Cell& o) : type_(o.type_), u_(o.u_), s_(o.s_ ? new std::string(*o.s_) : nullptr) {}
    Cell(Cell&& o) noexcept : type_(o.type_), u_(o.u_), s_(std::exchange(o.s_, nullptr)) {}
    // A new text is made before anything of this cell changes, and the old one freed only once it
    // is replaced: a failed allocation leaves the cell as it was. A text short enough to need no
    // memory of its own, copied over a longer one, gives the long one's memory back (a longer text
    // keeps what the cell held): a kept project's short texts, made new by copying over what a
    // fuzz target's run read, then hold no memory that run allocated, and libFuzzer's leak re-run
    // stays rare.
    Cell& operator=(const Cell& o) {
        if (this == &o) return *this;
        if (o.s_ && s_) {
            *s_ = *o.s_;
            if (s_->size() <= shortText() && s_->capacity() > shortText()) s_->shrink_to_fit();
        } else {
            std::string* t = o.s_ ? new std::string(*o.s_) : nullptr;
            delete std::exchange(s_, t);
        }
        type_ = o.type_;
        u_ = o.u_;
        return *this;
    }
    Cell& operator=(Cell&& o) noexcept {
        if (this != &o) {
            delete std::exchange(s_, std::exchange(o.s_, nullptr));
            type_ = o.type_;
            u_ = o.u_;
        }
        return *this;
    }
    ~Cell() { delete s_; }
    // Makes the cell Cell::zero() in place: a table's clearing, inlined into its loop.
    [[gnu::always_inline]] void setZero() noexcept {
        delete std::exchange(s_, nullptr);
        type_ = CellType::Integer;
        u_.i = 0;
    }

private:
    // The longest text a std::string holds without memory of its own.
    static std::size_t shortText() { return std::string().capacity(); }
    double textNum() const;  // the leading number of a text cell
    bool holdsInt() const {
        return type_ == CellType::Integer || type_ == CellType::Long || type_ == CellType::Currency ||
               type_ == CellType::Boolean || type_ == CellType::Byte;
    }
    bool holdsDouble() const {
        return type_ == CellType::Single || type_ == CellType::Double || type_ == CellType::Date;
    }

    // Tables hold tens of thousands of cells and the calculation scans them on every redraw, so
    // a cell is kept small: the number shares one word, and the rare text lives on the heap.
    CellType type_ = CellType::Empty;
    // Copied as a whole (a union copies its bytes), read through the member of the type.
    union Payload {
        int64_t i = 0;
        double d;
    } u_;
    std::string* s_ = nullptr;  // owned; set only for String
};
static_assert(sizeof(Cell) == 24, "a cell stays three words: tables hold tens of thousands");

// A two-dimensional table of cells indexed (field, row) as the project tables are. Its cells are
// made at the first write: until then every cell reads as Cell::zero(), so a new project's large
// tables cost nothing to make, copy or drop.
class CellTable {
public:
    CellTable() = default;
    CellTable(int fields, int rows) : fields_(fields), rows_(rows) {}
    CellTable(const CellTable&) = default;
    CellTable(CellTable&&) noexcept = default;
    // An assigned table is another table: its mark moves on past both.
    CellTable& operator=(const CellTable& o) {
        const uint64_t k = std::max(kakiKaisu_, o.kakiKaisu_) + 1;
        fields_ = o.fields_, rows_ = o.rows_, kakiGyo_ = o.kakiGyo_, cells_ = o.cells_;
        kakiKaisu_ = k;
        return *this;
    }
    CellTable& operator=(CellTable&& o) noexcept {
        if (this == &o) return *this;
        const uint64_t k = std::max(kakiKaisu_, o.kakiKaisu_) + 1;
        fields_ = o.fields_, rows_ = o.rows_, kakiGyo_ = o.kakiGyo_, cells_ = std::move(o.cells_);
        o.cells_.clear();
        kakiKaisu_ = k;
        o.kakiKaisu_ = k + 1;
        return *this;
    }

    int fields() const { return fields_; }
    int rows() const { return rows_; }
    bool inRange(int field, int row) const { return field >= 0 && field < fields_ && row >= 0 && row < rows_; }
    // False while nothing has been written (every cell then reads as Cell::zero()).
    bool written() const { return !cells_.empty(); }

    // Moves on at every hand-out of a cell for writing, every fill and every assignment: a table
    // that shows the mark it showed before holds the cells it held then, so a keeper of a copy
    // (the editor's kept plan) compares the cells only when the mark moved.
    uint64_t kakiKaisu() const { return kakiKaisu_; }

    Cell& operator()(int field, int row) {
        const std::size_t i = index(field, row);
        ++kakiKaisu_;
        if (cells_.empty()) {
            make(Cell::zero());
            kakiGyo_ = 0;
        }
        if (row >= kakiGyo_) kakiGyo_ = row + 1;
        return cells_[i];
    }
    // Writes c unless the cell already holds it: a redraw that puts back the marks it put last time
    // leaves the write mark where it was. True when the cell changed.
    bool put(int field, int row, const Cell& c) {
        if (static_cast<const CellTable&>(*this)(field, row) == c) return false;
        (*this)(field, row) = c;
        return true;
    }
    const Cell& operator()(int field, int row) const {
        const std::size_t i = index(field, row);
        return cells_.empty() ? zeroCell() : cells_[i];
    }
    // The cells of one row, fields() of them in field order, for a reader that takes several cells
    // of a row: one range check and one address instead of one per cell. A table not yet written
    // gives a row of Cell::zero(). The pointer holds until the table is next written or reshaped.
    const Cell* gyo(int row) const {
        if (row < 0 || row >= rows_) throw std::out_of_range("cell row out of range");
        return cells_.empty() ? zeroGyo(fields_) : cells_.data() + std::size_t(row) * std::size_t(fields_);
    }
    // Arithmetic value of a cell.
    double num(int field, int row) const { return (*this)(field, row).num(); }
    int toInt(int field, int row) const { return (*this)(field, row).toInt(); }

    void fill(const Cell& c) {
        ++kakiKaisu_;
        if (cells_.empty()) make(c);
        else std::fill(cells_.begin(), cells_.end(), c);
        kakiGyo_ = rows_;
    }
    // Every cell to Cell::zero(), as fill(Cell::zero()), walking only the rows from 0 up to the
    // last one handed out for writing since the table was last cleared: the rows after it still
    // read zero. Untraced (base/untraced.h): a pure fill, run between every two reads of a fuzz
    // target over the rows a read wrote.
    KENMORA_UNTRACED void fillZero() {
        ++kakiKaisu_;
        if (!cells_.empty()) {
            Cell* const end = cells_.data() + std::size_t(kakiGyo_) * std::size_t(fields_);
            for (Cell* c = cells_.data(); c != end; ++c) c->setZero();
        }
        kakiGyo_ = 0;
    }
    void clearRow(int row) {
        if (cells_.empty()) {
            index(0, row);  // the same range check as a written row
            return;
        }
        for (int f = 0; f < fields_; ++f) (*this)(f, row) = Cell::zero();
    }
    // Same shape and the same cells, a table not yet written counting as all Cell::zero().
    bool operator==(const CellTable& o) const {
        if (fields_ != o.fields_ || rows_ != o.rows_) return false;
        if (cells_.empty() || o.cells_.empty()) {
            const std::vector<Cell>& made = cells_.empty() ? o.cells_ : cells_;
            for (const Cell& c : made)
                if (!(c == zeroCell())) return false;
            return true;
        }
        return cells_ == o.cells_;
    }

private:
    std::size_t index(int field, int row) const {
        if (!inRange(field, row)) throw std::out_of_range("cell index out of range");
        return std::size_t(row) * fields_ + field;
    }
    void make(const Cell& c) {
        cells_.assign(std::size_t(fields_) * std::size_t(rows_), c);
        kakiGyo_ = rows_;
    }
    static const Cell& zeroCell() {
        static const Cell zero = Cell::zero();
        return zero;
    }
    static const Cell* zeroGyo(int fields);
    int fields_ = 0;
    int rows_ = 0;
    // Rows 0..kakiGyo_ - 1 may hold cells other than Cell::zero(); the rows after them do not.
    int kakiGyo_ = 0;
    uint64_t kakiKaisu_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace kenmora
