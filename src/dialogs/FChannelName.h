#pragma once

#include "dialogs/EditorForm.h"

// The name dialog of one channel.
class TfmChannelName : public TitledDialog {
public:
    explicit TfmChannelName(EditorHost& host) : TitledDialog(host, "fmChannelName", "SID_CH_NAME") {}
};
