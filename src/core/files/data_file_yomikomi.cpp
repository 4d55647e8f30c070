// The reader of a data file (files/data_file.h): the entry points and the driver, which runs the
// steps of a read in the file's order. Each step reads one group of the file and restores its own
// values; the steps live in the files named for the section of the file they read (see
// files/yomikomi_yomitori.h).
#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "base/messages.h"
#include "files/data_file.h"
#include "files/kyohi_riyu.h"
#include "files/yomikomi_yomitori.h"
#include "model/project.h"

namespace kenmora::yomikomi {

Yomitori::Yomitori(Project& q, FileValues& records, const SetteiData& settei, Messages& msg,
                   const YomikomiOptions& opt)
    : q_(q), s_(q.survey), r_(records), settei_(settei), msg_(msg), opt_(opt), env_{q, settei, msg, {}},
      zendai_(opt.zendai) {
    // The storeys for the wall reduction that the storey option's handler chooses: the setting,
    // as the reset took it.
    env_.hooks.JokaiChk1 = [&settei] { return settei.JokaiChk1; };
}

void Yomitori::run() {
    // The steps in the order of the file, which is the order of the read: a step's option handlers
    // see what the steps before it read, and a refusal comes after the messages of the steps before.
    // The outline page's switches are read twice: once to set up the pages (switches), once as its
    // options after the tables (overviewOptions).
    using Step = void (Yomitori::*)();
    static constexpr Step kSteps[] = {
        &Yomitori::header,                      // yomikomi_switches.cpp
        &Yomitori::switches,
        &Yomitori::sindanHoho,
        &Yomitori::constructionAndFloor,
        &Yomitori::jointClassesAndStrengths,
        &Yomitori::storeyFactors,
        &Yomitori::countersAndWallRules,
        &Yomitori::reportFormAndDampers,
        &Yomitori::kabeSiyo,                    // yomikomi_kabe_siyo.cpp
        &Yomitori::rekkaPage,                   // yomikomi_survey.cpp
        &Yomitori::jibanPage,
        &Yomitori::kajuPanel,
        &Yomitori::hearing,
        &Yomitori::hokokusyo,
        &Yomitori::torisin,                     // yomikomi_zumen.cpp
        &Yomitori::kabeSiyoKohan,               // yomikomi_kabe_siyo.cpp
        &Yomitori::taTairyoku,                  // yomikomi_survey.cpp
        &Yomitori::fourDivisionAreas,
        &Yomitori::retrofitDisplay,             // yomikomi_zumen.cpp
        &Yomitori::specialFloors,               // yomikomi_survey.cpp
        &Yomitori::displayFrame,                // yomikomi_zumen.cpp
        &Yomitori::zumen,
        &Yomitori::sekeisya,                    // yomikomi_survey.cpp
        &Yomitori::overviewOptions,             // yomikomi_switches.cpp
        &Yomitori::snowLoadsAndShortWalls,
        &Yomitori::gaiyoCaptions,               // yomikomi_captions.cpp
        &Yomitori::shapeSurcharges,             // yomikomi_survey.cpp
        &Yomitori::requiredStrengthMethod,      // yomikomi_switches.cpp
        &Yomitori::methodAndJointOptions,
        &Yomitori::otherStrengths,              // yomikomi_survey.cpp
        &Yomitori::hyotenCaptions,              // yomikomi_captions.cpp
        &Yomitori::regionAndStructureFactors,   // yomikomi_switches.cpp
        &Yomitori::loadPanelAreas,              // yomikomi_survey.cpp
        &Yomitori::reductionByWallStorey,       // yomikomi_switches.cpp
        &Yomitori::roundingUp,
        &Yomitori::hyojiMode,                   // yomikomi_zumen.cpp
        &Yomitori::nanjakuJibanCaptions,        // yomikomi_captions.cpp
        &Yomitori::rekkaTable,                  // yomikomi_survey.cpp
    };
    q_.NyuryokuKanoChk = false;
    for (Step step : kSteps) (this->*step)();
    q_.NyuryokuKanoChk = true;
    utiwakeHani();
    kekkaKyohiTuuti();
    hoseiTuuti();
    checks();
    // After the checks: those that choose an option do it by its click, which marks a user's
    // change; a file just read is unchanged.
    q_.HenkoAri = false;
    q_.HenkoChk2 = false;
}

}  // namespace kenmora::yomikomi

namespace kenmora {
namespace {

using yomikomi::FileValues;

// Reads decoded records into q, made like p with a new project's tables; p takes it (and q p's
// former contents) only when everything went through.
bool yomikomu(Project& p, Project& q, FileValues& records, const std::string& name, const SetteiData& settei,
              Messages& msg, const YomikomiOptions& opt) {
    copyWithNewTables(p, q);
    yomikomi::Yomitori(q, records, settei, msg, opt).run();
    q.DataFileMei = name;
    std::swap(p, q);
    return true;
}

bool keisikiChigai(Project& p, Messages& msg, const YomikomiOptions& opt, const std::string& riyu,
                   const char* text = kKeisikiChigai) {
    if (opt.riyu) *opt.riyu = riyu;
    p.DataFileMei.clear();
    // The window names what it refused (the reason kzmtool prints), under the message.
    if (!opt.kido) msg.warn(text == kKeisikiChigai ? keisikiChigaiMessage(riyu) : std::string(text), "注意");
    return false;
}

}  // namespace

bool DataFileYomikomiBytes(Project& p, std::string_view bytes, const std::string& name, const SetteiData& settei,
                           Messages& msg, const YomikomiOptions& opt) {
    std::optional<ReadScratch> own;
    ReadScratch& scratch = opt.scratch ? *opt.scratch : own.emplace();
    try {
        // The entity table as a new project's: Integer 0 in every cell.
        CellTable& zumen = *scratch.zumen;
        if (zumen.fields() != kZumenFields || zumen.rows() != kZumenRows) zumen = CellTable(kZumenFields, kZumenRows);
        else zumen.fillZero();
        FileValues records(bytes, zumen);
        return yomikomu(p, *scratch.project, records, name, settei, msg, opt);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        // WrongFormat, or an index the file put out of range: either way not a file of ours.
        return keisikiChigai(p, msg, opt, e.what());
    }
}

ReadScratch::ReadScratch() : project(std::make_unique<Project>()), zumen(std::make_unique<CellTable>()) {}
ReadScratch::~ReadScratch() = default;

bool ZendaiDataYomikomi(Project& p, const std::string& path, const SetteiData& settei, Messages& msg,
                        const YomikomiOptions& opt) {
    YomikomiOptions z = opt;
    z.zendai = true;
    return DataFileYomikomi(p, path, settei, msg, z);
}

bool DataFileYomikomi(Project& p, const std::string& path, const SetteiData& settei, Messages& msg,
                      const YomikomiOptions& opt) {
    const std::filesystem::path fp(path);
    const fileio::ReadResult file = fileio::readFile(fp, kzm::kMaxFileBytes);
    if (!file.ok())
        return keisikiChigai(p, msg, opt, "not a regular file that can be read", yomikomiFukaMessage(file.status));
    return DataFileYomikomiBytes(p, file.bytes, fp.filename().string(), settei, msg, opt);
}

const char* yomikomiFukaMessage(fileio::ReadStatus status) {
    switch (status) {
    case fileio::ReadStatus::Missing: return kYomikomiFileNai;
    case fileio::ReadStatus::TooLarge: return kYomikomiFileOkisugi;
    case fileio::ReadStatus::Failed:
    case fileio::ReadStatus::NotRegular: return kYomikomiFileHirakenai;
    default: return kKeisikiChigai;
    }
}

}  // namespace kenmora
