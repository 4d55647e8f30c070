// The section pages of the calculation-table family, by the names the dispatcher calls.
#include "print/pages/keisan_hyo.h"

namespace kenmora {

void registerKeisanHyoPages(PageTable& t) {
    (void)t;
}

}  // namespace kenmora
