#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "settings/settei.h"
#include "ui/app/qsettings_store.h"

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
