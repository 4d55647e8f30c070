// The windows of the results and the report sheet on Qt: the calculation results window
// `keisan_kekka`, the reference window `SankozuSansyo` (arrangement check, centre distances,
// report sheet, damper count) and the explanation window `KTmessege`. Each is a thin view over its
// control table in core, bound by the one ControlBinder.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "results/keisan_kekka.h"
#include "results/sankozu.h"
#include "results/setumei.h"
#include "calc/survey_env.h"
#include "ui/app/control_binder.h"

namespace kenmora::ui {

// The results window: a fixed tool window without a taskbar entry.
class KeisanKekkaWindow : public QWidget {
    Q_OBJECT
public:
    KeisanKekkaWindow(const Project& p, const SetteiData& settei, int HyojiKai, QWidget* parent = nullptr);
    KeisanKekka& session() { return session_; }
    ControlBinder& binder() { return *binder_; }

private:
    KeisanKekka session_;
    std::unique_ptr<ControlBinder> binder_;
};

// The reference window in one of its contents. The reference views and the damper count are
// fixed tool windows; the report sheet is a sizable window of its own.
class SankozuWindow : public QWidget {
    Q_OBJECT
public:
    SankozuWindow(const SurveyEnv& env, SettingsStore& store, int SankozuModeNO, int SankozuSyuruiNO,
                  HaitiKekka haiti, int HyojiKai, double mainHeightTwips, QWidget* parent = nullptr);
    SankozuSansyo& session() { return *session_; }
    ControlBinder& binder() { return *binder_; }
    // Run by the window's closing, after the core's close rule.
    std::function<void()> closed;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    SurveyEnv env_;
    std::unique_ptr<SankozuSansyo> session_;
    std::unique_ptr<ControlBinder> binder_;
    bool loaded_ = false;
};

// The explanation window: a fixed tool window kept on top.
class KTmessegeWindow : public QWidget {
    Q_OBJECT
public:
    KTmessegeWindow(Project& p, int SetumeiPageNo, QWidget* parent = nullptr);
    KTmessege& session() { return session_; }

private:
    KTmessege session_;
    std::unique_ptr<ControlBinder> binder_;
};

}  // namespace kenmora::ui
