// The language tables, the captions of the main window and the Language menu.

#include "mainwindow/TfmMain.h"

#include "controls/LPeqBandEditor.h"
#include "mainwindow/CaptionPlan.h"
#include "mainwindow/ControlCaption.h"
#include "mainwindow/LanguageTable.h"
#include "platform/ApplicationLook.h"
#include "platform/ComponentRegistry.h"

#include <QAction>

namespace {

constexpr int EqTypeCount = 7;

struct LanguageItem {
    const char* language;
    const char* item;
};

// By the Tag of the Language menu's items.
constexpr LanguageItem LanguageItems[] = {
    {"ChineseGB", "ChineseSimplified"},
    {"ChineseBIG5", "ChineseTraditional"},
    {"English", "English"},
};

} // namespace

QString TfmMain::GetSidText(const QString& key) const
{
    // No table exists for traditional Chinese; it and any unknown name read the English one.
    if (language == QLatin1String("ChineseGB"))
        return LanguageTable::Simplified().Text(key);
    return LanguageTable::English().Text(key);
}

void TfmMain::ChineseSimplifiedClick(QObject* sender)
{
    ChooseLanguage(sender);
}

void TfmMain::EnglishClick(QObject* sender)
{
    ChooseLanguage(sender);
}

void TfmMain::ChooseLanguage(QObject* sender)
{
    const int tag = GetTag(sender);
    if (tag < 0 || tag >= static_cast<int>(std::size(LanguageItems))) {
        ApplyLanguage();
        if (auto* editor = FindComponentAs<QWidget>("peqPeqInA"))
            editor->update();
        return;
    }
    const LanguageItem& chosen = LanguageItems[tag];
    language = QString::fromLatin1(chosen.language);
    auto* item = FindComponentAs<QAction>(chosen.item);
    if (item->isChecked())
        return;
    for (const LanguageItem& other : LanguageItems)
        FindComponentAs<QAction>(other.item)->setChecked(false);
    item->setChecked(true);
    ApplyLanguage();
    if (auto* editor = FindComponentAs<QWidget>("peqPeqInA"))
        editor->update();
}

void TfmMain::ApplyLanguage()
{
    UseQtChineseTexts(language == QLatin1String("ChineseGB"));
    // The plan names the controls of every page, built or not; a control the window does not
    // hold skips its own step only, so each page is captioned as soon as it exists.
    for (const CaptionStep& step : MainWindowCaptionPlan()) {
        if (QObject* control = FindComponent(step.control))
            ApplyCaptionStep(step, *control);
    }
}

void TfmMain::ApplyCaptionStep(const CaptionStep& step, QObject& control)
{
    const auto text = [this](const char* key) { return GetSidText(QString::fromLatin1(key)); };
    switch (step.rule) {
    case CaptionStep::Rule::Key:
        SetControlCaption(&control, text(step.key));
        return;
    case CaptionStep::Rule::WhileOnline:
        SetControlCaption(&control, text(online ? step.key : step.otherKey));
        return;
    case CaptionStep::Rule::WhileDown:
        SetControlCaption(&control, text(IsControlDown(&control) ? step.key : step.otherKey));
        return;
    case CaptionStep::Rule::GateHeading:
        SetControlCaption(&control, gatePage.HeadingText());
        return;
    case CaptionStep::Rule::CompHeading:
        SetControlCaption(&control, compressorPage.HeadingText());
        return;
    case CaptionStep::Rule::BandTypes:
        if (auto* editor = qobject_cast<LPeqBandEditor*>(&control)) {
            for (int type = 0; type < EqTypeCount; ++type)
                editor->SetEqTypeString(GetSidText(QStringLiteral("SID_EQ_TYPE%1").arg(type)), type);
            editor->SetBypassString(text("SID_EQ_BYPASS"));
            editor->ChangeLanguage();
        }
        return;
    }
}
