#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/file_io.h"
#include "settings/settei.h"
#include "ui/app/qsettings_store.h"
#include "../core/watchdog.h"

using namespace kenmora;

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

std::vector<std::string> names(const fs::path& dir) {
    std::vector<std::string> v;
    for (const auto& e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}

// What QSettings itself reads from the file.
QString qtValue(const fs::path& file, const char* key) {
    return QSettings(QString::fromStdString(file.string()), QSettings::IniFormat).value(QString::fromUtf8(key)).toString();
}

}  // namespace

TEST(QSettingsStore, KeepsTextsBySectionAndKeyAcrossInstances) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("Orvane.ini");
    {
        ui::QSettingsStore st(file);
        EXPECT_FALSE(st.value("Settei", "DfGrid"));
        EXPECT_EQ(st.read("Settei", "DfGrid", "1820"), "1820");
        SetteiData s = loadSettei(st, "/opt/orvane");
        s.DfGrid = 910;
        s.InsatuFont = "ＭＳ ゴシック";
        s.FormNameChk = true;
        saveSetteiDialog(s, st);
        st.write("Settei", "datadrive", "/home/user/データ/");
        st.write("Settei2", "Gijutu16", "平成");
        st.sync();
    }
    ui::QSettingsStore st(file);
    EXPECT_EQ(*st.value("Settei", "FormNameChk"), "True");
    const SetteiData s = loadSettei(st, "/opt/orvane");
    EXPECT_EQ(s.DfGrid, 910);
    EXPECT_EQ(s.InsatuFont, "ＭＳ ゴシック");
    EXPECT_TRUE(s.FormNameChk);
    EXPECT_EQ(s.datadrive, "/home/user/データ/");
    EXPECT_EQ(loadSettei2(st).Gijutu[16], "平成");
    EXPECT_EQ(loadSettei2(st).Gijutu[17], "令和");
}

// Anything but a regular file (or nothing) in the settings file's place is neither read nor
// written: a FIFO would stop the start-up, a link to a device would be replaced by a file. The
// store then works on defaults in memory for the session.
TEST(QSettingsStore, OnlyARegularFileIsReadOrWritten) {
    const TestWatchdog dog(20);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.path().toStdString();
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        std::filesystem::file_type type;
    };
    const Case cases[] = {
        {"FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         std::filesystem::file_type::fifo},
        {"link to a device", [](const std::string& f) { std::filesystem::create_symlink("/dev/null", f); },
         std::filesystem::file_type::symlink},
        {"dangling link", [](const std::string& f) { std::filesystem::create_symlink("nowhere/x.ini", f); },
         std::filesystem::file_type::symlink},
        {"folder", [](const std::string& f) { std::filesystem::create_directory(f); },
         std::filesystem::file_type::directory},
    };
    for (const Case& c : cases) {
        const std::string file = base + "/" + c.what + ".ini";
        c.make(file);
        {
            ui::QSettingsStore st(QString::fromStdString(file));
            EXPECT_FALSE(st.value("Settei", "DfGrid")) << c.what;
            st.write("Settei", "DfGrid", "910");
            EXPECT_EQ(st.read("Settei", "DfGrid", "1820"), "910") << c.what;  // kept for the session
            st.sync();
        }
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), c.type) << c.what;
        EXPECT_FALSE(std::filesystem::exists(base + "/nowhere")) << c.what;
    }
    // A link to a regular file is read through.
    {
        ui::QSettingsStore real(dir.filePath("real.ini"));
        real.write("Settei", "DfGrid", "455");
        real.sync();
    }
    std::filesystem::create_symlink("real.ini", base + "/link.ini");
    ui::QSettingsStore st(dir.filePath("link.ini"));
    EXPECT_EQ(st.read("Settei", "DfGrid", "1820"), "455");
}

// QSettings parses a section only when it is first looked at, so a fault in one showed after the
// file had been written over with what was understood. The whole file is parsed at the start: one
// QSettings cannot wholly read, or bytes that are no text, is malformed, its settings used as far
// as understood, never written.
TEST(QSettingsStore, AFileQSettingsCannotWhollyReadIsMalformedAndNeverWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 random(75);
    std::string garbage(400, ' ');
    for (char& c : garbage) c = char(random());
    struct Case {
        const char* what;
        std::string bytes;
        bool grid;  // DfGrid=910 is understood
    };
    const Case cases[] = {
        {"an unterminated quote", "[Settei]\nDfGrid=910\n\"unterminated=1\n", true},
        {"a line without =", "[Settei]\nDfGrid=910\nTSdataChk1\n", true},
        {"binary garbage", garbage, false},
        {"a NUL", std::string("[Settei]\nDfGrid=910\nInsatuFont=a") + '\0' + "b\n", true},
        {"no UTF-8", "[Settei]\nDfGrid=910\nInsatuFont=\x82\x6c\x82\x72\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = fs::path(dir.path().toStdString()) / "Orvane.conf";
        put(file, c.bytes);
        {
            ui::QSettingsStore st(QString::fromStdString(file.string()));
            ASSERT_TRUE(st.refusedFile());
            EXPECT_EQ(st.refusedFile()->why, SettingsFileRefusal::Malformed);
            if (c.grid) {
                EXPECT_EQ(st.read("Settei", "DfGrid", "1820"), "910");
            }
            st.write("Settei", "DfGrid", "455");
            EXPECT_EQ(st.read("Settei", "DfGrid", "1820"), "455");
            EXPECT_TRUE(st.sync());  // told at the start; nothing to tell again
        }
        EXPECT_TRUE(readAll(file) == c.bytes);
        EXPECT_EQ(names(file.parent_path()), std::vector<std::string>{"Orvane.conf"});
    }
}

// The settings file is one of the program's own files and is written as they are, by the durable
// save: a link in its place is replaced by the file (the file it led to, read through it, stays
// as it was), a file nobody may write is told at the start and not replaced, whoever runs the
// program. What the store writes, QSettings reads back to the same texts; keys the program does not
// know stay, and a session that closes after another keeps the other's changes.
TEST(QSettingsStore, TheFileIsWrittenByTheDurableSaveInQSettingsForm) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path base = dir.path().toStdString();
    const fs::path file = base / "Orvane.conf";

    // A link to a file of the user's that holds settings.
    const fs::path users = base / "users.conf";
    const std::string own = "[Settei]\nDfGrid=910\n";
    put(users, own);
    fs::create_symlink(users, file);
    {
        ui::QSettingsStore st(QString::fromStdString(file.string()));
        EXPECT_FALSE(st.refusedFile());
        EXPECT_EQ(st.read("Settei", "DfGrid", "1820"), "910");
        st.write("Settei", "Gosa", "150");
        EXPECT_TRUE(st.sync());
    }
    EXPECT_EQ(readAll(users), own);
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
    EXPECT_EQ(qtValue(file, "Settei/DfGrid"), "910");
    EXPECT_EQ(qtValue(file, "Settei/Gosa"), "150");

    // Write permission for nobody.
    ::chmod(file.c_str(), 0444);
    const std::string kept = readAll(file);
    {
        ui::QSettingsStore st(QString::fromStdString(file.string()));
        ASSERT_TRUE(st.refusedFile());
        EXPECT_EQ(st.refusedFile()->why, SettingsFileRefusal::Unwritable);
        st.write("Settei", "Gosa", "300");
        st.sync();
    }
    EXPECT_EQ(readAll(file), kept);
    ::chmod(file.c_str(), 0644);

    // Texts of every form, and keys of others: a list, a key of no section, a section "General".
    {
        QSettings qs(QString::fromStdString(file.string()), QSettings::IniFormat);
        qs.setValue("Other/List", QStringList{"a", "b c"});
        qs.setValue("Loose", "x");
        qs.setValue("General/Key", "g");
    }
    const std::vector<std::string> texts = {
        "",           " leading", "trailing ", "a;b,c=d", "\"quoted\"", "back\\slash", "tab\tand\nline\r",
        "\x01" "1F", "@at",       "@String(x)", "ＭＳ 明朝",  "/home/u/データ,1", "😀",       std::string("n\0" "7", 3),
    };
    {
        ui::QSettingsStore st(QString::fromStdString(file.string()));
        ASSERT_FALSE(st.refusedFile());
        for (std::size_t i = 0; i < texts.size(); ++i) st.write("Settei2", "T" + std::to_string(i), texts[i]);
        st.write("Settei", "Pfad/mit Schrägstrich", "k");
        // Another session writes meanwhile.
        {
            ui::QSettingsStore other(QString::fromStdString(file.string()));
            other.write("Settei", "Ybunkatu", "20");
            EXPECT_TRUE(other.sync());
        }
        EXPECT_TRUE(st.sync());
    }
    QSettings qs(QString::fromStdString(file.string()), QSettings::IniFormat);
    EXPECT_EQ(qs.status(), QSettings::NoError);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(qs.value(QString::fromStdString("Settei2/T" + std::to_string(i))).toString().toStdString(), texts[i]) << i;
    EXPECT_EQ(qs.value("Settei/Pfad/mit Schrägstrich").toString(), "k");
    EXPECT_EQ(qs.value("Settei/DfGrid").toString(), "910");
    EXPECT_EQ(qs.value("Settei/Ybunkatu").toString(), "20");
    EXPECT_EQ(qs.value("Other/List").toStringList(), (QStringList{"a", "b c"}));
    EXPECT_EQ(qs.value("Loose").toString(), "x");
    EXPECT_EQ(qs.value("General/Key").toString(), "g");
    (void)qs.allKeys();
    EXPECT_EQ(qs.status(), QSettings::NoError);
    ui::QSettingsStore back(QString::fromStdString(file.string()));
    EXPECT_FALSE(back.refusedFile());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(back.read("Settei2", "T" + std::to_string(i), "?"), texts[i]) << i;
    EXPECT_EQ(names(base), (std::vector<std::string>{"Orvane.conf", "users.conf"}));
}

// After a save cut (a failed step) or killed (SIGKILL in a child process) at any step, the file is
// the old one whole, and once the next save has run nothing else is in its folder. A cut save
// reports the failure and keeps the changes for the next.
TEST(QSettingsStore, ASaveCutOrKilledAtAnyStepLeavesTheOldFileAndNoTemporary) {
    const kenmora::TestWatchdog dog(60);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path base = dir.path().toStdString();
    const fs::path file = base / "Orvane.conf";
    using fileio::SaveStep;
    const std::string old = "[Settei]\nDfGrid=910\n";
    for (SaveStep cut : {SaveStep::Create, SaveStep::Write, SaveStep::Flush, SaveStep::Rename}) {
        SCOPED_TRACE(int(cut));
        put(file, old);
        ui::QSettingsStore st(QString::fromStdString(file.string()));
        st.write("Settei", "DfGrid", "455");
        {
            fileio::SaveFaultForTest fault([cut](SaveStep s) { return s == cut; });
            EXPECT_FALSE(st.sync());
        }
        EXPECT_EQ(readAll(file), old);
        EXPECT_EQ(names(base), std::vector<std::string>{"Orvane.conf"});
        EXPECT_TRUE(st.sync());
        EXPECT_EQ(qtValue(file, "Settei/DfGrid"), "455");

        put(file, old);
        for (int i = 0; i < 3; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ui::QSettingsStore child(QString::fromStdString(file.string()));
                child.write("Settei", "DfGrid", std::to_string(100 + i));
                fileio::SaveFaultForTest kill([cut](SaveStep s) {
                    if (s == cut) ::raise(SIGKILL);
                    return false;
                });
                (void)child.sync();
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        }
        EXPECT_EQ(readAll(file), old);
        ui::QSettingsStore next(QString::fromStdString(file.string()));
        EXPECT_FALSE(next.refusedFile());
        next.write("Settei", "Gosa", "150");
        EXPECT_TRUE(next.sync());
        EXPECT_EQ(names(base), std::vector<std::string>{"Orvane.conf"});
        EXPECT_EQ(qtValue(file, "Settei/DfGrid"), "910");
        EXPECT_EQ(qtValue(file, "Settei/Gosa"), "150");
    }
}

// A settings file of exactly the bound is read; written back with one more key it would pass the
// bound and be refused whole at the next start: it is not written, the failure is reported, and the
// next start reads it as before.
TEST(QSettingsStore, AFileTheNextStartWouldRefuseIsNeverWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path file = fs::path(dir.path().toStdString()) / "Orvane.conf";
    std::string bytes = "[Settei]\nDfGrid=910\nEDrive=";
    bytes += std::string(fileio::kUserFileMaxBytes - bytes.size() - 1, 'e') + "\n";
    ASSERT_EQ(bytes.size(), fileio::kUserFileMaxBytes);
    put(file, bytes);
    {
        ui::QSettingsStore st(QString::fromStdString(file.string()));
        ASSERT_FALSE(st.refusedFile());
        EXPECT_EQ(st.read("Settei", "DfGrid", "1820"), "910");
        st.write("Settei", "Gosa", "150");
        EXPECT_FALSE(st.sync());
    }
    EXPECT_TRUE(readAll(file) == bytes);
    ui::QSettingsStore next(QString::fromStdString(file.string()));
    EXPECT_FALSE(next.refusedFile());
    EXPECT_EQ(next.read("Settei", "DfGrid", "1820"), "910");
}
