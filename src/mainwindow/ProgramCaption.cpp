/*
 * Builds the title (name, a space, version) and the bare name from the editor constants, read as
 * Latin-1.
 */
#include "mainwindow/ProgramCaption.h"

#include "protocol/EditorConstants.h"

namespace {

QString FromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString ProgramCaption()
{
    return ProgramName() + QLatin1Char(' ') + FromView(EditorConstants::EditorVersion);
}

QString ProgramName()
{
    return FromView(EditorConstants::ProgramTitle);
}
