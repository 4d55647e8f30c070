// The section pages of the calculation-table family, by the names the dispatcher calls.
#include "print/pages/keisan_hyo.h"

namespace kenmora {

void registerKeisanHyoPages(PageTable& t) {
    t.add("KabeJusokuRituInsatu", {KabeJusokuRituInsatu, KabeJusokuRituPages});
    t.add("GoseiRituInsatu", {GoseiRituInsatu, {}});
    t.add("TakasaHoseiListInsatu", {TakasaHoseiListInsatu, TakasaHoseiListPageSu});
}

}  // namespace kenmora
