#include "platform/ModalSeam.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

ModalAnswerer& CurrentAnswerer()
{
    static ModalAnswerer answerer;
    return answerer;
}

QMessageBox::StandardButtons ToStandardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

int ToModalResult(int standardButton)
{
    switch (standardButton) {
    case QMessageBox::Ok:
        return mrOk;
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    case QMessageBox::Retry:
        return mrRetry;
    default:
        return mrCancel;
    }
}

// A scripted form is really shown, so its show handlers run and the script can press its buttons.
int AnswerForm(LForm& form, const ModalAnswerer& answerer)
{
    const QPointer<LForm> alive(&form);
    form.SetModalResult(mrNone);
    form.show();
    int result = answerer(ModalRequest{&form, form.objectName(), {}, form.windowTitle(), MessageButtons::Ok,
                                              MessageKind::Plain, {}, nullptr});
    if (!alive)
        return result == mrNone ? mrCancel : result;
    if (result == mrNone)
        result = form.GetModalResult();
    form.hide();
    return result == mrNone ? mrCancel : result;
}

// A message box is as wide as its text; a short text under a longer caption would have the
// window frame cut the caption, so the box is made wide enough for the caption and the frame's
// buttons.
void KeepTitleWhole(QMessageBox& box)
{
    constexpr int FrameButtonsWidth = 96;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + FrameButtonsWidth;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// The script answers the dialog; the replace question follows as the dialog would ask it.
std::optional<QString> AskScriptedFileName(const ModalAnswerer& answerer, QWidget* owner, FileDialogMode mode,
                                           const QString& filter, const SavedNameRule& savedName)
{
    for (;;) {
        QString name;
        const ModalRequest request{nullptr, {}, filter, {}, MessageButtons::OkCancel, MessageKind::Plain, mode, &name};
        if (answerer(request) != mrOk || name.isEmpty())
            return std::nullopt;
        if (mode == FileDialogMode::Open)
            return name;
        const QString saved = savedName(name);
        if (MayReplace(owner, saved))
            return saved;
    }
}

} // namespace

int ShowModal(LForm& form)
{
    // A form already in its modal run (open under the window that asks for it again) gets no
    // second run: ending the inner one would leave the outer one waiting for good.
    if (form.IsModal())
        return mrCancel;
    const ModalRun run;
    if (const ModalAnswerer answerer = CurrentAnswerer())
        return AnswerForm(form, answerer);
    return RunModalLoop(form);
}

int ShowMessage(QWidget* parent, const QString& text, const QString& caption, MessageButtons buttons,
                MessageKind kind)
{
    const ModalRun run;
    if (const ModalAnswerer answerer = CurrentAnswerer())
        return answerer(ModalRequest{nullptr, {}, text, caption, buttons, kind, {}, nullptr});
    const QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information : QMessageBox::NoIcon;
    // Parented, the box stays above the window it speaks for.
    QMessageBox box(icon, caption, text, ToStandardButtons(buttons), parent ? parent : ActiveOpener());
    // A yes/no question asks before something is lost (a file replaced): Enter answers no.
    if (buttons == MessageButtons::YesNo)
        box.setDefaultButton(QMessageBox::No);
    KeepTitleWhole(box);
    return ToModalResult(box.exec());
}

std::optional<QString> AskFileName(QWidget* parent, FileDialogMode mode, const QString& filter,
                                   const SavedNameRule& savedName)
{
    const ModalRun run;
    QWidget* owner = parent ? parent : ActiveOpener();
    const SavedNameRule rule = savedName ? savedName : [](const QString& chosen) { return chosen; };
    const ModalAnswerer answerer = CurrentAnswerer();
    const std::optional<QString> name =
        answerer ? AskScriptedFileName(answerer, owner, mode, filter, rule) : RunFileDialog(owner, mode, filter, rule);
    if (name && mode == FileDialogMode::Open)
        QDir::setCurrent(QFileInfo(*name).absolutePath());
    return name;
}

ModalAnswerer SetModalAnswerer(ModalAnswerer answerer)
{
    ModalAnswerer previous = std::move(CurrentAnswerer());
    CurrentAnswerer() = std::move(answerer);
    return previous;
}
