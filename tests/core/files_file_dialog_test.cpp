/*
 * Drives the file dialog without a window. A fixture builds a temporary folder tree, hands the
 * dialog a project, settings, a settings store, scripted messages and hooks, and loads it in one
 * of its modes. The tests then act through the control table or the item methods and check the
 * controls, the files on disk, the settings and the messages. The hooks append to one shared log,
 * so a comparison with it proves the order of steps as well as their presence. Project, settings
 * and files have to be set up before the dialog is opened, because loading reads them.
 */
#include "files/file_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>

#include "base/messages.h"
#include "exchange/wallstat.h"
#include "model/project.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so a comparison with non-empty text also
// proves that the file exists. Binary mode keeps line ends as they are on disk.
std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Sets a file's last change to a local time of 2024-05-01.
void setTime(const fs::path& p, int day, int h, int m, int s) {
    // The zeroed structure counts years from 1900 and months from 0, so 124 and 4 below are May
    // 2024.
    std::tm tm{};
    tm.tm_year = 124;
    tm.tm_mon = 4;
    tm.tm_mday = day;
    tm.tm_hour = h;
    tm.tm_min = m;
    tm.tm_sec = s;
    // A negative value lets mktime find out whether summer time applies. A fixed 0 could shift the
    // hour in some time zones and break the date texts that the list test expects.
    tm.tm_isdst = -1;
    const auto sys = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    // The file clock may count from another epoch than the system clock, so the time point has to
    // be converted, not copied.
    fs::last_write_time(p, std::chrono::file_clock::from_sys(sys));
}

// The state around one dialog. The dialog is declared after the project, settings, store and
// messages it is given, so it is destroyed before them. The tests read their results from these
// members after acting on the dialog.
struct Fixture {
    // The folder carries the running test's name, so different tests do not meet in one folder.
    // Two fixtures alive at once within one test would share it and delete each other's files; the
    // loops therefore make theirs inside the body, where each ends before the next begins.
    fs::path root = fs::temp_directory_path() /
                    ("kenmora_dialog_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // These paths are built from root, which has to stay declared above them. The constructor
    // makes data and program but not Documents, so a test can see the dialog create that one.
    fs::path data = root / "data", program = root / "program", documents = root / "Documents";
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData s;
    MemorySettingsStore store;
    ScriptedMessages msg;
    std::string genzai, yomikomi, dataPath;
    // Starts away from 0 so that the reset made by a successful save is visible.
    int byo = 99;
    std::vector<std::string> log;
    std::unique_ptr<FileDialog> d;
    // The write hook reads this when it is called, not when the dialog is opened.
    bool writeOk = true;
    std::function<bool(const std::string&)> wallstat;  // the export's writer, when a test needs it

    Fixture() {
        // Clears what an aborted earlier run may have left; a stray file would change the
        // listings.
        fs::remove_all(root);
        fs::create_directories(data);
        fs::create_directories(program);
        // All four remembered folders are the same, so a test finds its files in data whichever of
        // them the mode uses.
        s.datadrive = s.dxfdrive = s.weedrive = s.wallstatdatadrive = data.string();
    }
    ~Fixture() { fs::remove_all(root); }
    // The stream is a temporary that closes at the end of the statement, so the content is on disk
    // before the dialog lists or reads it.
    void file(const std::string& name, const std::string& content = "x") { std::ofstream(data / name) << content; }
    // Builds a new dialog over the same project, settings and store, and loads it. A second call
    // in one test is therefore a later opening that sees what the first one stored; the log is not
    // cleared in between.
    void open(FileSosaMode mode, bool dxf = false) {
        FileDialogHooks h;
        // The first drive is ready and the second is not, which gives the drive test its failing
        // choice at index 1.
        h.drives = [] { return std::vector<Drive>{{"/", true}, {"/media/usb", false}}; };
        h.open = [this](const std::string& path) {
            // Only the file name is logged, so the expected lines do not depend on the temporary
            // folder.
            log.push_back("open " + fs::path(path).filename().string());
            return true;
        };
        h.writeData = [this](const std::string& path) {
            // Logged before the result is known, so a failed write still leaves its line.
            log.push_back("write " + fs::path(path).filename().string());
            if (writeOk) std::ofstream(path) << "new";
            return writeOk;
        };
        h.writeWallstat = [this](const std::string& path) {
            log.push_back("wallstat " + fs::path(path).filename().string());
            // Without a writer the export counts as done and no file appears.
            return wallstat ? wallstat(path) : true;
        };
        h.caption = [this] { log.push_back("caption"); };
        h.history = [this](const std::string& path) { log.push_back("history " + fs::path(path).filename().string()); };
        h.beep = [this] { log.push_back("beep"); };
        h.close = [this] { log.push_back("close"); };
        d = std::make_unique<FileDialog>(mode, dxf, false, *p, s, store, msg,
                                         FileDialogState{genzai, yomikomi, dataPath, byo}, h,
                                         Folders{documents, root, program});
        // Loading is a step of its own after construction; the tests look at the list and the
        // controls only once it has run.
        d->load();
    }
    // The reference belongs to the current dialog and is dead after the next open, so the tests
    // fetch it anew for each access.
    ControlTable& t() { return d->table(); }
    std::vector<std::string> names() {
        std::vector<std::string> n;
        for (const auto& i : d->items()) n.push_back(i.name);
        return n;
    }
    // Gives the list positions of the marked items in ascending order, counted from 0.
    std::vector<int> checked() {
        std::vector<int> c;
        for (std::size_t i = 0; i < d->items().size(); ++i)
            if (d->items()[i].checked) c.push_back(int(i));
        return c;
    }
    bool shown(const char* n) { return t().at(n).visible; }
};

// A pattern has to cover the whole name: "house.kzm.bak" and "a.kzmw" both contain ".kzm" and
// still fail "*.kzm". A semicolon separates alternatives, "?" stands for one character, and "*.*"
// takes even "Orvane", which has no dot.
TEST(FileDialog, PatternsIgnoreCase) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"HOUSE.KZM", "*.kzm", true},  {"house.kzm", "*.kzm", true},   {"house.kzm.bak", "*.kzm", false},
        {"a.kzw", "*.kzm;*.kzw", true}, {"a.kzmw", "*.kzm", false},    {"Orvane", "*.*", true},
        {"plan.DXF", "*.dxf", true},   {"x.kzm", "*.kzw", false},      {"ab.kzm", "a?.kzm", true},
    };
    for (const auto& [name, pattern, match] : cases) EXPECT_EQ(FileDialog::matches(name, pattern), match) << name;
}

// Each mode opens with its pattern, pattern items and buttons.
TEST(FileDialog, Modes) {
    // One opening and what it should show. The items field is the number of entries in the pattern
    // box, not of files.
    struct Case {
        FileSosaMode mode;
        bool dxf;
        const char* pattern;
        std::size_t items;
        std::vector<const char*> shownButtons, hiddenButtons;
    };
    const Case cases[] = {
        {FileSosaMode::Open, false, "*.kzm", 3, {"Command1", "Command3", "Command8"}, {"Command2", "Command4", "Label1"}},
        {FileSosaMode::Open, true, "*.dxf", 2, {"Command1", "Command3"}, {"Command2", "Frame3"}},
        {FileSosaMode::SaveAs, false, "*.kzm", 3, {"Command2", "Command3", "Label1"}, {"Command1", "Command6", "Command8"}},
        {FileSosaMode::Zendai, false, "*.kzw", 0, {"Command1", "Command3"}, {"Command2", "Command8"}},
        {FileSosaMode::Wee, false, "*.wee", 0, {"Command2", "Label1"}, {"Command1"}},
        {FileSosaMode::Delete, false, "*.kzm", 3, {"Command6", "Command3"}, {"Command1", "Command2", "Label1"}},
        {FileSosaMode::Wallstat, false, "*.kzmw", 0, {"Command2", "Command3"}, {"Command1", "Command6"}},
        {FileSosaMode::Program, false, "*.*", 5, {"Command3"}, {"Command1", "Command2", "Command6", "Command8", "Label3"}},
    };
    for (const Case& c : cases) {
        Fixture f;
        // The project's name has an ending, so the proposed "house" proves that the ending is
        // taken off.
        f.p->DataFileMei = "house.kzw";
        f.open(c.mode, c.dxf);
        const std::string what = std::to_string(int(c.mode)) + (c.dxf ? " dxf" : "");
        EXPECT_EQ(f.t().at("Combo1").text, c.pattern) << what;
        EXPECT_EQ(f.t().at("Combo1").items.size(), c.items) << what;
        for (const char* b : c.shownButtons) EXPECT_TRUE(f.shown(b)) << what << " " << b;
        for (const char* b : c.hiddenButtons) EXPECT_FALSE(f.shown(b)) << what << " " << b;
        // Of the modes listed here, these three write a file and propose the project's name; the
        // others start with an empty name box.
        const bool proposes = c.mode == FileSosaMode::SaveAs || c.mode == FileSosaMode::Wee || c.mode == FileSosaMode::Wallstat;
        EXPECT_EQ(f.t().at("Text1").text, proposes ? "house" : "") << what;
        EXPECT_EQ(f.d->folder(), c.mode == FileSosaMode::Program ? f.program.string() : f.data.string()) << what;
    }
    // The per-user data folder in mode 300, under its own caption.
    Fixture f;
    f.open(FileSosaMode::Program);
    EXPECT_EQ(f.t().at("Label4").text, "KenmoraⅢ本体フォルダ");
}

TEST(FileDialog, ListDatesSortingAndTheirSettings) {
    Fixture f;
    f.file("b.kzm");
    f.file("A.KZM");
    f.file("c.kzm");
    f.file("notes.txt");
    // The newest file has the earliest time of day, so a sort that compared times without their
    // dates would put it in the wrong place.
    setTime(f.data / "b.kzm", 1, 9, 5, 3);
    setTime(f.data / "A.KZM", 2, 0, 0, 0);
    setTime(f.data / "c.kzm", 1, 23, 59, 59);
    f.open(FileSosaMode::Open);
    // By name without regard to case; a comparison by byte value would give the same order here,
    // since the capital comes first. The text file is left out by the pattern.
    EXPECT_EQ(f.names(), (std::vector<std::string>{"A.KZM", "b.kzm", "c.kzm"}));
    EXPECT_EQ(f.d->items()[1].date, "2024/05/01 09:05:03");
    EXPECT_EQ(f.d->items()[0].date, "2024/05/02 00:00:00");
    EXPECT_EQ(f.d->items()[0].image, 1);
    f.t().click("Option1(1)");  // Date
    f.t().click("Option1(3)");  // ↓
    // Newest first: May 2 at 00:00:00, then May 1 at 23:59:59, then May 1 at 09:05:03.
    EXPECT_EQ(f.names(), (std::vector<std::string>{"A.KZM", "c.kzm", "b.kzm"}));
    // The two clicks are in the store without the dialog being closed, and the next opening takes
    // its order from there.
    EXPECT_EQ(f.store.read(kSectionSettei, "OPTION1", ""), "False");
    EXPECT_EQ(f.store.read(kSectionSettei, "OPTION2", ""), "False");
    // The next opening, in any mode, sorts the same way.
    f.open(FileSosaMode::Delete);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"A.KZM", "c.kzm", "b.kzm"}));
    EXPECT_EQ(f.t().at("Option1(3)").value, 1);
    // The pattern box chooses another pattern.
    f.t().choose("Combo1", 2);
    // Three and not four: this pattern still leaves out notes.txt.
    EXPECT_EQ(f.names().size(), 3u);
    f.t().choose("Combo1", 1);
    EXPECT_TRUE(f.names().empty());
}

TEST(FileDialog, EmptyFolderAndAFolderThatIsGone) {
    Fixture f;
    f.s.datadrive = (f.root / "gone").string();
    f.open(FileSosaMode::Open);
    // The user's folder of the documents stands in, made on first use; the program's own folder
    // is not where a user's files go.
    const fs::path users = f.documents / "KenmoraⅢ";
    // The setting itself is rewritten, not just the folder shown, so later openings start there
    // too.
    EXPECT_EQ(f.s.datadrive, users.string());
    EXPECT_EQ(f.d->folder(), users.string());
    EXPECT_TRUE(fs::is_directory(users));
    EXPECT_TRUE(f.d->items().empty());
    EXPECT_EQ(f.t().at("Option1(0)").value, 0);  // the sort options are left alone
    EXPECT_EQ(f.store.size(), 0u);
    // A folder change is the mode's remembered folder.
    f.d->folderChange(f.data.string() + "/");
    // The slash at the end of the given path is dropped before the folder is stored.
    EXPECT_EQ(f.s.datadrive, f.data.string());
}

// Saves, exports and reads of the user's files start in the user's folder of the documents when
// no remembered folder exists; the program's own listing still shows its folder.
TEST(FileDialog, TheUsersFilesStartInTheDocumentsFolder) {
    const struct {
        FileSosaMode mode;
        bool dxf;
    } cases[] = {{FileSosaMode::SaveAs, false}, {FileSosaMode::SaveAs, true}, {FileSosaMode::Wallstat, false},
                 {FileSosaMode::Wee, false},    {FileSosaMode::Open, false},  {FileSosaMode::Program, false}};
    for (const auto& c : cases)
        for (bool empty : {true, false}) {
            Fixture f;
            // No remembered folder and one that no longer exists have to end in the same place.
            const std::string before = empty ? "" : (f.root / "gone").string();
            // All four are set alike, so no mode can fall back on a folder that still exists.
            f.s.datadrive = f.s.dxfdrive = f.s.weedrive = f.s.wallstatdatadrive = before;
            f.open(c.mode, c.dxf);
            const std::string what = std::to_string(int(c.mode)) + (c.dxf ? " dxf" : "") + (empty ? " empty" : " gone");
            const fs::path users = f.documents / "KenmoraⅢ";
            if (c.mode == FileSosaMode::Program) {
                EXPECT_EQ(f.d->folder(), f.program.string()) << what;
                continue;
            }
            EXPECT_EQ(f.d->folder(), users.string()) << what;
            // Each round starts with a new fixture and no Documents folder, so this mode has made
            // the folder itself.
            EXPECT_TRUE(fs::is_directory(users)) << what;
        }
}

TEST(FileDialog, DriveNotReady) {
    Fixture f;
    f.open(FileSosaMode::Open);
    EXPECT_EQ(f.t().at("Drive1").text, "/");
    f.t().choose("Drive1", 1);
    EXPECT_EQ(f.msg.last().text, "ドライブの準備が出来ていません。");
    EXPECT_EQ(f.msg.last().shownTitle(), "KenmoraⅢ");
    // The box returns to the drive it had, and the folder shown has not moved.
    EXPECT_EQ(f.t().at("Drive1").text, "/");
    EXPECT_EQ(f.d->folder(), f.data.string());
}

TEST(FileDialog, ShiftRangesAndTheStar) {
    Fixture f;
    for (const char* n : {"a.kzm", "b.kzm", "c.kzm", "d.kzm", "e.kzm", "f.kzm"}) f.file(n);
    f.open(FileSosaMode::Open);
    // The names sort to a..f, so positions 0 to 5 are the files in that order. The plain click
    // sets the start of the range and the click with Shift its end.
    f.d->itemClick(2);
    f.d->setShift(true);
    f.d->itemClick(5);
    EXPECT_EQ(f.checked(), (std::vector<int>{2, 3, 4, 5}));
    f.d->setShift(false);
    f.d->itemClick(5);
    f.d->setShift(true);
    f.d->itemClick(2);  // the other way round: the same range, toggled back
    EXPECT_TRUE(f.checked().empty());
    // The name box follows the last click: position 2 is c.kzm, though its mark has just been
    // taken away.
    EXPECT_EQ(f.t().at("Text1").text, "c.kzm");
    f.d->setChecked(1, true);
    // With a mark anywhere the button clears them all; with none, as at the next click, it marks
    // all six.
    f.t().click("Command8");
    EXPECT_TRUE(f.checked().empty());
    f.t().click("Command8");
    EXPECT_EQ(f.checked().size(), 6u);
    // A drag carries the marked files and clears the marks.
    EXPECT_EQ(f.d->dragFiles().size(), 6u);
    EXPECT_TRUE(f.checked().empty());
    // With no marks left, a drag carries the one file last clicked, c.kzm, by its full path.
    EXPECT_EQ(f.d->dragFiles(), std::vector<std::string>{(f.data / "c.kzm").string()});
}

TEST(FileDialog, Drops) {
    struct Case {
        const char* what;
        bool move;
        bool existing;        // a file of that name is in the folder
        bool newer;           // the dropped file is newer than it
        MsgAnswer answer;
        const char* result;   // the folder's file afterwards
        bool sourceKept;
    };
    // Yes keeps the newer of the two files, No overwrites whatever the dates, Cancel does nothing.
    // In "older, yes" the file in the folder stays, and the dropped one is kept although a move
    // was asked for.
    const Case cases[] = {
        {"copy", false, false, false, MsgAnswer::Ok, "dropped", true},
        {"move", true, false, false, MsgAnswer::Ok, "dropped", false},
        {"newer, yes", false, true, true, MsgAnswer::Yes, "dropped", true},
        {"older, yes", true, true, false, MsgAnswer::Yes, "there", true},
        {"overwrite", true, true, false, MsgAnswer::No, "dropped", false},
        {"cancel", true, true, true, MsgAnswer::Cancel, "there", true},
    };
    for (const Case& c : cases) {
        Fixture f;
        fs::create_directories(f.root / "other");
        const fs::path src = f.root / "other" / "x.kzm";
        std::ofstream(src) << "dropped";
        if (c.existing) {
            f.file("x.kzm", "there");
            setTime(f.data / "x.kzm", 2, 12, 0, 0);
            // The file in the folder dates from May 2 at noon, so May 3 makes the dropped one
            // newer and May 1 older.
            setTime(src, c.newer ? 3 : 1, 12, 0, 0);
        }
        f.open(FileSosaMode::Open);
        // The answer is queued before the drop because the question is put during it. Where no
        // file of that name exists it stays unused, as the message count of 0 shows.
        f.msg.push(c.answer);
        f.d->drop({src.string()}, c.move);
        EXPECT_EQ(readAll(f.data / "x.kzm"), c.result) << c.what;
        EXPECT_EQ(fs::exists(src), c.sourceKept) << c.what;
        EXPECT_EQ(f.msg.count(), c.existing ? 1u : 0u) << c.what;
        if (c.existing) {
            EXPECT_EQ(f.msg.last().title, "同名のファイルがあります") << c.what;
            // A move can lose the source, so its preselected answer is Cancel; a copy preselects
            // Yes.
            EXPECT_EQ(f.msg.last().defaultButton, c.move ? MsgAnswer::Cancel : MsgAnswer::Yes) << c.what;
        }
        // One entry in every case: the list is up to date after the drop and holds no name twice.
        EXPECT_EQ(f.names(), std::vector<std::string>{"x.kzm"}) << c.what;
    }
    // A move whose copy fails keeps the dropped file.
    Fixture f;
    fs::create_directories(f.root / "other");
    const fs::path src = f.root / "other" / "y.kzm";
    std::ofstream(src) << "dropped";
    fs::create_directories(f.data / "y.kzm");  // a folder of that name: the copy cannot land
    f.open(FileSosaMode::Open);
    // No asks for overwriting, so the copy is really tried and fails on the folder.
    f.msg.push(MsgAnswer::No);
    f.d->drop({src.string()}, true);
    EXPECT_TRUE(fs::exists(src));
    // Files of the shown folder dropped on it: nothing happens.
    f.file("z.kzm", "z");
    // Resets the count, so the 0 below speaks of this drop alone.
    f.msg.clear();
    f.d->drop({(f.data / "z.kzm").string()}, true);
    EXPECT_TRUE(fs::exists(f.data / "z.kzm"));
    EXPECT_EQ(f.msg.count(), 0u);
}

TEST(FileDialog, Reading) {
    {   // A .pxb name: read by its reader, then the notice, the history and the closing.
        Fixture f;
        f.file("old.pxb");
        f.open(FileSosaMode::Open);
        f.t().setText("Text1", "old.pxb");
        f.t().click("Command1");
        // The file is read before the history takes it, and closing comes last.
        EXPECT_EQ(f.log, (std::vector<std::string>{"open old.pxb", "caption", "history old.pxb", "close"}));
        EXPECT_EQ(f.msg.last().title, "注意事項");
        EXPECT_EQ(f.p->DataFileMei, "old.pxb");
        EXPECT_EQ(f.dataPath, "");  // an import is saved under a new name
        EXPECT_EQ(f.genzai, (f.data / "old.pxb").string());
    }
    {   // A name that is no file: the message line, the dialog stays, nothing read or recorded.
        Fixture f;
        f.open(FileSosaMode::Open);
        f.t().setText("Text1", "gone.pxb");
        f.t().click("Command1");
        // The beep is the sole step: no read, no history entry and no closing.
        EXPECT_EQ(f.log, (std::vector<std::string>{"beep"}));
        EXPECT_EQ(f.t().at("Label2").text, "ファイルがありません");
        EXPECT_TRUE(f.shown("Label2"));
        EXPECT_EQ(f.msg.count(), 0u);
    }
    {   // Another ending: nothing; an empty name: the message line.
        Fixture f;
        f.file("notes.txt");
        f.open(FileSosaMode::Zendai);
        f.t().setText("Text1", "notes.txt");
        f.t().click("Command1");
        // An ending this mode does not take is passed over without even a beep.
        EXPECT_TRUE(f.log.empty());
        f.t().setText("Text1", "");
        f.t().click("Command1");
        EXPECT_EQ(f.t().at("Label2").text, "ファイル名を入力");
    }
    {   // The file read now: asked first; No keeps the dialog open.
        Fixture f;
        f.file("house.kzm");
        // Set before opening; this full path is what marks house.kzm as the file already read.
        f.genzai = (f.data / "house.kzm").string();
        f.open(FileSosaMode::Open);
        f.msg.push(MsgAnswer::No);
        f.d->itemDblClick(0);
        EXPECT_EQ(f.msg.last().title, "確認");
        // The empty log shows that No stopped the read before its first step, so the first line
        // after the second double click belongs to the answer Yes.
        EXPECT_TRUE(f.log.empty());
        f.msg.push(MsgAnswer::Yes);
        f.d->itemDblClick(0);
        EXPECT_EQ(f.log.front(), "open house.kzm");
        EXPECT_EQ(f.dataPath, (f.data / "house.kzm").string());
    }
    {   // Too deep a folder.
        Fixture f;
        // Ten levels below root, on top of the depth of the temporary folder itself.
        const fs::path deep = f.root / "1/2/3/4/5/6/7/8/9/10";
        fs::create_directories(deep);
        f.open(FileSosaMode::Open);
        f.d->folderChange(deep.string());
        f.t().setText("Text1", "a.kzm");
        f.t().click("Command1");
        EXPECT_EQ(f.msg.last().text, "フォルダの階層が深すぎて、読込できません。");
    }
}

TEST(FileDialog, SavingAndTheSameNameState) {
    {   // A new name: history first, then the write; the project takes the name only now.
        Fixture f;
        f.p->HenkoAri = true;
        f.open(FileSosaMode::SaveAs);
        // The typed ending is replaced by that of the mode: "house.old" is saved as house.kzm.
        f.t().setText("Text1", "house.old");
        f.t().click("Command2");
        EXPECT_EQ(f.log, (std::vector<std::string>{"history house.kzm", "write house.kzm", "caption", "close"}));
        EXPECT_EQ(f.p->DataFileMei, "house.kzm");
        EXPECT_EQ(f.dataPath, (f.data / "house.kzm").string());
        EXPECT_FALSE(f.p->HenkoAri);
        EXPECT_EQ(f.byo, 0);
    }
    {   // A listed name: the same-name state; 上書保存 writes over it; キャンセル goes back.
        Fixture f;
        f.file("house.kzm", "old");
        f.p->HenkoAri = true;
        f.open(FileSosaMode::SaveAs);
        // Typed without an ending, yet it meets the listed house.kzm, so the ending is added
        // before the names are compared.
        f.t().setText("Text1", "house");
        f.t().click("Command2");
        EXPECT_EQ(f.t().at("Label2").text, "同じファイル名があります。");
        EXPECT_TRUE(f.shown("Command4"));
        EXPECT_FALSE(f.shown("Command3"));
        // Going back empties the name box and restores the first set of buttons, so the name has
        // to be typed again before the overwrite below.
        f.t().click("Command5");
        EXPECT_EQ(f.t().at("Text1").text, "");
        EXPECT_TRUE(f.shown("Command2"));
        EXPECT_FALSE(f.shown("Command4"));
        f.t().setText("Text1", "house");
        f.t().click("Command2");
        f.t().click("Command4");
        // The hook writes "new" over the "old" of the setup, which proves that the overwrite
        // reached the disk.
        EXPECT_EQ(readAll(f.data / "house.kzm"), "new");
        EXPECT_FALSE(f.p->HenkoAri);
    }
    {   // A failed write: the message line, the dialog stays, the project keeps its name and state.
        Fixture f;
        f.p->HenkoAri = true;
        f.p->DataFileMei = "before.kzm";
        f.writeOk = false;
        f.open(FileSosaMode::SaveAs);
        // Nothing is typed: the name is the one proposed from the project, "before", with the
        // ending added again.
        f.t().click("Command2");
        EXPECT_EQ(f.t().at("Label2").text, "保存が出来ませんでした。");
        EXPECT_TRUE(f.shown("Command3"));
        EXPECT_TRUE(f.p->HenkoAri);
        EXPECT_EQ(f.p->DataFileMei, "before.kzm");
        // The write is the last line, so neither the caption nor the closing followed the failure.
        EXPECT_EQ(f.log.back(), "write before.kzm");
    }
    {   // An export neither names the project nor counts it as saved.
        Fixture f;
        f.p->HenkoAri = true;
        f.p->DataFileMei = "house.kzm";
        f.s.wallstatdatadrive = f.data.string();
        f.open(FileSosaMode::Wallstat);
        f.t().click("Command2");
        // Unlike a save, the export leaves no history line and no caption line.
        EXPECT_EQ(f.log, (std::vector<std::string>{"wallstat house.kzmw", "close"}));
        EXPECT_TRUE(f.p->HenkoAri);
        EXPECT_EQ(f.p->DataFileMei, "house.kzm");
    }
    {   // A DXF export without its writer is reported, never counted as done.
        Fixture f;
        f.p->ZumenDataSu = 3;
        f.s.dxfdrive = f.data.string();
        f.open(FileSosaMode::SaveAs, true);
        f.t().setText("Text1", "plan.dxf.bak");
        f.t().click("Command2");
        EXPECT_EQ(f.msg.last().title, "出力不可");
        // The failure line stands beside the message, so the dialog takes the missing export as a
        // failed save.
        EXPECT_EQ(f.t().at("Label2").text, "保存が出来ませんでした。");
    }
}

// A folder too deep for a save is the writer's one warning: the dialog adds no failure line of its
// own and stays open, with 戻る, for another folder; nothing is written.
TEST(FileDialog, AFolderTooDeepIsOneWarning) {
    for (const FileSosaMode mode : {FileSosaMode::Wallstat, FileSosaMode::SaveAs}) {
        Fixture f;
        // Nine levels below data and so ten below root, as deep as the folder that the reading
        // test finds too deep.
        const fs::path deep = f.data / "a" / "b" / "c" / "d" / "e" / "f" / "g" / "h" / "i";
        fs::create_directories(deep);
        f.s.wallstatdatadrive = f.s.datadrive = deep.string();
        f.p->DataFileMei = "house.kzm";
        const WallstatRecords records{};
        // The real export writer reports to the fixture's own messages, so its warning and any
        // from the dialog land in one count.
        f.wallstat = [&](const std::string& path) { return WallstatDataHozon(records, path, f.msg); };
        f.open(mode);
        f.t().setText("Text1", "house");
        f.t().click("Command2");
        // An assertion that ends the test, because the lines below read the last message and need
        // one to exist.
        ASSERT_EQ(f.msg.count(), 1u) << int(mode);
        EXPECT_EQ(f.msg.last().text, "フォルダの階層が深すぎて、保存できません。");
        EXPECT_EQ(f.msg.last().title, "注意");
        EXPECT_NE(f.t().at("Label2").text, "保存が出来ませんでした。");
        EXPECT_TRUE(f.shown("Command3"));
        EXPECT_EQ(f.t().at("Command3").text, "戻　　る");
        // For the save this also shows that the write hook was not reached, since it would have
        // left a file here.
        EXPECT_TRUE(fs::is_empty(deep));
        EXPECT_EQ(std::count(f.log.begin(), f.log.end(), "close"), 0);
    }
}

TEST(FileDialog, Deleting) {
    struct Case {
        const char* typed;
        MsgAnswer answer;
        const char* title;  // of the last message
        bool deleted;
    };
    // The typed name is trimmed: " old.kzm " reaches the question about old.kzm. A missing file, a
    // path out of the folder, a subfolder and the parent folder end in an error instead.
    const Case cases[] = {
        {"old.kzm", MsgAnswer::Yes, "削除確認", true},
        {" old.kzm ", MsgAnswer::No, "削除確認", false},
        {"house.kzm", MsgAnswer::Yes, "注意", false},  // the current project's file, in any folder
        {"gone.kzm", MsgAnswer::Yes, "エラー", false},
        {"../outside.kzm", MsgAnswer::Yes, "エラー", false},
        {"sub", MsgAnswer::Yes, "エラー", false},
        {"..", MsgAnswer::Yes, "エラー", false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.file("old.kzm");
        f.file("house.kzm");
        // A real file one level up, so that "../outside.kzm" names something that could be
        // deleted.
        std::ofstream(f.root / "outside.kzm") << "x";
        fs::create_directories(f.data / "sub");
        f.p->DataFileMei = "house.kzm";
        f.open(FileSosaMode::Delete);
        // Yes is queued for the refused names too, so a question put by mistake would go through
        // and show as a lost file.
        f.msg.push(c.answer);
        f.t().setText("Text1", c.typed);
        f.t().click("Command6");
        EXPECT_EQ(f.msg.last().title, c.title) << c.typed;
        EXPECT_EQ(!fs::exists(f.data / "old.kzm"), c.deleted) << c.typed;
        EXPECT_TRUE(fs::exists(f.data / "house.kzm"));
        EXPECT_TRUE(fs::exists(f.root / "outside.kzm"));
        EXPECT_TRUE(fs::exists(f.data / "sub"));
        EXPECT_EQ(f.t().at("Text1").text, "") << c.typed;
        // Two files are listed at first, the subfolder not among them; a deletion leaves one.
        EXPECT_EQ(f.names().size(), c.deleted ? 1u : 2u) << c.typed;
        // The dialog stays open after each outcome, a successful deletion included.
        EXPECT_TRUE(f.log.empty() || f.log.back() != "close");
    }
}

}  // namespace
}  // namespace kenmora
