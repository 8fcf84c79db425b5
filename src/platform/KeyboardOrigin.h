#pragma once

class QWidget;

// Follows which window holds the keyboard, from the first call on; every form calls it when it
// is made, before any of them is shown.
void FollowKeyboardWindow();

// Whether the window being activated takes the keyboard from another of the editor's forms, and
// not from another program or from no window at all (the editor minimised). Asked while the
// activation is delivered.
bool KeyboardComesFromAnotherForm(const QWidget& activated);
