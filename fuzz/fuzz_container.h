// The two input modes of the data-file targets. An input whose first byte is 0xFF is a compact list
// of changes — (record, slot, value) — laid onto a valid container read once from a base file, so
// that mutations reach the values the reader checks rather than the empty slots and the tags of a
// raw file. Any other input is the file's bytes as they are, which keeps damaged containers
// (unknown tags, cut values, missing records) reachable. No container loses anything to the first
// byte: a first tag's low byte 0xFF is no tag, so such a raw file is refused at its first value.
//
// A change is: one byte (the record, modulo the base's records), two bytes little-endian (the slot,
// modulo the slots of a record), one byte (the value's kind, modulo 11) and the kind's payload:
//   0 Empty, 1 Null, 2 Integer (2 bytes), 3 Long (4), 4 Single (4), 5 Double (8), 6 Currency (8),
//   7 Date (8), 8 String (a length byte and that many code-page-932 bytes, taken as they are),
//   9 Boolean (2), 10 Byte (1).
// Missing bytes at the end of the input read as zero; a later change of the same slot wins.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/untraced.h"

namespace kenmora::fuzz {

inline constexpr unsigned char kChangesMode = 0xFF;
inline constexpr int kSlots = 36001;  // the values of a record

class Container {
public:
    // Reads the base file and finds where each of its records' values lies; aborts when the file
    // is missing or not a container of that many records (the target could test nothing).
    Container(const char* path, int records) : records_(records) {
        std::ifstream in(path, std::ios::binary);
        base_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) fail(path);
        at_.reserve(std::size_t(records) * kSlots + 1);
        std::size_t pos = 0;
        for (int i = 0; i < records * kSlots; ++i) {
            at_.push_back(uint32_t(pos));
            const std::size_t n = valueLength(pos);
            if (n == 0) fail(path);
            pos += n;
        }
        at_.push_back(uint32_t(pos));
        out_.reserve(base_.size() + 4096);
        last_.resize(std::size_t(records) * kSlots);
    }

    // The bytes a run reads: the input itself, or the base with the input's changes (from the
    // second byte on) laid over it. The view stays valid until the next call.
    // Untraced (base/untraced.h): every input byte is a valid change, so the expansion has nothing
    // for the fuzzer to steer by; what it steers by is the reader's handling of the bytes made.
    KENMORA_UNTRACED std::string_view bytes(const uint8_t* data, std::size_t size) {
        if (size == 0 || data[0] != kChangesMode) return {reinterpret_cast<const char*>(data), size};
        // Written in place into room made once for the whole input, not byte by byte: a change's
        // encoding is never longer than the input bytes it takes, save that the last change's
        // missing bytes read as zero (at most a text of 255 bytes more), and every change takes
        // at least one byte of the input.
        if (values_.size() < size + kLastChangeRoom) values_.resize(size + kLastChangeRoom);
        if (changes_.size() < size) changes_.resize(size);
        char* const values = values_.data();
        std::size_t written = 0;
        std::size_t count = 0;
        std::size_t i = 1;
        auto take = [&](std::size_t n) {
            uint64_t v = 0;
            for (std::size_t k = 0; k < n; ++k, ++i) v |= uint64_t(i < size ? data[i] : 0) << (8 * k);
            return v;
        };
        auto put = [&](uint64_t v, int n) {
            for (int k = 0; k < n; ++k) values[written++] = char((v >> (8 * k)) & 0xFF);
        };
        auto tag = [&](unsigned t) { put(t, 2); };
        while (i < size) {
            const int record = int(take(1) % uint64_t(records_));
            const int slot = int(take(2) % kSlots);
            const std::size_t from = written;
            switch (take(1) % 11) {
                case 0: tag(0); break;
                case 1: tag(1); break;
                case 2: tag(2); put(take(2), 2); break;
                case 3: tag(3); put(take(4), 4); break;
                case 4: tag(4); put(take(4), 4); break;
                case 5: tag(5); put(take(8), 8); break;
                case 6: tag(6); put(take(8), 8); break;
                case 7: tag(7); put(take(8), 8); break;
                case 8: {
                    const std::size_t n = std::size_t(take(1));
                    tag(8);
                    put(n, 2);
                    for (std::size_t k = 0; k < n; ++k) values[written++] = char(take(1));
                    break;
                }
                case 9: tag(11); put(take(2), 2); break;
                default: tag(17); put(take(1), 1); break;
            }
            changes_[count++] = {uint32_t(record * kSlots + slot), uint32_t(from), uint32_t(written - from)};
        }
        // The last change of a slot wins, and the slots are laid in order: each slot changed in
        // this run is marked with the run's number and its last change, then the marked slots are
        // taken in order (sorted when few, else found by a walk over every slot: an input of
        // tens of thousands of changes costs no sort).
        if (++run_ == 0) {
            std::fill(last_.begin(), last_.end(), Last{});
            run_ = 1;
        }
        slots_.clear();
        for (std::size_t k = 0; k < count; ++k) {
            Last& l = last_[changes_[k].value];
            if (l.run != run_) {
                l.run = run_;
                slots_.push_back(changes_[k].value);
            }
            l.change = uint32_t(k);
        }
        if (slots_.size() * 64 < last_.size()) {
            std::sort(slots_.begin(), slots_.end());
        } else {
            slots_.clear();
            for (std::size_t v = 0; v < last_.size(); ++v)
                if (last_[v].run == run_) slots_.push_back(uint32_t(v));
        }
        out_.clear();
        std::size_t copied = 0;
        for (const uint32_t v : slots_) {
            const Change& c = changes_[last_[v].change];
            out_.append(base_, copied, at_[v] - copied);
            out_.append(values_, c.from, c.length);
            copied = at_[v + 1];
        }
        out_.append(base_, copied, std::string::npos);
        return out_;
    }

    // The base with every value as it is: what a run of the changes mode without changes reads.
    const std::string& base() const { return base_; }

private:
    struct Last {
        uint32_t run = 0;     // the run that last changed the slot
        uint32_t change = 0;  // its last change in that run (an index into changes_)
    };
    struct Change {
        uint32_t value;  // record * kSlots + slot
        uint32_t from;   // its encoding in values_
        uint32_t length;
    };

    [[noreturn]] static void fail(const char* path) {
        std::fprintf(stderr, "fuzz: %s is no container to lay changes on\n", path);
        std::abort();
    }
    // The length of the value at pos (tag and payload), 0 when it is not a whole value.
    std::size_t valueLength(std::size_t pos) const {
        if (base_.size() - pos < 2) return 0;
        auto u16 = [&](std::size_t at) {
            return std::size_t(uint8_t(base_[at])) | (std::size_t(uint8_t(base_[at + 1])) << 8);
        };
        std::size_t payload = 0;
        switch (u16(pos)) {
            case 0: case 1: payload = 0; break;
            case 2: case 11: payload = 2; break;
            case 3: case 4: payload = 4; break;
            case 5: case 6: case 7: payload = 8; break;
            case 17: payload = 1; break;
            case 8:
                if (base_.size() - pos < 4) return 0;
                payload = 2 + u16(pos + 2);
                break;
            default: return 0;
        }
        return base_.size() - pos - 2 < payload ? 0 : 2 + payload;
    }

    int records_;
    std::string base_;
    std::vector<uint32_t> at_;  // where each value starts, and the end of the last
    // Room beyond the input's size for the last change (its header and a text of 255 bytes).
    static constexpr std::size_t kLastChangeRoom = 2 + 2 + 255 + 8;
    std::string values_;           // the changes' encodings, one after the other (room, kept)
    std::vector<Change> changes_;  // the changes of the run first (room, kept)
    std::vector<Last> last_;       // per slot of every record
    uint32_t run_ = 0;
    std::vector<uint32_t> slots_;  // the slots this run changes, in order
    std::string out_;           // kept between runs: no fresh memory for a run's bytes
};

}  // namespace kenmora::fuzz
