#include "dialogs/EditorForm.h"

#include "platform/LBitmapButton.h"
#include "platform/LEdit.h"
#include "platform/LLabel.h"

#include <QEvent>
#include <QHideEvent>
#include <QGuiApplication>
#include <QScreen>

#include <utility>

EditorForm::EditorForm(EditorHost& host, const QString& formName, QSize clientSize, Border border)
    : LForm(nullptr), host(host)
{
    setObjectName(formName);
    setWindowFlag(Qt::Dialog);
    if (border == Border::Fixed)
        setFixedSize(clientSize);
    else
        resize(clientSize);
}

void EditorForm::showEvent(QShowEvent* event)
{
    FormShow();
    if (centreAnchor)
        move(pos() + centreAnchor->frameGeometry().center() - frameGeometry().center());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LForm::showEvent(event);
}

// A closed dialog stays until the program ends, mostly never opened again; its window and the
// window-sized picture behind it are given back once it is hidden (after the hiding is done) and
// made anew when it is shown again. A window hidden by the window system keeps them.
void EditorForm::hideEvent(QHideEvent* event)
{
    LForm::hideEvent(event);
    if (!event->spontaneous())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!isVisible())
                    destroy();
            },
            Qt::QueuedConnection);
}

void EditorForm::changeEvent(QEvent* event)
{
    LForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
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
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            onReturn();
    };
    return edit;
}

void EditorForm::RemoveCloseBox()
{
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) & ~Qt::WindowCloseButtonHint);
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
