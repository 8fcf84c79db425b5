/*
 * Sets the look of the whole Qt application and switches Qt's own texts between Simplified Chinese
 * and English. ApplyApplicationLook installs the Fusion style, a dark palette built from the
 * editor's colours and the control font, and turns off native dialogs. UseQtChineseTexts keeps one
 * translator for the whole run and installs or removes it on each call.
 */
#include "platform/ApplicationLook.h"

#include "platform/Colors.h"
#include "platform/ControlLook.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>

namespace {

QPalette DarkPalette()
{
    // Starts from a default palette, so roles not set here keep Qt's defaults.
    QPalette colors;
    const QColor buttonFace = LookColors::FaceBottom;
    colors.setColor(QPalette::Window, Palette::WindowBackground);
    colors.setColor(QPalette::WindowText, Palette::Text);
    colors.setColor(QPalette::Base, Palette::EditBackground);
    colors.setColor(QPalette::AlternateBase, Palette::Panel);
    colors.setColor(QPalette::Text, Palette::Text);
    colors.setColor(QPalette::PlaceholderText, Palette::SecondaryText);
    colors.setColor(QPalette::Button, buttonFace);
    colors.setColor(QPalette::ButtonText, Palette::Text);
    colors.setColor(QPalette::BrightText, Qt::white);
    colors.setColor(QPalette::Highlight, Palette::Focus);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    colors.setColor(QPalette::ToolTipBase, Palette::Panel);
    colors.setColor(QPalette::ToolTipText, Palette::Text);
    colors.setColor(QPalette::Link, Palette::Focus);
    // Fusion draws bevels, frames and grooves from these.
    colors.setColor(QPalette::Light, LookColors::FaceBorder);
    colors.setColor(QPalette::Midlight, LookColors::FaceTop);
    colors.setColor(QPalette::Mid, Palette::PanelBorder);
    colors.setColor(QPalette::Dark, LookColors::FaceDown);
    colors.setColor(QPalette::Shadow, Qt::black);
    // Only these three text roles and Highlight get disabled colours; the other roles use the same
    // colour in every group.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colors.setColor(QPalette::Disabled, role, Palette::DisabledText);
    colors.setColor(QPalette::Disabled, QPalette::Highlight, Palette::PanelBorder);
    return colors;
}

} // namespace

void ApplyApplicationLook(QApplication& application)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
    QApplication::setFont(ControlFont());
    // Without this the platform's file and message dialogs would ignore the style and palette set
    // above.
    application.setAttribute(Qt::AA_DontUseNativeDialogs);
}

void UseQtChineseTexts(bool chinese)
{
    // Static because the application keeps only a pointer to an installed translator, so the
    // object must live as long as it stays installed.
    static QTranslator qtTexts;
    static bool installed = false;
    // Always removed first, so the translator is never installed twice and a switch back to
    // English only has to remove it.
    if (installed) {
        QCoreApplication::removeTranslator(&qtTexts);
        installed = false;
    }
    // If the translation file does not load, nothing is installed and Qt's English texts stay.
    if (chinese && qtTexts.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed = QCoreApplication::installTranslator(&qtTexts);
}
