/*
 * Supplies the frame and the control factories shared by the module dialogs. Controls are created
 * by name, and each fader is paired with its read-out through the "is" and "cvd" name prefixes.
 * Captions are recorded so they can be refilled from the language table each time the form shows.
 * Handlers find their read-outs with ReadOutOf and honour the loading flag that
 * ShowStartingPositions and preloads raise.
 */
#include "dialogs/ModuleDialog.h"

#include "dialogs/FaderStripLayout.h"
#include "platform/ComponentRegistry.h"
#include "platform/LButtonBase.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LSlider.h"

#include <QKeyEvent>

ModuleDialog::ModuleDialog(EditorHost& host, const QString& formName, QSize clientSize, const char* titleKey)
    : EditorForm(host, formName, clientSize)
    , titleKey(titleKey)
{
    // A dialog frame with only a title and a close box, without minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

void ModuleDialog::FormShow()
{
    setWindowTitle(Sid(titleKey));
    // Captions are refilled here rather than at creation. A destroyed control's QPointer is null,
    // every cast then fails, and the control is skipped.
    for (const auto& [control, key, suffix] : captions) {
        const QString text = Sid(key) + suffix;
        if (auto* label = qobject_cast<LLabel*>(control))
            label->SetCaption(text);
        else if (auto* button = qobject_cast<LButtonBase*>(control))
            button->SetCaption(text);
        else if (auto* box = qobject_cast<LGroupBox*>(control))
            box->SetCaption(text);
    }
}

void ModuleDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape does what the close box does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only a bare Escape closes; other keys, and Escape with a modifier, go on to the base
        // form.
        CloseWith(mrCancel);
        return;
    }
    EditorForm::keyPressEvent(event);
}

LGroupBox* ModuleDialog::AddBox(const QString& name, const QRect& geometry)
{
    auto* box = new LGroupBox(this);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

void ModuleDialog::CaptionFrom(QWidget* control, const char* key, const QString& suffix)
{
    captions.push_back({control, key, suffix});
}

LLabel* ModuleDialog::AddCaptionLabel(QWidget* parent, const QString& name, const QRect& geometry, const char* key,
                                      const QString& suffix)
{
    auto* label = new LLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    CaptionFrom(label, key, suffix);
    return label;
}

LSlider* ModuleDialog::AddFader(QWidget* parent, const QString& name, const QRect& geometry, int minimum, int maximum,
                                int tag)
{
    auto* fader = new LSlider(Qt::Vertical, parent);
    // The prefix matters: ReadOutOf strips the first two characters of the fader's name to find
    // "cvd" plus the same name.
    fader->setObjectName("is" + name);
    fader->setGeometry(geometry);
    fader->SetMin(minimum);
    fader->SetMax(maximum);
    SetTag(fader, tag);
    return fader;
}

LEdit* ModuleDialog::AddReadOut(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* text = new LEdit(parent);
    text->setObjectName("cvd" + name);
    text->setGeometry(geometry);
    text->setReadOnly(true);
    text->setAlignment(Qt::AlignCenter);
    // Read-only and without focus, so Tab skips the read-out.
    text->setFocusPolicy(Qt::NoFocus);
    return text;
}

LSlider* ModuleDialog::AddFaderStrip(QWidget* parent, QPoint origin, const QString& name, int minimum, int maximum,
                                     int tag, const char* key)
{
    using namespace FaderStripLayout;
    AddCaptionLabel(parent, "lb" + name, At(Caption, origin), key);
    AddReadOut(parent, name, At(ReadOut, origin));
    return AddFader(parent, name, At(Fader, origin), minimum, maximum, tag);
}

LEdit* ModuleDialog::ReadOutOf(const QObject& fader) const
{
    // Example: the fader isAttack gives cvdAttack; a fader named without the "is" prefix finds
    // nothing.
    return FindComponentAs<LEdit>("cvd" + fader.objectName().mid(2));
}

bool ModuleDialog::WriteReadOut(const QObject& fader, const std::string& text)
{
    LEdit* readOut = ReadOutOf(fader);
    if (!readOut)
        return false;
    readOut->setText(QString::fromStdString(text));
    return true;
}

void ModuleDialog::ShowStartingPositions()
{
    // The previous flag is restored rather than cleared, so a call made inside a preload leaves
    // loading set.
    const bool wasLoading = loading;
    loading = true;
    for (LSlider* fader : findChildren<LSlider*>())
        if (fader->OnChange)
            fader->OnChange(fader);
    loading = wasLoading;
}
