#pragma once

#include "dialogs/EditorForm.h"

class QProgressBar;
class QStatusBar;

// The progress window of long device operations. The operation begins it, the main window
// shows it modally a moment later, and the reply that ends the operation finishes it.
class TfmProcess : public EditorForm {
    Q_OBJECT
public:
    explicit TfmProcess(EditorHost& host);

    void Begin(const QString& statusText, int maximum);
    // True from Begin until Finish: the window still has something to show.
    bool IsRunning() const { return running; }
    void SetPosition(int position);
    void Advance();
    void SetToMaximum();
    void Finish();
    void ClearStatusText();

    int GetPosition() const;
    int GetMaximum() const;
    QString GetStatusText() const;

protected:
    void FormShow() override;

private:
    QProgressBar* ProgressBar;
    QStatusBar* StatusBar;
    bool running = false;
};
