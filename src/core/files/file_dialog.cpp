/*
 * Runs the window in which the user picks a file to read, save, overwrite or delete, for project
 * data and for exports. The constructor makes the controls and ties their handlers; load must
 * follow, since it picks the pattern, folder and visible buttons from the mode and then lists the
 * folder. A listing goes into files_ as plain names and into items_ as rows whose order the list
 * control mirrors, so a row number from the window indexes items_. The contents of project and
 * export files are read and written by hooks: the window checks the name first, then updates the
 * project's file name and the shared dialog state from the result. A save under a name already
 * listed stops halfway, with that name held in a member, until overwrite or cancel is pressed.
 */
#include "files/file_dialog.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "base/file_io.h"
#include "base/messages.h"
#include "base/vb.h"
#include "files/data_file.h"
#include "files/kyu_keisiki.h"
#include "model/kzm_codec.h"
#include "model/project.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {

namespace fs = std::filesystem;

namespace {

// Background of the pressed option button; the others of its group get kFace. The handlers repaint
// the whole group, because a press also releases a neighbour.
const LabelColor kChosen = LabelColor::fromRgb(192, 255, 255);
const LabelColor kFace = LabelColor::of(LabelColor::Role::ButtonFace);

// Changes ASCII letters only. The bytes of a Japanese name in UTF-8 lie outside A to Z and pass
// through unchanged, so lowering byte by byte cannot damage one.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// The last n bytes in lower case, or the whole name when it is shorter. The dot is not part of
// what callers compare: "PLAN.KZM" with n = 3 gives "kzm".
std::string lowerEnding(std::string_view name, std::size_t n) {
    std::string e(name.size() >= n ? name.substr(name.size() - n) : name);
    for (char& c : e) c = lower(c);
    return e;
}

// Cuts at the first dot, not the last, so "a.b.kzm" gives "a". A name without a dot comes back
// whole.
std::string beforeFirstDot(std::string_view name) {
    const auto dot = name.find('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// One pattern with * and ?, ignoring the case of ASCII letters.
bool globMatch(std::string_view name, std::string_view pat) {
    // starP is the place of the last * met and starN the first byte of the name after what that *
    // has taken so far. One remembered * is enough, because a later * can take whatever an earlier
    // one would have. The match goes by bytes, so ? stands for one byte, not one Japanese
    // character.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || lower(pat[p]) == lower(name[n]))) {
            ++n;
            ++p;
        } else if (p < pat.size() && pat[p] == '*') {
            // The * takes nothing at first; the mismatch branch below lengthens it a byte at a
            // time.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Gives the last * one more byte and tries the rest of the pattern again. With "*.kzm"
            // and "a.b.kzm" the first dot matches, b fails against k, and the * grows until it
            // holds "a.b" and the ending fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    // The name is used up here, so what is left of the pattern may be stars and nothing else: "ab"
    // does not match "ab?".
    return p == pat.size();
}

// The root folder "/" already ends in a slash, so a second one is not added. Paths are compared as
// text elsewhere, where "//a.kzm" and "/a.kzm" would count as different files.
std::string join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// Stops at one character so that the root "/" does not become an empty path.
std::string withoutTrailingSlash(std::string f) {
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    return f;
}

// Uses the form that reports through an error code: a path that cannot be examined counts as no
// file instead of throwing out of an event handler.
bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(fs::path(path), ec);
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(fs::path(path), ec);
}

// Gives 0 when the time cannot be read, so such a file is shown with the epoch's date and counts
// as older than any file changed since. The result is in whole seconds.
std::time_t changeTime(const std::string& path) {
    std::error_code ec;
    const auto t = fs::last_write_time(fs::path(path), ec);
    if (ec) return 0;
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(t));
}

// Copies src over dst by the durable save, so that a failed copy leaves dst as it was.
bool copyReplacing(const std::string& src, const std::string& dst) {
    // The source is held whole in memory before dst is touched, so a source that is unreadable or
    // above the size limit for data files is refused with nothing written.
    const fileio::ReadResult r = fileio::readFile(fs::path(src), kzm::kMaxFileBytes);
    return r.ok() && fileio::saveFile(fs::path(dst), r.bytes);
}

}  // namespace

// The pattern is a list parted by semicolons, and one matching part is enough. For "*.kzm;*.kzw"
// the parts start at 0 and 6; after the second, start is 12, past the length of 11, which ends the
// loop. Empty parts match nothing.
bool FileDialog::matches(std::string_view name, std::string_view pattern) {
    std::size_t start = 0;
    while (start <= pattern.size()) {
        std::size_t end = pattern.find(';', start);
        if (end == std::string_view::npos) end = pattern.size();
        const std::string_view one = pattern.substr(start, end - start);
        // "*.*" is taken as "*", the Windows habit, so that names without a dot are listed too.
        if (!one.empty() && globMatch(name, one == "*.*" ? "*" : one)) return true;
        start = end + 1;
    }
    return false;
}

// Local time with the largest unit first and zeros filled in, so that comparing two texts also
// compares the times. The sort by date relies on this. Six numbers of at most 11 characters and
// five separators make 71, which fits the buffer.
std::string FileDialog::dateText(std::time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

// programFolder_ is read from the member folders_, not from the parameter, which has been moved
// from by then. Members are initialised in the order of their declaration, so folders_ has to be
// declared before programFolder_.
FileDialog::FileDialog(FileSosaMode mode, bool dxf, bool dxfSinki, Project& p, SetteiData& settei,
                       SettingsStore& store, Messages& msg, FileDialogState state, FileDialogHooks hooks,
                       Folders folders)
    : mode_(mode), dxf_(dxf), dxfSinki_(dxfSinki), p_(p), s_(settei), store_(store), msg_(msg), st_(state),
      hooks_(std::move(hooks)), folders_(std::move(folders)), programFolder_(folders_.programData) {
    build();
    bind();
}

// ---------------------------------------------------------------------------------------------
// The window

void FileDialog::widenTree(double extra) {
    // extra is the total widening over the designed width, not a step: the controls move by the
    // difference from the last call. 500 and then 300 moves them by 500 and then by -200, and 0
    // restores the design.
    extra = std::max(0.0, extra);
    const double by = extra - treeExtra_;
    if (by == 0) return;
    treeExtra_ = extra;
    t_.at("Dir1").place.width += by;
    t_.at("Drive1").place.width += by;
    t_.at("Frame2").place.left += by;
    t_.form.place.width += by;
}

// Boxes are left, top, width and height in twips, and a control inside a frame is placed relative
// to that frame. That is why widening the tree moves Frame2 alone and its contents follow.
void FileDialog::build() {
    t_.form.text = "ファイル操作";
    t_.form.place = {0, 0, 10185, 5790};
    auto ctl = [&](const std::string& name, ControlKind k, const std::string& parent, const std::string& text,
                   TwipBox b) -> Control& {
        Control& c = t_.add(name, k, parent);
        c.text = text;
        c.place = b;
        return c;
    };
    ctl("Drive1", ControlKind::ComboBox, "", "", {90, 120, 2415, 300}).style = 2;
    ctl("Dir1", ControlKind::ListBox, "", "", {90, 540, 2415, 4290});
    ctl("Combo1", ControlKind::ComboBox, "", "", {90, 4980, 2415, 300});
    ctl("Frame2", ControlKind::Frame, "", "", {2580, 0, 7425, 5325});
    ctl("Label3", ControlKind::Label, "Frame2", "ファイル名", {150, 270, 1500, 210});
    Control& hint = ctl("Label1", ControlKind::Label, "Frame2", "拡張子は付けないでください", {3930, 270, 1965, 210});
    hint.back = LabelColor::fromRgb(255, 255, 0);
    hint.fontSize = 7.5;
    ctl("Text1", ControlKind::TextBox, "Frame2", "", {150, 480, 5745, 315});
    ctl("Label4", ControlKind::Label, "Frame2", "登録ファイル一覧", {150, 930, 3000, 210});
    ctl("ListView1", ControlKind::ListBox, "Frame2", "", {150, 1140, 5775, 3735});
    Control& line = ctl("Label2", ControlKind::Label, "Frame2", "", {150, 4980, 5715, 195});
    line.fore = LabelColor::fromRgb(255, 0, 0);
    line.back = LabelColor::fromRgb(255, 255, 255);
    line.align = TextAlign::Center;
    // The message line stays hidden until message() gives it a text.
    line.visible = false;
    struct B {
        const char* name;
        const char* text;
        const char* tip;
        double y;
    };
    // Read, save and delete share one place at 480, so at most one of them may be visible at a
    // time; load and the save steps keep to this. Overwrite and cancel wait lower down for a name
    // that is already taken.
    const B buttons[6] = {{"Command1", "読　　込", "読込をする", 480},   {"Command2", "保　　存", "保存する", 480},
                          {"Command6", "削　　除", "削除する", 480},     {"Command3", "戻　　る", "何もせずに戻る", 1110},
                          {"Command4", "上書保存", "上書きする", 1710}, {"Command5", "キャンセル", "何もしない", 2310}};
    for (const B& b : buttons) ctl(b.name, ControlKind::Button, "Frame2", b.text, {6060, b.y, 1215, 375}).tooltip = b.tip;
    ctl("Frame1(0)", ControlKind::Frame, "Frame2", "", {6030, 2880, 1275, 480});
    ctl("Frame1(1)", ControlKind::Frame, "Frame2", "", {6030, 3420, 1275, 480});
    // Buttons 0 and 1 choose the sort key and 2 and 3 the direction. Each pair has a frame of its
    // own, so that choosing a direction does not release the key.
    const char* const sorts[4][2] = {{"Name", "名前優先"}, {"Date", "作成日時優先"}, {"↑", "昇順ソート"}, {"↓", "降順ソート"}};
    for (int i = 0; i < 4; ++i) {
        Control& o = ctl(controlName("Option1", i), ControlKind::Option, i < 2 ? "Frame1(0)" : "Frame1(1)", sorts[i][0],
                         {60.0 + 585 * (i % 2), 90, 570, 330});
        o.tooltip = sorts[i][1];
        o.style = 1;
        o.back = kFace;
    }
    Control& star = ctl("Command8", ControlKind::Button, "Frame2", "★", {6060, 4380, 495, 375});
    star.tooltip = "全選択又は解除";
    star.visible = false;
    Control& origin = ctl("Frame3", ControlKind::Frame, "Frame2", "読込原点", {6090, 4770, 1275, 1035});
    origin.visible = false;
    // The index of the button is the origin handed to the DXF reader and kept in the settings, so
    // the order of the captions and places must not change. The fifth button has no caption and
    // stands between the four corners.
    const char* const corners[5] = {"左上", "右上", "左下", "右下", ""};
    const TwipBox places[5] = {{90, 240, 540, 300}, {645, 240, 540, 300}, {90, 660, 540, 300},
                               {645, 660, 540, 300}, {480, 480, 315, 150}};
    for (int i = 0; i < 5; ++i) {
        Control& o = ctl(controlName("Option2", i), ControlKind::Option, "Frame3", corners[i], places[i]);
        o.style = 1;
        o.back = kFace;
    }
    for (const char* box : {"Combo1", "Text1"})
        t_.on(box, ControlEvent::KeyPress, [](ControlEventArgs& a) {
            if (a.key == 13) a.key = 0;  // Enter is swallowed
        });
}

// The handlers hold this, so the dialog must stay at its address for as long as its controls can
// raise events.
void FileDialog::bind() {
    t_.onClick("Command1", [this] { Yomikomi(); });
    t_.onClick("Command2", [this] { Hozon(); });
    t_.onClick("Command3", [this] { Modoru(); });
    t_.onClick("Command4", [this] { Uwagaki(); });
    t_.onClick("Command5", [this] { Cancel(); });
    t_.onClick("Command6", [this] { Sakujo(); });
    t_.onClick("Command8", [this] { star(); });
    for (int i = 0; i < 4; ++i)
        t_.onClick(controlName("Option1", i), [this, i] {
            // Covers the pair that button i belongs to: for i = 3 it runs over 2 and 3.
            for (int k = (i / 2) * 2; k < (i / 2) * 2 + 2; ++k) {
                Control& o = t_.at(controlName("Option1", k));
                o.back = o.value ? kChosen : kFace;
            }
            FileListNarabikae();
        });
    for (int i = 0; i < 5; ++i)
        t_.onClick(controlName("Option2", i), [this, i] {
            dxfGentenIti_ = i;
            for (int k = 0; k < 5; ++k) {
                Control& o = t_.at(controlName("Option2", k));
                o.back = o.value ? kChosen : kFace;
            }
        });
    t_.onClick("Combo1", [this] {
        const Control& c = t_.at("Combo1");
        if (c.listIndex < 0) return;
        pattern_ = c.items[std::size_t(c.listIndex)];
        FileListHyoji();
    });
    t_.onClick("Drive1", [this] { driveChange(t_.at("Drive1").listIndex); });
    // A name in the box answers the message, so the line goes away. Emptying the box leaves it,
    // since the message may be the one asking for a name.
    t_.onChange("Text1", [this] {
        if (!t_.at("Text1").text.empty()) t_.at("Label2").visible = false;
    });
}

// Returns the setting itself, not a copy, so callers can store a new folder through it. dxf_ is
// asked first because a DXF window still has a mode, which tells reading from writing. The
// program's own folder has no setting and stands for itself.
std::string& FileDialog::rememberedFolder() {
    if (dxf_) return s_.dxfdrive;
    switch (mode_) {
    case FileSosaMode::Wee: return s_.weedrive;
    case FileSosaMode::Wallstat: return s_.wallstatdatadrive;
    case FileSosaMode::Program: return folder_;
    default: return s_.datadrive;
    }
}

void FileDialog::message(const std::string& text) {
    Control& l = t_.at("Label2");
    l.text = text;
    l.visible = true;
}

void FileDialog::beep() {
    if (hooks_.beep) hooks_.beep();
}

std::string FileDialog::nameBox() const { return t_.at("Text1").text; }

// ---------------------------------------------------------------------------------------------
// Opening

void FileDialog::load() {
    // The order below matters: the listing at the end uses both pattern_ and folder_, and the
    // buttons depend on the mode alone.
    const bool open = mode_ == FileSosaMode::Open;
    if (open) {
        t_.at("Command8").visible = true;
    } else if (mode_ != FileSosaMode::Program) {
        t_.at("Frame3").place.left = 6030;
        t_.at("Frame3").place.top = 4170;
    }
    // 3. Pattern.
    std::vector<std::string> offered;
    // Modes that leave offered empty give the user no other pattern to choose; the box then shows
    // just the fixed one.
    if (dxf_) {
        pattern_ = "*.dxf";
        offered = {"*.dxf", "*.*"};
    } else if (mode_ == FileSosaMode::Zendai) {
        pattern_ = "*.kzw";
    } else if (mode_ == FileSosaMode::Wee) {
        pattern_ = "*.wee";
    } else if (mode_ == FileSosaMode::Wallstat) {
        pattern_ = "*.kzmw";
    } else if (mode_ == FileSosaMode::Program) {
        pattern_ = "*.*";
        offered = {"*.*", "*.exe", "*.kzm", "*.kzw", "*.kzm;*.kzw"};
    } else {
        pattern_ = "*.kzm";
        offered = {"*.kzm", "*.kzw", "*.kzm;*.kzw"};
    }
    t_.at("Combo1").items = offered;
    t_.at("Combo1").text = pattern_;
    // 4. Folder. The program's own folder shows itself; the user's files start in the remembered
    // folder, and one that is empty or gone is replaced by the user's folder of the documents
    // (made now when it is not there yet; the documents folder or home when it cannot be made).
    const std::string program = withoutTrailingSlash(programFolder_.string());
    // Fallback for the modes that start in a remembered folder, and the folder itself in Program
    // mode.
    std::string folder = program;
    if (mode_ != FileSosaMode::Program) {
        std::string& remembered = rememberedFolder();
        folder = dialogFolder(remembered, folders_).string();
        if (!isFolder(folder)) folder = program;
        // The setting must follow the folder really shown: reading, saving and deleting build
        // their paths from the setting, not from folder_. Left at a folder that is gone, it would
        // send a listed name to the wrong place.
        if (folder != remembered) remembered = withoutTrailingSlash(folder);
    }
    folder_ = withoutTrailingSlash(folder);
    t_.at("Dir1").text = folder_;
    drives_ = hooks_.drives ? hooks_.drives() : std::vector<Drive>{};
    {
        Control& d = t_.at("Drive1");
        d.items.clear();
        // Looks for the drive with the longest root that holds the folder. With roots "/" and
        // "/media/usb", the folder "/media/usb/a" is under both and the second wins; "/media/usb2"
        // is under "/" alone, because the character after the longer root is not a slash. Roots
        // must not be empty, since their last character is read.
        int best = -1;
        std::size_t bestLen = 0;
        for (std::size_t i = 0; i < drives_.size(); ++i) {
            d.items.push_back(drives_[i].root);
            const std::string& r = drives_[i].root;
            const bool under = folder_ == r || (folder_.rfind(r, 0) == 0 && (r.back() == '/' || folder_[r.size()] == '/'));
            if (under && r.size() >= bestLen) {
                best = int(i);
                bestLen = r.size();
            }
        }
        // Stays -1, with an empty text, when no drive holds the folder.
        d.listIndex = best;
        d.text = best >= 0 ? d.items[std::size_t(best)] : "";
    }
    // 5. Buttons.
    auto visible = [this](std::initializer_list<const char*> names, bool v) {
        for (const char* n : names) t_.at(n).visible = v;
    };
    switch (mode_) {
    case FileSosaMode::Open:
    case FileSosaMode::Zendai:
        visible({"Command1", "Command3"}, true);
        visible({"Command2", "Command4", "Command5", "Command6", "Label1"}, false);
        if (dxfSinki_) {
            dxfGentenIti_ = s_.DXF_GentenIchi;
            // Where 上書保存 and キャンセル stand in the other modes (hidden in this one): at its
            // first place the frame ran past the bottom of Frame2 and its lower corners were cut
            // off, and ★ below the sort options keeps its use for the list's check marks.
            Control& origin = t_.at("Frame3");
            origin.place.left = 6030;
            origin.place.top = 1710;
            origin.visible = true;
            // The setting is checked against the five buttons first, because a number outside 0 to
            // 4 names no control.
            if (dxfGentenIti_ >= 0 && dxfGentenIti_ <= 4) t_.choose(controlName("Option2", dxfGentenIti_));
        }
        break;
    case FileSosaMode::SaveAs:
    case FileSosaMode::Wee:
    case FileSosaMode::Wallstat:
        visible({"Command2", "Command3", "Label1"}, true);
        visible({"Command1", "Command4", "Command5", "Command6"}, false);
        // Offers the project's present name without its ending, as the save adds the ending of its
        // own format.
        if (p_.DataFileMei.find('.') != std::string::npos) t_.at("Text1").text = beforeFirstDot(p_.DataFileMei);
        break;
    case FileSosaMode::Delete:
        visible({"Command6", "Command3"}, true);
        visible({"Command1", "Command2", "Command4", "Command5", "Label1"}, false);
        break;
    case FileSosaMode::Program:
        visible({"Command3"}, true);
        visible({"Command1", "Command2", "Command4", "Command5", "Command6", "Command8", "Label1", "Label3"}, false);
        // Frame2 is 5325 high, so this top puts the name box below its lower edge and out of
        // sight, while the code can still use it.
        t_.at("Text1").place.top = 5500;
        t_.at("Label4").text = "KenmoraⅢ本体フォルダ";
        break;
    }
    // 6.
    FileListHyoji();
}

// ---------------------------------------------------------------------------------------------
// The list

void FileDialog::FileListHyoji() {
    // Both lists are made anew, so check marks do not outlive a listing. files_ serves the
    // question whether a name is taken, items_ the rows and their sorting.
    items_.clear();
    files_.clear();
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the loop
    // with the names found so far. The check of a single file has its own error code, e2, so that
    // one bad entry does not end the listing.
    for (fs::directory_iterator it(fs::path(folder_), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code e2;
        if (!it->is_regular_file(e2)) continue;
        const std::string name = it->path().filename().string();
        if (matches(name, pattern_)) files_.push_back(name);
    }
    // A folder is read in no promised order. Sorting here gives the stable sort that follows a
    // definite order for files of the same date.
    std::sort(files_.begin(), files_.end());
    for (const std::string& name : files_) {
        FileItem item;
        item.name = name;
        item.date = dateText(changeTime(join(folder_, name)));
        if (dxf_) item.image = lowerEnding(name, 3) == "dxf" ? 1 : 2;
        else if (mode_ == FileSosaMode::Wee) item.image = lowerEnding(name, 3) == "wee" ? 1 : 2;
        else if (mode_ == FileSosaMode::Wallstat) item.image = lowerEnding(name, 4) == "kzmw" ? 1 : 2;
        else if (mode_ == FileSosaMode::Program) item.image = name == "Orvane" ? 3 : 2;
        else {
            const std::string e = lowerEnding(name, 3);
            item.image = e == "kzm" || e == "pxb" || e == "kzw" ? 1 : 2;
        }
        items_.push_back(item);
    }
    t_.at("ListView1").items.clear();
    for (const FileItem& i : items_) t_.at("ListView1").items.push_back(i.name);
    // With no files the sort buttons are left as they stand and nothing is stored.
    if (!items_.empty()) {
        // Both choices are pressed before the list is sorted once by them.
        const bool byName = store_.read(kSectionSettei, "OPTION1", "True") == "True";
        const bool up = store_.read(kSectionSettei, "OPTION2", "True") == "True";
        for (int i = 0; i < 4; ++i) {
            Control& o = t_.at(controlName("Option1", i));
            // The values are set directly and one call sorts afterwards. All four are given so
            // that each pair has exactly one pressed button, which the sort reads back.
            o.value = i == 0 ? byName : i == 1 ? !byName : i == 2 ? up : !up;
            o.back = o.value ? kChosen : kFace;
        }
        FileListNarabikae();
    }
}

void FileDialog::FileListNarabikae() {
    const bool byName = t_.at("Option1(0)").value == 1;
    const bool up = t_.at("Option1(2)").value == 1;
    // Descending order swaps the two sides instead of negating the result: a negated comparison
    // would call equal rows smaller than each other, which the sort does not allow. Rows that
    // compare equal, such as "a.kzm" and "A.kzm" by name, keep their previous order in both
    // directions.
    std::stable_sort(items_.begin(), items_.end(), [&](const FileItem& a, const FileItem& b) {
        std::string x = byName ? a.name : a.date, y = byName ? b.name : b.date;
        if (byName) {
            for (char& c : x) c = lower(c);
            for (char& c : y) c = lower(c);
        }
        return up ? x < y : y < x;
    });
    // Stored at each sort, including the one after a listing, so the next listing reads back the
    // same choice.
    s_.OPTION1 = byName ? "True" : "False";
    s_.OPTION2 = up ? "True" : "False";
    store_.write(kSectionSettei, "OPTION1", s_.OPTION1);
    store_.write(kSectionSettei, "OPTION2", s_.OPTION2);
    // The control is filled again from items_ in its new order; otherwise a click would pick a
    // different file from the one shown.
    t_.at("ListView1").items.clear();
    for (const FileItem& i : items_) t_.at("ListView1").items.push_back(i.name);
}

void FileDialog::driveChange(int index) {
    if (index < 0 || index >= int(drives_.size())) return;
    // A drive that is not ready leaves folder_ and the list as they were; just the drive box is
    // set again.
    if (!drives_[std::size_t(index)].ready) {
        beep();
        msg_.show({"ドライブの準備が出来ていません。", "", MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
        // Back to the program folder's drive.
        Control& d = t_.at("Drive1");
        // -1 means no drive found yet, so the loop takes the first root that fits and then any
        // longer one.
        d.listIndex = -1;
        const std::string program = programFolder_.string();
        for (std::size_t i = 0; i < drives_.size(); ++i)
            if (program.rfind(drives_[i].root, 0) == 0 &&
                (d.listIndex < 0 || drives_[i].root.size() > drives_[std::size_t(d.listIndex)].root.size()))
                d.listIndex = int(i);
        d.text = d.listIndex >= 0 ? d.items[std::size_t(d.listIndex)] : "";
        return;
    }
    folderChange(drives_[std::size_t(index)].root);
}

void FileDialog::folderChange(const std::string& folder) {
    folder_ = withoutTrailingSlash(folder);
    // Keeps the setting equal to the folder shown, on which the paths of later reads and saves
    // depend.
    if (mode_ != FileSosaMode::Program) rememberedFolder() = folder_;
    t_.at("Dir1").text = folder_;
    FileListHyoji();
}

void FileDialog::itemClick(int index) {
    if (index < 0 || index >= int(items_.size())) return;
    t_.assignText("Text1", items_[std::size_t(index)].name);
    if (!items_[std::size_t(index)].name.empty()) t_.at("Label2").visible = false;
    // A shift click inverts the rows from the last clicked one to this one, both included. After a
    // click on 2, a shift click on 5 inverts 2 to 5 and makes 5 the new start, so a shift click on
    // 7 then inverts 5 to 7 and row 5 flips back. The start is checked because the list may have
    // become shorter since.
    if (mode_ == FileSosaMode::Open && shift_ && sentakuIndex_ >= 0 && sentakuIndex_ < int(items_.size())) {
        const int a = std::min(sentakuIndex_, index), b = std::max(sentakuIndex_, index);
        for (int i = a; i <= b; ++i) items_[std::size_t(i)].checked = !items_[std::size_t(i)].checked;
    }
    // Kept for a drag that begins with no row checked.
    clickFileMei_ = items_[std::size_t(index)].name;
    sentakuIndex_ = index;
}

void FileDialog::itemDblClick(int index) {
    // A double click means reading, so a window for saving ignores it and does not even take the
    // name.
    if (mode_ == FileSosaMode::SaveAs) return;
    itemClick(index);
    Yomikomi();
}

void FileDialog::setChecked(int index, bool checked) {
    if (mode_ != FileSosaMode::Open || index < 0 || index >= int(items_.size())) return;
    items_[std::size_t(index)].checked = checked;
}

// One checked row is enough to make this clear them. With 3 of 10 checked, the first press
// unchecks those and the next checks all 10.
void FileDialog::star() {
    const bool any = std::any_of(items_.begin(), items_.end(), [](const FileItem& i) { return i.checked; });
    for (FileItem& i : items_) i.checked = !any;
}

// Gives the checked files, or the last clicked one when none is checked, as full paths. Asking
// also clears the check marks, so it is to be called once for a drag.
std::vector<std::string> FileDialog::dragFiles() {
    std::vector<std::string> out;
    if (mode_ != FileSosaMode::Open) return out;
    for (const FileItem& i : items_)
        if (i.checked) out.push_back(join(folder_, i.name));
    if (out.empty() && !clickFileMei_.empty()) out.push_back(join(folder_, clickFileMei_));
    for (FileItem& i : items_) i.checked = false;
    return out;
}

void FileDialog::drop(const std::vector<std::string>& paths, bool move) {
    if (mode_ != FileSosaMode::Open) return;
    for (const std::string& src : paths) {
        const auto slash = src.rfind('/');
        const std::string name = slash == std::string::npos ? src : src.substr(slash + 1);
        if (name.empty()) continue;
        const std::string target = join(folder_, name);
        // Files of the shown folder dropped on it: nothing at all.
        if (target == src) return;
        std::error_code ec;
        if (!fs::exists(fs::path(target), ec)) {
            // A move deletes the file only once its copy is there.
            if (copyReplacing(src, target) && move) fs::remove(fs::path(src), ec);
            continue;
        }
        beep();
        const std::string text =
            name + "\r\n\r\n" +
            (move ? "新しい時に移動 ：　はい\r\n\r\n上書き移動　　　：　いいえ\r\n\r\n移動しない　　　 ：　キャンセル"
                  : "新しい時に複写 ：　はい\r\n\r\n上書き複写　　　：　いいえ\r\n\r\n複写しない　　　 ：　キャンセル");
        // The preset answer for a move is cancel, because both other answers can remove the
        // source; a copy presets yes.
        const MsgAnswer a = msg_.show({text, "同名のファイルがあります", MsgIcon::Question, MsgButtons::YesNoCancel,
                                       move ? MsgAnswer::Cancel : MsgAnswer::Yes});
        if (a == MsgAnswer::Yes) {
            // Times are compared in whole seconds and must differ: a source changed in the same
            // second as the target is neither copied nor removed. The source goes only after a
            // successful copy.
            if (changeTime(src) > changeTime(target) && copyReplacing(src, target) && move) fs::remove(fs::path(src), ec);
        } else if (a == MsgAnswer::No) {
            if (copyReplacing(src, target) && move) fs::remove(fs::path(src), ec);
        }
    }
    // Forgets the clicked file, which a move may have taken away, and then lists the same folder
    // again to show the new files.
    clickFileMei_.clear();
    folderChange(folder_);
}

// Asks the last listing, not the disk, and compares the names byte for byte.
bool FileDialog::hasListed(const std::string& name) const {
    return std::find(files_.begin(), files_.end(), name) != files_.end();
}

// ---------------------------------------------------------------------------------------------
// Reading

void FileDialog::Yomikomi() {
    // 1. Folder depth: a root and at most nine folders below it.
    if (std::count(folder_.begin(), folder_.end(), '/') > 9) {
        msg_.warn("フォルダの階層が深すぎて、読込できません。", "注意");
        return;
    }
    const std::string name = nameBox();
    if (name.empty()) {
        beep();
        message("ファイル名を入力");
        return;
    }
    if (dxf_) {
        if (lowerEnding(name, 3) != "dxf") return;
        if (!hooks_.readDxf) {
            msg_.warn("ＤＸＦの読込は、まだ組み込まれていません。", "ＤＸＦ読込不可");
            return;
        }
        // The reader fills in the reason for a failure. It goes to the message line and the window
        // stays open for another choice.
        std::string reason;
        if (hooks_.readDxf(join(s_.dxfdrive, name), dxfGentenIti_, reason)) {
            if (hooks_.close) hooks_.close();
        } else {
            beep();
            message(reason);
        }
        return;
    }
    const std::string path = join(s_.datadrive, name);
    // The same file is read again only after a question, since reading replaces what has been
    // entered. Both sides are full paths, so a file of the same name in another folder is read
    // without asking.
    if (st_.GenzaiFilePath == path &&
        !msg_.ask("現在、読込みされているファイルです。\r\n\r\n再度、読込みますか？", "確認", MsgAnswer::Yes))
        return;
    const std::string e = lowerEnding(name, 3);
    if (e != "kzm" && e != "kzw" && e != "pxb") return;
    // A name that is no file of the folder is said in the message line, before anything is reset.
    if (!isFile(path)) {
        beep();
        message("ファイルがありません");
        return;
    }
    // With no reader hooked in, the read counts as failed and takes the same path as a refused
    // file.
    const bool read = hooks_.open && hooks_.open(path);
    if (read) {
        p_.DataFileMei = name;
        // Only a file of the current format is the project's file to save over.
        st_.DataFilePath = e == "kzm" ? path : std::string();
    } else {
        // A failed read leaves the project without a file of its own, so a later save cannot take
        // the former path for its target.
        p_.DataFileMei.clear();
        st_.DataFilePath.clear();
    }
    if (read && e == "pxb")
        msg_.warn(kPxbChui, "注意事項");
    // The path tried is kept here, and in the history below, even when the read failed.
    // GenzaiFilePath holds it on success alone, so a refused file can be tried again without the
    // question about reading twice.
    st_.YomikomiFilePath = path;
    st_.GenzaiFilePath = read ? path : std::string();
    if (hooks_.caption) hooks_.caption();
    if (hooks_.history) hooks_.history(path);
    if (hooks_.close) hooks_.close();
}

// ---------------------------------------------------------------------------------------------
// Saving

void FileDialog::sameNameState() {
    // Replaces the save button by overwrite and cancel and leaves the decision to the user. The
    // name with its ending must already be in its member, because Uwagaki writes to that one and
    // does not read the name box again.
    beep();
    message("同じファイル名があります。");
    for (const char* n : {"Command1", "Command2", "Command3", "Label1"}) t_.at(n).visible = false;
    for (const char* n : {"Command4", "Command5"}) t_.at(n).visible = true;
}

void FileDialog::Hozon() {
    const std::string name = nameBox();
    if (name.empty()) {
        beep();
        message("ファイル名を入力");
        return;
    }
    // An ending typed by the user is dropped and the format's own is added: "house.v2.kzm" is
    // saved as "house.kzm".
    const std::string base = beforeFirstDot(name);
    if (dxf_) {
        dxfFileMei_ = base + ".dxf";
        if (hasListed(dxfFileMei_)) sameNameState();
        else HozonSyori();
        return;
    }
    if (mode_ == FileSosaMode::Wee) {
        // A new name goes straight to Uwagaki, which holds the whole write of this format;
        // HozonSyori has no branch for it.
        weeFileMei_ = base + ".wee";
        if (hasListed(weeFileMei_)) sameNameState();
        else Uwagaki();
        return;
    }
    if (mode_ == FileSosaMode::Wallstat) {
        wallstatFileMei_ = base + ".kzmw";
        if (hasListed(wallstatFileMei_)) {
            sameNameState();
            return;
        }
        HozonSyori();
        return;
    }
    dataFileMei_ = base + ".kzm";
    if (hasListed(dataFileMei_)) {
        sameNameState();
        return;
    }
    st_.YomikomiFilePath = join(s_.datadrive, dataFileMei_);
    if (hooks_.history) hooks_.history(st_.YomikomiFilePath);
    HozonSyori();
}

void FileDialog::Uwagaki() {
    // dxf_ is tested here as it is in Hozon, so a DXF window in this mode goes on to HozonSyori
    // with the name Hozon prepared.
    if (mode_ == FileSosaMode::Wee && !dxf_) {
        const std::string path = join(s_.weedrive, weeFileMei_);
        if (!hooks_.writeWee) {
            msg_.warn("耐震ＤＡＴＡの出力は、まだ組み込まれていません。", "出力不可");
            return;
        }
        if (!hooks_.writeWee(path)) {
            message("保存が出来ませんでした。");
            return;
        }
        t_.at("Label2").visible = t_.at("Label1").visible = false;
        if (hooks_.close) hooks_.close();
        return;
    }
    HozonSyori();
}

// A folder too deep for the writers: their one warning, and the dialog stays open with 戻る for
// another folder; no failure line is added to the warning.
void FileDialog::kaisoFukasugiKotae() {
    msg_.warn(kKaisoFukasugi, "注意");
    t_.at("Label2").visible = false;
    Control& back = t_.at("Command3");
    back.visible = true;
    back.text = "戻　　る";
}

void FileDialog::HozonSyori() {
    // The buttons go before the write begins, so it cannot be started twice. Success closes the
    // window; failure brings back the one that leaves it.
    for (const char* n : {"Command1", "Command2", "Command3", "Command4", "Command5", "Label1"}) t_.at(n).visible = false;
    // Stays false when the needed hook is not set, so that case ends in the failure branch too,
    // after a warning for the export formats.
    bool done = false;
    bool data = false;
    std::string path;
    if (dxf_) {
        path = join(s_.dxfdrive, dxfFileMei_);
        if (hooks_.writeDxf) done = hooks_.writeDxf(path);
        else msg_.warn("ＤＸＦの出力は、まだ組み込まれていません。", "出力不可");
    } else if (mode_ == FileSosaMode::Wallstat) {
        path = join(s_.wallstatdatadrive, wallstatFileMei_);
        if (kaisoFukasugi(path)) return kaisoFukasugiKotae();
        if (hooks_.writeWallstat) done = hooks_.writeWallstat(path);
        else msg_.warn("倒壊解析用データの出力は、まだ組み込まれていません。", "出力不可");
    } else {
        data = true;
        path = join(s_.datadrive, dataFileMei_);
        // The depth is counted on the full path, where 11 separators are too many. A folder with 9
        // slashes plus the one before the name makes 10 and passes; a folder with 10 is refused.
        // Reading refuses at the same depth, so a file saved here can be opened here.
        if (kaisoFukasugi(path)) return kaisoFukasugiKotae();
        done = hooks_.writeData && hooks_.writeData(path);
    }
    if (!done) {
        Control& back = t_.at("Command3");
        back.visible = true;
        back.text = "戻　　る";
        message("保存が出来ませんでした。");
        return;
    }
    // Only a completed write of the data file names the project and counts it as saved.
    if (data) {
        // The name and path change together with the change marks: after this the project belongs
        // to the new file and has nothing left to save.
        p_.DataFileMei = dataFileMei_;
        st_.DataFilePath = path;
        p_.HenkoAri = false;
        p_.HenkoChk2 = false;
        if (hooks_.caption) hooks_.caption();
        st_.JidoHozonByo = 0;
    }
    t_.at("Label2").visible = t_.at("Label1").visible = false;
    if (hooks_.close) hooks_.close();
}

// Undoes sameNameState: the save button returns with an empty name box, and the message and the
// overwrite button go. The read button stays hidden, as this is reached from a save.
void FileDialog::Cancel() {
    t_.at("Text1").text.clear();
    for (const char* n : {"Command2", "Command3", "Label1"}) t_.at(n).visible = true;
    for (const char* n : {"Command1", "Command4", "Command5", "Label2"}) t_.at(n).visible = false;
}

void FileDialog::Modoru() {
    if (hooks_.close) hooks_.close();
}

// ---------------------------------------------------------------------------------------------
// Deleting

void FileDialog::Sakujo() {
    const std::string name = vb::Trim(nameBox());
    const std::string path = join(s_.datadrive, name);
    // Only a plain name of a file of the folder: nothing outside it is ever deleted.
    const bool plain = !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
                       name.find('\\') == std::string::npos;
    // Compares the name without its folder, so a file elsewhere with the name of the open project
    // is refused as well. This comes before the existence check, so the open file gets its own
    // warning.
    if (name == p_.DataFileMei && !name.empty()) {
        msg_.warn("現在読込中のファイルは、削除できません。\r\n", "注意");
    } else if (plain && isFile(path)) {
        if (msg_.show({"ファイル名： " + name + "\r\n\r\n削除します。　よろしいですか？", "削除確認", MsgIcon::Question,
                       MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes) {
            std::error_code ec;
            // Both results are needed: removing a file that has meanwhile gone returns false
            // without an error code. The list is read again in either case, so it shows what is
            // really there.
            if (!fs::remove(fs::path(path), ec) || ec)
                msg_.warn("指定したファイルは、削除できませんでした。", "ファイル削除");
            FileListHyoji();
        }
    } else {
        // Also the answer to an empty name and to one with a folder in it, which are refused
        // without looking at the disk.
        msg_.error("ここにＤＡＴＡは、ありません。\r\n\r\nドライブ・フォルダーを、確認して下さい。", "エラー");
    }
    t_.at("Text1").text.clear();
}

void FileDialog::closing() {
    // Clearing the flag makes a second call do nothing, so the chosen origin is stored once.
    // Windows opened without the flag leave the setting alone.
    if (dxfSinki_) {
        s_.DXF_GentenIchi = int16_t(dxfGentenIti_);
        store_.write(kSectionSettei, "DXF_GentenIchi", std::to_string(dxfGentenIti_));
        dxfSinki_ = false;
    }
}

}  // namespace kenmora
