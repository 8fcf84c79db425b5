#pragma once

#include <QString>

// The program's name and version as the window title and the application show them.
QString ProgramCaption();
// The program's name alone, the main window's hint.
QString ProgramName();
