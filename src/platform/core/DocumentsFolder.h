#pragma once

#include <QString>

// Where the user's own files belong: the documents folder (XDG), or the home folder when there
// is none. It stands where the program's folder stood as the file dialogs' starting point; the
// program's folder itself, a build folder or a read-only one once installed, is no place for them.
QString DocumentsFolder();
