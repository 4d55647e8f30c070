// The container of the project data file and its relatives (".kzm", ".kzw", ".kzmw", the older
// ".pxb"/".kzs", "WorkBack.Dat"): records of 36001 typed values, written back to back with no
// signature, descriptor or padding. One value is a 16-bit little-endian type tag and its payload;
// texts are a 16-bit byte count and code-page-932 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/cell.h"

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
// Appends the encoding of v. Throws EncodeError for a text too long for its 16-bit count.
void encodeValue(const Cell& v, std::string& out);
// Appends a String value whose code-page-932 bytes are given (at most kMaxTextBytes).
void encodeText(std::string_view cp932Bytes, std::string& out);
// Decodes the value at pos and advances pos past it. Throws WrongFormat for an unknown tag or a
// value that runs past the end of the buffer; never reads past it.
Cell decodeValue(std::string_view buf, std::size_t& pos);

// ---- records ----
// The encoding of the records one after the other. Throws EncodeError (nothing is produced).
std::string encodeRecords(const std::vector<const Record*>& records);
// Decodes count records from the start of bytes; bytes after them are ignored. Throws
// WrongFormat. bytesUsed, when given, receives the length of the decoded part.
std::vector<Record> decodeRecords(std::string_view bytes, int count, std::size_t* bytesUsed = nullptr);

// Where each value of count records lies in bytes, every tag and length checked as decodeRecords
// checks them (throws WrongFormat); a value is decoded only when asked for, so a reader that looks
// at each slot once builds no value twice. bytes must outlive the index.
class RecordIndex {
public:
    RecordIndex(std::string_view bytes, int count, std::size_t* bytesUsed = nullptr);
    // The value in a slot of a record (0 the first), decoded from the bytes.
    Cell value(int record, int slot) const {
        std::size_t pos = pos_.at(std::size_t(record) * kRecordSlots + std::size_t(slot));
        return decodeValue(bytes_, pos);
    }
    // The values of count consecutive slots from slot on, each passed to f(i, value) in order.
    template <class F>
    void values(int record, int slot, int count, F&& f) const {
        if (slot < 0 || count < 0 || slot + count > kRecordSlots) throw WrongFormat("slots out of the record");
        std::size_t pos = pos_.at(std::size_t(record) * kRecordSlots + std::size_t(slot));
        for (int i = 0; i < count; ++i) f(i, decodeValue(bytes_, pos));
    }

private:
    std::string_view bytes_;
    std::vector<uint32_t> pos_;
};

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
