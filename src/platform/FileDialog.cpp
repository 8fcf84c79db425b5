/*
 * Runs Qt's own file dialog for opening or saving. For a save, the replace question is asked about
 * the name the save rule produces, not the name as typed. EditorFileDialog turns off Qt's own
 * overwrite prompt and asks MayReplace from accept(). RunFileDialog runs the dialog modally and
 * applies the rule again to the result it returns.
 */
#include "platform/FileDialog.h"

#include "platform/ModalSeam.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

class EditorFileDialog : public QFileDialog {
public:
    EditorFileDialog(QWidget* owner, FileDialogMode mode, const QString& filter, SavedNameRule rule)
        : QFileDialog(owner, {}, QDir::currentPath(), filter), savedName(std::move(rule))
    {
        if (mode == FileDialogMode::Open) {
            setFileMode(ExistingFile);
            // Open dialogs return before the save settings, so they accept only files that already
            // exist.
            return;
        }
        setAcceptMode(AcceptSave);
        // Qt would ask about the name as typed; the question comes in accept() instead.
        setOption(DontConfirmOverwrite);
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // A folder typed in is opened by the dialog itself.
        if (acceptMode() == AcceptSave && chosen.size() == 1 && !QFileInfo(chosen.first()).isDir() &&
            !MayReplace(this, savedName(chosen.first())))
            return;
        QFileDialog::accept();
    }

private:
    SavedNameRule savedName;
};

} // namespace

std::optional<QString> RunFileDialog(QWidget* owner, FileDialogMode mode, const QString& filter,
                                     const SavedNameRule& savedName)
{
    EditorFileDialog dialog(owner, mode, filter, savedName);
    // A cancelled dialog, or one accepted with nothing selected, gives nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().first();
    // The rule runs once more here, so the caller gets the same name that accept() asked about.
    return mode == FileDialogMode::Save ? savedName(chosen) : chosen;
}

bool MayReplace(QWidget* parent, const QString& name)
{
    if (!QFileInfo::exists(name))
        return true;
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(name).fileName());
    return ShowMessage(parent, question, QCoreApplication::translate("QFileDialog", "Save As"),
                       MessageButtons::YesNo) == mrYes;
}
