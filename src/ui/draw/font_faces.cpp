/*
 * Checks the family fontconfig lists for each substituted face against the one read from the font
 * file itself, and swaps in the file's own pattern where they differ, in place in the current
 * configuration's system set.
 */
#include "ui/draw/font_faces.h"

#include <fontconfig/fontconfig.h>

#include <cstring>

namespace kenmora::ui {

QStringList substitutedFamilies() {
    return {QStringLiteral("IPAMincho"), QStringLiteral("IPAPMincho"), QStringLiteral("IPAGothic"),
            QStringLiteral("IPAPGothic")};
}

int verifyFontFaces() {
    // A result of 0 can also mean that fontconfig gave no fonts to check.
    if (!FcInit()) return 0;
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetSystem);
    if (!set) return 0;
    const QStringList wanted = substitutedFamilies();
    int corrected = 0;
    for (int i = 0; i < set->nfont; ++i) {
        FcPattern* listed = set->fonts[i];
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetString(listed, FC_FAMILY, 0, &family) != FcResultMatch ||
            FcPatternGetString(listed, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        if (!wanted.contains(QString::fromUtf8(reinterpret_cast<const char*>(family)))) continue;
        int index = 0;
        FcPatternGetInteger(listed, FC_INDEX, 0, &index);
        int count = 0;
        FcPattern* actual = FcFreeTypeQuery(file, unsigned(index), nullptr, &count);
        if (!actual) continue;
        FcChar8* real = nullptr;
        if (FcPatternGetString(actual, FC_FAMILY, 0, &real) == FcResultMatch &&
            std::strcmp(reinterpret_cast<const char*>(real), reinterpret_cast<const char*>(family)) != 0) {
            // The file holds another face now: list it as what it is.
            FcPatternDestroy(listed);
            // The set now owns the new pattern, so only the other branch destroys it. The family
            // and file strings belonged to the destroyed one and must not be read from here on.
            set->fonts[i] = actual;
            ++corrected;
        } else {
            FcPatternDestroy(actual);
        }
    }
    return corrected;
}

}  // namespace kenmora::ui
