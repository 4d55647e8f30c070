// Overlapping walls in the main window: the warning after a file is opened, and 壁重複整理 that
// removes the later wall and reports per storey.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "base/messages.h"
#include "files/data_file.h"
#include "model/plan_services.h"
#include "model/project.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "ui/app/file_service.h"
#include "ui/app/main_window.h"

using namespace kenmora;
using namespace kenmora::ui;

namespace {

// Appends one row along Y = 0 from x1 to x2 on storey kai. Rows count from 1, since ZumenDataSu is
// raised before it serves as the index. With Y fixed, two walls on one storey overlap whenever
// their X ranges do.
void wall(Project& p, double x1, double x2, int kai) {
    const int r = ++p.ZumenDataSu;
    p.ZumenData(col::ZumenSyubetu, r) = Cell::integer(kind::TairyokuKabe);
    p.ZumenData(col::ZumenX1, r) = Cell::dbl(x1);
    p.ZumenData(col::ZumenY1, r) = Cell::dbl(0);
    p.ZumenData(col::ZumenX2, r) = Cell::dbl(x2);
    p.ZumenData(col::ZumenY2, r) = Cell::dbl(0);
    p.ZumenData(col::ZumenKai, r) = Cell::integer(int16_t(kai));
    p.ZumenData(col::ZumenNo, r) = Cell::integer(1);
    p.ZumenData(col::KabeHoko, r) = Cell::integer(1);
}

}  // namespace

TEST(KabeJufukuWindow, OpeningWarnsAndTheTidyRemovesTheLaterWall) {
    QTemporaryDir tmp;
    const std::string file = tmp.filePath("overlap.kzm").toStdString();
    {
        Project p;
        SetteiData settei;
        DefaultAnswers none;
        wall(p, 0, 3640, 1);
        // 910 to 1820 lies wholly inside the first wall's 0 to 3640, on the same storey.
        wall(p, 910, 1820, 1);
        ASSERT_TRUE(DataFileHozon(p, file, settei, none));
    }
    MemorySettingsStore store;
    ScriptedMessages msg;
    MainWindowSetup s;
    s.store = &store;
    s.messages = &msg;
    s.programFolder = tmp.filePath("program").toStdString();
    s.splash = false;
    s.workAreaBottom = 768;
    s.files = defaultFileService();
    MainWindow w(s);
    w.startUp();
    w.show();
    msg.clear();
    ASSERT_TRUE(w.openDataFile(file));
    bool warned = false;
    // The whole list is searched, so the warning may come before or after other messages shown on
    // opening.
    for (const MessageRequest& m : msg.shown())
        warned = warned || (m.text == "壁が重複しています。\r\n\r\n「ファイル」「壁重複整理」で、重複している壁を削除できます。" &&
                            m.title == "注意");
    EXPECT_TRUE(warned);
    msg.clear();
    w.setView(0);
    // The answer must be queued before the trigger, because the command asks while it runs. The
    // two messages counted below are that question and the report.
    msg.push(MsgAnswer::Yes);
    w.action("m_file_Kabeseiri")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(msg.count(), 2u);
    EXPECT_EQ(msg.last().text, "１階耐力壁が、重複していましたので、\r\n 1 箇所、削除しました。");
    const Project& p = w.state().p;
    ASSERT_EQ(p.ZumenDataSu, 1);
    // An X2 of 3640 shows the first wall survived; had it been the one removed, row 1 would end at
    // 1820.
    EXPECT_EQ(p.ZumenData.num(col::ZumenX2, 1), 3640);
}
