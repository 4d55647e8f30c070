// The project data file ".kzm": the writer (HozonDataSakusei fills the two records, DataFileHozon
// saves them) and the reader DataFileYomikomi with its conversions, repairs, checks and questions
// (its steps in files named for the section of the file each reads: files/yomikomi_yomitori.h).
// Where each value lives in the records is the slot map (model/slot_map.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/suuti_hani.h"
#include "model/kzm_codec.h"
#include "settings/settei.h"

namespace kenmora {

class CellTable;
struct Project;
struct SetteiData;
class Messages;

// The two records of a data file, header first.
struct HozonRecords {
    kzm::Record header = kzm::newRecord();
    kzm::Record body = kzm::newRecord();
};

// Fills both records from the project. The caller has applied the survey pages first. Corrects
// SindanHohoNO and KohoNO from their option buttons when they hold no valid value (the only change
// made to p). A text too long for the file throws kzm::EncodeError when settei.FileHozonChk is on;
// with it off the slot is left Empty.
HozonRecords HozonDataSakusei(Project& p, const SetteiData& settei);
// The same two records encoded as the file holds them, made straight from the project.
std::string HozonDataBytes(Project& p, const SetteiData& settei);
// The same into out (its contents replaced), whose memory a caller keeps from save to save.
void HozonDataBytes(Project& p, const SetteiData& settei, std::string& out);

// The messages of the writer and the reader.
inline constexpr const char* kKaisoFukasugi = "フォルダの階層が深すぎて、保存できません。";
inline constexpr const char* kKeisikiChigai = "読込ファイルの形式が違います。";
// The headline of a file refused for a point beyond the plan's bound, which no window places.
inline constexpr const char* kZahyoGendoGai = "読込ファイルに、入力できる座標の範囲を超える点があるため、読み込めません。";
inline constexpr const char* kYomikomiFileNai = "読込ファイルが、見つかりません。";
inline constexpr const char* kYomikomiFileOkisugi =
    "読込ファイルが大きすぎて、読み込めません。\r\n\r\n読み込めるのは 64 MB までです。";
inline constexpr const char* kYomikomiFileHirakenai = "読込ファイルを、開くことができません。";

// The plan module a file may hold: the range the settings dialog takes (settei_hani::DfGrid, 100 mm,
// the shortest wall the table keeps, to 10 000 mm). A module outside (not finite, 0 or less, a
// fraction of a wall, or so large that the .wee export writes every changed coordinate as its cap
// and the printed plan loses its dimension labels) lays out no plan. The readers take the default
// module instead and say so once the read went through (kModuleKihon, moduleChigaiMessage); the
// file is read all the same.
inline constexpr double kModuleKihon = 1820;
inline bool moduleYuko(double m) { return m >= settei_hani::DfGrid.lo && m <= settei_hani::DfGrid.hi; }
std::string moduleChigaiMessage();

// The values of the survey pages and of the wall specification table are read as their boxes
// take them (survey/nyuryoku_hani.h): a value beyond its box's range reads as the window corrects
// it, a text that is no number as the box left empty, and the read tells each in one notice
// (title "注意"), which also names a module read as kModuleKihon; a value that no rule corrects
// (a wall specification's strength below 0, a shape surcharge above 2 …) refuses the file. The notice
// of the lines "name：file value → value read".
std::string hoseiMessage(const std::vector<std::string>& gyo);
// A predecessor's file (".kzw") is imported as the project its saved file opens as: what the
// reader of the current format gives otherwise than the file holds it (a reduced wall
// specification's total and stiffness, the deterioration factor of a table without points, the
// first answer of a ground page group without one) is given so at the import, and the import
// tells each that differs from the file, in the lines "name：file value → value read", before its
// closing notice (title "注意").
std::string zendaiSaikeisanMessage(const std::vector<std::string>& gyo);
// An area of the floor-area breakdown as a plan within the plan's bound (kZahyoGendo) can give it,
// m² (the page derives its items from the storeys' areas on the plan, unbounded by a box).
SuutiHani fileMensekiHani();
// An item of the breakdown but its diagnosis area (the one the page derives from the others): as
// fileMensekiHani's largest at most, moved by its adjuster (kMensekiChoseiHaba) either way, so not
// below minus the adjuster's reach. Beyond, the item reads as 0, told, as a quarter area does.
SuutiHani utiwakeKomokuHani();

// A save path with eleven or more folder separators (the root, nine folders below it and the file
// at most): the writers refuse it with kKaisoFukasugi.
bool kaisoFukasugi(std::string_view path);

// What the user is told when a data file could not be read from the disk at all: that it is
// missing, too large or cannot be opened (no permission, or a folder, a FIFO or a device in its
// place).
const char* yomikomiFukaMessage(fileio::ReadStatus status);

// Writes the records of the project to path (a full path) by the durable save (base/file_io.h),
// so a failure leaves any previous file as it was; a read-only file is not replaced. True only
// when the file is complete on disk; HenkoAri and HenkoChk2 are cleared only then. A path with
// eleven or more folder separators is refused with kKaisoFukasugi. Whatever plan the editor holds
// is written: its points lie within the bound the readers take. Other failures show nothing: the
// caller reports them ("保存操作が行えません。" or its dialog's status text).
bool DataFileHozon(Project& p, const std::string& path, const SetteiData& settei, Messages& msg);

// What a caller that reads file after file (a fuzz target) keeps from read to read, so that a read
// does not make a new project's large tables (the entity table alone is ~1 MB) every time: the
// project a file is read into and the table its entity cells are decoded into. A read clears them
// to a new project's tables, walking only the rows the last use wrote; a read that succeeds swaps
// the project with the caller's, whose former contents this then keeps. What a read gives is the
// same with or without one.
struct ReadScratch {
    ReadScratch();
    ~ReadScratch();
    ReadScratch(const ReadScratch&) = delete;
    ReadScratch& operator=(const ReadScratch&) = delete;
    std::unique_ptr<Project> project;
    std::unique_ptr<CellTable> zumen;
};

struct YomikomiOptions {
    // The file named on the command line: a file of the wrong format is not reported.
    bool kido = false;
    // The independent-column check of the wall-strength collection, run near the end of a read.
    std::function<void(const Project&, const SetteiData&, Messages&)> TantyuSetuzokuChk;
    // When given, receives why a file was refused (for developer tools; not shown to users).
    std::string* riyu = nullptr;
    // A predecessor's file (".kzw"): read as ZendaiDataYomikomi reads it.
    bool zendai = false;
    // When given, the memory the read uses (see ReadScratch); else the read makes its own.
    ReadScratch* scratch = nullptr;
};

// Reads a data file of the current format into the project. p must hold a new project
// (SinkiSyokika): the file is read, with the conversions, repairs, messages and questions of a
// read, into a fresh project made like p (p's switches and pages, a new project's large tables),
// which replaces p only when the whole read succeeded. Only a regular file of at most
// kzm::kMaxFileBytes is read. On a file that cannot be read, is not of this format or holds a
// value no drawing of the program holds (a number that is NaN or infinite, a count beyond its table
// but the entity rows'), kKeisikiChigai is shown, and on one with a point beyond the plan's bound
// (kZahyoGendo) the message of that bound (keisikiChigaiMessage, files/kyohi_riyu.h), unless
// opt.kido; p keeps every value it had except its data-file name, which is cleared so that
// nothing saves over the unreadable file, and false is returned. On success p.DataFileMei is the
// file's name, HenkoAri is clear and the survey controls are live. Callers open files through DataFileAkeru (files/data_file_sosa.h).
bool DataFileYomikomi(Project& p, const std::string& path, const SetteiData& settei, Messages& msg,
                      const YomikomiOptions& opt = {});

// Reads a file of the predecessor program (".kzw"): the same read on the same slots, without the
// groups the predecessor did not have (they keep the new project's values), with its older values
// converted by the file's version, the reduced stiffness of each wall specification recomputed, the
// questions about later settings left out and notices of its own. Failures as DataFileYomikomi.
bool ZendaiDataYomikomi(Project& p, const std::string& path, const SetteiData& settei, Messages& msg,
                        const YomikomiOptions& opt = {});

// The same read from the bytes of a file (name: the data-file name the project takes on success).
bool DataFileYomikomiBytes(Project& p, std::string_view bytes, const std::string& name,
                           const SetteiData& settei, Messages& msg, const YomikomiOptions& opt = {});

}  // namespace kenmora
