#include "ui/app/qt_messages.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace kenmora::ui {
namespace {

// The messages tell the user to press 「キャンセル」 or 「はい」: the buttons must carry those names,
// and Enter must press the request's default button.
TEST(QtMessages, StandardButtonsReadInJapanese) {
    struct Case {
        MsgButtons buttons;
        MsgAnswer defaultButton;
        std::vector<std::pair<QMessageBox::StandardButton, const char*>> texts;
    };
    const Case cases[] = {
        {MsgButtons::Ok, MsgAnswer::Ok, {{QMessageBox::Ok, "ＯＫ"}}},
        {MsgButtons::OkCancel, MsgAnswer::Cancel, {{QMessageBox::Ok, "ＯＫ"}, {QMessageBox::Cancel, "キャンセル"}}},
        {MsgButtons::YesNo, MsgAnswer::No, {{QMessageBox::Yes, "はい"}, {QMessageBox::No, "いいえ"}}},
        {MsgButtons::YesNoCancel,
         MsgAnswer::Yes,
         {{QMessageBox::Yes, "はい"}, {QMessageBox::No, "いいえ"}, {QMessageBox::Cancel, "キャンセル"}}},
    };
    for (const Case& c : cases) {
        MessageRequest r{"同名のファイルがあります", "", MsgIcon::Question, c.buttons, c.defaultButton};
        const auto box = messageBox(r, nullptr);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(kAppTitle));
        EXPECT_EQ(box->buttons().size(), int(c.texts.size()));
        for (const auto& [b, text] : c.texts) {
            ASSERT_NE(box->button(b), nullptr);
            EXPECT_EQ(box->button(b)->text(), QString::fromUtf8(text));
        }
        EXPECT_EQ(box->defaultButton()->text(), buttonText(c.defaultButton));
    }
}

TEST(QtMessages, QtsOwnDialogsTakeTheJapaneseTranslation) {
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(dir + QStringLiteral("/qtbase_ja.qm"))) GTEST_SKIP() << "qtbase_ja is not installed";
    ASSERT_TRUE(installQtJapanese());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    // The translation goes with the test: the tests after it in the same process start as alone.
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) delete t;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace kenmora::ui
