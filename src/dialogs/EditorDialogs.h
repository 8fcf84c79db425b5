/*
 * Owns the editor's secondary windows, one std::unique_ptr per dialog class, so the main window
 * can reach each dialog through one object and destroy them all with it. Create fills the pointers
 * from an EditorHost, and All hands them out as LForm pointers.
 */
#pragma once

#include <memory>
#include <vector>

// Forward declarations are enough here: Create takes the host by reference, All returns pointers,
// and the members are unique_ptrs.
class EditorHost;
class LForm;
class TfmAbout;
class TfmAec;
class TfmAutoMix;
class TfmCamera;
class TfmChNameList;
class TfmChannelName;
class TfmComp;
class TfmCopy;
class TfmExit;
class TfmFactory;
class TfmGroupCtrl;
class TfmHidData;
class TfmIdSelect;
class TfmInformation;
class TfmLinkSel;
class TfmLockPassWord;
class TfmLockSetup;
class TfmMemo;
class TfmNetwork;
class TfmNetworkSetup;
class TfmPeqRst;
class TfmPhantomPotent;
class TfmProcess;
class TfmRecallPreset;
class TfmRs232Cmd;
class TfmRs232CmdEnglish;
class TfmRs232Code;
class TfmRs232CodeEnglish;
class TfmRvb;
class TfmStoreName;
class TfmStorePreset;
class TfmSubCtrl;
class TfmTest;

// Every window beside the main one, each created once and kept until the program ends.
// Until Create has run every pointer is null, which code running while the main window is
// built must allow for.
class EditorDialogs {
public:
    EditorDialogs();
    // Declared here and defined where every dialog class is complete, since destroying a
    // std::unique_ptr needs the full type.
    ~EditorDialogs();
    // With the copy operations deleted, no move is declared either, so an EditorDialogs stays
    // where it was made.
    EditorDialogs(const EditorDialogs&) = delete;
    EditorDialogs& operator=(const EditorDialogs&) = delete;

    // Creates the windows in their fixed order.
    void Create(EditorHost& host);
    // In the order they were created.
    std::vector<LForm*> All() const;

    // Members are destroyed in the reverse of this order, fmAec first and fmHidData last, whatever
    // order Create used.
    std::unique_ptr<TfmHidData> fmHidData;
    std::unique_ptr<TfmPeqRst> fmPeqRst;
    std::unique_ptr<TfmAbout> fmAbout;
    std::unique_ptr<TfmRs232Code> fmRs232Code;
    std::unique_ptr<TfmRs232CodeEnglish> fmRs232CodeEnglish;
    std::unique_ptr<TfmLockPassWord> fmLockPassWord;
    std::unique_ptr<TfmLockSetup> fmLockSetup;
    std::unique_ptr<TfmNetwork> fmNetwork;
    std::unique_ptr<TfmProcess> fmProcess;
    std::unique_ptr<TfmInformation> fmInformation;
    std::unique_ptr<TfmExit> fmExit;
    std::unique_ptr<TfmMemo> fmMemo;
    std::unique_ptr<TfmRecallPreset> fmRecallPreset;
    std::unique_ptr<TfmChannelName> fmChannelName;
    std::unique_ptr<TfmStorePreset> fmStorePreset;
    std::unique_ptr<TfmFactory> fmFactory;
    std::unique_ptr<TfmIdSelect> fmIdSelect;
    std::unique_ptr<TfmTest> fmTest;
    std::unique_ptr<TfmLinkSel> fmLinkSel;
    std::unique_ptr<TfmChNameList> fmChNameList;
    std::unique_ptr<TfmStoreName> fmStoreName;
    std::unique_ptr<TfmNetworkSetup> fmNetworkSetup;
    std::unique_ptr<TfmCopy> fmCopy;
    std::unique_ptr<TfmPhantomPotent> fmPhantomPotent;
    std::unique_ptr<TfmRvb> fmRvb;
    std::unique_ptr<TfmCamera> fmCamera;
    std::unique_ptr<TfmComp> fmComp;
    std::unique_ptr<TfmAutoMix> fmAutoMix;
    std::unique_ptr<TfmRs232Cmd> fmRs232Cmd;
    std::unique_ptr<TfmRs232CmdEnglish> fmRs232CmdEnglish;
    std::unique_ptr<TfmSubCtrl> fmSubCtrl;
    std::unique_ptr<TfmGroupCtrl> fmGroupCtrl;
    std::unique_ptr<TfmAec> fmAec;
};
