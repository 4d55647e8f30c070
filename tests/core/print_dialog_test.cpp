#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "print/insatu_dialog.h"
#include "settings/settings_store.h"

using namespace kenmora;

namespace {

struct Host final : InsatuDialogHost {
    int closed = 0;
    std::optional<std::string> pdf;
    std::vector<int> progressed;
    InsatuDialog* dialog = nullptr;
    void closeWindow() override {
        ++closed;
        if (dialog) dialog->queryUnload();
    }
    void progress(int v, bool) override { progressed.push_back(v); }
    void setBusyPointer(bool) override {}
    std::optional<std::string> choosePdfFile() override { return pdf; }
    std::string dateText(bool withTime) override { return withTime ? "2024/05/01 9:30:00" : "2024/05/01"; }
};

// A project as the dialog sees it: two storeys, general method, joint calculation, axis lines,
// specifications in ①..⑳ only.
struct DialogFixture {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData settei;
    MemorySettingsStore store;
    ScriptedMessages msg;
    FakePrinterBackend printers;
    Host host;
    std::unique_ptr<InsatuDialog> d;

    DialogFixture() {
        p->KaisuNO = 1;
        p->SetugoKeisanUMU = 1;
        p->TorisinSu = 4;
        p->TorisinSuX = 2;
        p->TorisinSuY = 2;
        p->NanameTorisinSu = 1;
        p->KabeSiyoData(6, 0) = Cell::str("2.5");
    }
    InsatuDialog& load() {
        d = std::make_unique<InsatuDialog>(InsatuDialog::Deps{*p, settei, store, msg, printers, &host});
        host.dialog = d.get();
        EXPECT_TRUE(d->load());
        return *d;
    }
    ControlTable& t() { return d->table(); }
    int v(const std::string& n) { return t()[n].value; }
    bool en(const std::string& n) { return t()[n].enabled; }
};

std::string c1(int k) { return controlName("Check1", k); }
std::string c7(int k) { return controlName("Check7", k); }
std::string c9(int k) { return controlName("Check9", k); }

}  // namespace

// The load of a two-storey general-method project with joints and axis lines: every section box
// ticked except the diaphragm (disabled, with its levels) and 劣化程度 (disabled); storeys 1 and 2
// for plans and strength elements, storey 3 disabled; both tables; all joint boxes; contents.
TEST(InsatuDialogLoad, TwoStoreyGeneralProjectOpensAsDescribed) {
    DialogFixture f;
    f.p->HyosiKahituNO = 2;
    f.settei.insatu = "Printer B";
    f.p->KanamonoKekkaAri = true;
    InsatuDialog& d = f.load();
    EXPECT_TRUE(d.open());
    for (int k = 0; k <= 13; ++k)
        if (k != 6) {
            EXPECT_EQ(f.v(c1(k)), 1) << k;
        }
    EXPECT_EQ(f.v(c1(6)), 0);
    EXPECT_FALSE(f.en(c1(6)));
    for (int k : {3, 4, 5}) EXPECT_FALSE(f.en(c9(k))) << k;
    EXPECT_FALSE(f.en(c1(18)));
    EXPECT_EQ(f.v(c1(15)), 1);  // stage 2: a retrofit
    EXPECT_EQ(f.v(c1(16)), 1);
    EXPECT_EQ(f.v(c1(17)), 1);
    for (int k : {0, 1, 8, 9}) EXPECT_EQ(f.v(c9(k)), 1) << k;
    for (int k : {2, 10}) EXPECT_FALSE(f.en(c9(k))) << k;
    EXPECT_EQ(f.v(c9(13)), 1);
    EXPECT_EQ(f.v(c9(14)), 1);
    EXPECT_EQ(f.v(c9(6)), 1);
    EXPECT_EQ(f.v(c9(7)), 0);
    EXPECT_FALSE(f.en(c9(7)));
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(f.v(c7(k)), 1) << k;
    EXPECT_EQ(f.t()[c7(9)].text, "全頁選択有");
    EXPECT_EQ(f.v("Check5"), 1);
    EXPECT_EQ(f.v("Check3"), 0);
    EXPECT_EQ(f.v("Check15"), 1);
    EXPECT_EQ(f.t()["Text2(0)"].text, "1");
    EXPECT_EQ(f.t()["Text2(1)"].text, "1");
    EXPECT_EQ(f.t()["Label1(1)"].text, "A4 縦方向で印刷");
    EXPECT_EQ(f.t()["Option1(0)"].back, LabelColor::fromRgb(192, 255, 255));
    const auto& printers = f.t()["Combo1"];
    EXPECT_EQ(printers.text, "Printer B");
    EXPECT_EQ(printers.items, (std::vector<std::string>{"Printer A", "Printer B", "PDFファイル"}));
    EXPECT_FALSE(f.en("Combo6"));
    EXPECT_TRUE(f.p->KanamonoKekkaAri);  // the joint window's results stay current
    EXPECT_EQ(f.host.progressed, std::vector<int>{100});
    EXPECT_TRUE(f.msg.shown().empty());
}

// What the project takes away at load: joint pages without joint calculation, the N-value boxes
// without axis lines, the diagonal sheets without diagonal axes, Ａ～Ｔ without specifications
// there (ticking the list again leaves it so), the precise method's own boxes, form 2's caption.
TEST(InsatuDialogLoad, ProjectTakesAwayWhatItHasNot) {
    {
        DialogFixture f;
        f.p->SetugoKeisanUMU = 0;
        f.load();
        EXPECT_FALSE(f.en("Check10"));
        EXPECT_FALSE(f.en("Frame2(1)"));
        for (int k = 0; k <= 10; ++k) EXPECT_EQ(f.v(c7(k)), 0) << k;
        EXPECT_EQ(f.t().click(c7(3)), ControlTable::Result::Disabled);
    }
    {
        DialogFixture f;
        f.p->TorisinSu = 0;
        f.p->NanameTorisinSu = 0;
        f.load();
        for (int k : {0, 1, 2}) {
            EXPECT_EQ(f.v(c7(k)), 0) << k;
            EXPECT_FALSE(f.en(c7(k))) << k;
            EXPECT_FALSE(f.en(controlName("Text1", k))) << k;
        }
        EXPECT_EQ(f.v(c7(3)), 1);
    }
    {
        DialogFixture f;
        f.load();
        f.t().click(c1(8));
        f.t().click(c1(8));
        EXPECT_EQ(f.v(c9(6)), 1);
        EXPECT_EQ(f.v(c9(7)), 0);
        EXPECT_FALSE(f.en(c9(7)));
    }
    {
        DialogFixture f;
        f.p->SindanHohoNO = 2;
        f.p->HokokusyoNO = 2;
        f.load();
        EXPECT_FALSE(f.en(c1(11)));
        EXPECT_FALSE(f.en(c1(13)));
        EXPECT_TRUE(f.en(c1(18)));
        EXPECT_EQ(f.v(c1(18)), 1);
        EXPECT_EQ(f.v(c1(6)), 1);
        EXPECT_EQ(f.t()[c1(12)].text, "上部構造評点算定表");
    }
}

// The page-range options and the bulk button.
TEST(InsatuDialogHandlers, RangeOptionsAndBulkButton) {
    DialogFixture f;
    f.p->KaisuNO = 0;
    f.load();
    // ☆ on a one-storey building: storey 1 only; the plan sub-choices alone stay reachable.
    f.t().click("Option1(2)");
    EXPECT_EQ(f.v(c9(0)), 1);
    EXPECT_FALSE(f.en(c9(1)));
    EXPECT_FALSE(f.en(c9(2)));
    for (int k = 0; k <= 14; ++k) EXPECT_FALSE(f.en(c1(k))) << k;
    EXPECT_EQ(f.v(c1(15)), 0);  // stage 0: no retrofit plans
    EXPECT_EQ(f.v(c1(16)), 1);
    EXPECT_EQ(f.v("Check5"), 0);
    EXPECT_EQ(f.v(c7(0)), 0);
    EXPECT_EQ(f.v(c7(4)), 0);  // cleared with 表三符号・Ｎ値一覧
    EXPECT_FALSE(f.en(c7(4)));
    f.t().click("Command3");
    EXPECT_EQ(f.v(c1(16)), 0);
    EXPECT_EQ(f.v(c1(17)), 0);
    f.t().click("Command3");
    EXPECT_EQ(f.v(c1(16)), 1);
    // × clears everything and the bulk button does nothing while its boxes are disabled.
    f.t().click("Option1(1)");
    for (int k = 0; k <= 14; ++k) EXPECT_EQ(f.v(c1(k)), 0) << k;
    EXPECT_EQ(f.v(c1(16)), 0);
    EXPECT_EQ(f.t().click("Command3"), ControlTable::Result::Done);
    EXPECT_EQ(f.v(c1(16)), 0);
    EXPECT_EQ(f.t()["Option1(1)"].back, LabelColor::fromRgb(192, 255, 255));
    EXPECT_EQ(f.t()["Option1(0)"].back, LabelColor::of(LabelColor::Role::ButtonFace));
}

TEST(InsatuDialogHandlers, SubChoicesFollowTheirBoxes) {
    DialogFixture f;
    f.load();
    f.t().click(c1(2));
    EXPECT_EQ(f.v(c9(13)), 0);
    EXPECT_FALSE(f.en(c9(14)));
    f.t().click(c7(3));
    EXPECT_EQ(f.v(c7(4)), 0);
    EXPECT_FALSE(f.en(c7(5)));
    f.t().click(c7(0));
    EXPECT_FALSE(f.en("Text1(0)"));
    f.t().click(c7(0));
    EXPECT_TRUE(f.en("Text1(0)"));
    f.t().click(c7(9));
    EXPECT_EQ(f.t()[c7(9)].text, "全頁選択無");
    EXPECT_EQ(f.v(c7(10)), 0);
    f.t().click("Check15");
    EXPECT_EQ(f.t()["Text2(0)"].text, "");
    EXPECT_FALSE(f.en("Text2(0)"));
    f.t().click("Check15");
    EXPECT_EQ(f.t()["Text2(0)"].text, "1");
    f.t().click("Check13");
    EXPECT_EQ(f.t()[c1(5)].fore, LabelColor::fromRgb(255, 0, 0));
    f.t().click("Check10");
    EXPECT_EQ(f.t()[c7(2)].fore, LabelColor::fromRgb(0, 0, 255));
    f.t().click("Option2(3)");
    EXPECT_EQ(f.d->job().KitenHyojiNo, 3);
    f.t().click("Check6");
    EXPECT_EQ(f.settei.DATEinsatuCHK, 0);
    ControlEventArgs enter{ControlEvent::KeyPress, 13};
    f.t().fire("Text2(1)", enter);
    EXPECT_EQ(enter.key, 0);
    f.t().click("Check接合");
    EXPECT_TRUE(f.p->SetugoSiyoHyojiChu);
    EXPECT_TRUE(f.p->display.m_hyoji_kanamonoSetugo);
}

// 給紙方法: the bins of the printer by their code names; a printer that reports none is the bin
// message and the box clears itself.
TEST(InsatuDialogHandlers, PaperBins) {
    DialogFixture f;
    f.store.write("Settei", "insatu2", "LOWER");
    f.load();
    f.t().click("Check8");
    EXPECT_TRUE(f.en("Combo6"));
    EXPECT_EQ(f.t()["Combo6"].items, (std::vector<std::string>{"", "AUTO", "UPPER", "LOWER", "FORMSOURCE"}));
    EXPECT_EQ(f.t()["Combo6"].text, "LOWER");
    EXPECT_EQ(f.t()["Combo7"].items, f.t()["Combo6"].items);

    f.printers.bins = std::vector<int>{};
    f.t().click("Check8");
    f.t().click("Check8");
    ASSERT_EQ(f.msg.count(), 1u);
    EXPECT_EQ(f.msg.last().text, "処理の途中で、エラーが発生しました。\r\n\r\n給紙方法の設定と思われます。");
    EXPECT_EQ(f.msg.last().title, "情報");
    EXPECT_EQ(f.v("Check8"), 0);
    EXPECT_FALSE(f.en("Combo6"));
    EXPECT_TRUE(f.d->job().KyusiError);
}

// Cancel saves the five settings as they stand; a printer list that cannot be read closes the
// dialog with its message; no printer at all is no failure.
TEST(InsatuDialogClose, CancelSavesFiveSettingsAndUnreadablePrintersClose) {
    DialogFixture f;
    f.store.write("Settei", "KitenHyoji", "2");
    f.load();
    EXPECT_EQ(f.v("Option2(2)"), 1);
    f.t().click("Check11");
    f.t().click("Check10");
    f.t().click("Option2(4)");
    f.t().click("Command2");
    EXPECT_FALSE(f.d->open());
    EXPECT_EQ(f.host.closed, 1);
    EXPECT_EQ(f.store.read("Settei", "insatu5", ""), "1");
    EXPECT_EQ(f.store.read("Settei", "SmollPrint", ""), "1");
    EXPECT_EQ(f.store.read("Settei", "KitenHyoji", ""), "4");
    EXPECT_EQ(f.store.read("Settei", "insatu3", ""), "0");
    EXPECT_FALSE(f.store.value("Settei", "insatu2").has_value());  // only with 給紙方法 ticked

    DialogFixture none;
    none.printers.printers.clear();
    none.load();
    EXPECT_EQ(none.t()["Combo1"].items, std::vector<std::string>{"PDFファイル"});

    DialogFixture bad;
    bad.printers.listFails = true;
    bad.d = std::make_unique<InsatuDialog>(InsatuDialog::Deps{*bad.p, bad.settei, bad.store, bad.msg, bad.printers, &bad.host});
    bad.host.dialog = bad.d.get();
    EXPECT_FALSE(bad.d->load());
    EXPECT_FALSE(bad.d->open());
    ASSERT_EQ(bad.msg.count(), 1u);
    EXPECT_EQ(bad.msg.last().title, "注意");
    EXPECT_EQ(bad.msg.last().text.rfind("接続されているプリンター内容が、", 0), 0u);
}
