// Internal to the survey tab's control table: the builder that adds the controls of each page and
// panel with their places in twips, binds their commands and adds the sources that show the
// project in them. One file per page or panel (gamen_*.cpp).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/controls.h"
#include "model/project.h"
#include "settings/settei.h"
#include "survey/survey_session.h"

namespace kenmora {

// The marking of a chosen option (light cyan) and the colours of input boxes.
inline const LabelColor kMarkIro = LabelColor::fromRgb(192, 255, 255);
inline const LabelColor kFaceIro = LabelColor::of(LabelColor::Role::ButtonFace);
inline const LabelColor kWindowIro = LabelColor::fromRgb(255, 255, 255);
inline const LabelColor kKiiroIro = LabelColor::fromRgb(255, 255, 192);  // default cells #FFFFC0
inline const LabelColor kAkaIro = LabelColor::fromRgb(255, 0, 0);

struct SurveySession::Pages {
    SurveySession& S;
    ControlTable& t;
    int midasi = 0;  // static captions without a name of their own: Midasi(n)
    int waku = 0;    // frames without a name of their own: Waku(n)

    explicit Pages(SurveySession& s) : S(s), t(s.table_) {}

    Project& p() { return S.p_; }
    SurveyInputs& in() { return S.p_.survey; }
    SurveyPanelJotai& j() { return S.j_; }
    const SetteiData& settei() { return S.settei_; }

    // ---- controls ----
    Control& add(const std::string& name, ControlKind kind, const std::string& parent, std::string_view text,
                 double left, double top, double width, double height);
    Control& label(const std::string& parent, std::string_view text, double l, double tp, double w, double h = 240);
    Control& named(const std::string& name, ControlKind kind, const std::string& parent, std::string_view text,
                   double l, double tp, double w, double h) {
        return add(name, kind, parent, text, l, tp, w, h);
    }
    Control& frame(const std::string& name, const std::string& parent, std::string_view title, double l, double tp,
                   double w, double h) {
        return add(name, ControlKind::Frame, parent, title, l, tp, w, h);
    }
    // A frame without a name of its own.
    std::string waku_(const std::string& parent, std::string_view title, double l, double tp, double w, double h);
    Control& external(const std::string& name, const std::string& parent = {});

    // ---- controls showing the inputs, with their commands ----
    using TextCommand = std::function<void(SurveyEnv&, const std::string&)>;
    // A text box showing *field; its change runs `change`. enabled: its enabled state (else always
    // enabled). Enter is swallowed unless it is a multi-line box; the whole text is selected on
    // focus with the setting TextSentakuChk unless `noSelect`.
    Control& textBox(const std::string& name, const std::string& parent, double l, double tp, double w, double h,
                     std::string* field, const bool* enabled, TextCommand change, bool multiLine = false,
                     bool noSelect = false);
    // An option showing *chosen (marked in light cyan when chosen unless plain); its click runs f.
    Control& option(const std::string& name, const std::string& parent, std::string_view text, double l, double tp,
                    double w, double h, const bool* chosen, const bool* enabled, std::function<void(SurveyEnv&)> f,
                    bool plain = false);
    // A check box showing *value; its click runs f.
    Control& check(const std::string& name, const std::string& parent, std::string_view text, double l, double tp,
                   double w, double h, const CheckValue* value, const bool* enabled, std::function<void(SurveyEnv&)> f);
    // A label showing a caption of the project (text and colours).
    Control& caption(const std::string& name, const std::string& parent, double l, double tp, double w, double h,
                     CaptionArray Project::*captions, int index, bool border = false);
    // A command button running f.
    Control& button(const std::string& name, const std::string& parent, std::string_view text, double l, double tp,
                    double w, double h, std::function<void()> f);

    // A source of the table (runs after every command).
    void source(std::function<void()> f) { t.addSource(std::move(f)); }

    // ---- pages and panels ----
    void build();
    void tab();
    void gaiyo();
    void gaiyoKekka();
    void kabe();
    void kabePanels();
    void sonotaTairyoku();
    void rekka();
    void jiban();
    void seimitu();
    void hokoku();
    void utiwake();
    void tokusyu();
    void kaju();
    void bord();
};

// "Text4(3)".
inline std::string N(std::string_view base, int i) { return controlName(base, i); }

}  // namespace kenmora
