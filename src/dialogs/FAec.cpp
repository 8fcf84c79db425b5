#include "dialogs/FAec.h"

#include "platform/LLabel.h"
#include "platform/core/CFormat.h"

TfmAec::TfmAec(EditorHost& host)
    : TitledDialog(host, "fmAec", "SID_AEC_TITLE"),
      lbReadData(AddLabel("lbReadData", {24, 24, 96, 20})),
      lbCsReadData(AddLabel("lbCsReadData", {240, 24, 96, 20}))
{
}

void TfmAec::ShowDspRegister(std::uint16_t value)
{
    lbReadData->SetCaption(FormatC("%04x", value));
}

void TfmAec::ShowCodecRegister(std::uint8_t value)
{
    lbCsReadData->SetCaption(FormatC("%02x", value));
}
