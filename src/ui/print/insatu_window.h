// The print dialog's window `insatu`: a non-modal tool window of 8040 × 7425 twips whose controls
// the one binder builds from the core dialog's table. Its close runs the dialog's closing step;
// the main window's lock is lifted by the secondary-window registry when it hides.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "print/insatu_dialog.h"

namespace kenmora::ui {

class ControlBinder;

class InsatuWindow final : public QDialog, public kenmora::InsatuDialogHost {
    Q_OBJECT
public:
    struct Setup {
        kenmora::Project& p;
        kenmora::SetteiData& settei;
        kenmora::SettingsStore& store;
        kenmora::Messages& msg;
        kenmora::PrinterBackend& printers;
        bool YosiDriverChk = false;
        // The PDF file of a job; empty: the save dialog.
        std::function<std::optional<std::string>()> choosePdfFile;
        // The folder the save dialog of a PDF file opens in (made when the dialog opens).
        std::function<std::string()> pdfFolder;
        // The main window's progress panel and its mirror of the joint-specification switch.
        std::function<void(int, bool)> progress;
        std::function<void()> setugoSiyoHyojiChanged;
    };

    InsatuWindow(Setup setup, QWidget* parent = nullptr);
    ~InsatuWindow() override;

    // The dialog's load; false when it closed itself again.
    bool load();
    kenmora::InsatuDialog& dialog() { return *dialog_; }
    ControlBinder& binder() { return *binder_; }

    // InsatuDialogHost
    void closeWindow() override;
    void progress(int value, bool visible) override;
    void setBusyPointer(bool busy) override;
    std::optional<std::string> choosePdfFile() override;
    std::string dateText(bool withTime) override;
    void setugoSiyoHyojiChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Setup setup_;
    std::unique_ptr<kenmora::InsatuDialog> dialog_;
    std::unique_ptr<ControlBinder> binder_;
    bool busy_ = false;
};

}  // namespace kenmora::ui
