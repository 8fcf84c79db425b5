/*
 * Shows the editor's menus, list popup, message box and file dialog in English and Simplified
 * Chinese, as a user would meet them. Each one is saved as a screenshot artifact and checked for
 * the dark Fusion palette, text contrast and language. SetUp removes the scripted modal answerer
 * so Qt's windows actually wait. WhenModalIsUp catches each window from a timer to inspect and
 * close it, and TearDown puts the answerer back.
 */
#include "support/EditorFixture.h"

#include "controls/MyPEQAllpass.h"
#include "mainwindow/LanguageTable.h"
#include "platform/LComboBox.h"
#include "platform/ModalSeam.h"
#include "support/Artifacts.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <functional>

namespace {

// The popups and Qt's own windows the editor shows, as a user meets them, in both languages.
class QtWidgetsLook : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        StartInDemoMode();
        // Qt's own windows wait for a person here; the steps below answer them.
        scripted = SetModalAnswerer({});
    }
    void TearDown() override
    {
        SetModalAnswerer(scripted);
        EditorFixture::TearDown();
    }

    // The language is switched by triggering the menu action named after it.
    void Choose(const char* language) { main->FindComponentAs<QAction>(language)->trigger(); }
    QString Sid(const char* key) const { return main->GetSidText(QString::fromLatin1(key)); }

    // Opens a modal window by `open`; once it is up, `look` sees it and closes it.
    static void WhenModalIsUp(const std::function<void()>& open, const std::function<void(QWidget&)>& look)
    {
        // Polled every 10 ms from inside the modal loop that open runs; look must close the
        // window, or open never returns.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                poll.stop();
                look(*modal);
            }
        });
        poll.start();
        open();
        // A timer still running means no modal window appeared while open ran.
        EXPECT_FALSE(poll.isActive()) << "the window did not come up";
    }

    // Saved under the artifact folder; a failed save fails the test.
    static void Save(QWidget& widget, const QString& name) { EXPECT_TRUE(widget.grab().save(ArtifactPath(name))); }

    ModalAnswerer scripted;
};

TEST_F(QtWidgetsLook, ApplicationUsesOneDarkStyleWithReadableText)
{
    // Fusion, the style Qt draws alike on every platform.
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    const QPalette colors = QApplication::palette();
    for (const auto& [background, text] : {std::pair{QPalette::Window, QPalette::WindowText},
                                           std::pair{QPalette::Base, QPalette::Text},
                                           std::pair{QPalette::Button, QPalette::ButtonText},
                                           std::pair{QPalette::Highlight, QPalette::HighlightedText}}) {
        // Highlight may be light; the other backgrounds must be dark, with lightness below 80 of
        // 255.
        if (background != QPalette::Highlight) {
            EXPECT_LT(colors.color(background).lightness(), 80) << background;
        }
        // Each text colour must be at least 90 lighter than its background.
        EXPECT_GT(colors.color(text).lightness() - colors.color(background).lightness(), 90) << text;
    }
    // Without this attribute, file dialogs would be the platform's own.
    EXPECT_TRUE(QApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
}

TEST_F(QtWidgetsLook, MenusAndTheBandTypeListOpenDarkInBothLanguages)
{
    for (const char* language : {"English", "ChineseSimplified"}) {
        Choose(language);
        const QString tag = QString::fromLatin1(language).toLower();
        Save(*main->FindComponentAs<QMenuBar>("MainMenu"), "menu-bar-" + tag + ".png");
        auto* file = main->FindComponentAs<QMenu>("File");
        // Opened at a point inside the window; the menu must be visible before the shot.
        file->popup(main->mapToGlobal(QPoint(8, 24)));
        ASSERT_TRUE(WaitFor([&] { return file->isVisible(); }));
        Save(*file, "file-menu-" + tag + ".png");
        EXPECT_LT(file->palette().color(QPalette::Window).lightness(), 140);
        file->hide();

        // Opens input A's page so that its band type list exists.
        main->FindComponentAs<LBitmapButton>("rzbMenuInA")->Click();
        LComboBox* types = main->FindComponentAs<TMyPEQAllpass>("peqPeqInA")->TypeList(0);
        ASSERT_NE(types, nullptr);
        types->showPopup();
        // The popup is the list view's own top-level window.
        QWidget* popup = types->view()->window();
        ASSERT_TRUE(WaitFor([&] { return popup->isVisible(); }));
        Save(*popup, "band-type-list-" + tag + ".png");
        const QPalette list = types->view()->palette();
        EXPECT_GT(list.color(QPalette::Text).lightness() - list.color(QPalette::Base).lightness(), 100);
        types->hidePopup();
    }
}

TEST_F(QtWidgetsLook, MessageBoxesSpeakTheLanguageAndKeepTheirTitleWhole)
{
    // Chinese first: going back to English brings back Qt's own English.
    for (const char* language : {"ChineseSimplified", "English"}) {
        Choose(language);
        const QString tag = QString::fromLatin1(language).toLower();
        const QString title = Sid("SID_UNLOCK_TITLE");
        WhenModalIsUp([&] { ShowMessage(main.get(), QStringLiteral("Password Error!!"), title); },
                      [&](QWidget& window) {
                          auto* box = qobject_cast<QMessageBox*>(&window);
                          ASSERT_NE(box, nullptr);
                          Save(*box, "message-box-" + tag + ".png");
                          // The box must be wider than its title drawn in bold, so the title is
                          // not cut.
                          QFont titleFont = box->font();
                          titleFont.setBold(true);
                          EXPECT_GT(box->width(), QFontMetrics(titleFont).horizontalAdvance(title));
                          // The mnemonic ampersand is removed before comparing.
                          EXPECT_EQ(box->button(QMessageBox::Ok)->text().remove('&'),
                                    tag == "english" ? "OK" : "确定");
                          box->button(QMessageBox::Ok)->click();
                      });
    }
}

TEST_F(QtWidgetsLook, TheFileDialogIsQtsOwnInTheLanguage)
{
    for (const char* language : {"English", "ChineseSimplified"}) {
        Choose(language);
        const QString tag = QString::fromLatin1(language).toLower();
        WhenModalIsUp([&] { AskFileName(main.get(), FileDialogMode::Open, QStringLiteral("*.prs")); },
                      [&](QWidget& window) {
                          auto* dialog = qobject_cast<QFileDialog*>(&window);
                          ASSERT_NE(dialog, nullptr);
                          Save(*dialog, "file-dialog-" + tag + ".png");
                          // A platform dialog would have no widgets of Qt's.
                          auto* buttons = dialog->findChild<QDialogButtonBox*>();
                          ASSERT_NE(buttons, nullptr);
                          EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'),
                                    tag == "english" ? "Cancel" : "取消");
                          dialog->reject();
                      });
    }
}

} // namespace
