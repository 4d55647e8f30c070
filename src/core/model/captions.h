// Captions of the main window's result and survey labels (Label3, Label7, Label8 …). They are
// results: the calculation and the survey pages write them, the data file stores them as
// displayed texts, the report pages print them and some are read back as inputs.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/colour.h"

namespace kenmora {

struct Caption {
    std::string text;
    LabelColor fore;
    LabelColor back;
    bool operator==(const Caption&) const = default;
};

// A control array of labels, indexed 0..size()-1 as the controls are. An index outside the array
// is a programming error and throws.
class CaptionArray {
public:
    CaptionArray() = default;
    explicit CaptionArray(int size) : items_(std::size_t(size)) {}

    int size() const { return int(items_.size()); }
    bool inRange(int i) const { return i >= 0 && i < size(); }

    Caption& operator[](int i) { return items_.at(check(i)); }
    const Caption& operator[](int i) const { return items_.at(check(i)); }

    const std::string& text(int i) const { return (*this)[i].text; }
    void setText(int i, std::string_view t) { (*this)[i].text = std::string(t); }
    // Every caption emptied, colours back to those a new window starts with.
    void clear() {
        for (auto& c : items_) c = Caption{};
    }
    bool operator==(const CaptionArray&) const = default;

private:
    std::size_t check(int i) const {
        if (!inRange(i)) throw std::out_of_range("caption index out of range");
        return std::size_t(i);
    }
    std::vector<Caption> items_;
};

}  // namespace kenmora
