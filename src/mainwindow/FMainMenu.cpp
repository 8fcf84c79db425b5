// The main menu and the commands of its items.

#include "mainwindow/TfmMain.h"

#include "dialogs/FAbout.h"
#include "dialogs/FChNameList.h"
#include "dialogs/FCopy.h"
#include "dialogs/FExit.h"
#include "dialogs/FFactory.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FHidData.h"
#include "dialogs/FLinkSel.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FMemo.h"
#include "dialogs/FPhantomPotent.h"
#include "dialogs/FRs232Cmd.h"
#include "dialogs/FRs232CmdEnglish.h"
#include "dialogs/FSubCtrl.h"
#include "dialogs/FTest.h"
#include "mainwindow/ControlCaption.h"
#include "platform/ComponentRegistry.h"
#include "platform/LBitmapButton.h"
#include "platform/ModalSeam.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"
#include "protocol/LUnitControl.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The reply time-out after a working-status change, which the processor may take a while to store.
constexpr int WorkStatusTimeoutMs = 10000;

// Creates a named action owned by parent, checkable when asked. Without a handler nothing is
// connected, so triggering the item does nothing; the action is returned so the caller can tag,
// hide or check it.
QAction* AddItem(QWidget& parent, const QString& name, std::function<void(QAction*)> handler, bool checkable = false)
{
    auto* action = new QAction(&parent);
    action->setObjectName(name);
    action->setCheckable(checkable);
    parent.addAction(action);
    if (handler) {
        // The action is the connection's context, so the connection goes away with it; the lambda
        // keeps its own copy of handler.
        QObject::connect(action, &QAction::triggered, action, [action, handler] {
            // The handlers set check marks themselves and must see them as they were before the click.
            if (action->isCheckable())
                action->setChecked(!action->isChecked());
            handler(action);
        });
    }
    return action;
}

QAction* AddSeparator(QWidget& parent, const QString& name, bool visible = true)
{
    // A separator is an item with no handler: it has a name but no connection, and visible false
    // hides it from the start.
    QAction* separator = AddItem(parent, name, {});
    separator->setSeparator(true);
    separator->setVisible(visible);
    return separator;
}

} // namespace

QMenu* TfmMain::AddSubMenu(const QString& name)
{
    // The submenu is owned by the menu bar, so MainMenu must already exist; BuildMainMenu creates
    // it before the first call.
    auto* menu = new QMenu(MainMenu);
    menu->setObjectName(name);
    MainMenu->addMenu(menu);
    return menu;
}

void TfmMain::BuildMainMenu()
{
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    // run adapts a member of the window that takes no arguments to the handler signature, dropping
    // the action pointer.
    const auto run = [this](void (TfmMain::*handler)()) { return [this, handler](QAction*) { (this->*handler)(); }; };
    // The dialog is read through the member pointer when the item is clicked, not when the menu is
    // built. An empty one reaches ShowDialogModal as null, which then shows nothing.
    const auto modal = [this](auto EditorDialogs::*dialog) {
        return [this, dialog](QAction*) { ShowDialogModal((dialogs.*dialog).get()); };
    };
    // Read the same way at click time, but shown non-modal above its opener, and skipped when the
    // dialog does not exist.
    const auto modeless = [this](auto EditorDialogs::*dialog) {
        return [this, dialog](QAction*) {
            if (dialogs.*dialog)
                ShowAboveOpener(*(dialogs.*dialog), Qt::NonModal);
        };
    };

    QMenu& file = *AddSubMenu("File");
    AddItem(file, "Open", run(&TfmMain::OpenClick));
    AddItem(file, "Save", run(&TfmMain::SaveClick));
    AddSeparator(file, "N1");
    AddItem(file, "Upload", run(&TfmMain::UploadClick));
    AddItem(file, "Download", run(&TfmMain::DownloadClick));
    AddSeparator(file, "N2");
    AddItem(file, "FactoryDefault", run(&TfmMain::FactoryDefaultClick));
    AddSeparator(file, "N3");
    AddItem(file, "Exit", run(&TfmMain::ExitClick));

    AddItem(*MainMenu, "Link", modal(&EditorDialogs::fmLinkSel));
    AddItem(*MainMenu, "Copy", modal(&EditorDialogs::fmCopy));
    AddItem(*MainMenu, "Lock", modal(&EditorDialogs::fmLockSetup));
    QMenu& workingStatus = *AddSubMenu("WorkingStatus");
    // Each status item is checkable and tagged with its index, which MemorizeClick sends as the
    // status: the third item carries 2.
    for (int status = 0; status < static_cast<int>(std::size(WorkStatusItems)); ++status)
        SetTag(AddItem(workingStatus, WorkStatusItems[status], [this](QAction* item) { MemorizeClick(item); }, true), status);
    // Hidden items are still created with their names and handlers; only their visibility is off.
    AddItem(*MainMenu, "SettingID", run(&TfmMain::SettingIDClick))->setVisible(false);
    AddItem(*MainMenu, "NetworkSetup", run(&TfmMain::NetworkSetupClick))->setVisible(false);
    AddItem(*MainMenu, "TestTone", modal(&EditorDialogs::fmTest));
    AddItem(*MainMenu, "ChNameList", modal(&EditorDialogs::fmChNameList));
    AddItem(*MainMenu, "SubCtrl", modal(&EditorDialogs::fmSubCtrl));
    AddItem(*MainMenu, "GroupCtrl", modal(&EditorDialogs::fmGroupCtrl));

    QMenu& languageMenu = *AddSubMenu("LanguageSel");
    SetTag(AddItem(languageMenu, "ChineseSimplified", [this](QAction* item) { ChineseSimplifiedClick(item); }, true), 0);
    QAction* traditional = AddItem(languageMenu, "ChineseTraditional", {}, true);
    SetTag(traditional, 1);
    traditional->setVisible(false);
    SetTag(AddItem(languageMenu, "English", [this](QAction* item) { EnglishClick(item); }, true), 2);

    QMenu& help = *AddSubMenu("Help");
    AddItem(help, "Rs232Code", run(&TfmMain::Rs232CodeClick));
    AddSeparator(help, "N4", false);
    AddItem(help, "MemoShow", modeless(&EditorDialogs::fmMemo))->setVisible(false);
    AddItem(help, "HidData", modeless(&EditorDialogs::fmHidData))->setVisible(false);
    AddItem(help, "PhantomPotent", modeless(&EditorDialogs::fmPhantomPotent))->setVisible(false);

    QMenu& blockDiagram = *AddSubMenu("BlockDiagram");
    // Hiding the submenu's own action removes it from the bar, while its items are still created.
    blockDiagram.menuAction()->setVisible(false);
    AddItem(blockDiagram, "LockSetup", modal(&EditorDialogs::fmLockSetup))->setVisible(false);

    QMenu& connectMenu = *AddSubMenu("Connect");
    connectMenu.menuAction()->setVisible(false);
    // Connected forwards to the link button's click, so the item and the button take the same
    // path.
    AddItem(connectMenu, "Connected", [this](QAction*) { rzbMenuLink->Click(); });
    AddSeparator(connectMenu, "N6", false);
    AddItem(connectMenu, "ConnectHelp", {})->setVisible(false);

    AddItem(*MainMenu, "About", modal(&EditorDialogs::fmAbout));
}

void TfmMain::ShowDialogModal(LForm* dialog)
{
    if (dialog)
        ShowModal(*dialog);
}

void TfmMain::ExitClick()
{
    ShowDialogModal(dialogs.fmExit.get());
}

void TfmMain::FactoryDefaultClick()
{
    // The factory dialog opens only while connected; offline, an information message is shown
    // instead.
    if (connected) {
        ShowDialogModal(dialogs.fmFactory.get());
        return;
    }
    ShowInformation("SID_INFO_CON_FIRST");
}

void TfmMain::MemorizeClick(QObject* sender)
{
    // The status items act as one radio group, kept by hand: all are cleared and then the sender
    // is checked. AddItem has already put back the mark from before the click, so this sets the
    // final state whatever the click did.
    for (const char* item : WorkStatusItems)
        FindComponentAs<QAction>(item)->setChecked(false);
    qobject_cast<QAction*>(sender)->setChecked(true);
    // The tag is the index given in BuildMainMenu. It is stored in the model and sent as a forced
    // command, and then the link time-out is set to WorkStatusTimeoutMs.
    const int status = GetTag(sender);
    unitControl->SetWorkStatus(static_cast<std::uint16_t>(status));
    SendCommand(CM_MCS_CMD(GetDeviceId(), CommandCode::CM_MCS_WORK_STATUS, static_cast<std::uint32_t>(status)), true);
    SetLinkTimeout(WorkStatusTimeoutMs);
}

void TfmMain::Rs232CodeClick()
{
    // Only the exact language name English picks the English command list; every other language
    // shows the other list.
    if (language == QLatin1String("English"))
        ShowDialogModal(dialogs.fmRs232CmdEnglish.get());
    else
        ShowDialogModal(dialogs.fmRs232Cmd.get());
}

void TfmMain::SetConnectCaption(const char* key)
{
    // key is a Latin-1 SID key, looked up as SID text before it becomes the Connect caption.
    SetControlCaption(FindComponent("Connect"), GetSidText(QString::fromLatin1(key)));
}

void TfmMain::SetConnectEnabled(bool enabled)
{
    FindComponentAs<QMenu>("Connect")->setEnabled(enabled);
}

void TfmMain::SetLinkButtonCaption(const char* key)
{
    rzbMenuLink->SetCaption(GetSidText(QString::fromLatin1(key)));
}
