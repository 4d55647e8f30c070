#include "ui/app/file_commands.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "base/messages.h"
#include "base/vb.h"
#include "files/data_file_sosa.h"
#include "files/file_kind.h"
#include "model/form_caption.h"
#include "survey/hanei.h"
#include "survey/rekka.h"
#include "survey/sindan_settei.h"

namespace kenmora::ui {

namespace fs = std::filesystem;

namespace {

bool isKzm(const std::string& name) { return dataFileKindOf(name) == DataFileKind::Kzm; }

std::string beforeFirstDot(std::string_view name) {
    const auto dot = name.find('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

// Folder and name of a full path, split at its last "/" (a file in the root folder gives the
// empty folder, so that folder + "/" + name is the path again).
std::pair<std::string, std::string> splitPath(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return {std::string(), path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

}  // namespace

std::optional<KidoFile> kidoFileSentaku(std::string_view text, const fs::path& cwd, Messages& msg) {
    std::string t = vb::Trim(text);
    t.erase(std::remove(t.begin(), t.end(), '"'), t.end());
    if (t.empty()) return std::nullopt;
    fs::path p(t);
    if (p.is_relative()) p = cwd / p;
    const std::string path = p.lexically_normal().string();
    // At most ten "/": the root, nine folders below it and the file.
    if (std::count(path.begin(), path.end(), '/') >= 11) {
        msg.warn("フォルダの階層が深すぎて、読込できません。", "注意");
        return std::nullopt;
    }
    return KidoFile{path, dataFileKindOf(path)};
}

std::string hozonMei(std::string_view chosenName, std::string_view extension) {
    return beforeFirstDot(chosenName) + std::string(extension);
}

FileCommands::FileCommands(AppState& s, SettingsStore& store, Messages& msg, const FileService& files,
                           const AppHooks& hooks, MainCadHost& host)
    : s_(s), store_(store), msg_(msg), files_(files), hooks_(hooks), host_(host) {}

SurveyEnv FileCommands::env() { return SurveyEnv{s_.p, s_.settei, msg_, hooks_.keisan}; }

void FileCommands::captionSakusei() {
    if (auto c = FormCaptionSakusei(s_.settei, s_.p)) host_.setCaption(*c);
}

void FileCommands::applyPages() {
    struct Hold {
        bool& f;
        explicit Hold(bool& flag) : f(flag) { f = true; }
        ~Hold() { f = false; }
    } hold(s_.HaneiNomiChk);  // a save leaves the palettes as they are
    SurveyEnv e = env();
    const HaneiKekka k = HozonHanei(e);
    if (k.caption) host_.setCaption(*k.caption);
    host_.pagesApplied();
}

template <class F>
bool FileCommands::step(F&& f, bool alwaysStop) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        // With FileHozonChk off the save goes on without the step, and says which failed.
        if (!alwaysStop && !s_.settei.FileHozonChk) {
            msg_.unexpected("保存の準備", e.what());
            return true;
        }
        msg_.error(kHozonFuka, "エラー");
        return false;
    }
}

void FileCommands::JokaiDataSakujo() {
    SurveyEnv e = env();
    kenmora::JokaiDataSakujo(e);
}

void FileCommands::UwagakiHozon() {
    BusyGuard busy(s_);
    host_.hideList6();
    if (hooks_.SagyoDataModosu) hooks_.SagyoDataModosu();
    if (!step([&] { JokaiDataSakujo(); })) return;
    if (s_.p.DataFileMei.empty() || !isKzm(s_.p.DataFileMei) || s_.DataFilePath.empty()) {
        NamaeWoTuketeHozon();
        return;
    }
    if (!step([&] { HozonMaeChk(s_.p, s_.settei, msg_, hooks_.files); })) return;
    if (!step([&] { applyPages(); })) return;
    if (!step([&] {
            SurveyEnv e = env();
            ZenSaiKeisan(e);
            host_.pagesApplied();
        }))
        return;
    if (!s_.JidoHozonChu &&
        msg_.show({"よろしいですか？", "上書き保存", MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No}) !=
            MsgAnswer::Yes)
        return;
    if (!step([&] { captionSakusei(); })) return;
    s_.HaneiNomiChk = false;
    bool written = false;
    try {
        written = files_.canWrite() && files_.write(s_.p, s_.DataFilePath, s_.settei, msg_);
    } catch (const std::exception&) {
        written = false;
    }
    // A failed write is always reported and never counts as saved.
    if (!written) {
        msg_.error(kHozonFuka, "エラー");
        return;
    }
    s_.p.HenkoAri = false;
    s_.JidoHozonByo = 0;
}

bool FileCommands::prepareSaveAs(bool alwaysStop) {
    if (!step([&] { JokaiDataSakujo(); }, alwaysStop)) return false;
    if (!step([&] { HozonMaeChk(s_.p, s_.settei, msg_, hooks_.files); }, alwaysStop)) return false;
    host_.setBusyPointer(true);
    if (!step([&] { captionSakusei(); }, alwaysStop)) {
        host_.setBusyPointer(false);
        return false;
    }
    host_.lockForFileDialog(true);
    host_.processEvents();
    const bool prepared = step([&] { applyPages(); }, alwaysStop) && step([&] {
        SurveyEnv e = env();
        ZenSaiKeisan(e);
        host_.pagesApplied();
    }, alwaysStop);
    host_.setBusyPointer(false);
    // No dialog follows a failure, so nothing else would lift the lock.
    if (!prepared) host_.unlockAfterFileDialog();
    return prepared;
}

bool FileCommands::saveAsDialog(const std::string& proposedName) {
    std::string folder = dialogFolder(s_.settei.datadrive, s_.folders).string();
    std::string proposal = proposedName;
    bool saved = false;
    for (;;) {
        const std::optional<std::string> chosen = host_.chooseSaveFile(folder, proposal, ".kzm");
        if (!chosen) break;
        const auto [chosenFolder, chosenName] = splitPath(*chosen);
        const std::string name = hozonMei(chosenName, ".kzm");
        const std::string target = chosenFolder + "/" + name;
        // The dialog has asked about the name the user typed; a name it changed may hit another
        // file.
        if (name != chosenName && fileExists(target) &&
            msg_.show({name + "\r\n\r\n同じファイル名があります。\r\n\r\n上書保存しますか？", "上書保存",
                       MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No}) != MsgAnswer::Yes) {
            folder = chosenFolder;
            proposal.clear();
            continue;
        }
        s_.YomikomiFilePath = target;
        RirekiKosin(s_.rireki, target);
        host_.readHistoryChanged();
        bool written = false;
        try {
            written = files_.canWrite() && files_.write(s_.p, target, s_.settei, msg_);
        } catch (const std::exception&) {
            written = false;
        }
        if (!written) {
            msg_.error("保存が出来ませんでした。", "エラー");
            folder = chosenFolder;
            proposal = beforeFirstDot(name);
            continue;
        }
        // Only a file that was written becomes the project's file.
        s_.p.DataFileMei = name;
        s_.DataFilePath = target;
        s_.settei.datadrive = chosenFolder;
        s_.p.HenkoAri = false;
        captionSakusei();
        s_.JidoHozonByo = 0;
        saved = true;
        break;
    }
    host_.unlockAfterFileDialog();
    return saved;
}

void FileCommands::NamaeWoTuketeHozon() {
    BusyGuard busy(s_);
    host_.hideList6();
    if (hooks_.SagyoDataModosu) hooks_.SagyoDataModosu();
    if (!prepareSaveAs(false)) return;
    host_.processEvents();
    if (host_.saveInFileDialog(false)) return;
    // An imported house.kzw is proposed as house.
    saveAsDialog(beforeFirstDot(s_.p.DataFileMei));
}

void FileCommands::WallstatSyutsuryoku() {
    BusyGuard busy(s_);
    host_.hideList6();
    if (hooks_.SagyoDataModosu) hooks_.SagyoDataModosu();
    if (!WallstatKakunin(s_.p, msg_)) return;
    if (!prepareSaveAs(true)) return;
    // Built now and held until written: the dialog lets events run (the timed auto-save among
    // them), and nothing of that may reach what is exported.
    WallstatRecords records;
    try {
        host_.setBusyPointer(true);
        records = WallstatDataSakusei(s_.p, s_.settei);
        host_.setBusyPointer(false);
    } catch (const std::exception&) {
        host_.setBusyPointer(false);
        msg_.show({"保存操作が行えません。", "エラー", MsgIcon::Critical, MsgButtons::Ok, MsgAnswer::Ok});
        host_.unlockAfterFileDialog();
        return;
    }
    host_.processEvents();
    if (host_.saveInFileDialog(true, std::make_shared<const WallstatRecords>(records))) return;
    // The export keeps the project's file name, its saved state and the auto-save counter.
    std::string folder = dialogFolder(s_.settei.wallstatdatadrive, s_.folders).string();
    std::string proposal = beforeFirstDot(s_.p.DataFileMei);
    for (;;) {
        const std::optional<std::string> chosen = host_.chooseSaveFile(folder, proposal, ".kzmw");
        if (!chosen) break;
        const auto [chosenFolder, chosenName] = splitPath(*chosen);
        const std::string target = chosenFolder + "/" + hozonMei(chosenName, ".kzmw");
        bool written = false;
        try {
            written = files_.writeWallstat && files_.writeWallstat(records, target, msg_);
        } catch (const std::exception&) {
            written = false;
        }
        if (written) {
            s_.settei.wallstatdatadrive = chosenFolder;
            break;
        }
        msg_.error("保存が出来ませんでした。", "エラー");
        folder = chosenFolder;
    }
    host_.unlockAfterFileDialog();
}

void FileCommands::HozonButton() {
    if (!s_.p.DataFileMei.empty() && isKzm(s_.p.DataFileMei)) UwagakiHozon();
    else NamaeWoTuketeHozon();
}

void FileCommands::SinkiSakusei() {
    BusyGuard busy(s_);
    host_.hideStatusBar();
    host_.processEvents();
    if (msg_.show({"よろしいですか？", "新規作成", MsgIcon::Question, MsgButtons::YesNo, MsgAnswer::No}) !=
        MsgAnswer::Yes)
        return;
    host_.hideList6();
    host_.standardView();
    // No to the reset's own question about unsaved data ends the command with everything kept.
    if (hooks_.SinkiSyokika && !hooks_.SinkiSyokika(s_.p, s_.settei, store_, msg_, false)) return;
    host_.setCaption(kBareCaption);
    SurveyEnv e = env();
    Option18Click(e, 0);
    Option8Click(e, 30);
    Option18Click(e, 1);
    s_.p.DataFileMei.clear();
    s_.DataFilePath.clear();
    s_.p.HenkoAri = false;
    s_.GenzaiFilePath.clear();
    host_.projectReplaced();
}

void FileCommands::JidoHozonTick() {
    if (s_.busy > 0) return;
    ++s_.JidoHozonByo;
    if (s_.JidoHozonByo < 60 * s_.settei.JidoHozonTime) return;
    // A box being typed into holds a value not yet judged: the save waits until the user has left
    // the box (the count stays due, so it runs at the first tick after), rather than write a
    // half-typed value or break into the typing with a refusal.
    if (host_.kinyuChu()) return;
    s_.JidoHozonChu = true;
    if (!s_.p.DataFileMei.empty()) UwagakiHozon();
    s_.JidoHozonChu = false;
    s_.JidoHozonByo = 0;
}

void FileCommands::KidoFileYomikomi(std::string_view text, const fs::path& cwd) {
    const std::optional<KidoFile> f = kidoFileSentaku(text, cwd, msg_);
    if (!f || f->kind == DataFileKind::None) return;
    BusyGuard busy(s_);
    const bool intoHistory = f->kind != DataFileKind::Kzs;
    if (intoHistory) s_.YomikomiFilePath = f->path;
    if (!fileExists(f->path)) return;
    s_.YomikomiFileMei = f->path;
    const auto [folder, name] = splitPath(f->path);
    s_.KidoYomikomiChk = true;
    bool read = false;
    // A service without a reader says so; the steps after a read run all the same.
    const DataFileReader reader = files_.canRead() ? files_.read : [](DataFileKind, Project&, const std::string&, bool,
                                                                      const SetteiData&, Messages& msg) {
        msg.warn("ＤＡＴＡファイルの読込は、まだ組み込まれていません。", "ＤＡＴＡ読込不可");
        return false;
    };
    try {
        // Reported as the menu's open reports it: a double-click that leaves a new project must
        // say why, or the user could take that project for the house and save it.
        read = DataFileAkeru(s_.p, f->path, false, s_.settei, msg_, hooks_.files, reader);
    } catch (const std::exception& e) {
        msg_.unexpected("ＤＡＴＡファイルの読込", e.what());
    }
    if (read) {
        s_.settei.datadrive = folder;
        s_.p.DataFileMei = name;
        s_.DataFilePath = f->path;
    } else {
        s_.p.DataFileMei.clear();
        s_.DataFilePath.clear();
    }
    if (intoHistory) {
        captionSakusei();
        // Only a file that was read goes into the history.
        if (read) {
            RirekiKosin(s_.rireki, s_.YomikomiFilePath);
            host_.readHistoryChanged();
        }
    }
    host_.projectReplaced();
}

bool FileCommands::SyuryoKakunin() {
    if (!s_.p.HenkoAri) return true;
    return msg_.show({"ＤＡＴＡが、変更されています。\r\n\r\n終了しますか？", "確　認", MsgIcon::Question,
                      MsgButtons::YesNo, MsgAnswer::No}) == MsgAnswer::Yes;
}

}  // namespace kenmora::ui
