#pragma once

#include "dialogs/EditorForm.h"
#include "protocol/TraceSink.h"

class QListWidget;

// The link traffic log. The links write to its sink from any thread; lines are kept only
// while the window is visible.
class TfmHidData : public EditorForm {
    Q_OBJECT
public:
    // The oldest lines go beyond this many, so a log left open stays small.
    static constexpr int MaxLines = 20000;

    explicit TfmHidData(EditorHost& host);

    TraceSink& Sink() { return sink; }
    void AddLine(const QString& line);
    void bnClearClick();
    QStringList Lines() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QListWidget* hbHidData;
    TraceSink sink;
};
