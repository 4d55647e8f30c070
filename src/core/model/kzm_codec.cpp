#include "model/kzm_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "base/cp932.h"
#include "base/file_io.h"

namespace kenmora::kzm {
namespace {

void putU16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

template <class T>
void putLE(std::string& out, T v) {
    static_assert(std::is_trivially_copyable_v<T>);
    unsigned char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
    out.append(reinterpret_cast<const char*>(b), sizeof(T));
}

template <class T>
T getLE(std::string_view buf, std::size_t& pos) {
    if (buf.size() - pos < sizeof(T)) throw WrongFormat("value cut off by the end of the file");
    unsigned char b[sizeof(T)];
    std::memcpy(b, buf.data() + pos, sizeof(T));
    if constexpr (std::endian::native == std::endian::big) std::reverse(b, b + sizeof(T));
    T v;
    std::memcpy(&v, b, sizeof(T));
    pos += sizeof(T);
    return v;
}

}  // namespace

Record newRecord() { return Record(kRecordSlots); }

void encodeValue(const Cell& v, std::string& out) {
    const auto tag = static_cast<uint16_t>(v.type());
    switch (v.type()) {
        case CellType::Empty:
        case CellType::Null:
            putU16(out, tag);
            return;
        case CellType::Integer:
            putU16(out, tag);
            putLE<int16_t>(out, static_cast<int16_t>(v.rawInt()));
            return;
        case CellType::Long:
            putU16(out, tag);
            putLE<int32_t>(out, static_cast<int32_t>(v.rawInt()));
            return;
        case CellType::Single:
            putU16(out, tag);
            putLE<float>(out, v.rawSingle());
            return;
        case CellType::Double:
        case CellType::Date:
            putU16(out, tag);
            putLE<double>(out, v.rawDouble());
            return;
        case CellType::Currency:
            putU16(out, tag);
            putLE<int64_t>(out, v.rawInt());
            return;
        case CellType::String:
            encodeText(cp932::fromUtf8(v.rawString()), out);
            return;
        case CellType::Boolean:
            putU16(out, tag);
            putU16(out, v.rawInt() ? 0xFFFF : 0);
            return;
        case CellType::Byte:
            putU16(out, tag);
            out.push_back(static_cast<char>(static_cast<uint8_t>(v.rawInt())));
            return;
    }
    throw EncodeError("unknown value type");
}

void encodeText(std::string_view bytes, std::string& out) {
    if (bytes.size() > kMaxTextBytes)
        throw EncodeError("a text of " + std::to_string(bytes.size()) + " bytes does not fit its 16-bit byte count");
    putU16(out, static_cast<uint16_t>(CellType::String));
    putU16(out, static_cast<uint16_t>(bytes.size()));
    out.append(bytes);
}

Cell decodeValue(std::string_view buf, std::size_t& pos) {
    if (pos > buf.size()) throw WrongFormat("position past the end of the file");
    const uint16_t tag = getLE<uint16_t>(buf, pos);
    switch (tag) {
        case 0: return Cell::empty();
        case 1: return Cell::null();
        case 2: return Cell::integer(getLE<int16_t>(buf, pos));
        case 3: return Cell::longInt(getLE<int32_t>(buf, pos));
        case 4: return Cell::single(getLE<float>(buf, pos));
        case 5: return Cell::dbl(getLE<double>(buf, pos));
        case 6: return Cell::currency(getLE<int64_t>(buf, pos));
        case 7: return Cell::date(getLE<double>(buf, pos));
        case 8: {
            const uint16_t n = getLE<uint16_t>(buf, pos);
            if (buf.size() - pos < n) throw WrongFormat("text cut off by the end of the file");
            std::string_view bytes = buf.substr(pos, n);
            pos += n;
            return Cell::str(cp932::toUtf8(bytes));
        }
        case 11: return Cell::boolean(getLE<uint16_t>(buf, pos) != 0);
        case 17: {
            if (buf.size() - pos < 1) throw WrongFormat("value cut off by the end of the file");
            return Cell::byte(static_cast<uint8_t>(buf[pos++]));
        }
        default:
            throw WrongFormat("unknown type tag " + std::to_string(tag));
    }
}

std::string encodeRecords(const std::vector<const Record*>& records) {
    std::string out;
    out.reserve(records.size() * kRecordSlots * 3);
    for (const Record* r : records) {
        if (!r || r->size() != std::size_t(kRecordSlots))
            throw EncodeError("a record must hold exactly 36001 values");
        for (const Cell& c : *r) encodeValue(c, out);
    }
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

RecordIndex::RecordIndex(std::string_view bytes, int count, std::size_t* bytesUsed) : bytes_(bytes) {
    // Offsets are 32-bit: a file the readers take is far smaller.
    if (bytes.size() > UINT32_MAX) throw WrongFormat("file too large");
    pos_.resize(std::size_t(count) * kRecordSlots);
    std::size_t pos = 0;
    auto need = [&](std::size_t n) {
        if (bytes.size() - pos < n) throw WrongFormat("value cut off by the end of the file");
    };
    for (uint32_t& at : pos_) {
        at = uint32_t(pos);
        need(2);
        const uint16_t tag = uint16_t(uint8_t(bytes[pos]) | (uint8_t(bytes[pos + 1]) << 8));
        pos += 2;
        std::size_t payload = 0;
        switch (tag) {
            case 0: case 1: payload = 0; break;
            case 2: case 11: payload = 2; break;
            case 3: case 4: payload = 4; break;
            case 5: case 6: case 7: payload = 8; break;
            case 17: payload = 1; break;
            case 8:
                need(2);
                payload = 2 + std::size_t(uint8_t(bytes[pos]) | (uint8_t(bytes[pos + 1]) << 8));
                if (bytes.size() - pos < payload) throw WrongFormat("text cut off by the end of the file");
                break;
            default: throw WrongFormat("unknown type tag " + std::to_string(tag));
        }
        need(payload);
        pos += payload;
    }
    if (bytesUsed) *bytesUsed = pos;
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
    return v.numberForm();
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
