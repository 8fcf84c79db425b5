#pragma once

#include "dialogs/EditorHost.h"
#include "platform/LForm.h"

#include <QPointer>

#include <functional>
#include <optional>

class LBitmapButton;
class LButtonBase;
class LEdit;
class LLabel;

// Base of the editor's dialogs: a window of its own, captioned from the language table each
// time it is shown, centred on the screen.
class EditorForm : public LForm {
    Q_OBJECT
public:
    enum class Border { Fixed, Sizeable };

    EditorForm(EditorHost& host, const QString& formName, QSize clientSize, Border border = Border::Fixed);

    // The form then opens centred on the anchor instead of the screen.
    void CentreOn(QWidget& anchor) { centreAnchor = &anchor; }

protected:
    QString Sid(const char* key) const { return host.GetSidText(QString::fromLatin1(key)); }
    void showEvent(QShowEvent* event) override;
    // What the form captions when it is shown; runs before it appears, not when it is restored
    // from minimised.
    virtual void FormShow() {}
    // What the form does when it becomes the editor's active window: shown, or reached from
    // another of the editor's windows. Not when the editor comes back from another program or
    // the form from minimised: the user finds it as it was left.
    virtual void FormActivate() {}
    // A form open over this one that takes the keyboard whenever this one is activated, as if
    // it had been activated itself; null when none.
    virtual EditorForm* KeyboardTaker() { return nullptr; }
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    LLabel* AddLabel(const QString& name, const QRect& geometry);
    LBitmapButton* AddButton(const QString& name, const QRect& geometry);
    // The form's one-line name box "edName" of at most maxLength characters; Return (either key)
    // runs onReturn.
    LEdit* AddNameEdit(const QRect& geometry, int maxLength, std::function<void()> onReturn);
    // For forms whose own buttons are the only ways out.
    void RemoveCloseBox();
    // The buttons the keys press, as in any desktop dialog: Enter the focused button, or else the
    // default one (none: Enter presses only a focused button); Escape the cancel one. A close
    // by the window manager (a close box it draws anyway, Alt+F4) takes the cancel button's
    // path too, enabled or not, so that no way out leaves the editor half way.
    void SetDialogButtons(LButtonBase* defaultButton, LButtonBase* cancelButton);
    // Closes the form with the result; a modal run ends with it.
    void CloseWith(int result);

    EditorHost& host;

private:
    void Activated(bool fromEditor);

    QPointer<QWidget> centreAnchor;
    // How the next activation came, where the form knows it better than the window system:
    // shown by the editor, restored from minimised, or handed the keyboard by another form.
    std::optional<bool> nextActivationFromEditor;
    // Controls of the form, living as long as it does.
    LButtonBase* defaultButton = nullptr;
    LButtonBase* cancelButton = nullptr;
};

// A dialog whose working controls arrive with its own feature: for now its title and an OK
// button that closes it.
class TitledDialog : public EditorForm {
    Q_OBJECT
public:
    // The title is a language-table key, or a fixed text of a window that has no translations.
    enum class Title { FromTable, Fixed };

    TitledDialog(EditorHost& host, const QString& formName, const char* title, Title kind = Title::FromTable);

protected:
    void FormShow() override;

private:
    const char* title;
    Title kind;
    LBitmapButton* btnOK;
};
