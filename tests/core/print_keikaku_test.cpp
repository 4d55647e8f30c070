#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "print/insatu_dialog.h"
#include "print/keikaku.h"
#include "print/page_frame.h"
#include "settings/settings_store.h"

using namespace kenmora;
using Kind = RecordingSurface::Kind;

namespace {

struct Host final : InsatuDialogHost {
    InsatuDialog* dialog = nullptr;
    std::optional<std::string> pdf;
    int closed = 0;
    void closeWindow() override {
        ++closed;
        if (dialog) dialog->queryUnload();
    }
    void progress(int, bool) override {}
    void setBusyPointer(bool) override {}
    std::optional<std::string> choosePdfFile() override { return pdf; }
    std::string dateText(bool withTime) override { return withTime ? "2024/05/01 9:30:00" : "2024/05/01"; }
};

struct JobFixture {
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData settei;
    MemorySettingsStore store;
    ScriptedMessages msg;
    FakePrinterBackend printers;
    Host host;
    std::unique_ptr<InsatuDialog> d;
    PageTable pages;
    std::vector<std::string> trace;

    JobFixture() {
        p->KaisuNO = 1;
        p->SetugoKeisanUMU = 1;
        p->TorisinSu = 4;
        p->TorisinSuX = 2;
        p->TorisinSuY = 2;
        p->KabeSiyoData(6, 0) = Cell::str("2.5");
    }
    ControlTable& load(bool yosi = false) {
        InsatuDialog::Deps deps{*p, settei, store, msg, printers, &host, pages, yosi};
        d = std::make_unique<InsatuDialog>(std::move(deps));
        host.dialog = d.get();
        d->trace = [this](const std::string& l) { trace.push_back(l); };
        EXPECT_TRUE(d->load());
        return d->table();
    }
    // Only the named boxes ticked.
    void only(std::initializer_list<const char*> names) {
        ControlTable& t = d->table();
        for (auto& c : t.controls())
            if (c.kind == ControlKind::Check && c.name != "Check15") c.value = 0;
        for (const char* n : names) t[n].value = 1;
    }
    std::vector<std::string> plan(bool yosi = false) {
        std::vector<std::string> out;
        for (const InsatuStep& s : InsatuKeikaku(d->table(), *p, yosi)) {
            switch (s.kind) {
            case InsatuStep::Kind::Slot: out.push_back("slot " + std::to_string(s.slot) + " +" + std::to_string(s.offset)); break;
            case InsatuStep::Kind::Page: out.push_back(s.page); break;
            case InsatuStep::Kind::NewPage: out.push_back("newpage"); break;
            case InsatuStep::Kind::Paper: out.push_back(s.paper == PageSize::A3Landscape ? "A3" : "A4"); break;
            case InsatuStep::Kind::Contents: out.push_back("contents"); break;
            }
        }
        return out;
    }
};

using L = std::vector<std::string>;

// A page that prints `pages` numbered pages with the frame.
PageProcedure framed(int pages = 1, const char* title = "頁") {
    return {[pages, title](InsatuEnv& e) {
                for (int i = 0; i < pages; ++i) {
                    if (i) e.s.newPage();
                    PageFrame(e, {"", title});
                }
            },
            [pages](const InsatuEnv&) { return pages; }};
}

}  // namespace

// The section table and the new-page rules, case by case.
TEST(InsatuKeikaku, SectionsNewPagesAndSlots) {
    JobFixture f;
    f.load();
    f.only({"Check1(0)"});
    EXPECT_EQ(f.plan(), (L{"HyosiInsatu"}));

    f.only({"Check1(0)", "Check5"});
    EXPECT_EQ(f.plan(), (L{"HyosiInsatu", "newpage", "MokujiInsatu", "newpage", "contents"}));

    // 建物概要調査表 with neither table: nothing prints for it, its new page all the same.
    f.only({"Check1(2)", "Check1(3)"});
    EXPECT_EQ(f.plan(), (L{"newpage", "slot 2 +1", "KikitoriTyosaInsatu"}));

    f.only({"Check1(2)", "Check9(13)", "Check9(14)"});
    EXPECT_EQ(f.plan(), (L{"slot 1 +1", "TyosaHyoAInsatu", "newpage", "slot 20 +1", "TyosaHyoBInsatu"}));

    // The cover of each report form.
    f.only({"Check1(0)"});
    f.p->HokokusyoNO = 2;
    EXPECT_EQ(f.plan(), (L{"KenHyosiInsatu"}));
    f.p->HokokusyoNO = 4;
    EXPECT_EQ(f.plan(), (L{"SiHyosiInsatu"}));
    f.p->HokokusyoNO = 1;

    // The precise method with the building-code method: the score page is the section's second.
    f.p->SindanHohoNO = 2;
    f.p->HituyoTairyokuHohoNO = 1;
    f.only({"Check1(12)", "Check1(1)"});
    EXPECT_EQ(f.plan(), (L{"slot 0 +1", "SeimituSogoHyokaInsatu", "newpage", "KakubuKento1Insatu", "newpage",
                           "KakubuKento2Insatu", "newpage", "slot 11 +2", "KajuHyoInsatu", "newpage", "SeimituHyotenInsatu"}));
    f.p->HituyoTairyokuHohoNO = 2;
    f.only({"Check1(12)"});
    EXPECT_EQ(f.plan(), (L{"slot 11 +1", "SeimituRyakusanHyotenInsatu"}));
    f.p->TakasaHoseiKabeUmu = true;
    f.only({"Check1(10)", "Check9(8)"});
    EXPECT_EQ(f.plan(), (L{"slot 9 +1", "TakasaHoseiListInsatu", "newpage", "SeimituTairyokuYoso1Insatu", "newpage",
                           "SeimituTairyokuYoso2Insatu", "newpage", "GoseiRituInsatu"}));
    f.p->SindanHohoNO = 1;
    f.p->HituyoTairyokuHohoNO = 3;
    EXPECT_EQ(f.plan(), (L{"slot 9 +1", "IppanTairyokuYosoInsatu", "newpage", "KabeJusokuRituInsatu"}));
    f.p->HituyoTairyokuHohoNO = 2;

    // N-value rows need axis lines of the other family; the diagonal key then its sheets.
    f.only({"Check7(0)", "Check7(1)", "Check7(2)", "Check7(10)"});
    f.p->TorisinSuX = 0;
    f.p->NanameTorisinSu = 1;
    EXPECT_EQ(f.plan(), (L{"slot 13 +1", "JikugumiInsatu", "newpage", "slot 15 +1", "NanameToriHyojiInsatu", "newpage",
                           "NanameJikugumiInsatu", "newpage", "slot 17 +1", "SetugoSiyoInsatu"}));

    // The horizontal diaphragm's table only when its levels cover the building.
    f.only({"Check1(6)", "Check9(3)"});
    EXPECT_EQ(f.plan(), (L{"slot 5 +1", "SuiheiKomenzuInsatu"}));
    f.only({"Check1(6)", "Check9(3)", "Check9(4)"});
    EXPECT_EQ(f.plan(), (L{"slot 5 +1", "SuiheiKomenzuInsatu", "newpage", "SuiheiKomenSiyoInsatu"}));
}

// Plans on A3 after the checklists: A4 pages, a switch to A3 landscape before a new page, the
// plans and their sub-plans, a switch back to A4 for what follows — one document.
TEST(InsatuKeikaku, A3PlansSwitchPaperInsideTheDocument) {
    JobFixture f;
    f.load();
    f.only({"Check1(4)", "Check1(5)", "Check9(0)", "Check1(16)", "Check1(9)", "Check13"});
    const L a3 = {"slot 3 +1", "DentoRokyuInsatu", "newpage", "A3", "slot 4 +1", "HeimenzuA3Insatu",
                  "newpage", "SetugoHeimenzuInsatu", "newpage", "A4", "slot 8 +1", "YukaMensekiInsatu"};
    EXPECT_EQ(f.plan(), a3);
    // The driver keeps its paper: the plans print as on A4.
    EXPECT_EQ(f.plan(true), (L{"slot 3 +1", "DentoRokyuInsatu", "newpage", "slot 4 +1", "HeimenzuInsatu", "newpage",
                               "SetugoHeimenzuInsatu", "newpage", "slot 8 +1", "YukaMensekiInsatu"}));
    // Hardware plans on A3 go back to A4 afterwards.
    f.only({"Check7(3)", "Check7(5)", "Check7(10)", "Check13"});
    EXPECT_EQ(f.plan(), (L{"slot 16 +1", "SetugoKanamonoInsatu", "newpage", "A4", "slot 17 +1", "SetugoSiyoInsatu"}));
}

// ☆: no cover, contents or start pages; with storeys the sub-plans, each followed by a new page
// but the last kind; without storeys only the joint sections still ticked.
TEST(InsatuKeikaku, PartialJob) {
    JobFixture f;
    ControlTable& t = f.load();
    t.click("Option1(2)");
    t.click("Check13");
    EXPECT_EQ(f.plan(), (L{"A3", "SetugoHeimenzuInsatu", "newpage", "KisoHeimenzuInsatu", "newpage"}));
    f.p->HyosiKahituNO = 4;
    t.click("Option1(2)");
    EXPECT_EQ(f.plan().at(1), "KaisyuHeimenzuInsatu");
    t.click("Check9(0)");
    t.click("Check9(1)");
    t.click("Check7(3)");
    EXPECT_EQ(f.plan(), (L{"A3"}));  // ☆ cleared the joint list's own choices
    t.click("Check7(4)");
    EXPECT_EQ(f.plan(), (L{"A3", "slot 16 +1", "SetugoKanamonoInsatu"}));
}

// A whole job through the dialog: validation, copies, the trace of the steps run, the start pages
// recorded from the pages the procedures numbered, absent pages listed and skipped, a failing
// page stamped and named in one warning, the contents check, the dialog closed at the end.
TEST(InsatuJob, RunsTheSectionsAndEndsWithItsChecks) {
    JobFixture f;
    f.pages.add("HyosiInsatu", {[](InsatuEnv& e) { e.s.printAt(10, 10, "表紙"); }, {}});
    f.pages.add("MokujiInsatu", {[](InsatuEnv& e) {
                                     e.s.printAt(10, 10, "目次");
                                     e.job.MokujiPageYosoku = 3;
                                 },
                                 {}});
    f.pages.add("SogoHyokaInsatu", framed(2));
    f.pages.add("TyosaHyoAInsatu", {[](InsatuEnv& e) {
                                        PageFrame(e, {"", "表Ａ"});
                                        throw std::out_of_range("row");
                                    },
                                    {}});
    f.pages.add("MokujiSaiInsatu", {[](InsatuEnv& e) { e.s.printAt(10, 10, "目次（再）"); }, {}});
    f.settei.DATEinsatuCHK = 1;
    ControlTable& t = f.load();
    f.only({"Check1(0)", "Check5", "Check1(1)", "Check1(2)", "Check9(13)", "Check1(3)"});
    t["Text2(1)"].text = "1500";
    f.d->print();

    EXPECT_EQ(f.trace, (L{"page HyosiInsatu", "newpage", "page MokujiInsatu", "newpage", "slot 0 1", "page SogoHyokaInsatu",
                          "newpage", "slot 1 3", "page TyosaHyoAInsatu", "newpage", "slot 2 4",
                          "page KikitoriTyosaInsatu", "newpage", "contents 4 3 reprint", "page MokujiSaiInsatu"}));
    EXPECT_EQ(f.printers.copies, 999);
    EXPECT_EQ(t["Text2(1)"].text, "999");
    EXPECT_TRUE(f.printers.a4);
    const auto& pages = f.printers.surface->pages();
    ASSERT_EQ(pages.size(), 6u);  // cover, contents, two evaluation pages, table A, the reprint
    EXPECT_EQ(pages[4].ops.back().text, "Print Error");
    EXPECT_EQ(pages[5].ops.back().text, "目次（再）");
    EXPECT_EQ(f.d->job().InsatuHizuke, "2024/05/01 9:30:00");
    ASSERT_EQ(f.msg.count(), 2u);
    EXPECT_EQ(f.msg.shown()[0].text.rfind("最初に作成した目次の頁番号が、", 0), 0u);
    EXPECT_EQ(f.msg.shown()[1].title, "注意");
    EXPECT_NE(f.msg.shown()[1].text.find("・建物概要調査表"), std::string::npos);
    EXPECT_EQ(f.d->failedSections(), L{"建物概要調査表"});
    EXPECT_FALSE(f.d->open());
    EXPECT_EQ(f.host.closed, 1);
}

// The messages that stop a job before anything prints, and where the dialog stays open.
TEST(InsatuJob, ValidationAndSetUpRefusals) {
    const struct {
        const char* axis;
        bool copiesRefused, paperRefused;
        int copies;
        const char* message;
        bool stillOpen;
    } cases[] = {
        {"1A", false, false, 1, "入力された文字が、数字ではありません。\r\n\r\n変更してください。", true},
        {"123", false, false, 1, "通りの文字数が、３文字以上です。\r\n\r\n変更してください。", true},
        {"12", true, false, 3, "現在の環境では、\r\n\r\n複数の部数が印刷できません。\r\n\r\n印刷を中止します。\r\n", true},
        {"", false, true, 1,
         "プリンタードライバーにより、紙の大きさ・方向を設定できません。\r\n\r\n環境設定で、「プリンタードライバーのプロパティで、設定する」\r\nに、チェックを付けてください。",
         false},
    };
    for (const auto& c : cases) {
        JobFixture f;
        f.printers.copiesRefused = c.copiesRefused;
        f.printers.paperRefused = c.paperRefused;
        ControlTable& t = f.load();
        t["Text1(0)"].text = c.axis;
        t["Text2(1)"].text = std::to_string(c.copies);
        f.d->print();
        ASSERT_EQ(f.msg.count(), 1u) << c.axis;
        EXPECT_EQ(f.msg.last().text, c.message);
        EXPECT_EQ(f.d->open(), c.stillOpen) << c.message;
        EXPECT_EQ(f.printers.documents, 0);
        if (c.copiesRefused) {
            EXPECT_EQ(t["Text2(1)"].text, "1");
        }
    }
}

// An unsupported bin asks whether to print with the printer's default (No stays); a PDF job
// asks for its file and prints one copy; a failing device is reported and never counted as done.
TEST(InsatuJob, BinQuestionPdfFileAndFailingDevice) {
    {
        JobFixture f;
        f.store.write("Settei", "insatu2", "FORMSOURCE");
        ControlTable& t = f.load();
        t.click("Check8");
        EXPECT_EQ(t["Combo6"].text, "FORMSOURCE");
        f.d->print();
        ASSERT_EQ(f.msg.count(), 1u);
        EXPECT_EQ(f.msg.last().title, "給紙確認");
        EXPECT_EQ(f.msg.last().defaultButton, MsgAnswer::No);
        EXPECT_TRUE(f.d->open());
        t.choose("Combo6", 1);  // AUTO
        f.d->print();
        EXPECT_EQ(f.printers.bin, 7);
    }
    {
        JobFixture f;
        f.host.pdf = "/tmp/report.pdf";
        ControlTable& t = f.load();
        f.only({"Check1(0)"});
        t.choose("Combo1", 2);
        t["Text2(1)"].text = "4";
        f.d->print();
        EXPECT_EQ(f.printers.pdfPath, "/tmp/report.pdf");
        EXPECT_EQ(f.printers.copies, 1);
        EXPECT_EQ(f.settei.insatu, "PDFファイル");
        EXPECT_TRUE(f.msg.shown().empty());
    }
    {
        JobFixture f;
        f.printers.deviceFails = true;
        f.load();
        f.only({"Check1(0)"});
        f.d->print();
        ASSERT_EQ(f.msg.count(), 1u);
        EXPECT_EQ(f.msg.last().title, "エラー");
        EXPECT_FALSE(f.d->open());
    }
}

// 印　　刷 with a printer box that names no system printer prints on the current printer; with no
// printer on the system at all there is nothing to print on: the user is told before any job
// starts (not that the printer failed during printing) and the dialog stays open for another
// choice, such as the PDF file.
TEST(InsatuJob, APrinterBoxNamingNoPrinter) {
    for (const char* name : {"", "Printer Z"}) {
        JobFixture f;
        ControlTable& t = f.load();
        f.only({"Check1(0)"});
        t["Combo1"].text = name;
        f.d->print();
        EXPECT_TRUE(f.msg.shown().empty()) << name;
        EXPECT_EQ(f.printers.documents, 1) << name;
    }
    for (const char* name : {"", "Printer Z"}) {
        JobFixture f;
        f.printers.printers.clear();
        ControlTable& t = f.load();
        f.only({"Check1(0)"});
        t["Combo1"].text = name;
        f.d->print();
        ASSERT_EQ(f.msg.count(), 1u) << name;
        EXPECT_EQ(f.msg.last().title, "注意");
        EXPECT_EQ(f.msg.last().text,
                  "接続されているプリンター内容が、\r\n読込できません。\r\n\r\nシステム設定の「プリンター」で、"
                  "\r\n設定内容を確認してください。");
        EXPECT_EQ(f.printers.documents, 0) << name;
        EXPECT_TRUE(f.d->open()) << name;
    }
}
