/*
 * Owns one instance of every editor dialog through unique_ptrs, all built in Create with the same
 * host. Create also links the store and recall preset dialogs with the single shared name dialog,
 * and All() returns every dialog as a non-owning LForm pointer in a fixed order.
 */
#include "dialogs/EditorDialogs.h"

#include "dialogs/FAbout.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FChNameList.h"
#include "dialogs/FChannelName.h"
#include "dialogs/FComp.h"
#include "dialogs/FCopy.h"
#include "dialogs/FExit.h"
#include "dialogs/FFactory.h"
#include "dialogs/FGroupCtrl.h"
#include "dialogs/FHidData.h"
#include "dialogs/FIdSelect.h"
#include "dialogs/FInformation.h"
#include "dialogs/FLinkSel.h"
#include "dialogs/FLockPassWord.h"
#include "dialogs/FLockSetup.h"
#include "dialogs/FMemo.h"
#include "dialogs/FNetWorkScan.h"
#include "dialogs/FNetworkSetup.h"
#include "dialogs/FPeqRst.h"
#include "dialogs/FPhantomPotent.h"
#include "dialogs/FProcess.h"
#include "dialogs/FRecallPreset.h"
#include "dialogs/FRs232Cmd.h"
#include "dialogs/FRs232CmdEnglish.h"
#include "dialogs/FRs232Code.h"
#include "dialogs/FRs232CodeEnglish.h"
#include "dialogs/FRvb.h"
#include "dialogs/FStoreName.h"
#include "dialogs/FStorePreset.h"
#include "dialogs/FSubCtrl.h"
#include "dialogs/FTest.h"

// Defined here, where every dialog type is complete, because the unique_ptr members can only be
// destroyed where their full definitions are visible.
EditorDialogs::EditorDialogs() = default;

// Destroying this object destroys every dialog it owns, so pointers taken from All() stop being
// valid.
EditorDialogs::~EditorDialogs() = default;

// Calling Create again replaces each dialog and destroys the one it held before. Before the first
// call, every pointer is null.
void EditorDialogs::Create(EditorHost& host)
{
    fmHidData = std::make_unique<TfmHidData>(host);
    fmPeqRst = std::make_unique<TfmPeqRst>(host);
    fmAbout = std::make_unique<TfmAbout>(host);
    fmRs232Code = std::make_unique<TfmRs232Code>(host);
    fmRs232CodeEnglish = std::make_unique<TfmRs232CodeEnglish>(host);
    fmLockPassWord = std::make_unique<TfmLockPassWord>(host);
    fmLockSetup = std::make_unique<TfmLockSetup>(host);
    fmNetwork = std::make_unique<TfmNetwork>(host);
    fmProcess = std::make_unique<TfmProcess>(host);
    fmInformation = std::make_unique<TfmInformation>(host);
    fmExit = std::make_unique<TfmExit>(host);
    fmMemo = std::make_unique<TfmMemo>(host);
    fmRecallPreset = std::make_unique<TfmRecallPreset>(host);
    fmChannelName = std::make_unique<TfmChannelName>(host);
    fmStorePreset = std::make_unique<TfmStorePreset>(host);
    fmFactory = std::make_unique<TfmFactory>(host);
    fmIdSelect = std::make_unique<TfmIdSelect>(host);
    fmTest = std::make_unique<TfmTest>(host);
    fmLinkSel = std::make_unique<TfmLinkSel>(host);
    fmChNameList = std::make_unique<TfmChNameList>(host);
    fmStoreName = std::make_unique<TfmStoreName>(host);
    // The three-way link needs both preset dialogs and the name dialog to exist already. SetLists
    // hands the name dialog both lists, and each list then gets the name dialog back, so this
    // block must stay after all three creations.
    fmStoreName->SetLists(*fmStorePreset, *fmRecallPreset);
    fmStorePreset->SetNameDialog(*fmStoreName);
    fmRecallPreset->SetNameDialog(*fmStoreName);
    // The dialogs created from here on take no links to one another, so their order is free.
    fmNetworkSetup = std::make_unique<TfmNetworkSetup>(host);
    fmCopy = std::make_unique<TfmCopy>(host);
    fmPhantomPotent = std::make_unique<TfmPhantomPotent>(host);
    fmRvb = std::make_unique<TfmRvb>(host);
    fmCamera = std::make_unique<TfmCamera>(host);
    fmComp = std::make_unique<TfmComp>(host);
    fmAutoMix = std::make_unique<TfmAutoMix>(host);
    fmRs232Cmd = std::make_unique<TfmRs232Cmd>(host);
    fmRs232CmdEnglish = std::make_unique<TfmRs232CmdEnglish>(host);
    fmSubCtrl = std::make_unique<TfmSubCtrl>(host);
    fmGroupCtrl = std::make_unique<TfmGroupCtrl>(host);
    fmAec = std::make_unique<TfmAec>(host);
}

std::vector<LForm*> EditorDialogs::All() const
{
    // Each element converts to LForm*, which needs every dialog type to derive from it. Any entry
    // Create has not set is null.
    return {
            fmHidData.get(),
            fmPeqRst.get(),
            fmAbout.get(),
            fmRs232Code.get(),
            fmRs232CodeEnglish.get(),
            fmLockPassWord.get(),
            fmLockSetup.get(),
            fmNetwork.get(),
            fmProcess.get(),
            fmInformation.get(),
            fmExit.get(),
            fmMemo.get(),
            fmRecallPreset.get(),
            fmChannelName.get(),
            fmStorePreset.get(),
            fmFactory.get(),
            fmIdSelect.get(),
            fmTest.get(),
            fmLinkSel.get(),
            fmChNameList.get(),
            fmStoreName.get(),
            fmNetworkSetup.get(),
            fmCopy.get(),
            fmPhantomPotent.get(),
            fmRvb.get(),
            fmCamera.get(),
            fmComp.get(),
            fmAutoMix.get(),
            fmRs232Cmd.get(),
            fmRs232CmdEnglish.get(),
            fmSubCtrl.get(),
            fmGroupCtrl.get(),
            fmAec.get(),
    };
}
