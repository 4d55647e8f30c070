// Conversion between the program's UTF-8 texts and code page 932, the encoding of every text
// in the data files and the text files the program reads and writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kenmora::cp932 {

// UTF-8 to CP932. A character CP932 cannot hold is written as "?" (one byte).
std::string fromUtf8(std::string_view utf8);
// The same into out (its storage reused).
void fromUtf8(std::string_view utf8, std::string& out);
// CP932 to UTF-8. Invalid or incomplete byte sequences become U+FFFD; the rest of the text is kept.
std::string toUtf8(std::string_view cp932);
// Byte length of the text once converted to CP932.
std::size_t byteLength(std::string_view utf8);

// The conversions above are made through tables built from iconv the first time each part is
// needed; these convert every text through iconv itself, the tables' yardstick in the tests.
namespace byIconv {
std::string fromUtf8(std::string_view utf8);
std::string toUtf8(std::string_view cp932);
}  // namespace byIconv

}  // namespace kenmora::cp932
