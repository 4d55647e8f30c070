// What choosing an option of the outline page writes besides the option itself: the factor and the
// captions that show it. The option's click writes them, and so do a new project and a read file,
// which start on options chosen.
#pragma once

namespace kenmora {

struct Project;

// The region coefficient of Option19(i), i 0..3 or 7 (1.0, 0.9, 0.8, 0.7, 1.2): TiikiKeisu,
// TiikiKeisuNO, and the caption of both required-strength tables, Label8(18) and Label8(51).
void tiikiKeisuSentaku(Project& p, int i);
// The option that gives the region coefficient z, or -1 when none does.
int tiikiKeisuOption(double z);
// The structure class of Option19(i), i 14..16 (Ⅰ類, Ⅱ類, Ⅲ類): KozotaiKeisu, Label8(29),
// Label3(284), Label3(170) and Label3(223).
void kozotaiKeisuSentaku(Project& p, int i);
// The option that gives the structure coefficient k (14..16), or -1 when none does.
int kozotaiKeisuOption(double k);

}  // namespace kenmora
