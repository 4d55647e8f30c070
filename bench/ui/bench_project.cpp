/*
 * Supplies the window and report benchmarks with the application and the maximal project, each
 * made on first use and then kept in a static. The project is initialised, loaded from the seed
 * file, spread over three storeys and saved, so later callers get just the path of a finished
 * file. A failed read or write ends the process.
 */
#include "bench_project.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "base/messages.h"
#include "files/data_file.h"
#include "files/data_file_sosa.h"
#include "model/project.h"
#include "survey/sinki.h"
#include "settings/settei.h"
#include "settings/settings_store.h"
#include "ui/draw/font_faces.h"

namespace kenmora::bench {

QApplication& app() {
    // QApplication refers to argc and argv for as long as it lives, so they are static too. The
    // platform variable has to be set before the constructor reads it.
    static int argc = 1;
    static char name[] = "kenmora_ui_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        ui::verifyFontFaces();
        return new QApplication(argc, argv);
    }();
    return *a;
}

std::string dataFile(const char* relative) { return std::string(KENMORA_TEST_DATA_DIR) + "/" + relative; }

const std::string& maximalProjectFile() {
    static const std::string path = [] {
        static QTemporaryDir dir;
        const std::string out = dir.filePath(QStringLiteral("maximal.kzm")).toStdString();
        auto p = std::make_unique<Project>();
        SetteiData settei;
        MemorySettingsStore store;
        DefaultAnswers quiet;
        SinkiSyokikaSentaku(*p, settei, store, quiet, true);
        const std::string seed = dataFile("kzm/seeds/full.kzm");
        if (!DataFileAkeru(*p, seed, false, settei, quiet, FileSteps{})) {
            std::fprintf(stderr, "kenmora_ui_bench: cannot read %s\n", seed.c_str());
            std::exit(1);
        }
        // The seed's two storeys become three: every third row goes up to storey 3. The last row
        // is left free, so that an edit can enter a wall.
        p->KaisuNO = 2;
        p->ZumenDataSu = kZumenMax - 1;
        // Row 1 goes to storey 2, row 2 to storey 3 and row 3 to storey 1, so the 999 rows split
        // into 333 per storey.
        for (int r = 1; r <= p->ZumenDataSu; ++r) p->ZumenData(col::ZumenKai, r) = Cell::integer(int16_t(1 + r % 3));
        if (!DataFileHozon(*p, out, settei, quiet)) {
            std::fprintf(stderr, "kenmora_ui_bench: cannot write %s\n", out.c_str());
            std::exit(1);
        }
        return out;
    }();
    return path;
}

}  // namespace kenmora::bench
