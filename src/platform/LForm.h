#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QEventLoop;

// Results of a modal form or message box.
enum ModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// Base of every window of the editor: finds its controls by name and runs modally through the
// modal seam (ShowModal in ModalSeam.h), which is the only way to show a form modally.
class LForm : public QWidget {
    Q_OBJECT
public:
    explicit LForm(QWidget* parent = nullptr);
    ~LForm() override;

    // The control of this form whose objectName is name, letter case ignored; null when none.
    QObject* FindComponent(const QString& name) const;
    template <typename T>
    T* FindComponentAs(const QString& name) const
    {
        return qobject_cast<T*>(FindComponent(name));
    }

    // A non-zero result ends the form's modal run; it is what ShowModal returns.
    void SetModalResult(int result);
    int GetModalResult() const { return modalResult; }
    // The form's modal run goes on.
    bool IsModal() const;

protected:
    // The form is the active window, or the window the keyboard goes to: a platform may still
    // count a hidden window as the one.
    bool HoldsKeyboard() const;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend int RunModalLoop(LForm& form);
    void HandOnKeyboardLater();
    bool IsDescendant(const QObject& object) const;
    QObject* CachedComponent(const QString& key, const QString& name) const;
    void NoteEveryName() const;

    mutable QHash<QString, QPointer<QObject>> nameCache;
    mutable QSet<QString> sharedNames;
    int modalResult = mrNone;
    QEventLoop* modalLoop = nullptr;
};

// Names the editor's main window: a window opened while another program is active belongs to it.
void SetMainWindow(QWidget& window);

// The window a new window is opened from: the active modal window, else the active window when
// it is shown, else the main window when it is shown.
QWidget* ActiveOpener();

// Whether the event tells that the window came back from minimised.
bool IsRestoreFromMinimised(const QWidget& window, const QEvent& event);

// Lives while a modal window runs. When the run ends, the modal window under it is the active
// one again: minimised (a window manager may minimise windows one by one), it comes back, else
// nothing on the screen would take what the user does.
class ModalRun {
public:
    ModalRun() = default;
    ~ModalRun();
    ModalRun(const ModalRun&) = delete;
    ModalRun& operator=(const ModalRun&) = delete;
};

// Shows the form above the window it is opened from and gives it the keyboard: the window system keeps a window above its transient
// parent, and a modal form takes the input of every other window. A minimised form is restored.
void ShowAboveOpener(LForm& form, Qt::WindowModality modality);

// Shows the form modally and waits in a nested event loop until its modal result is set or it
// is hidden (which counts as mrCancel); minimised, it is not hidden. Only the modal seam calls it.
int RunModalLoop(LForm& form);
