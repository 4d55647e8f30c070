#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "settings/settei.h"
#include "ui/app/qsettings_store.h"
#include "../core/watchdog.h"

using namespace kenmora;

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
    // A link to a regular file is read and written through.
    {
        ui::QSettingsStore real(dir.filePath("real.ini"));
        real.write("Settei", "DfGrid", "455");
        real.sync();
    }
    std::filesystem::create_symlink("real.ini", base + "/link.ini");
    ui::QSettingsStore st(dir.filePath("link.ini"));
    EXPECT_EQ(st.read("Settei", "DfGrid", "1820"), "455");
}
