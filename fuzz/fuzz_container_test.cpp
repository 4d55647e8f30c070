// The changes mode of the data-file targets (fuzz_container.h) checked through the reader itself:
// a change reaches the value the reader takes from its slot, the last change of a slot wins, a
// change the reader must refuse is refused, and any other input reaches the reader unchanged.
//   fuzz_container_test BASE.kzm
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/messages.h"
#include "files/data_file.h"
#include "fuzz_container.h"
#include "fuzz_project.h"
#include "model/project.h"
#include "settings/settei.h"

namespace {

int failures = 0;

void expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what);
        ++failures;
    }
}

std::string change(int record, int slot, int kind, std::string_view payload) {
    std::string c;
    c += char(record);
    c += char(slot & 0xFF);
    c += char(slot >> 8);
    c += char(kind);
    c += payload;
    return c;
}

std::string text(std::string_view cp932) { return char(cp932.size()) + std::string(cp932); }

// Reads the bytes the input gives into a new project; the designer's first entry when read.
bool read(kenmora::fuzz::Container& base, const std::string& input, kenmora::Project& p) {
    using namespace kenmora;
    p = fuzz::newProject();
    const SetteiData settei;
    DefaultAnswers quiet;
    YomikomiOptions opt;
    return DataFileYomikomiBytes(p, base.bytes(reinterpret_cast<const uint8_t*>(input.data()), input.size()),
                                 "fuzz.kzm", settei, quiet, opt);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kenmora;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BASE.kzm\n", argv[0]);
        return 2;
    }
    fuzz::Container base(argv[1], 2);
    Project p;
    const std::string mode(1, char(fuzz::kChangesMode));

    expect(read(base, mode, p), "the base without changes reads");
    const std::string before = p.SekeisyaData[0].text();
    // Header slot 20 holds the designer's first entry; "試験" in code page 932.
    const std::string siken = "\x8E\x8E\x8C\xB1";
    expect(read(base, mode + change(0, 20, 8, text(siken)), p) && p.SekeisyaData[0].text() == "試験",
           "a text change reaches the value read from its slot");
    expect(read(base, mode + change(0, 20, 8, text("A")) + change(0, 20 + 36001, 8, text(siken)), p) &&
               p.SekeisyaData[0].text() == "試験",
           "the last change of a slot wins (slots count modulo a record)");
    expect(read(base, mode + change(2, 21, 8, text("B")), p) && p.SekeisyaData[0].text() == before &&
               p.SekeisyaData[1].text() == "B",
           "a change leaves the other slots as the base has them (records count modulo two)");
    // Thousands of changes (the slots found by a walk instead of a sort): the unnamed slots set
    // Empty as the base has them, the designer's entry changed first and last. The bytes equal
    // those of the last change alone.
    {
        std::string many = mode + change(0, 20, 8, text("A"));
        for (int slot = 31999; slot >= 30000; --slot) many += change(1, slot, 0, "");
        many += change(0, 20, 8, text(siken));
        const std::string one = mode + change(0, 20, 8, text(siken));
        const std::string manyBytes(base.bytes(reinterpret_cast<const uint8_t*>(many.data()), many.size()));
        expect(manyBytes == base.bytes(reinterpret_cast<const uint8_t*>(one.data()), one.size()),
               "many changes lay the same bytes as the last change of the slot alone");
        expect(read(base, many, p) && p.SekeisyaData[0].text() == "試験", "the last of many changes wins");
    }
    // Header slot 101 holds the storey count, which the reader refuses as Null.
    expect(!read(base, mode + change(0, 101, 1, ""), p), "a Null storey count is refused");
    // Any other first byte: the bytes as they are.
    const std::string raw = base.base();
    expect(base.bytes(reinterpret_cast<const uint8_t*>(raw.data()), raw.size()) == raw,
           "a file's bytes reach the reader as they are");
    expect(!read(base, std::string("\x01\x02", 2), p), "a raw damaged file is refused");
    if (failures) return 1;
    std::puts("fuzz_container_test: ok");
    return 0;
}
