/*
 * Keeps a register of designers in a file and lets the user copy one into the outline page of the
 * project. load() fills the boxes from the project, reads the register into hyo_ and looks for the
 * boxes' content in it; the buttons then browse, apply, add or delete. Three values steer them
 * all: su_ counts the registered records, no_ is the shown position from 1 with 0 for "not
 * registered", and damaged_ blocks changes to a file that could not be read. Adding and deleting
 * build a full image, write it, and take over the new state only when the write succeeded.
 */
#include "app/sekeisya.h"

#include "base/cp932.h"
#include "base/file_io.h"
#include "base/messages.h"
#include "model/project.h"
#include "survey/sonota.h"
#include "calc/survey_env.h"

namespace kenmora {

namespace fs = std::filesystem;

namespace {

// The main window's box Text2(i) of each field 0..8.
constexpr int kText2[9] = {1, 2, 3, 4, 5, 6, 7, 10, 11};
// The boxes from the top of the window: field and caption.
constexpr int kOrder[9] = {0, 1, 7, 5, 2, 8, 6, 3, 4};
const char* const kCaptions[9] = {"郵便番号", "住　所１", "住　所２", "事務所登録", "事務所名１",
                                  "事務所名２", "資　　格", "氏　　名", "電話番号"};
const char* const kTitle = "設計者ＤＡＴＡ";
const char* const kKowareta = "設計者ＤＡＴＡ sekkei.dat が読み込めません。\r\n\r\nファイルが壊れている可能性があります。";

}  // namespace

// Reads slots of a two-byte length followed by that many CP932 bytes. Data ending exactly between
// two slots is accepted and the remaining slots stay empty, so an empty file gives an empty
// register; data ending inside a length or a text gives nullopt. Bytes after the last slot are
// ignored.
std::optional<SekkeiImage> sekkeiDecode(std::string_view bytes) {
    SekkeiImage image;
    std::size_t pos = 0;
    for (int i = 0; i < kSekkeiSlots && pos < bytes.size(); ++i) {
        if (bytes.size() - pos < 2) return std::nullopt;
        // Low byte first: 0x2C 0x01 is 44 + 256 = 300. The unsigned casts keep bytes from 0x80 up
        // from turning negative.
        const std::size_t n = std::size_t(static_cast<unsigned char>(bytes[pos])) |
                              (std::size_t(static_cast<unsigned char>(bytes[pos + 1])) << 8);
        pos += 2;
        // Compared with what is left rather than as pos + n, so substr below never cuts a text
        // short.
        if (n > bytes.size() - pos) return std::nullopt;
        image[std::size_t(i)] = cp932::toUtf8(bytes.substr(pos, n));
        pos += n;
    }
    return image;
}

// The length counts CP932 bytes, not the UTF-8 ones, so it is taken after the conversion. A text
// over 65535 bytes does not fit the two length bytes and fails the whole image; an empty slot is
// still written, as two zero bytes.
std::optional<std::string> sekkeiEncode(const SekkeiImage& image) {
    std::string out;
    for (const std::string& text : image) {
        const std::string b = cp932::fromUtf8(text);
        if (b.size() > 0xFFFF) return std::nullopt;
        out += char(b.size() & 0xFF);
        out += char((b.size() >> 8) & 0xFF);
        out += b;
    }
    return out;
}

Sekeisya::Sekeisya(Project& p, const SetteiData& settei, Messages& msg, KeisanHooks hooks, fs::path folder,
                   std::function<void()> close)
    : p_(p), settei_(settei), msg_(msg), hooks_(std::move(hooks)), folder_(std::move(folder)),
      close_(std::move(close)) {
    build();
}

void Sekeisya::build() {
    t_.form.text = "設計者";
    t_.form.place = {0, 0, 6285, 4365};
    // Captions are numbered by row, boxes by field: row 2 lies at y = 150 + 740 = 890 and pairs
    // Label1(2) with Text1(7). Other methods can therefore go through Text1 in field order,
    // whatever the layout.
    for (int k = 0; k < 9; ++k) {
        const double y = 150.0 + 370 * k;
        Control& l = t_.add(controlName("Label1", k), ControlKind::Label);
        l.text = kCaptions[k];
        l.place = {120, y + 30, 1150, 255};
        Control& b = t_.add(controlName("Text1", kOrder[k]), ControlKind::TextBox);
        b.place = {1300, y, 3200, 315};
        t_.on(b.name, ControlEvent::KeyPress, [](ControlEventArgs& a) {
            if (a.key == 13) a.key = 0;  // Enter is swallowed
        });
    }
    Control& st = t_.add("Label3", ControlKind::Label);
    st.place = {4700, 150, 1380, 315};
    st.fore = LabelColor::fromRgb(255, 0, 0);
    st.back = LabelColor::fromRgb(255, 255, 255);
    st.align = TextAlign::Center;
    st.border = true;
    Control& pos = t_.add("Label2", ControlKind::Label);
    pos.place = {4700, 560, 1380, 315};
    pos.align = TextAlign::Center;
    Control& prev = t_.add("Command2(0)", ControlKind::Button);
    prev.text = "◀";
    prev.tooltip = "前に移動";
    prev.place = {4700, 960, 660, 400};
    Control& next = t_.add("Command2(1)", ControlKind::Button);
    next.text = "▶";
    next.tooltip = "後に移動";
    next.place = {5420, 960, 660, 400};
    struct B {
        const char* name;
        const char* text;
        const char* tip;
        double y;
    };
    // Listed from top to bottom; the index in the name does not follow that order, and the click
    // handlers below go by the name.
    const B buttons[4] = {{"Command1(0)", "選　択", "内容を概要に貼り付ける", 1620},
                          {"Command1(2)", "登　録", "この内容で設計者を追加登録する", 2100},
                          {"Command1(3)", "削　除", "この内容を設計者から削除する", 2580},
                          {"Command1(1)", "キャンセル", "何もせずに戻る", 3060}};
    for (const B& b : buttons) {
        Control& c = t_.add(b.name, ControlKind::Button);
        c.text = b.text;
        c.tooltip = b.tip;
        c.place = {4700, b.y, 1380, 375};
    }
    // The handlers capture this, so the dialog must stay at its address as long as its table can
    // raise clicks.
    t_.onClick("Command1(0)", [this] { Sentaku(); });
    t_.onClick("Command1(1)", [this] {
        if (close_) close_();
    });
    t_.onClick("Command1(2)", [this] { Toroku(); });
    t_.onClick("Command1(3)", [this] { Sakujo(); });
    t_.onClick("Command2(0)", [this] { Mae(); });
    t_.onClick("Command2(1)", [this] { Tugi(); });
}

// Fills the nine fields shown; a record's tenth slot has no box and stays empty here. find() and
// present() leave that slot out too, so it never affects a comparison.
Sekeisya::Record Sekeisya::boxes() const {
    Record r{};
    for (int f = 0; f < 9; ++f) r[std::size_t(f)] = t_.at(controlName("Text1", f)).text;
    return r;
}

void Sekeisya::show(const Record& r) {
    for (int f = 0; f < 9; ++f) t_.at(controlName("Text1", f)).text = r[std::size_t(f)];
}

void Sekeisya::status(bool registered) { t_.at("Label3").text = registered ? "登録済" : "未登録"; }

// Reads "2 / 5", or "? / 5" when no_ is 0. It must be called after each change of no_ or su_, as
// the label does not follow them by itself.
void Sekeisya::positionLabel() {
    t_.at("Label2").text = (no_ > 0 ? std::to_string(no_) : std::string("?")) + " / " + std::to_string(su_);
}

bool Sekeisya::present(const Record& r) const {
    for (int f = 0; f < 9; ++f)
        if (!r[std::size_t(f)].empty()) return true;
    return false;
}

// Returns an index from 0, one less than the position kept in no_, or -1. Texts must match exactly
// in all nine fields, and of equal records the first is found.
int Sekeisya::find(const Record& r) const {
    for (int i = 0; i < su_; ++i) {
        bool same = true;
        for (int f = 0; f < 9 && same; ++f) same = hyo_[std::size_t(i)][std::size_t(f)] == r[std::size_t(f)];
        if (same) return i;
    }
    return -1;
}

// Record r, field f comes from slot r * 10 + f, so record 2, field 7 is slot 27. Counting stops at
// the first record without content, which is why the register has to be kept free of gaps.
void Sekeisya::reload(const SekkeiImage& image) {
    for (int r = 0; r < kSekeisyaMax; ++r)
        for (int f = 0; f < 10; ++f) hyo_[std::size_t(r)][std::size_t(f)] = image[std::size_t(r * 10 + f)];
    su_ = 0;
    while (su_ < kSekeisyaMax && present(hyo_[std::size_t(su_)])) ++su_;
}

// Shows the warning itself, so callers just give up on false and keep their former state.
bool Sekeisya::write(const SekkeiImage& image) {
    const auto bytes = sekkeiEncode(image);
    bool ok = false;
    // Never a register the start of the next session would refuse to read.
    if (bytes && bytes->size() <= fileio::kUserFileMaxBytes) {
        // A folder that cannot be made shows up as a failed save, so this code is not tested.
        std::error_code ec;
        fs::create_directories(folder_, ec);
        // The register is the program's own file: a link in its place is replaced, never written through.
        ok = fileio::saveFile(folder_ / kSekkeiFileName, *bytes, nullptr, fileio::LinkRule::Replace);
    }
    if (!ok) {
        msg_.warn("設計者ＤＡＴＡ sekkei.dat に書き込めませんでした。", kTitle);
    }
    return ok;
}

void Sekeisya::load() {
    // 2. The designer of the outline page.
    for (int f = 0; f < 9; ++f) t_.at(controlName("Text1", f)).text = p_.survey.Text2[kText2[f]];
    // 3. The register.
    su_ = 0;
    hyo_ = {};
    // Missing is kept apart from the other failures: without a file the first registration may
    // create one, whereas an unreadable file sets damaged_ and blocks writing.
    const fileio::ReadResult file = fileio::readFile(folder_ / kSekkeiFileName, fileio::kUserFileMaxBytes);
    const bool exists = file.status != fileio::ReadStatus::Missing;
    if (exists) {
        // A folder, a FIFO or a device in the file's place, or a file too large, is a damaged
        // register too: never read, never written over.
        const auto image = file.ok() ? sekkeiDecode(file.bytes) : std::nullopt;
        if (image) {
            reload(*image);
        } else {
            // Nothing of a file that cannot be read is overwritten.
            damaged_ = true;
            msg_.warn(kKowareta, "注意");
        }
    }
    // 4, 5.
    const int r = find(boxes());
    // Three cases: the boxes match a record, so index 2 becomes position 3; they hold something
    // unregistered, so the position is "?"; or they are blank and the first record is offered
    // instead.
    if (r >= 0) {
        no_ = r + 1;
        status(true);
    } else if (present(boxes())) {
        no_ = 0;
        status(false);
    } else {
        show(hyo_[0]);
        no_ = 1;
        status(true);
    }
    // 6.
    if (!exists) {
        msg_.warn("設計者ＤＡＴＡ sekkei.dat が見つかりません。\r\n\r\n・初回登録の場合か、\r\n・既存ＤＡＴＡが無くなった場合\r\n\r\n"
                  "が考えられます。",
                  "注意");
        // Has to follow the cases above, since blank boxes have just set the status to registered
        // and the position to 1. With no file the label ends as "? / 0".
        status(false);
        no_ = 0;
    }
    // 7.
    positionLabel();
}

// Previous and next: a position of "?" counts as 0; position 0 shows record 0.
void Sekeisya::Mae() {
    // Stops at the first record without wrapping: 3 goes to 2, 1 stays 1, and "?" goes to 1. What
    // was typed in the boxes is replaced without a question.
    if (no_ > 1) --no_;
    if (no_ <= 0) no_ = 1;
    show(hyo_[std::size_t(no_ - 1)]);
    status(true);
    positionLabel();
}

void Sekeisya::Tugi() {
    // The limit is su_, so 5 of 5 stays 5; from "?" the increment already gives 1.
    if (no_ < su_) ++no_;
    if (no_ <= 0) no_ = 1;
    show(hyo_[std::size_t(no_ - 1)]);
    status(true);
    positionLabel();
}

void Sekeisya::Sentaku() {
    SurveyEnv env{p_, settei_, msg_, hooks_};
    const Record r = boxes();
    // Applies the boxes as they stand, registered or not. Text2Change runs just for fields that
    // differ, so unchanged ones set nothing off in the project.
    for (int f = 0; f < 9; ++f)
        if (p_.survey.Text2[kText2[f]] != r[std::size_t(f)]) Text2Change(env, kText2[f], r[std::size_t(f)]);
    // Kept last: no member is used once the owner has been told to close.
    if (close_) close_();
}

void Sekeisya::Toroku() {
    const Record r = boxes();
    if (find(r) >= 0) {
        msg_.info("既に同じ内容で、登録されています。", kTitle);
        return;
    }
    // An empty record would end the register at the next reading and hide every later one.
    if (!present(r)) {
        msg_.info("登録する内容が、入力されていません。", kTitle);
        return;
    }
    // Also guards the index below, as the new record goes to hyo_[su_].
    if (su_ >= kSekeisyaMax) {
        msg_.warn("ＤＡＴＡが、許容値に達しています。", kTitle);
        return;
    }
    // With an unreadable file su_ is 0, so writing now would replace the whole file by this single
    // record.
    if (damaged_) {
        msg_.warn(kKowareta, "注意");
        return;
    }
    if (!msg_.ask("追加登録します。\r\n\r\nよろしいですか？", kTitle, MsgAnswer::No)) return;
    // Kept to undo the entry if the write fails; su_ is raised only afterwards. With 3 records the
    // new one goes to index 3, then su_ and no_ become 4 and the label reads "4 / 4".
    const auto before = hyo_;
    for (int f = 0; f < 9; ++f) hyo_[std::size_t(su_)][std::size_t(f)] = r[std::size_t(f)];
    SekkeiImage image;
    for (int k = 0; k < kSekeisyaMax; ++k)
        for (int f = 0; f < 10; ++f) image[std::size_t(k * 10 + f)] = hyo_[std::size_t(k)][std::size_t(f)];
    if (!write(image)) {
        hyo_ = before;
        return;
    }
    ++su_;
    msg_.info("登録されました。", "情報");
    no_ = su_;
    status(true);
    positionLabel();
}

// The position decides which record goes, not the text in the boxes; at "?" the button does
// nothing.
void Sekeisya::Sakujo() {
    // Only a registered record is deleted.
    if (no_ < 1 || no_ > su_ || damaged_) return;
    if (!msg_.ask("削除します。\r\n\r\nよろしいですか？", kTitle, MsgAnswer::No)) return;
    // Works on a copy, so a refused or failed write leaves hyo_ and the boxes as they were.
    auto records = hyo_;
    for (int f = 0; f < 9; ++f) records[std::size_t(no_ - 1)][std::size_t(f)].clear();
    // Compact: the present records from position 0 on, without gaps.
    SekkeiImage image;
    // k is the next free place and r the record read: deleting the second of three moves index 2
    // to 1. All kSekeisyaMax records are read, not just su_, so one lying behind a gap moves up as
    // well.
    int k = 0;
    for (int r = 0; r < kSekeisyaMax; ++r) {
        if (!present(records[std::size_t(r)])) continue;
        for (int f = 0; f < 10; ++f) image[std::size_t(k * 10 + f)] = records[std::size_t(r)][std::size_t(f)];
        ++k;
    }
    if (!write(image)) return;
    for (int f = 0; f < 9; ++f) t_.at(controlName("Text1", f)).text.clear();
    reload(image);
    // The position stays and now shows the record that followed; after deleting the last, 3 of 3,
    // it drops to 2. An emptied register gives 0 and goes to the "?" state below.
    if (no_ > su_) no_ = su_;
    if (su_ == 0) {
        show(Record{});
        no_ = 0;
        status(false);
    } else {
        show(hyo_[std::size_t(no_ - 1)]);
        status(true);
    }
    positionLabel();
}

}  // namespace kenmora
