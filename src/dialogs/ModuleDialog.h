#pragma once

#include "dialogs/EditorForm.h"

#include <QPointer>

#include <string>
#include <vector>

class LEdit;
class LGroupBox;
class LSlider;

// Base of the effect-bus module dialogs and the group volume dialogs: a fixed frame with only
// the close box, no OK or Cancel (every control takes effect as it moves), captions from the
// language table at every showing. The main window preloads a dialog under its loading flag:
// the sliders then move, their read-outs follow, and nothing is stored or sent.
class ModuleDialog : public EditorForm {
    Q_OBJECT
public:
    ModuleDialog(EditorHost& host, const QString& formName, QSize clientSize, const char* titleKey);

    void SetLoading(bool value) { loading = value; }
    bool IsLoading() const { return loading; }

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent* event) override;

    LGroupBox* AddBox(const QString& name, const QRect& geometry);
    // A control whose caption is the key's text, then the suffix, at every showing.
    void CaptionFrom(QWidget* control, const char* key, const QString& suffix = {});
    LLabel* AddCaptionLabel(QWidget* parent, const QString& name, const QRect& geometry, const char* key,
                            const QString& suffix = {});
    // A vertical fader named "is" + name with its read-only read-out "cvd" + name.
    LSlider* AddFader(QWidget* parent, const QString& name, const QRect& geometry, int minimum, int maximum, int tag);
    LEdit* AddReadOut(QWidget* parent, const QString& name, const QRect& geometry);
    // A fader column at origin: the label "lb" + name captioned from key, the fader, its read-out.
    LSlider* AddFaderStrip(QWidget* parent, QPoint origin, const QString& name, int minimum, int maximum, int tag,
                           const char* key);
    // The read-out of a fader, found by name: "cvd" + the fader's name without "is".
    LEdit* ReadOutOf(const QObject& fader) const;
    // Writes the read-out of the fader; false when the fader has no read-out.
    bool WriteReadOut(const QObject& fader, const std::string& text);

    // The read-outs of every fader for its starting position, under the loading flag.
    void ShowStartingPositions();

    bool loading = false;

private:
    const char* titleKey;
    struct Captioned {
        QPointer<QWidget> control;
        const char* key;
        QString suffix;
    };
    std::vector<Captioned> captions;
};
