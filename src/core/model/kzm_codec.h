// The container of the project data file and its relatives (".kzm", ".kzw", ".kzmw", the older
// ".pxb"/".kzs", "WorkBack.Dat"): records of 36001 typed values, written back to back with no
// signature, descriptor or padding. One value is a 16-bit little-endian type tag and its payload;
// texts are a 16-bit byte count and code-page-932 bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/cell.h"
#include "base/untraced.h"

namespace kenmora::kzm {

inline constexpr int kRecordSlots = 36001;  // slots 0..36000
inline constexpr std::size_t kMaxTextBytes = 65535;
// The largest file the readers take: far above any file of two records a project writes
// (about 0.3 MB), far below what would exhaust memory.
inline constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;

// A record: exactly kRecordSlots values, Empty until filled.
using Record = std::vector<Cell>;
Record newRecord();

// A file that is not of this container ("読込ファイルの形式が違います。" for the readers):
// an unknown tag, a value cut off by the end of the file, or a value used in a form it has none of.
class WrongFormat : public std::runtime_error {
public:
    explicit WrongFormat(const std::string& what) : std::runtime_error(what) {}
};

// A value that cannot be written: a text of more than 65535 bytes once converted.
class EncodeError : public std::runtime_error {
public:
    explicit EncodeError(const std::string& what) : std::runtime_error(what) {}
};

// ---- one value ----
// A cell of a type no tag is known for (never made by Cell's constructors); throws EncodeError.
[[noreturn]] void unknownType();
// Appends the encoding of v. Throws EncodeError for a text too long for its 16-bit count.
void encodeValue(const Cell& v, std::string& out);
// Appends a String value whose code-page-932 bytes are given (at most kMaxTextBytes).
void encodeText(std::string_view cp932Bytes, std::string& out);
// As encodeValue, but a text too long for its count appends nothing and gives false.
bool tryEncodeValue(const Cell& v, std::string& out);
// Appends count Empty values (nothing for count <= 0).
void encodeEmpties(int count, std::string& out);

// The longest encoding of a value that is not a String: its tag and 8 bytes.
inline constexpr std::size_t kMaxFixedBytes = 10;
// Writes the encoding of v at p, which has room for kMaxFixedBytes, and returns the end of what it
// wrote; nullptr, writing nothing, for a String. The one place of every fixed value's bytes: the
// appending encoders and a writer that sizes its buffer once both write through it.
[[gnu::always_inline]] inline char* putFixed(char* p, const Cell& v) {
    const auto tag = static_cast<uint16_t>(v.type());
    // The tag and payload assembled apart and stored in one copy of a fixed length.
    auto put = [&](auto x) {
        unsigned char b[2 + sizeof x];
        b[0] = uint8_t(tag & 0xFF);
        b[1] = uint8_t(tag >> 8);
        std::memcpy(b + 2, &x, sizeof x);
        if constexpr (std::endian::native == std::endian::big) std::reverse(b + 2, b + sizeof b);
        std::memcpy(p, b, sizeof b);
        return p + sizeof b;
    };
    switch (v.type()) {
        case CellType::Empty:
        case CellType::Null: {
            const unsigned char b[2] = {uint8_t(tag), 0};
            std::memcpy(p, b, 2);
            return p + 2;
        }
        case CellType::Integer: return put(static_cast<int16_t>(v.rawInt()));
        case CellType::Long: return put(static_cast<int32_t>(v.rawInt()));
        case CellType::Single: return put(v.rawSingle());
        case CellType::Double:
        case CellType::Date: return put(v.rawDouble());
        case CellType::Currency: return put(static_cast<int64_t>(v.rawInt()));
        case CellType::Boolean: return put(static_cast<uint16_t>(v.rawInt() ? 0xFFFF : 0));
        case CellType::Byte: return put(static_cast<uint8_t>(v.rawInt()));
        case CellType::String: return nullptr;
    }
    unknownType();
}
// Writes a String value whose code-page-932 bytes are given (at most kMaxTextBytes) at p, which
// has room for 4 + bytes.size(), and returns the end.
inline char* putText(char* p, std::string_view bytes) {
    const auto n = static_cast<uint16_t>(bytes.size());
    p[0] = char(uint16_t(CellType::String));
    p[1] = 0;
    p[2] = char(n & 0xFF);
    p[3] = char(n >> 8);
    if (n) std::memcpy(p + 4, bytes.data(), n);
    return p + 4 + n;
}
// Decodes the value at pos and advances pos past it. Throws WrongFormat for an unknown tag or a
// value that runs past the end of the buffer; never reads past it.
Cell decodeValue(std::string_view buf, std::size_t& pos);

// ---- records ----
// The encoding of the records one after the other. Throws EncodeError (nothing is produced).
std::string encodeRecords(const std::vector<const Record*>& records);
// Decodes count records from the start of bytes; bytes after them are ignored. Throws
// WrongFormat. bytesUsed, when given, receives the length of the decoded part.
std::vector<Record> decodeRecords(std::string_view bytes, int count, std::size_t* bytesUsed = nullptr);

// The faults of a value, thrown out of line so that valueLength stays small enough to inline.
[[noreturn]] void valueCutOff();
[[noreturn]] void textCutOff();
[[noreturn]] void unknownTag(unsigned tag);

// The length of the value at pos (its tag and payload) in the n bytes at b, each tag and length
// checked as decodeValue checks them: throws WrongFormat for an unknown tag or a value that runs
// past the end; never reads past it.
inline std::size_t valueLength(const unsigned char* b, std::size_t n, std::size_t pos) {
    if (n - pos < 2) valueCutOff();
    const unsigned tag = unsigned(b[pos]) | (unsigned(b[pos + 1]) << 8);
    std::size_t payload;
    switch (tag) {
        case 0: case 1: return 2;
        case 2: case 11: payload = 2; break;
        case 3: case 4: payload = 4; break;
        case 5: case 6: case 7: payload = 8; break;
        case 17: payload = 1; break;
        case 8:
            if (n - pos - 2 < 2) valueCutOff();
            payload = 2 + (std::size_t(b[pos + 2]) | (std::size_t(b[pos + 3]) << 8));
            if (n - pos - 2 < payload) textCutOff();
            return 2 + payload;
        default: unknownTag(tag);
    }
    if (n - pos - 2 < payload) valueCutOff();
    return 2 + payload;
}

// Skips count values from pos (as many valueLength steps), a run of Empty values eight bytes at a
// time: the slots no field names, most of a file, are Empty. Untraced (base/untraced.h): no input
// gains anything from one Empty slot more or less.
KENMORA_UNTRACED inline std::size_t skipValues(const unsigned char* b, std::size_t n, std::size_t pos, int count) {
    while (count > 0) {
        if (count >= 4 && n - pos >= 8) {
            uint64_t w;
            std::memcpy(&w, b + pos, 8);
            if (w == 0) {
                pos += 8;
                count -= 4;
                continue;
            }
        }
        pos += valueLength(b, n, pos);
        --count;
    }
    return pos;
}

// ---- files ----
// Writes the records to path by the durable save (base/file_io.h); a failure leaves any previous
// file intact. Throws EncodeError before touching the disk; returns false (with a reason in
// *error when given) when the file cannot be written.
bool writeRecordsFile(const std::filesystem::path& path, const std::vector<const Record*>& records,
                      std::string* error = nullptr);
// Reads the whole file; nullopt when it is missing, no regular file, larger than kMaxFileBytes or
// cannot be read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path);
// Reads count records from the start of the file. nullopt when the file cannot be read; throws
// WrongFormat when it is not of this container.
std::optional<std::vector<Record>> readRecordsFile(const std::filesystem::path& path, int count);

// ---- the readers' conversions, failing as a file of the wrong format ----
std::string readText(const Cell& v);      // Null fails
double readNumber(const Cell& v);          // Null fails
bool readBool(const Cell& v);              // Null and a text that is neither number nor True/False fail
int16_t readInt(const Cell& v);            // Null, a text that is no number, or out of 16 bits fail

}  // namespace kenmora::kzm
