#include "dialogs/EditorForm.h"

#include "platform/KeyboardOrigin.h"
#include "platform/LBitmapButton.h"
#include "platform/LButtonBase.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>

#include <utility>

EditorForm::EditorForm(EditorHost& host, const QString& formName, QSize clientSize, Border border)
    : LForm(nullptr), host(host)
{
    setObjectName(formName);
    // A dialog's frame: a title and a close box, nothing to minimise or maximise it. A window the
    // user sizes may also be minimised and maximised.
    setWindowFlags(Qt::Dialog);
    if (border == Border::Fixed) {
        setFixedSize(clientSize);
    } else {
        resize(clientSize);
        setWindowFlag(Qt::WindowMinMaxButtonsHint);
    }
}

void EditorForm::showEvent(QShowEvent* event)
{
    // Restored from minimised, the form is the one it was: what the user typed and where the
    // window stands stay.
    if (event->spontaneous()) {
        LForm::showEvent(event);
        return;
    }
    FormShow();
    nextActivationFromEditor = true;
    if (centreAnchor)
        move(pos() + centreAnchor->frameGeometry().center() - frameGeometry().center());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LForm::showEvent(event);
    // Hidden while it had the keyboard and shown again before another window took it: no
    // activation comes, and the form takes the keyboard as shown now.
    if (HoldsKeyboard())
        Activated(true);
}

void EditorForm::changeEvent(QEvent* event)
{
    LForm::changeEvent(event);
    if (IsRestoreFromMinimised(*this, *event))
        nextActivationFromEditor = false;
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Activated(nextActivationFromEditor.value_or(KeyboardComesFromAnotherForm(*this)));
}

void EditorForm::Activated(bool fromEditor)
{
    nextActivationFromEditor.reset();
    if (EditorForm* taker = KeyboardTaker()) {
        taker->nextActivationFromEditor = fromEditor;
        taker->raise();
        taker->activateWindow();
        return;
    }
    if (fromEditor)
        FormActivate();
}

void EditorForm::SetDialogButtons(LButtonBase* defaultChoice, LButtonBase* cancelChoice)
{
    defaultButton = defaultChoice;
    cancelButton = cancelChoice;
}

void EditorForm::keyPressEvent(QKeyEvent* event)
{
    if (!cancelButton || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        LForm::keyPressEvent(event);
        return;
    }
    LButtonBase* pressed = nullptr;
    if (event->key() == Qt::Key_Escape) {
        pressed = cancelButton;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        auto* focused = qobject_cast<LButtonBase*>(focusWidget());
        pressed = focused ? focused : defaultButton;
    }
    if (!pressed) {
        LForm::keyPressEvent(event);
        return;
    }
    if (pressed->isEnabled() && pressed->isVisible())
        pressed->Click();
}

void EditorForm::closeEvent(QCloseEvent* event)
{
    if (!cancelButton || !isVisible()) {
        LForm::closeEvent(event);
        return;
    }
    // The cancel path closes the form itself, or keeps it open where its button would.
    event->ignore();
    cancelButton->Click();
}

LLabel* EditorForm::AddLabel(const QString& name, const QRect& geometry)
{
    auto* label = new LLabel(this);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

LBitmapButton* EditorForm::AddButton(const QString& name, const QRect& geometry)
{
    auto* button = new LBitmapButton(this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

LEdit* EditorForm::AddNameEdit(const QRect& geometry, int maxLength, std::function<void()> onReturn)
{
    auto* edit = new LEdit(this);
    edit->setObjectName("edName");
    edit->setGeometry(geometry);
    edit->SetMaxLength(maxLength);
    edit->OnKeyDown = [onReturn = std::move(onReturn)](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        // Taken here, so the form does not press a button with it as well.
        key = 0;
        onReturn();
    };
    return edit;
}

void EditorForm::RemoveCloseBox()
{
    // No window menu either: it would offer closing, and a window manager's own entries.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
}

void EditorForm::CloseWith(int result)
{
    SetModalResult(result);
    hide();
}

TitledDialog::TitledDialog(EditorHost& host, const QString& formName, const char* title, Title kind)
    : EditorForm(host, formName, {360, 120}), title(title), kind(kind), btnOK(AddButton("btnOK", {136, 72, 88, 28}))
{
    btnOK->OnClick = [this](QObject*) { CloseWith(mrOk); };
}

void TitledDialog::FormShow()
{
    setWindowTitle(kind == Title::FromTable ? Sid(title) : QString::fromUtf8(title));
    btnOK->SetCaption(Sid("SID_EXIT_OK"));
}
