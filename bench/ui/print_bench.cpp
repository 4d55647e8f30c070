// The whole report printed into a PDF file the way `kzmtool report FILE OUT.pdf` prints it: the
// file read and recalculated once; then, timed, the print command, the print dialog's load with
// the sections it ticks itself, the printer "PDFファイル" and 印　　刷 through the Qt PDF writer.
// Of the maximal project (three storeys, every section) and of house-sized files.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>

#include "bench_project.h"
#include "base/messages.h"
#include "calc/saikeisan.h"
#include "files/data_file_sosa.h"
#include "model/project.h"
#include "survey/sinki.h"
#include "print/insatu_command.h"
#include "print/insatu_dialog.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "survey/hanei.h"
#include "ui/print/qt_printer_backend.h"

using namespace kenmora;

namespace {

// Every question answered Yes, as kzmtool report answers them.
class YesMessages final : public Messages {
public:
    MsgAnswer answer(const MessageRequest& r) override {
        switch (r.buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel: return MsgAnswer::Yes;
        default: return r.defaultButton;
        }
    }
};

struct CommandHost final : InsatuCommandHost {
    void repaint() override {}
    void setBusyPointer(bool) override {}
    void lockMainWindow(bool) override {}
    void progress(int, const std::string&, bool) override {}
    void hideStatusBar() override {}
    void showDialog() override {}
};

struct DialogHost final : InsatuDialogHost {
    std::string pdf;
    void closeWindow() override {}
    void progress(int, bool) override {}
    void setBusyPointer(bool) override {}
    std::optional<std::string> choosePdfFile() override { return pdf; }
    std::string dateText(bool) override { return "2026/12/14"; }
};

struct Report {
    QTemporaryDir dir;
    std::unique_ptr<Project> p = std::make_unique<Project>();
    SetteiData settei;
    YesMessages msg;
    bool read = false;

    explicit Report(const std::string& file) {
        MemorySettingsStore store;
        SinkiSyokikaSentaku(*p, settei, store, msg, true);
        read = DataFileAkeru(*p, file, false, settei, msg, FileSteps{});
        SurveyEnv env{*p, settei, msg, {}};
        KeisanHooksSettei(env.hooks);
        ZenSaiKeisan(env);
    }

    // One job: false when the command or the dialog stopped, or a section failed.
    bool print(int& steps) {
        SurveyEnv env{*p, settei, msg, {}};
        KeisanHooksSettei(env.hooks);
        CommandHost commandHost;
        if (InsatuCommand(env, {}, commandHost) != InsatuCommandResult::DialogShown) return false;
        MemorySettingsStore store;
        ui::QtPrinterBackend pdf(false);
        DialogHost host;
        host.pdf = dir.filePath(QStringLiteral("report.pdf")).toStdString();
        InsatuDialog dialog(InsatuDialog::Deps{*p, settei, store, msg, pdf, &host});
        if (!dialog.load()) return false;
        ControlTable& t = dialog.table();
        t.choose("Combo1", int(t["Combo1"].items.size()) - 1);
        steps = 0;
        dialog.trace = [&steps](const std::string&) { ++steps; };
        dialog.print();
        return !dialog.job().InsatuErrorFlag && dialog.failedSections().empty();
    }
};

void run(benchmark::State& state, const std::string& file) {
    bench::app();
    Report r(file);
    if (!r.read) {
        state.SkipWithError(("cannot read " + file).c_str());
        return;
    }
    int steps = 0;
    for (auto _ : state) {
        if (!r.print(steps)) {
            state.SkipWithError("the report stopped or a section failed");
            return;
        }
    }
    state.counters["steps"] = steps;
}

void BM_ReportMaximalToPdf(benchmark::State& state) { run(state, bench::maximalProjectFile()); }
BENCHMARK(BM_ReportMaximalToPdf)->Unit(benchmark::kMillisecond);

void BM_ReportFileToPdf(benchmark::State& state, const char* file) { run(state, bench::dataFile(file)); }
BENCHMARK_CAPTURE(BM_ReportFileToPdf, house, "kzm/house.kzm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportFileToPdf, house2, "kzm/house2.kzm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportFileToPdf, report_sheet, "kzm/report_sheet.kzm")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportFileToPdf, full_seed, "kzm/seeds/full.kzm")->Unit(benchmark::kMillisecond);

}  // namespace
