#include "model/kzm_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "base/cp932.h"
#include "base/file_io.h"

namespace kenmora::kzm {

Record newRecord() { return Record(kRecordSlots); }

void valueCutOff() { throw WrongFormat("value cut off by the end of the file"); }
void textCutOff() { throw WrongFormat("text cut off by the end of the file"); }
void unknownTag(unsigned tag) { throw WrongFormat("unknown type tag " + std::to_string(tag)); }
void unknownType() { throw EncodeError("unknown value type"); }

namespace {

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

[[noreturn]] void textTooLong(std::size_t bytes) {
    throw EncodeError("a text of " + std::to_string(bytes) + " bytes does not fit its 16-bit byte count");
}

// Encodes every value but a String; false for a String.
bool encodeFixed(const Cell& v, std::string& out) {
    char b[kMaxFixedBytes];
    const char* end = putFixed(b, v);
    if (!end) return false;
    out.append(b, std::size_t(end - b));
    return true;
}

}  // namespace

void encodeValue(const Cell& v, std::string& out) {
    if (!encodeFixed(v, out)) encodeText(cp932::fromUtf8(v.rawString()), out);
}

bool tryEncodeValue(const Cell& v, std::string& out) {
    if (encodeFixed(v, out)) return true;
    const std::string& text = v.rawString();
    if (isAscii(text)) {
        // The common text is ASCII, the same bytes in code page 932: no conversion.
        if (text.size() > kMaxTextBytes) return false;
        encodeText(text, out);
        return true;
    }
    const std::string bytes = cp932::fromUtf8(text);
    if (bytes.size() > kMaxTextBytes) return false;
    encodeText(bytes, out);
    return true;
}

void encodeEmpties(int count, std::string& out) {
    if (count > 0) out.append(std::size_t(count) * 2, '\0');
}

void encodeText(std::string_view bytes, std::string& out) {
    if (bytes.size() > kMaxTextBytes) textTooLong(bytes.size());
    const auto n = static_cast<uint16_t>(bytes.size());
    const char head[4] = {char(uint16_t(CellType::String)), 0, char(n & 0xFF), char(n >> 8)};
    out.append(head, 4);
    out.append(bytes);
}

namespace {

// The little-endian value at p, whose bytes the caller has checked.
template <class T>
T loadLE(const unsigned char* p) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, p, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
    T v;
    std::memcpy(&v, b, sizeof(T));
    return v;
}

}  // namespace

Cell decodeValue(std::string_view buf, std::size_t& pos) {
    if (pos > buf.size()) throw WrongFormat("position past the end of the file");
    const auto* b = reinterpret_cast<const unsigned char*>(buf.data());
    // The tag and every length checked at once; the payload is then read without checks.
    const std::size_t length = valueLength(b, buf.size(), pos);
    const unsigned tag = unsigned(b[pos]) | (unsigned(b[pos + 1]) << 8);
    const unsigned char* p = b + pos + 2;
    pos += length;
    switch (tag) {
        case 0: return Cell::empty();
        case 1: return Cell::null();
        case 2: return Cell::integer(loadLE<int16_t>(p));
        case 3: return Cell::longInt(loadLE<int32_t>(p));
        case 4: return Cell::single(loadLE<float>(p));
        case 5: return Cell::dbl(loadLE<double>(p));
        case 6: return Cell::currency(loadLE<int64_t>(p));
        case 7: return Cell::date(loadLE<double>(p));
        case 8: {
            const std::string_view bytes(reinterpret_cast<const char*>(p) + 2, length - 4);
            // An ASCII text is the same bytes in UTF-8: made once, with no conversion.
            return isAscii(bytes) ? Cell::str(bytes) : Cell::str(cp932::toUtf8(bytes));
        }
        case 11: return Cell::boolean(loadLE<uint16_t>(p) != 0);
        case 17: return Cell::byte(*p);
        default: unknownTag(tag);  // valueLength refused it already
    }
}

std::string encodeRecords(const std::vector<const Record*>& records) {
    for (const Record* r : records)
        if (!r || r->size() != std::size_t(kRecordSlots))
            throw EncodeError("a record must hold exactly 36001 values");
    // Written through a pointer into a buffer sized once for a full file (4 bytes a slot, an Integer's
    // length) and grown only when the values are longer.
    std::string out(records.size() * kRecordSlots * 4, '\0');
    char* p = out.data();
    auto room = [&](std::size_t n) {
        if (std::size_t(out.data() + out.size() - p) < n) {
            const std::size_t at = std::size_t(p - out.data());
            out.resize(std::max(out.size() * 2, at + n));
            p = out.data() + at;
        }
    };
    std::string bytes;
    for (const Record* r : records) {
        for (const Cell& c : *r) {
            room(kMaxFixedBytes);
            if (char* end = putFixed(p, c)) {
                p = end;
                continue;
            }
            cp932::fromUtf8(c.rawString(), bytes);
            if (bytes.size() > kMaxTextBytes) textTooLong(bytes.size());
            room(4 + bytes.size());
            p = putText(p, bytes);
        }
    }
    out.resize(std::size_t(p - out.data()));
    return out;
}

std::vector<Record> decodeRecords(std::string_view bytes, int count, std::size_t* bytesUsed) {
    std::vector<Record> records;
    records.reserve(std::size_t(count));
    std::size_t pos = 0;
    for (int k = 0; k < count; ++k) {
        Record r;
        r.reserve(kRecordSlots);
        for (int s = 0; s < kRecordSlots; ++s) r.push_back(decodeValue(bytes, pos));
        records.push_back(std::move(r));
    }
    if (bytesUsed) *bytesUsed = pos;
    return records;
}

bool writeRecordsFile(const std::filesystem::path& path, const std::vector<const Record*>& records,
                      std::string* error) {
    const std::string data = encodeRecords(records);  // may throw before anything is written
    return fileio::saveFile(path, data, error);
}

std::optional<std::string> readFileBytes(const std::filesystem::path& path) {
    fileio::ReadResult r = fileio::readFile(path, kMaxFileBytes);
    if (!r.ok()) return std::nullopt;
    return std::move(r.bytes);
}

std::optional<std::vector<Record>> readRecordsFile(const std::filesystem::path& path, int count) {
    auto bytes = readFileBytes(path);
    if (!bytes) return std::nullopt;
    return decodeRecords(*bytes, count);
}

std::string readText(const Cell& v) {
    auto t = v.textForm();
    if (!t) throw WrongFormat("a Null value used as a value");
    return *t;
}

double readNumber(const Cell& v) {
    if (v.isNull()) throw WrongFormat("a Null value used as a value");
    // A number stored as a number is taken bit for bit: its 15-digit text would lose the last
    // bits, and a read and write of an unchanged file would change it.
    switch (v.type()) {
        case CellType::Integer: case CellType::Long: case CellType::Byte: case CellType::Single:
        case CellType::Double:
            return v.num();
        default:
            return v.numberForm();
    }
}

bool readBool(const Cell& v) {
    auto b = v.boolForm();
    if (!b) throw WrongFormat("a value without a Boolean form");
    return *b;
}

int16_t readInt(const Cell& v) {
    auto i = v.intForm();
    if (!i) throw WrongFormat("a value without an Integer form");
    return *i;
}

}  // namespace kenmora::kzm
