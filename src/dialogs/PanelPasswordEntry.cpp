/*
 * Sets up the panel-lock password entry and turns its text into the fixed-size byte array that the
 * lock uses. The entry is limited to that size, upper-cased as the user types and submits on
 * Enter. The default password is worked out once, from the environment or the factory value.
 */
#include "dialogs/PanelPasswordEntry.h"

#include "platform/LEdit.h"
#include "protocol/AnsiText.h"

#include <QByteArray>

#include <algorithm>
#include <cstdio>

namespace PanelPasswordEntry {

void Configure(LEdit& entry, std::function<void()> submit)
{
    entry.SetMaxLength(static_cast<int>(PasswordBytes{}.size()));
    QObject::connect(&entry, &QLineEdit::textEdited, &entry, [&entry](const QString& text) {
        const int cursor = entry.cursorPosition();
        // textEdited fires only for user edits, so this setText does not re-enter the handler; the
        // cursor is restored because setText moves it to the end.
        entry.setText(text.toUpper());
        entry.setCursorPosition(cursor);
    });
    entry.OnKeyDown = [submit = std::move(submit)](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is cleared so that Enter does not also reach the dialog's buttons.
            key = 0;
            submit();
        }
    };
}

PasswordBytes BytesOf(const QString& text)
{
    PasswordBytes password{};
    const BSTM bytes = ToAnsiBuffer(text);
    // Shorter text leaves trailing zero bytes; longer text is cut to the array size.
    std::copy_n(bytes.begin(), std::min(bytes.size(), password.size()), password.begin());
    return password;
}

bool IsWhole(const QString& text)
{
    return ToAnsiBuffer(text).size() == PasswordBytes{}.size();
}

QString DefaultPassword()
{
    // Worked out on the first call only. If the variable is unset, or its upper-cased text has the
    // wrong length, the factory password is used, and the second case also prints a notice on
    // stderr.
    static const QString password = [] {
        const QString factory = QStringLiteral("7162");
        const QByteArray configured = qgetenv("ZPT550_PANEL_PASSWORD");
        if (configured.isNull())
            return factory;
        const QString text = QString::fromUtf8(configured).toUpper();
        if (IsWhole(text))
            return text;
        std::fprintf(stderr, "ZPT550_PANEL_PASSWORD is not four characters; the factory password is offered\n");
        return factory;
    }();
    return password;
}

} // namespace PanelPasswordEntry
