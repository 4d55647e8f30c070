// Whether every caption a window shows fits its control: the text's extent in the control's own
// font against the area the control leaves for it (frames, check and option indicators and tab
// margins taken off; a word-wrapped label by its lines and height). The ink of the glyphs counts,
// placed as the widget places the text, so a line cut at its top or its end is found; so is ink
// that a control stacked above paints over (a box, a button, a scroll bar, a panel with a
// background), and a caption that runs into the next one on its line with less than a word space
// between them, so that the two read as one text.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace kenmora::ui::test {

struct Clipped {
    QString window;  // the window's caption, or its object name
    QString name;    // the control's name (objectName), or its class and container
    QString text;
    QString why;  // what does not fit: "width 52 > 40", "height 14 > 12", "tab 3 outside the bar", "under Text1(1)"
};

// Every visible control with text under top (top included) whose text does not fit.
std::vector<Clipped> clippedControls(QWidget* top, const QString& window = {});

// Every visible top-level window's clipped controls.
std::vector<Clipped> clippedInTopLevels();

// Every shown window (menus, pop-ups and tool tips aside) whose frame, title bar and borders
// included, does not lie inside the work area of its screen. Under a window system that frames
// windows (X11), each window is first given up to a second to be framed and fitted after that.
std::vector<Clipped> windowsOffTheScreen();

// One line per control: "window / name 「text」: why".
QString describe(const std::vector<Clipped>& list);

}  // namespace kenmora::ui::test
