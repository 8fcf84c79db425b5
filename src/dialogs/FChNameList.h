#pragma once

#include "dialogs/EditorForm.h"

// The channel-name list.
class TfmChNameList : public TitledDialog {
public:
    explicit TfmChNameList(EditorHost& host) : TitledDialog(host, "fmChNameList", "SID_CH_NAME_LIST") {}
};
