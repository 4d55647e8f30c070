// The joint pages under the names the dispatcher calls.
#include "print/pages/front_pages.h"
#include "print/pages/joint_pages.h"

namespace kenmora {

namespace {

bool c7(const InsatuEnv& e, int k) { return e.ticked(controlName("Check7", k)); }

// The dispatcher calls "JikugumiInsatu" once for each direction, X first when its box is ticked
// and horizontal lines exist.
bool xHokoNext(const InsatuEnv& e) { return !e.job.XJikugumiZumi && c7(e, 0) && e.p.TorisinSuY > 0; }

}  // namespace

void registerJointPages(PageTable& t) {
    t.add("JikugumiInsatu", {[](InsatuEnv& e) {
                                 const bool x = xHokoNext(e);
                                 if (x) e.job.XJikugumiZumi = true;
                                 JikugumiInsatu(e, x ? 1 : 2);
                             },
                             [](const InsatuEnv& e) { return MokujiJikugumiPages(e, xHokoNext(e)); }});
    t.add("NanameToriHyojiInsatu", {NanameToriHyojiInsatu, {}});
    t.add("NanameJikugumiInsatu", {NanameJikugumiInsatu, [](const InsatuEnv& e) {
                                       const int n = e.p.NanameTorisinSu;
                                       return e.job.SyukusyoInsatu == 1 ? (n + 1) / 2 : n;
                                   }});
    t.add("SetugoKanamonoInsatu", {SetugoKanamonoInsatu, MokujiSetugoItiranPages});
    t.add("SetugoSiyoInsatu", {SetugoSiyoInsatu, {}});
}

}  // namespace kenmora
