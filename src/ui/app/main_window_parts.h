// What the main window's parts (main_window*.cpp) share: the step from twips to pixels, texts
// from UTF-8, the mark of the items this build does not have, and a named frame. Internal to the
// main window.
#pragma once

#include <QFrame>
#include <QString>
#include <string_view>

#include "ui/app/layout.h"

namespace kenmora::ui::mainwin {

inline int px(double twips) { return qRound(twips / kTwipsPerPixel); }

// The toolbar across the top of the client area; the palettes start just below it.
inline constexpr double kToolbarHeight = 360;

inline QString q(const char* utf8) { return QString::fromUtf8(utf8); }
inline QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

inline QFrame* frame(QWidget* parent, const char* name, QFrame::Shape shape = QFrame::StyledPanel) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromUtf8(name));
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace kenmora::ui::mainwin
