#include "mainwindow/LinkedEditor.h"

#include "support/Artifacts.h"
#include "support/FileBytes.h"
#include "support/ModalWindows.h"
#include "support/QtPrinting.h"
#include "support/WindowInput.h"

#include "platform/core/DocumentsFolder.h"
#include "protocol/LUnitControl.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace {

// Acts as the user on each window of type W as it comes up, once on each. One action may open
// the next window: each kind of window has a watcher of its own.
template <typename W>
class EachShown {
public:
    explicit EachShown(std::function<void(W&)> user) : act(std::move(user))
    {
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* shown = qobject_cast<W*>(window);
                if (!shown || !shown->isVisible() || shown == last)
                    continue;
                last = shown;
                act(*shown);
                return;
            }
        });
        poll.start();
    }

private:
    std::function<void(W&)> act;
    QPointer<W> last;
    QTimer poll;
};

QString Canonical(const QString& folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

// The editor in a home of its own that holds a documents folder, with Qt's own file dialogs
// waiting for the user.
class FileDialogs : public EditorFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && elsewhere.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
        documents = Canonical(QDir(home.path()).filePath(QStringLiteral("Documents")));
        previousHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        EditorFixture::SetUp();
        StartInDemoMode();
        realWindows.emplace();
    }
    void TearDown() override
    {
        realWindows.reset();
        EditorFixture::TearDown();
        qputenv("HOME", previousHome);
    }

    void Choose(const char* item) { main->FindComponentAs<QAction>(item)->trigger(); }
    static QString Current() { return Canonical(QDir::currentPath()); }
    static QLineEdit& NameBox(QFileDialog& dialog) { return *dialog.findChild<QLineEdit*>("fileNameEdit"); }
    // Open or Save, whichever the dialog shows.
    static void ClickAccept(QFileDialog& dialog)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                ClickOn(*button);
    }
    static void LeaveOpen(QFileDialog& dialog)
    {
        if (dialog.isVisible())
            dialog.reject();
    }

    QTemporaryDir home;
    QTemporaryDir elsewhere;
    QString documents;
    QByteArray previousHome;
    std::optional<ModalWindowsWait> realWindows;
};

// The documents folder stands for the program's folder: the dialogs start there; an opened file
// leaves them in its folder until a save dialog returns them.
TEST_F(FileDialogs, StartInTheDocumentsFolderAndFollowAnOpenedFileUntilASave)
{
    EXPECT_EQ(Current(), documents);
    LUnitControl& model = main->UnitControl();
    model.SetAutoMixSlope(2);
    const QString far = QDir(elsewhere.path()).filePath("far.prs");
    WriteAll(far, QByteArray::fromStdString(model.SerializePreset() + "\r\n"));
    model.SetAutoMixSlope(0);

    QStringList startedIn;
    const EachShown<QFileDialog> user([&](QFileDialog& dialog) {
        startedIn << Canonical(dialog.directory().absolutePath());
        if (startedIn.size() == 1) {
            NameBox(dialog).setText(far);
            ClickAccept(dialog);
        } else {
            QTest::keyClick(WindowOf(dialog), Qt::Key_Escape);
        }
        LeaveOpen(dialog);
    });
    Choose("Open");
    EXPECT_EQ(model.GetAutoMixSlope(), 2) << "the file was opened";
    EXPECT_EQ(Current(), Canonical(elsewhere.path()));
    Choose("Save");
    EXPECT_EQ(Current(), documents) << "a cancelled save dialog returns it too";
    Choose("Open");
    EXPECT_EQ(startedIn, QStringList({documents, Canonical(elsewhere.path()), documents}));
}

// The dialog sees "show"; the file saved is show.prs, and that is the one asked about, in the
// dialog's own words in either language, with "no" as the default answer. A "no" leaves the
// dialog open for another name.
TEST_F(FileDialogs, TheSaveDialogAsksAboutTheFileTheTypedNameBecomes)
{
    const QString saved = QDir(documents).filePath("show.prs");
    const QByteArray preset = QByteArray::fromStdString(main->UnitControl().SerializePreset() + "\r\n");
    for (const char* language : {"English", "ChineseSimplified"}) {
        SCOPED_TRACE(language);
        Choose(language);
        WriteAll(saved, "old");
        QStringList questions;
        std::deque<QMessageBox::StandardButton> answers{QMessageBox::No, QMessageBox::Yes};
        const EachShown<QMessageBox> question([&](QMessageBox& box) {
            questions << box.text();
            EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No)) << "Enter keeps the old file";
            EXPECT_TRUE(box.grab().save(ArtifactPath(QStringLiteral("replace-question-%1.png").arg(language))));
            ClickOn(*box.button(answers.front()));
            answers.pop_front();
        });
        bool openAfterNo = false;
        const EachShown<QFileDialog> user([&](QFileDialog& dialog) {
            NameBox(dialog).setText("show");
            ClickAccept(dialog);
            openAfterNo = dialog.isVisible();
            if (openAfterNo) {
                NameBox(dialog).setText("show");
                ClickAccept(dialog);
            }
            LeaveOpen(dialog);
        });
        Choose("Save");
        ASSERT_EQ(questions.size(), 2);
        EXPECT_TRUE(questions[0].startsWith("show.prs")) << questions[0].toStdString();
        EXPECT_EQ(questions[0].contains("Do you want to replace it?"), language == std::string("English"));
        EXPECT_TRUE(openAfterNo);
        EXPECT_EQ(ReadAll(saved), preset);
    }
}

// Online, the read-out and going offline return the current directory as the save dialogs do.
class FolderWhileConnected : public LinkedEditor {
protected:
    void MoveAway() { ASSERT_TRUE(QDir::setCurrent(elsewhere.path())); }
    static bool InDocumentsFolder() { return Canonical(QDir::currentPath()) == Canonical(DocumentsFolder()); }

    QTemporaryDir elsewhere;
};

TEST_F(FolderWhileConnected, TheReadOutAndGoingOfflineReturnToTheDocumentsFolder)
{
    GoOnline();
    ReadOutToCurrentPreset(1);
    AnswerPresetNames(0, 20);
    Receive(CommandCode::CM_MCS_GROUP_TABLE, BSTM(24, 0));
    MoveAway();
    BSTM chunk(51, 0);
    Receive(0x24, chunk);
    EXPECT_TRUE(InDocumentsFolder()) << "a chunk of the read-out";

    MoveAway();
    main->GoOffline();
    EXPECT_TRUE(InDocumentsFolder()) << "going offline";
}

} // namespace
