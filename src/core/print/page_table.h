// The report pages the dispatcher can call, by the name the section table gives them
// ("HyosiInsatu", "HeimenzuInsatu" …). A page that is not built yet is simply absent: the
// dispatcher lists it and goes on. A page family registers its procedures in one function that
// `reportPages` (print/pages/page_list.cpp) calls; see docs/ARCHITECTURE.md "Report pages".
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "print/insatu_env.h"

namespace kenmora {

struct PageProcedure {
    // Draws the section from the page the dispatcher left empty, starts its further pages itself,
    // leaves the surface on its last page; each page draws the common frame (PageFrame). It may
    // throw: the dispatcher stamps the page and goes on.
    std::function<void(InsatuEnv&)> print;
    // The numbered pages it will print, for the contents page's prediction of the start pages.
    // Empty: one page.
    std::function<int(const InsatuEnv&)> pageCount;
};

class PageTable {
public:
    void add(std::string name, PageProcedure proc);
    const PageProcedure* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // Numbered pages the named page will print (0 when absent).
    int pageCount(std::string_view name, const InsatuEnv& e) const;
    std::size_t size() const { return pages_.size(); }

private:
    std::map<std::string, PageProcedure, std::less<>> pages_;
};

// Every report page built so far.
PageTable reportPages();

// Runs the named page under the page contract's error trap: a failure (an exception, or a device
// that stopped taking pages) sets InsatuErrorFlag, stamps "Print Error" on the current page and
// returns false. An absent page prints nothing and returns true.
bool runPage(const PageTable& pages, std::string_view name, InsatuEnv& e);

}  // namespace kenmora
