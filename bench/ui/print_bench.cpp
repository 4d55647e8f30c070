// The report of a maximal project (1000 entity rows over three storeys) printed as one job into a
// PDF in memory (QPdfWriter over a QBuffer), against the same job recorded first and its calls
// replayed onto a QPdfWriter: what the recording and replay of the developer tools cost on top of
// the drawing itself. The sections are the built page procedures; until the report pages exist,
// each section prints its frame and one line per entity row, the shape of the table pages, and the
// plan section prints each storey by the printed plan engine, as `kzmtool report --plan` does.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <memory>
#include <string>

#include "draw/recording_surface.h"
#include "draw/replay.h"
#include "print/keikaku.h"
#include "print/page_frame.h"
#include "print/plan/heimen_waku.h"
#include "settings/settei.h"
#include "ui/draw/font_faces.h"
#include "ui/draw/qt_surface.h"

using namespace kenmora;

namespace {

std::unique_ptr<Project> maximalProject() {
    auto p = std::make_unique<Project>();
    p->KaisuNO = 2;
    for (int i = 0; i < 1000; ++i) {
        const int r = ++p->ZumenDataSu;
        CellTable& z = p->ZumenData;
        z(col::ZumenSyubetu, r) = Cell::integer(kind::TairyokuKabe);
        z(col::ZumenX1, r) = Cell::dbl(455.0 * (i % 20));
        z(col::ZumenY1, r) = Cell::dbl(455.0 * (i / 20 % 17));
        z(col::ZumenX2, r) = Cell::dbl(455.0 * (i % 20) + 1820);
        z(col::ZumenY2, r) = Cell::dbl(455.0 * (i / 20 % 17));
        z(col::ZumenKai, r) = Cell::integer(int16_t(1 + i % 3));
        z(col::ZumenNo, r) = Cell::integer(int16_t(1 + i % 40));
        z(col::KabeHoko, r) = Cell::integer(1);
        z(col::KabeKijunTairyoku, r) = Cell::dbl(1);
        z(col::SujikaiHoko, r) = Cell::integer(int16_t(1 + i % 9));
    }
    p->SetugoKeisanUMU = 1;
    p->HeimenMaxX[1] = 10465;
    p->HeimenMaxY[1] = 7280;
    return p;
}

// A table page: the frame, then one ruled row per entity row, 45 rows a page.
PageProcedure tablePage() {
    return {[](InsatuEnv& e) {
                const int rows = e.p.ZumenDataSu;
                for (int r = 1; r <= rows; ++r) {
                    if ((r - 1) % 45 == 0) {
                        if (r > 1) e.s.newPage();
                        PageFrame(e, {"□　耐力要素　□", "耐　力　要　素"});
                        e.s.setFontSize(9);
                        e.s.setLineWidth(3);
                    }
                    const double y = e.job.PrinTop + 14 + 5.5 * ((r - 1) % 45);
                    e.s.line(e.job.PrinLeft, y, e.job.PrinLeft + 180, y);
                    const std::string text = std::to_string(r) + "　" + std::to_string(int(e.p.ZumenData.num(col::ZumenX1, r))) +
                                             "　" + std::to_string(int(e.p.ZumenData.num(col::ZumenY1, r))) + "　①Ⅱ";
                    e.s.printAt(e.job.PrinLeft + 2, y + 0.8, text);
                }
            },
            {}};
}

// The storey plans: one page per storey, the plan engine's frame, painter and damper symbols.
PageProcedure planPage(bool a3) {
    return {[a3](InsatuEnv& e) {
                for (int kai = 1; kai <= 3; ++kai) {
                    if (kai > 1) e.s.newPage();
                    InsatuHeimenKai(e, kai, 1, a3);
                }
            },
            {}};
}

struct Job {
    std::unique_ptr<Project> p = maximalProject();
    SetteiData settei;
    ControlTable form{"insatu"};
    DefaultAnswers msg;
    PageTable pages;
    std::vector<InsatuStep> steps;

    Job() {
        form.add("Check15", ControlKind::Check).value = 1;
        form.add("Text2(0)", ControlKind::TextBox).text = "1";
        pages.add("IppanTairyokuYosoInsatu", tablePage());
        pages.add("KabeSiyoItiranInsatu", tablePage());
        pages.add("HeimenzuInsatu", planPage(false));
        pages.add("HeimenzuA3Insatu", planPage(true));
        for (const char* name : {"HeimenzuInsatu", "KabeSiyoItiranInsatu", "IppanTairyokuYosoInsatu"}) {
            InsatuStep s;
            s.page = name;
            steps.push_back(s);
            InsatuStep n;
            n.kind = InsatuStep::Kind::NewPage;
            steps.push_back(n);
        }
        InsatuStep a3;
        a3.kind = InsatuStep::Kind::Paper;
        a3.paper = PageSize::A3Landscape;
        steps.push_back(a3);
        InsatuStep plan;
        plan.page = "HeimenzuA3Insatu";
        steps.push_back(plan);
    }
    void run(Surface& s) {
        InsatuJob job;
        InsatuEnv e{*p, settei, job, form, s, msg};
        InsatuJikko(steps, e, pages, {});
        s.endDocument();
    }
};

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "kenmora_print_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* a = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        ui::verifyFontFaces();
        return new QGuiApplication(argc, argv);
    }();
    return *a;
}

void BM_ReportToPdf(benchmark::State& state) {
    app();
    Job job;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        ui::QtSurface s(pdf);
        job.run(s);
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond);

void BM_ReportRecordedThenReplayedToPdf(benchmark::State& state) {
    app();
    Job job;
    for (auto _ : state) {
        RecordingSurface rec;
        job.run(rec);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        ui::QtSurface s(pdf);
        replay(rec, s);
        s.endDocument();
        benchmark::DoNotOptimize(buffer.size());
    }
}
BENCHMARK(BM_ReportRecordedThenReplayedToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
