#pragma once

#include "platform/FileDialog.h"
#include "platform/LForm.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// The one door through which every modal form and message box goes. In the running editor it
// waits for the user; tests install an answerer (see ModalScript) that answers instead.

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
// Plain boxes show no symbol; an information box shows the information symbol.
enum class MessageKind { Plain, Information };

// What a modal request shows: a form, or a message box's text, caption and buttons.
struct ModalRequest {
    QPointer<LForm> form; // null for a message box
    QString formName;     // the form's objectName, kept for reports after the form is gone
    QString text;
    QString caption;
    MessageButtons buttons = MessageButtons::Ok;
    MessageKind kind = MessageKind::Plain;
    // A file dialog: its mode, its filter in text, and where the answer puts the chosen name.
    std::optional<FileDialogMode> fileMode;
    QString* fileName = nullptr;
};

// Returns the request's result; for a form, mrNone means "whatever modal result the form holds".
using ModalAnswerer = std::function<int(const ModalRequest& request)>;

// Shows the form modally; returns its modal result (mrCancel when it was closed without one, or
// when it is already in its modal run, which goes on).
int ShowModal(LForm& form);

// A message box; returns the button chosen (mrOk, mrYes, ...).
int ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                MessageButtons buttons = MessageButtons::Ok, MessageKind kind = MessageKind::Plain);

// A file dialog for one filter ("*.prs"), started in the current directory; nothing when
// cancelled. An open dialog leaves the current directory in the chosen file's folder. A save
// dialog gives the name the file is saved under (savedName of the chosen one; the chosen one
// without a rule) and asks before that file is replaced; a "no" asks for a name again.
std::optional<QString> AskFileName(QWidget* parent, FileDialogMode mode, const QString& filter,
                                   const SavedNameRule& savedName = {});

// Replaces the waiting with the answerer; an empty answerer restores it. Returns the previous one.
ModalAnswerer SetModalAnswerer(ModalAnswerer answerer);
