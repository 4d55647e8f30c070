#include "base/cp932.h"

#include <iconv.h>

#include <cerrno>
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

}  // namespace

std::string fromUtf8(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    return toCp932().run(utf8, "?", true);
}

std::string toUtf8(std::string_view bytes) {
    if (isAscii(bytes)) return std::string(bytes);
    return fromCp932().run(bytes, "\xEF\xBF\xBD", false);
}

std::size_t byteLength(std::string_view utf8) {
    if (isAscii(utf8)) return utf8.size();
    return fromUtf8(utf8).size();
}

}  // namespace kenmora::cp932
