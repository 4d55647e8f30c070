// The faces the program substitutes for its font names must be exactly the installed IPA faces,
// whatever else is installed. A stale fontconfig cache can list a file under a family it no longer
// holds: fonts-ipaexfont repoints the shared "fonts-japanese-gothic.ttf" link at IPAexGothic while
// the cache still calls it IPAGothic, and text asked in IPAGothic then comes out in IPAexGothic.
#pragma once

#include <QString>
#include <QStringList>

namespace kenmora::ui {

// The families substituted for the program's font names.
QStringList substitutedFamilies();

// Corrects, in this process's fontconfig set, every entry of a substituted family whose file
// holds another family, so that each family resolves to its own face. Call before the
// application object is created (Qt reads the set once); harmless to call again. Returns the
// number of entries corrected.
int verifyFontFaces();

}  // namespace kenmora::ui
