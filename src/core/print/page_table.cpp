/*
 * Keeps the page procedures by name and runs them one at a time, turning an exception from a page
 * into an error flag, a stamp and a false result.
 */
#include "print/page_table.h"

#include <exception>

#include "print/page_frame.h"

namespace kenmora {

void PageTable::add(std::string name, PageProcedure proc) { pages_[std::move(name)] = std::move(proc); }

const PageProcedure* PageTable::find(std::string_view name) const {
    auto it = pages_.find(name);
    return it == pages_.end() ? nullptr : &it->second;
}

int PageTable::pageCount(std::string_view name, const InsatuEnv& e) const {
    const PageProcedure* p = find(name);
    if (!p) return 0;
    // A procedure without its own counting function counts as one page, an absent name as none.
    return p->pageCount ? p->pageCount(e) : 1;
}

bool runPage(const PageTable& pages, std::string_view name, InsatuEnv& e) {
    const PageProcedure* p = pages.find(name);
    // Nothing to print is no failure.
    if (!p || !p->print) return true;
    try {
        p->print(e);
        return true;
    } catch (const std::exception&) {
    } catch (...) {
    }
    e.job.InsatuErrorFlag = true;
    try {
        InsatuErrorHyoji(e);
    } catch (...) {
        // The stamp itself failing leaves the flag set; the job goes on.
    }
    return false;
}

}  // namespace kenmora
