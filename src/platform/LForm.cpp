#include "platform/LForm.h"

#include "platform/Colors.h"
#include "platform/ComponentRegistry.h"
#include "platform/KeyboardOrigin.h"
#include "platform/WidgetOfWindow.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QWindowStateChangeEvent>
#include <QWindow>

#include <algorithm>
#include <vector>

LForm::LForm(QWidget* parent) : QWidget(parent)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Palette::WindowBackground);
    colors.setColor(QPalette::WindowText, Palette::Text);
    setPalette(colors);
    setAutoFillBackground(true);
    FollowKeyboardWindow();
}

LForm::~LForm()
{
    if (modalLoop)
        modalLoop->quit();
}

namespace {

QPointer<QWidget>& MainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// Shown and in front. A minimised window, or one hidden while it was minimised, comes back
// restored where it was.
void Restore(QWidget& window)
{
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
}

// Restored and with the keyboard.
void BringToFront(QWidget& window)
{
    Restore(window);
    window.activateWindow();
}

// The window the given one was opened from, as the window system knows it.
QWidget* OpenerOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return WidgetOfWindow(handle ? handle->transientParent() : nullptr);
}

// The active modal window and the modal windows it was opened over, down to the given window
// (which is not among them): a window restored while they are minimised brings them back with it,
// each above the one it was opened from and the active one last, with the keyboard, as a desktop
// brings back dialogs with the window they belong to. Restored alone, it would take nothing the
// user does.
void BringBackModalWindowsOver(const QWidget& window)
{
    std::vector<QWidget*> chain;
    for (QWidget* modal = QApplication::activeModalWidget(); modal && modal != &window && modal->isModal();
         modal = OpenerOf(*modal))
        chain.push_back(modal);
    if (std::none_of(chain.begin(), chain.end(), [](const QWidget* modal) { return modal->isMinimized(); }))
        return;
    for (auto modal = chain.rbegin(); modal != chain.rend(); ++modal)
        Restore(**modal);
    chain.front()->activateWindow();
}

// Depth first, each child before its own children, as FindDescendantByName searches.
void NoteNames(const QObject& root, QHash<QString, QPointer<QObject>>& first, QSet<QString>& shared)
{
    for (QObject* child : root.children()) {
        const QString name = child->objectName();
        if (!name.isEmpty()) {
            const QString key = name.toLower();
            if (!shared.contains(key)) {
                if (first.remove(key))
                    shared.insert(key);
                else
                    first.insert(key, child);
            }
        }
        NoteNames(*child, first, shared);
    }
}

} // namespace

QObject* LForm::FindComponent(const QString& name) const
{
    const QString key = name.toLower();
    if (QObject* object = CachedComponent(key, name))
        return object;
    NoteEveryName();
    if (QObject* object = CachedComponent(key, name))
        return object;
    if (!sharedNames.contains(key))
        return nullptr;
    QObject* found = FindDescendantByName(*this, name);
    if (found)
        nameCache.insert(key, found);
    return found;
}

// Handlers look controls up by name all the time; a cached hit is checked before it is trusted,
// because controls may be renamed, moved or destroyed since.
QObject* LForm::CachedComponent(const QString& key, const QString& name) const
{
    const auto cached = nameCache.constFind(key);
    if (cached == nameCache.constEnd())
        return nullptr;
    QObject* object = cached->data();
    if (object && object->objectName().compare(name, Qt::CaseInsensitive) == 0 && IsDescendant(*object))
        return object;
    return nullptr;
}

// The window looks a great many controls up right after making them: one walk notes every name
// on the tree for about the cost of one search. A name more than one control bears is left to the
// search, which finds the first of them.
void LForm::NoteEveryName() const
{
    nameCache.clear();
    sharedNames.clear();
    NoteNames(*this, nameCache, sharedNames);
}

bool LForm::IsDescendant(const QObject& object) const
{
    for (const QObject* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor == this)
            return true;
    }
    return false;
}

void LForm::SetModalResult(int result)
{
    modalResult = result;
    if (modalLoop && result != mrNone)
        modalLoop->quit();
}

bool LForm::HoldsKeyboard() const
{
    return isActiveWindow() || (windowHandle() && QGuiApplication::focusWindow() == windowHandle());
}

bool LForm::IsModal() const
{
    return modalLoop && modalLoop->isRunning();
}

void LForm::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // The window system hides a window it minimises: the window is still open, and restored it
    // is the modal window it was.
    if (event->spontaneous())
        return;
    // A form on its own is opened from another window next time; a stale link could put a window
    // above its own child. A form another window owns keeps that owner: without it the owner's
    // modal run would block it.
    if (QWindow* handle = windowHandle(); handle && !parentWidget())
        handle->setTransientParent(nullptr);
    if (HoldsKeyboard())
        HandOnKeyboardLater();
    if (modalLoop) {
        if (modalResult == mrNone)
            modalResult = mrCancel;
        modalLoop->quit();
    }
}

void LForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (IsRestoreFromMinimised(*this, *event))
        BringBackModalWindowsOver(*this);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !isVisible())
        HandOnKeyboardLater();
}

// A hidden form must not keep the keyboard: it would belong to no window on the screen, and a
// window opened next would belong to one the user cannot see. The window manager gives it to
// another window once it has taken the form off the screen; but a form shown and hidden again
// at once (the progress window of a short transfer) may be placed by the window manager, and given
// the keyboard, only after it was hidden, or never taken off the screen in the window manager's
// view, so that no window gets the keyboard back. The window the user works in takes it then.
void LForm::HandOnKeyboardLater()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!HoldsKeyboard() || isVisible())
                return;
            if (QWidget* shown = ActiveOpener())
                shown->activateWindow();
        },
        Qt::QueuedConnection);
}

bool IsRestoreFromMinimised(const QWidget& window, const QEvent& event)
{
    return event.type() == QEvent::WindowStateChange && !window.isMinimized() &&
           (static_cast<const QWindowStateChangeEvent&>(event).oldState() & Qt::WindowMinimized);
}

ModalRun::~ModalRun()
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isMinimized())
        BringToFront(*modal);
}

int RunModalLoop(LForm& form)
{
    const QPointer<LForm> alive(&form);
    QEventLoop loop;
    form.modalResult = mrNone;
    form.modalLoop = &loop;
    ShowAboveOpener(form, Qt::ApplicationModal);
    if (form.modalResult == mrNone && form.isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (!alive)
        return mrCancel;
    form.modalLoop = nullptr;
    form.hide();
    form.setWindowModality(Qt::NonModal);
    return form.modalResult == mrNone ? mrCancel : form.modalResult;
}

QWidget* ActiveOpener()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    // While another program is active (a window opened by a timer or a reply): the main window,
    // so that the window system keeps the new window in front of it and minimises and restores
    // the two together.
    QWidget* main = MainWindow();
    return main && main->isVisible() ? main : nullptr;
}

void SetMainWindow(QWidget& window)
{
    MainWindow() = &window;
}

void ShowAboveOpener(LForm& form, Qt::WindowModality modality)
{
    if (!form.isVisible()) {
        QWidget* opener = ActiveOpener();
        QWindow* openerHandle = opener && opener->window() != &form ? opener->window()->windowHandle() : nullptr;
        form.setWindowModality(modality);
        form.winId();
        form.windowHandle()->setTransientParent(openerHandle);
    }
    BringToFront(form);
}
