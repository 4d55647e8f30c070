#include "base/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace kenmora::cp932 {
namespace {

// One conversion descriptor per direction, opened on first use. The program is single-threaded;
// thread_local keeps tests that run conversions in parallel safe as well.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in; on an unconvertible or invalid sequence, appends the replacement and skips
    // the offending input unit (one UTF-8 character, or one CP932 byte).
    std::string run(std::string_view in, std::string_view replacement, bool utf8Input) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.reserve(in.size() * 2 + 4);
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        char buf[4096];
        while (srcLeft > 0) {
            char* dst = buf;
            std::size_t dstLeft = sizeof buf;
            std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, dst - buf);
            if (r == static_cast<std::size_t>(-1)) {
                if (errno == E2BIG) continue;
                // EILSEQ or EINVAL: replace one unit and go on.
                out.append(replacement);
                std::size_t skip = 1;
                if (utf8Input) {
                    unsigned char c = static_cast<unsigned char>(*src);
                    skip = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
                    if (skip > srcLeft) skip = srcLeft;
                } else {
                    // A lead byte followed by an invalid trail: drop only the lead byte.
                }
                src += skip;
                srcLeft -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        char* dst = buf;
        std::size_t dstLeft = sizeof buf;
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf, dst - buf);
        return out;
    }

    iconv_t descriptor() const { return cd_; }

private:
    iconv_t cd_;
};

Converter& toCp932() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}
Converter& fromCp932() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

bool isAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// What iconv makes of one character alone: its bytes, none when it refuses it, or that the table
// cannot stand for it (an outcome other than one whole character taken or refused untouched), in
// which case the text goes through iconv.
struct Probe {
    enum Kind : uint8_t { Taken, Refused, Incomplete, Other } kind;
    uint8_t len = 0;
    char bytes[4] = {};
};

Probe probe(Converter& cv, std::string_view in) {
    iconv_t cd = cv.descriptor();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buf[16];
    char* dst = buf;
    std::size_t dstLeft = sizeof buf;
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    const int err = errno;
    Probe p{Probe::Other};
    const std::size_t made = std::size_t(dst - buf);
    if (r != static_cast<std::size_t>(-1)) {
        // A stateful tail would come out of the flush: none is expected, but it is checked.
        char* fdst = dst;
        std::size_t fleft = dstLeft;
        iconv(cd, nullptr, nullptr, &fdst, &fleft);
        if (srcLeft == 0 && fdst == dst && made >= 1 && made <= 4) {
            p.kind = Probe::Taken;
            p.len = uint8_t(made);
            std::memcpy(p.bytes, buf, made);
        }
    } else if (srcLeft == in.size() && made == 0) {
        if (err == EILSEQ) p.kind = Probe::Refused;
        else if (err == EINVAL) p.kind = Probe::Incomplete;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return p;
}

// The conversions as tables, each part made from iconv the first time a text needs it: the
// byte pairs of one lead byte, the code points of one 256-point page. Both directions then give
// exactly iconv's results without a call per text.
class Tables {
public:
    // CP932 to UTF-8. False when the text holds a sequence the table cannot stand for (then out
    // is unspecified).
    // CP932 to UTF-8 at q, which has room for decodeRoom(in.size()) bytes; the length written, or
    // -1 when the text holds a sequence the table cannot stand for.
    static std::size_t decodeRoom(std::size_t n) { return n * 4 + 4; }
    long decode(std::string_view in, char* const dst) {
        // Each character's bytes are stored 4 at a time (a probe takes at most 4).
        char* q = dst;
        const auto* b = reinterpret_cast<const unsigned char*>(in.data());
        const std::size_t n = in.size();
        for (std::size_t i = 0; i < n;) {
            const unsigned c = b[i];
            if (c < 0x80 && asciiSame_) {
                *q++ = char(c);
                ++i;
                continue;
            }
            const Probe& one = single(c);
            const Probe* put;
            if (one.kind == Probe::Taken) {
                put = &one;
                ++i;
            } else if (one.kind == Probe::Other) {
                return -1;
            } else if (i + 1 == n) {
                // A byte iconv takes only with the next one; alone at the end it is refused.
                put = &replacement_;
                ++i;
            } else {
                const Probe& two = pairs(c)[b[i + 1]];
                if (two.kind == Probe::Taken) {
                    put = &two;
                    i += 2;
                } else if (two.kind == Probe::Refused) {
                    // Only the first byte is dropped: the next starts a character of its own.
                    put = &replacement_;
                    ++i;
                } else {
                    return -1;
                }
            }
            std::memcpy(q, put->bytes, 4);
            q += put->len;
        }
        return long(q - dst);
    }

    // UTF-8 to CP932 at dst, which has room for encodeRoom(in.size()) bytes (counting only, when dst
    // is null); the number of bytes. -1 when
    // the text holds what the table cannot stand for: a sequence that is not a well-formed
    // character of 1 to 3 bytes, or a character iconv does not take or refuse as one.
    static std::size_t encodeRoom(std::size_t n) { return n * 2 + 2; }
    long encode(std::string_view in, char* dst) {
        const auto* b = reinterpret_cast<const unsigned char*>(in.data());
        const std::size_t n = in.size();
        long made = 0;
        for (std::size_t i = 0; i < n;) {
            unsigned cp;
            std::size_t len;
            const unsigned c = b[i];
            if (c < 0x80) {
                cp = c;
                len = 1;
            } else if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (b[i + 1] & 0xC0) == 0x80) {
                cp = ((c & 0x1F) << 6) | (b[i + 1] & 0x3F);
                len = 2;
            } else if ((c & 0xF0) == 0xE0 && i + 2 < n && (b[i + 1] & 0xC0) == 0x80 && (b[i + 2] & 0xC0) == 0x80) {
                cp = ((c & 0x0F) << 12) | ((b[i + 1] & 0x3F) << 6) | (b[i + 2] & 0x3F);
                if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
                len = 3;
            } else {
                return -1;
            }
            const Probe& p = page(cp >> 8)[cp & 0xFF];
            if (p.kind == Probe::Taken) {
                // A character gives at most 2 bytes, stored 2 at a time.
                if (dst) std::memcpy(dst + made, p.bytes, 2);
                made += p.len;
            } else if (p.kind == Probe::Refused) {
                if (dst) dst[made] = '?';
                made += 1;
            } else {
                return -1;
            }
            i += len;
        }
        return made;
    }

private:
    using Block = std::array<Probe, 256>;

    const Probe& single(unsigned c) {
        if (!singleMade_) {
            for (unsigned k = 0; k < 256; ++k) {
                const char one = char(k);
                single_[k] = probe(fromCp932(), std::string_view(&one, 1));
            }
            asciiSame_ = true;
            for (unsigned k = 0; k < 0x80; ++k)
                asciiSame_ = asciiSame_ && single_[k].kind == Probe::Taken && single_[k].len == 1 &&
                             static_cast<unsigned char>(single_[k].bytes[0]) == k;
            singleMade_ = true;
        }
        return single_[c];
    }
    const Block& pairs(unsigned lead) {
        auto& blk = pairs_[lead];
        if (!blk) {
            blk = std::make_unique<Block>();
            for (unsigned t = 0; t < 256; ++t) {
                const char two[2] = {char(lead), char(t)};
                (*blk)[t] = probe(fromCp932(), std::string_view(two, 2));
            }
        }
        return *blk;
    }
    const Block& page(unsigned hi) {
        auto& blk = pages_[hi];
        if (!blk) {
            blk = std::make_unique<Block>();
            for (unsigned lo = 0; lo < 256; ++lo) {
                const unsigned cp = (hi << 8) | lo;
                char u[3];
                std::size_t len;
                if (cp < 0x80) {
                    u[0] = char(cp);
                    len = 1;
                } else if (cp < 0x800) {
                    u[0] = char(0xC0 | (cp >> 6));
                    u[1] = char(0x80 | (cp & 0x3F));
                    len = 2;
                } else if (cp >= 0xD800 && cp <= 0xDFFF) {
                    (*blk)[lo] = Probe{Probe::Other};  // never asked: no well-formed text holds one
                    continue;
                } else {
                    u[0] = char(0xE0 | (cp >> 12));
                    u[1] = char(0x80 | ((cp >> 6) & 0x3F));
                    u[2] = char(0x80 | (cp & 0x3F));
                    len = 3;
                }
                Probe p = probe(toCp932(), std::string_view(u, len));
                if (p.kind == Probe::Taken && p.len > 2) p.kind = Probe::Other;
                if (p.kind == Probe::Incomplete) p.kind = Probe::Other;
                (*blk)[lo] = p;
            }
        }
        return *blk;
    }

    const Probe replacement_{Probe::Taken, 3, {char(0xEF), char(0xBF), char(0xBD), 0}};
    bool singleMade_ = false;
    bool asciiSame_ = false;
    std::array<Probe, 256> single_{};
    std::array<std::unique_ptr<Block>, 256> pairs_;
    std::array<std::unique_ptr<Block>, 256> pages_;
};

Tables& tables() {
    thread_local Tables t;
    return t;
}

}  // namespace

std::string fromUtf8(std::string_view utf8) {
    std::string out;
    fromUtf8(utf8, out);
    return out;
}

void fromUtf8(std::string_view utf8, std::string& out) {
    if (isAscii(utf8)) {
        out.assign(utf8);
        return;
    }
    out.resize(Tables::encodeRoom(utf8.size()));
    const long n = tables().encode(utf8, out.data());
    if (n < 0) out = toCp932().run(utf8, "?", true);
    else out.resize(std::size_t(n));
}

std::string toUtf8(std::string_view bytes) {
    if (isAscii(bytes)) return std::string(bytes);
    // Converted on the stack or in a kept buffer and made into the text once, at its length: a
    // short text then needs no allocation at all.
    char local[256];
    thread_local std::string scratch;
    char* dst = local;
    if (Tables::decodeRoom(bytes.size()) > sizeof local) {
        if (scratch.size() < Tables::decodeRoom(bytes.size())) scratch.resize(Tables::decodeRoom(bytes.size()));
        dst = scratch.data();
    }
    const long n = tables().decode(bytes, dst);
    if (n < 0) return fromCp932().run(bytes, kReplacement, false);
    return std::string(dst, std::size_t(n));
}

std::size_t byteLength(std::string_view utf8) {
    if (isAscii(utf8)) return utf8.size();
    const long n = tables().encode(utf8, nullptr);
    return n >= 0 ? std::size_t(n) : toCp932().run(utf8, "?", true).size();
}

namespace byIconv {

std::string fromUtf8(std::string_view utf8) { return toCp932().run(utf8, "?", true); }
std::string toUtf8(std::string_view cp932) { return fromCp932().run(cp932, kReplacement, false); }

}  // namespace byIconv

}  // namespace kenmora::cp932
