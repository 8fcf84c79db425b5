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
    return FromView(EditorConstants::ProgramTitle) + QLatin1Char(' ') + FromView(EditorConstants::EditorVersion);
}
