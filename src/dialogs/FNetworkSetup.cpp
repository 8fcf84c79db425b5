#include "dialogs/FNetworkSetup.h"

#include "platform/LEdit.h"

TfmNetworkSetup::TfmNetworkSetup(EditorHost& host)
    : TitledDialog(host, "fmNetworkSetup", "SID_SET_NETWORK"), edId(new LEdit(this))
{
    edId->setObjectName("edId");
    edId->setGeometry(136, 24, 88, 24);
    edId->setReadOnly(true);
    ShowDeviceId();
}

void TfmNetworkSetup::ShowDeviceId()
{
    edId->setText(QString::number(host.GetDeviceId()));
}
