// The designer register `sekeisya` (設計者): up to 100 diagnosticians kept in "sekkei.dat" in the
// per-user data folder, independent of any project. Opened by the outline page's 診断者選択, it
// browses the register, copies a record into the page's group 診　断　者, adds the designer
// shown or deletes the record shown. The window is a control table.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/controls.h"
#include "calc/saikeisan.h"

namespace kenmora {

class Messages;
struct Project;
struct SetteiData;

inline constexpr const char* kSekkeiFileName = "sekkei.dat";
inline constexpr int kSekeisyaMax = 100;
inline constexpr int kSekkeiSlots = 1001;

// The file image: slot r × 10 + f holds field f of record r; slot 1000 is unused.
using SekkeiImage = std::array<std::string, kSekkeiSlots>;

// Decodes "sekkei.dat": 1001 texts, each a 16-bit little-endian byte count and its CP932 bytes.
// A file that ends at a slot boundary leaves the remaining slots empty; a count that runs past
// the end of the file makes it damaged (nullopt). Bytes after slot 1000 are ignored.
std::optional<SekkeiImage> sekkeiDecode(std::string_view bytes);
// The file of an image; nullopt when a text is longer than a count can hold.
std::optional<std::string> sekkeiEncode(const SekkeiImage& image);

class Sekeisya {
public:
    // folder: the per-user data folder; close: the window closes.
    Sekeisya(Project& p, const SetteiData& settei, Messages& msg, KeisanHooks hooks, std::filesystem::path folder,
             std::function<void()> close);
    Sekeisya(const Sekeisya&) = delete;
    Sekeisya& operator=(const Sekeisya&) = delete;

    ControlTable& table() { return t_; }
    void load();  // the opening

    void Sentaku();  // 選択
    void Toroku();   // 登録
    void Sakujo();   // 削除
    void Mae();      // previous
    void Tugi();     // next

    int count() const { return su_; }
    // 1-based position of the record shown; 0 for "?" (not in the register).
    int position() const { return no_; }

private:
    using Record = std::array<std::string, 10>;
    void build();
    Record boxes() const;
    void show(const Record& r);
    void status(bool registered);
    void positionLabel();
    void reload(const SekkeiImage& image);
    bool write(const SekkeiImage& image);
    bool present(const Record& r) const;
    int find(const Record& r) const;

    Project& p_;
    const SetteiData& settei_;
    Messages& msg_;
    KeisanHooks hooks_;
    std::filesystem::path folder_;
    std::function<void()> close_;
    ControlTable t_{"sekeisya"};

    std::array<Record, kSekeisyaMax> hyo_{};  // SekeisyaHyo
    int su_ = 0;                               // SekeisyaSu
    int no_ = 0;                               // SekeisyaNo, 0 = "?"
    bool damaged_ = false;                     // the file could not be read: it is left alone
};

}  // namespace kenmora
