// The print dialog `insatu` as core state: its controls in a ControlTable named as the dialog names
// them (Check1(0..18), Check9(0..14), Check7(0..10), Option1(0..2), Combo1 …), the load that
// prepares them from the settings and the project, the handlers that keep the section boxes and
// their sub-choices consistent, the close that saves five settings, and 印　　刷, which runs the
// job (validation, printer set-up, the section plan, the end checks). The job state lives here.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/controls.h"
#include "base/messages.h"
#include "model/project.h"
#include "print/insatu_job.h"
#include "print/keikaku.h"
#include "print/page_table.h"
#include "print/printer_backend.h"
#include "settings/settei.h"
#include "settings/settings_store.h"

namespace kenmora {

// The date of header line 1 in the form of a Japanese desktop, whatever the process's locale
// ("2026/12/16 9:30:00", "2026/12/16"): the report is Japanese. Fields as std::tm holds them.
std::string insatuHizukeText(int year, int month, int day, int hour, int minute, int second, bool withTime);

// What the dialog asks of its window and of the main window.
class InsatuDialogHost {
public:
    virtual ~InsatuDialogHost() = default;
    // Closes the window; the window's closing calls InsatuDialog::queryUnload.
    virtual void closeWindow() = 0;
    // The main window's progress panel (the load finishes it at 100 and hides it).
    virtual void progress(int value, bool visible) = 0;
    virtual void setBusyPointer(bool busy) = 0;
    // The PDF file of a job on "PDFファイル"; nullopt when the user cancelled.
    virtual std::optional<std::string> choosePdfFile() = 0;
    // The current date, with the time when withTime, as header line 1 prints it.
    virtual std::string dateText(bool withTime) = 0;
    // The joint-specification display switched by 接合部仕様で表示 (the main window mirrors it).
    virtual void setugoSiyoHyojiChanged() {}
};

class InsatuDialog {
public:
    struct Deps {
        Project& p;
        SetteiData& settei;
        SettingsStore& store;
        Messages& msg;
        PrinterBackend& printers;
        InsatuDialogHost* host = nullptr;  // none: closing runs queryUnload at once
        PageTable pages = reportPages();
        // Paper size and orientation left to the printer driver (the settings dialog's choice).
        bool YosiDriverChk = false;
    };

    explicit InsatuDialog(Deps deps);
    InsatuDialog(const InsatuDialog&) = delete;
    InsatuDialog& operator=(const InsatuDialog&) = delete;

    ControlTable& table() { return t_; }
    const ControlTable& table() const { return t_; }
    InsatuJob& job() { return job_; }
    const InsatuJob& job() const { return job_; }
    PageTable& pages() { return d_.pages; }

    // Form.Load. False when it failed and closed the dialog again (the message was shown).
    bool load();
    // Form.QueryUnload: runs once per load, on cancel, on the close box and at the end of a job.
    void queryUnload();
    bool open() const { return open_; }
    // Closes the dialog: through its window when it has one.
    void close();

    // 印　　刷 (Command1). `trace` receives one line per step run (see InsatuJikko).
    void print();
    std::function<void(const std::string&)> trace;
    // The surface of the last job, while the backend keeps it (tests read what was drawn).
    // Sections whose page failed in the last job, by their captions.
    const std::vector<std::string>& failedSections() const { return failed_; }
    // The bin name of the dialog (InsatuKyusi).
    const std::string& InsatuKyusi() const { return kyusi_; }

private:
    void build();
    void bind();
    void setupPrinters();
    bool ticked(const std::string& name) const { return t_.at(name).value != 0; }
    void tick(const std::string& name, bool on) { t_.assignValue(name, on ? 1 : 0); }
    void enable(const std::string& name, bool on);
    void highlight(const std::string& name);
    void storeysOf(int first, int levels);
    bool PrinBinNames();
    bool PrinBinCodes();
    // The handlers of the controls.
    void option1(int k);
    void check1(int k);
    void check7(int k);
    void check8();
    void combo1();
    void command3();
    void checkSetugo();
    int16_t kaisu() const { return int16_t(d_.p.KaisuNO + 1); }
    bool precise() const { return d_.p.SindanHohoNO == 2; }
    bool joints() const { return d_.p.SetugoKeisanUMU == 1; }
    bool kaisyuStage() const;

    Deps d_;
    ControlTable t_{"insatu"};
    InsatuJob job_;
    std::string kyusi_;
    bool open_ = false;
    bool unloaded_ = true;
    std::vector<std::string> failed_;
};

}  // namespace kenmora
