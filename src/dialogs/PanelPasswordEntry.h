#pragma once

#include "protocol/Commands.h"

#include <QString>

#include <functional>

class LEdit;

// The four-character panel password: what both lock dialogs type it into and send.
namespace PanelPasswordEntry {

// Four characters at most, letters turned to upper case as they are typed, Enter runs submit.
void Configure(LEdit& entry, std::function<void()> submit);
// The first four bytes of the text in the processor's code page; a shorter text leaves zero bytes.
PasswordBytes BytesOf(const QString& text);
// Whether the text is exactly one whole password: four bytes once converted.
bool IsWhole(const QString& text);
// The password the lock setup offers: ZPT550_PANEL_PASSWORD from the environment when it is a
// whole password, else the processor's factory password. Read once.
QString DefaultPassword();

} // namespace PanelPasswordEntry
