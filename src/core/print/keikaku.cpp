/*
 * Turns the ticked boxes of the print dialog and a few project values into a flat list of steps,
 * and then carries that list out. InsatuKeikaku lets a Planner append the steps without drawing
 * anything, so order, page breaks and paper changes are settled before the first page runs.
 * InsatuJikko walks the list, calling page procedures by name and writing start pages and plan
 * scale to the shared InsatuJob. A section's Slot step has to come before its pages, because the
 * start page is worked out from the pages counted so far. The Contents step comes last and
 * compares the final start page with the predicted one.
 */
#include "print/keikaku.h"

#include <algorithm>

namespace kenmora {

namespace {

// Builds the plan by appending to `steps`, in printing order. A section knows only whether its own
// boxes are ticked and whether a later box is, which is how breaks fall between sections and not
// after the last one.
class Planner {
public:
    Planner(const ControlTable& form, const Project& p, bool yosi) : f_(form), p_(p), yosi_(yosi) {}

    // A name missing from the table reads as unticked, so its section is left out and no error is
    // raised.
    bool ticked(const std::string& name) const {
        const Control* c = f_.find(name);
        return c && c->value != 0;
    }
    bool c1(int k) const { return ticked(controlName("Check1", k)); }
    bool c7(int k) const { return ticked(controlName("Check7", k)); }
    bool c9(int k) const { return ticked(controlName("Check9", k)); }
    // The text found here becomes the section label that the user sees if a page fails; an unknown
    // control falls back to its own name.
    std::string caption(const std::string& name) const {
        const Control* c = f_.find(name);
        return c ? c->text : name;
    }

    // Reserves the start page of a section. The number is not known yet: InsatuJikko computes it
    // as PageCount + offset. With 10 pages counted, offset 1 records 11, the next page, and offset
    // 2 records 12, the one after it.
    void slot(int s, int offset = 1) {
        InsatuStep st;
        st.kind = InsatuStep::Kind::Slot;
        st.slot = s;
        st.offset = offset;
        steps.push_back(st);
    }
    // `name` is the key into the page table, `section` the label for failures. Pages of one
    // section share the label, so the section is listed once however many of them fail.
    void page(const std::string& name, const std::string& section) {
        InsatuStep st;
        st.kind = InsatuStep::Kind::Page;
        st.page = name;
        st.section = section;
        steps.push_back(st);
    }
    void newPage() {
        InsatuStep st;
        st.kind = InsatuStep::Kind::NewPage;
        steps.push_back(st);
    }
    void paper(PageSize size) {
        InsatuStep st;
        st.kind = InsatuStep::Kind::Paper;
        st.paper = size;
        steps.push_back(st);
    }

    // The boxes of the later sections, in row order; `from` is the position of the first later one.
    bool later(int from) const {
        // Check1(1..13), Check7(0..3), Check7(10), Check5.
        for (int i = from; i < 19; ++i) {
            bool on = false;
            // Positions 0..12 are Check1(1..13), 13..16 are Check7(0..3), 17 is Check7(10) and 18
            // is Check5. Position n is therefore Check1(n + 1), which is why the row of Check1(n)
            // passes n to look only at what follows it. A new section needs a position here, and
            // the numbers passed by the callers must move with it.
            if (i < 13) on = c1(i + 1);
            else if (i < 17) on = c7(i - 13);
            else if (i == 17) on = c7(10);
            else on = ticked("Check5");
            if (on) return true;
        }
        return false;
    }
    // Adds the break between a printed section and the next one. With only Check1(1) and Check1(9)
    // ticked, the call after row 1 finds position 8 and breaks, the unticked rows between add
    // nothing, and the call after row 9 finds nothing, so no empty page ends the report.
    void newPageAfter(bool box, int from) {
        if (box && later(from)) newPage();
    }
    bool storeys() const { return c9(0) || c9(1) || c9(2); }
    // When the paper is left to the printer driver, the A3 box has no effect and the plans take
    // the ordinary branch.
    bool a3() const { return ticked("Check13") && !yosi_; }

    void full() {
        // Method 2 is the precise diagnosis; every other value takes the general pages.
        const bool general = p_.SindanHohoNO != 2;
        const std::string cover = caption("Check1(0)");
        if (c1(0)) page(p_.HokokusyoNO == 2 ? "KenHyosiInsatu" : p_.HokokusyoNO == 4 ? "SiHyosiInsatu" : "HyosiInsatu", cover);
        if (ticked("Check5")) {
            if (c1(0)) newPage();
            // This contents page is printed before the sections exist, so its page numbers are
            // predictions. The Contents step at the end of rest() checks them.
            page("MokujiInsatu", "目　次");
        }
        newPageAfter(c1(0) || ticked("Check5"), 0);

        if (c1(1)) {
            slot(mokuji::SogoHyoka);
            const std::string s = caption("Check1(1)");
            if (general) {
                page("SogoHyokaInsatu", s);
            } else {
                page("SeimituSogoHyokaInsatu", s);
                // Breaks inside a section are unconditional, since the page that follows is always
                // planned with it.
                newPage();
                page("KakubuKento1Insatu", s);
                newPage();
                page("KakubuKento2Insatu", s);
            }
        }
        newPageAfter(c1(1), 1);

        if (c1(2) && (c9(13) || c9(14))) {
            const std::string s = caption("Check1(2)");
            if (c9(13)) {
                slot(mokuji::TyosaHyoA);
                page("TyosaHyoAInsatu", s);
            }
            if (c9(14)) {
                // Table B needs a break only when table A was printed before it; on its own it
                // starts on the page already open. Each table has its own slot, so both can be
                // listed in the contents.
                if (c9(13)) newPage();
                slot(mokuji::TyosaHyoB);
                page("TyosaHyoBInsatu", s);
            }
        }
        newPageAfter(c1(2), 2);

        if (c1(3)) {
            slot(mokuji::Kikitori);
            page("KikitoriTyosaInsatu", caption("Check1(3)"));
        }
        newPageAfter(c1(3), 3);

        if (c1(4)) {
            slot(mokuji::DentoRokyu);
            page("DentoRokyuInsatu", caption("Check1(4)"));
        }
        const bool plans = c1(5) && storeys();
        // Before A3 plans this break is left to the plan block, which issues its own ahead of the
        // paper change.
        if (!(plans && a3())) newPageAfter(c1(4), 4);

        if (plans) {
            const std::string s = caption("Check1(5)");
            if (!a3()) {
                slot(mokuji::Heimenzu);
                page("HeimenzuInsatu", s);
            } else {
                if (c1(0) || c1(1) || c1(2) || c1(3) || c1(4)) newPage();
                paper(PageSize::A3Landscape);
                slot(mokuji::Heimenzu);
                page("HeimenzuA3Insatu", s);
            }
            // The plan page above has always been printed at this point, so each extra plan puts
            // its break in front of itself. partial() has no such first page and breaks afterwards
            // instead.
            if (c1(15)) {
                newPage();
                page("KaisyuHeimenzuInsatu", caption("Check1(15)"));
            }
            if (c1(16)) {
                newPage();
                page("SetugoHeimenzuInsatu", caption("Check1(16)"));
            }
            // The foundation plan also needs Check9(0); the other storey boxes do not bring it in.
            if (c1(17) && c9(0)) {
                newPage();
                page("KisoHeimenzuInsatu", caption("Check1(17)"));
            }
            if (c1(18)) {
                newPage();
                page("RekkaHeimenzuInsatu", caption("Check1(18)"));
            }
        }
        // Leaves the plan block only when something follows. The return to A4 comes after the
        // break, so that the later sections are not laid out on A3.
        if (c1(5) && later(5)) {
            newPage();
            if (a3()) paper(PageSize::A4Portrait);
        }
        rest(true);
    }

    // The rows after the plan block (horizontal diaphragm to joint specifications).
    void rest(bool full) {
        const bool general = p_.SindanHohoNO != 2;
        if (c1(6) && (c9(3) || c9(4) || c9(5))) {
            const std::string s = caption("Check1(6)");
            slot(mokuji::SuiheiKomen);
            page("SuiheiKomenzuInsatu", s);
            // The specification page is added only when SuiheiKomenSiyoAri finds the storeys fully
            // covered by the ticked boxes.
            if (SuiheiKomenSiyoAri(f_, p_)) {
                newPage();
                page("SuiheiKomenSiyoInsatu", s);
            }
        }
        newPageAfter(c1(6), 6);

        if (c1(7)) {
            slot(mokuji::TatemonoGaiyo);
            page(p_.HokokusyoNO == 2 ? "KenTatemonoGaiyoInsatu" : "TatemonoGaiyoInsatu", caption("Check1(7)"));
        }
        newPageAfter(c1(7), 7);

        if (c1(8) && (c9(6) || c9(7))) {
            slot(mokuji::KabeSiyoItiran);
            page("KabeSiyoItiranInsatu", caption("Check1(8)"));
        }
        newPageAfter(c1(8), 8);

        if (c1(9)) {
            slot(mokuji::YukaMenseki);
            page("YukaMensekiInsatu", caption("Check1(9)"));
        }
        newPageAfter(c1(9), 9);

        if (c1(10) && (c9(8) || c9(9) || c9(10))) {
            const std::string s = caption("Check1(10)");
            slot(mokuji::TairyokuYoso);
            if (general) {
                page("IppanTairyokuYosoInsatu", s);
                // Required-strength method 3 adds a second page to the general tables; the other
                // methods print one page.
                if (p_.HituyoTairyokuHohoNO == 3) {
                    newPage();
                    page("KabeJusokuRituInsatu", s);
                }
            } else {
                // The slot was set before this optional list, so when the list is printed the
                // section starts at it and not at the first strength table.
                if (p_.TakasaHoseiKabeUmu) {
                    page("TakasaHoseiListInsatu", s);
                    newPage();
                }
                page("SeimituTairyokuYoso1Insatu", s);
                newPage();
                page("SeimituTairyokuYoso2Insatu", s);
                newPage();
                page("GoseiRituInsatu", s);
            }
        }
        newPageAfter(c1(10), 10);

        if (c1(11)) {
            slot(mokuji::RekkaTeigen);
            page("RekkaTeigenInsatu", caption("Check1(11)"));
        }
        newPageAfter(c1(11), 11);

        // One of three layouts: a single page for the general diagnosis, a single page for the
        // precise one with method 2, and otherwise a load table followed by the score page.
        if (c1(12)) {
            const std::string s = caption("Check1(12)");
            if (general) {
                slot(mokuji::HituyoTairyoku, 1);
                page("IppanHituyoTairyokuInsatu", s);
            } else if (p_.HituyoTairyokuHohoNO == 2) {
                slot(mokuji::HituyoTairyoku, 1);
                page("SeimituRyakusanHyotenInsatu", s);
            } else {
                // The load table comes first: the score page is the section's second page.
                slot(mokuji::HituyoTairyoku, 2);
                page("KajuHyoInsatu", s);
                newPage();
                page("SeimituHyotenInsatu", s);
            }
        }
        newPageAfter(c1(12), 12);

        if (c1(13)) {
            slot(mokuji::TyuiJiko);
            page("TyuiJikoInsatu", caption("Check1(13)"));
        }
        newPageAfter(c1(13), 13);

        // The counts are crossed: the X-direction sheets of Check7(0) depend on TorisinSuY, and
        // the Y-direction sheets of Check7(1) on TorisinSuX. With a count of zero a ticked box
        // adds neither page nor break.
        if (p_.TorisinSuY > 0) {
            if (c7(0)) {
                slot(mokuji::JikugumiX);
                page("JikugumiInsatu", caption("Check7(0)"));
            }
            newPageAfter(c7(0), 14);
        }
        if (p_.TorisinSuX > 0) {
            if (c7(1)) {
                slot(mokuji::JikugumiY);
                page("JikugumiInsatu", caption("Check7(1)"));
            }
            newPageAfter(c7(1), 15);
        }
        if (p_.NanameTorisinSu > 0) {
            if (c7(2)) {
                const std::string s = caption("Check7(2)");
                // The slot points at the axis display page, which opens the diagonal section; the
                // sheets themselves follow it.
                slot(mokuji::JikugumiNaname);
                page("NanameToriHyojiInsatu", s);
                newPage();
                page("NanameJikugumiInsatu", s);
            }
            newPageAfter(c7(2), 16);
        }
        // Check7(3) prints only when at least one of its sub-choices, Check7(4) or Check7(5), is
        // ticked.
        if (c7(4) || c7(5)) {
            if (c7(3)) {
                slot(mokuji::SetugoKanamono);
                page("SetugoKanamonoInsatu", caption("Check7(3)"));
            }
            if (c7(3) && later(17)) {
                newPage();
                // The hardware plans went onto A3 by themselves: back to A4 for what follows.
                if (ticked("Check13") && c7(5) && !yosi_) paper(PageSize::A4Portrait);
            }
        }
        if (c7(10)) {
            slot(mokuji::SetugoSiyo);
            page("SetugoSiyoInsatu", caption("Check7(10)"));
        }
        // Only the contents check can follow this section, so Check5 is tested directly in place
        // of later().
        if (c7(10) && ticked("Check5")) newPage();

        (void)full;
        // Has to stay the last step: it compares the start page recorded last, which is final only
        // when no Slot step is left to run.
        if (ticked("Check5")) {
            InsatuStep st;
            st.kind = InsatuStep::Kind::Contents;
            steps.push_back(st);
        }
    }

    void partial() {
        if (a3()) paper(PageSize::A3Landscape);
        // With any of the storey boxes 0..2 ticked, only the special plans are planned and rest()
        // is skipped. This branch records no start pages and adds no contents check.
        if (storeys()) {
            if (c1(15)) {
                page("KaisyuHeimenzuInsatu", caption("Check1(15)"));
                newPage();
            }
            if (c1(16)) {
                page("SetugoHeimenzuInsatu", caption("Check1(16)"));
                newPage();
            }
            if (c1(17) && c9(0)) {
                page("KisoHeimenzuInsatu", caption("Check1(17)"));
                newPage();
            }
            if (c1(18)) page("RekkaHeimenzuInsatu", caption("Check1(18)"));
            return;
        }
        rest(false);
    }

    std::vector<InsatuStep> steps;

private:
    const ControlTable& f_;
    const Project& p_;
    // True when paper size and orientation belong to the printer driver; no Paper step is then
    // planned.
    bool yosi_;
};

}  // namespace

// Tells whether the ticked storey boxes Check9(3..5) cover every storey of the building. KaisuNO
// is the number of storeys less one: at 0 only Check9(3) counts, at 1 Check9(4) is needed as well,
// and at 2 all three are, with the further condition that none of Check7(0..3) is ticked.
bool SuiheiKomenSiyoAri(const ControlTable& form, const Project& p) {
    auto ticked = [&](const std::string& name) {
        const Control* c = form.find(name);
        return c && c->value != 0;
    };
    auto c7 = [&](int k) { return ticked(controlName("Check7", k)); };
    auto c9 = [&](int k) { return ticked(controlName("Check9", k)); };
    bool covers = c9(3);
    if (p.KaisuNO >= 1) covers = covers && c9(4);
    if (p.KaisuNO >= 2) covers = covers && c9(5) && !(c7(0) || c7(1) || c7(2) || c7(3));
    return covers;
}

// Option1(2) selects the partial plan; any other state of the options gives the full report.
std::vector<InsatuStep> InsatuKeikaku(const ControlTable& form, const Project& p, bool YosiDriverChk) {
    Planner pl(form, p, YosiDriverChk);
    if (pl.ticked("Option1(2)")) pl.partial();
    else pl.full();
    // The list is a member of a local object, which a plain return would copy; the planner is not
    // used again after the move.
    return std::move(pl.steps);
}

// Gives the trace text of a step. For a Slot step it reads the page number out of the job, so the
// caller must store that number first. The slot is used as an index without a check and must lie
// within MokujiPage.
std::string stepLine(const InsatuStep& s, const InsatuJob& job) {
    switch (s.kind) {
    case InsatuStep::Kind::Slot:
        return "slot " + std::to_string(s.slot) + " " + std::to_string(job.MokujiPage[std::size_t(s.slot)]);
    case InsatuStep::Kind::Page: return "page " + s.page;
    case InsatuStep::Kind::NewPage: return "newpage";
    case InsatuStep::Kind::Paper: return s.paper == PageSize::A3Landscape ? "paper A3" : "paper A4";
    case InsatuStep::Kind::Contents:
        return "contents " + std::to_string(job.MokujiPageLast) + " " + std::to_string(job.MokujiPageYosoku) + " " +
               (job.MokujiPageLast == job.MokujiPageYosoku ? "ok" : "reprint");
    }
    return {};
}

// Runs the steps strictly in order and never stops early: a failed page is noted and the next step
// follows, so one bad section does not cost the user the rest of the report.
JikkoKekka InsatuJikko(const std::vector<InsatuStep>& steps, InsatuEnv& e, const PageTable& pages,
                       const std::function<void(const std::string&)>& trace) {
    JikkoKekka k;
    auto say = [&](const std::string& line) {
        if (trace) trace(line);
    };
    auto pageRun = [&](const std::string& name, const std::string& section) {
        say("page " + name);
        if (runPage(pages, name, e)) return;
        // The linear search keeps the labels in printing order without repeats.
        if (std::find(k.failedSections.begin(), k.failedSections.end(), section) == k.failedSections.end())
            k.failedSections.push_back(section);
    };
    for (const InsatuStep& s : steps) {
        switch (s.kind) {
        case InsatuStep::Kind::Slot:
            e.job.MokujiPage[std::size_t(s.slot)] = e.job.PageCount + s.offset;
            // Overwritten by each Slot step, so at the end it holds the start page of the last
            // section printed.
            e.job.MokujiPageLast = e.job.MokujiPage[std::size_t(s.slot)];
            say(stepLine(s, e.job));
            break;
        case InsatuStep::Kind::Page: pageRun(s.page, s.section); break;
        case InsatuStep::Kind::NewPage:
            say("newpage");
            e.s.newPage();
            break;
        case InsatuStep::Kind::Paper:
            say(stepLine(s, e.job));
            e.s.setPageSize(s.paper);
            // The scale follows the paper in the same step, so plan pages drawn after it match the
            // sheet: 1.4 on A3 landscape, 1 on A4.
            e.job.HeimenBairitu = s.paper == PageSize::A3Landscape ? 1.4 : 1;
            break;
        case InsatuStep::Kind::Contents: {
            // Without page numbers every start page records 1: nothing to check against, and the
            // listing says so rather than announcing a reprint that does not come.
            std::string line = stepLine(s, e.job);
            // Replaces the last word of the line: "contents 1 1 ok" becomes "contents 1 1
            // unchecked".
            if (!e.pageNumbers()) line = line.substr(0, line.rfind(' ')) + " unchecked";
            say(line);
            // Only the last start page is compared, because a section longer or shorter than
            // predicted shifts the start pages after it.
            if (!e.pageNumbers() || e.job.MokujiPageLast == e.job.MokujiPageYosoku) break;
            // The flag, which makes the dialog tell the user about a second contents page, is set
            // only if the table has a procedure for it. A failure while drawing that page is still
            // listed under the contents label.
            if (pages.contains("MokujiSaiInsatu")) k.reprinted = true;
            pageRun("MokujiSaiInsatu", "目　次");
            break;
        }
        }
    }
    return k;
}

}  // namespace kenmora
