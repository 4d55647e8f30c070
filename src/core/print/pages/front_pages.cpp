/*
 * Enters the front matter and evaluation pages in the page table, each with its drawing procedure
 * and its count of numbered pages.
 */
#include "print/pages/front_pages.h"

namespace kenmora {

void registerFrontPages(PageTable& t) {
    // Covers and contents pages count 0, so they do not move the predicted start pages.
    t.add("HyosiInsatu", {HyosiInsatu, [](const InsatuEnv&) { return 0; }});
    t.add("KenHyosiInsatu", {KenHyosiInsatu, [](const InsatuEnv&) { return 0; }});
    t.add("SiHyosiInsatu", {SiHyosiInsatu, [](const InsatuEnv&) { return 0; }});
    t.add("MokujiInsatu", {MokujiInsatu, [](const InsatuEnv&) { return 0; }});
    t.add("MokujiSaiInsatu", {MokujiSaiInsatu, [](const InsatuEnv&) { return 0; }});
    // Empty braces mean one numbered page, not none.
    t.add("SogoHyokaInsatu", {SogoHyokaInsatu, {}});
    t.add("SeimituSogoHyokaInsatu", {SeimituSogoHyokaInsatu, {}});
    t.add("KakubuKento1Insatu", {KakubuKento1Insatu, {}});
    t.add("KakubuKento2Insatu", {KakubuKento2Insatu, {}});
    t.add("KakubuKento3Insatu", {KakubuKento3Insatu, {}});
    t.add("TyuiJikoInsatu", {TyuiJikoInsatu, {}});
}

}  // namespace kenmora
