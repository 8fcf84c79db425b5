#pragma once

#include "protocol/LUsbProc.h"
#include "protocol/TraceSink.h"
#include "protocol/UsbCarrier.h"

#include "support/FakeHid.h"
#include "support/RecordingCarrierListeners.h"
#include "support/RecordingListener.h"

#include <QStringList>

#include <memory>

// A USB link on a fake processor device: the bus, the device, the carrier with its owner
// and its traffic log, and the link with its owner.
struct UsbLinkRig {
    // Plugs the device in, holds it and opens the link; false when a step fails.
    bool Start()
    {
        sink.SetEnabled(true);
        bus.Plug(processor);
        carrier.Enumerate();
        return carrier.IsDeviceHeld() && link->Open();
    }

    FakeHidBackend bus;
    FakeHidDevice processor{QStringLiteral("/dev/fake-hidraw0"), UsbCarrier::VendorId, UsbCarrier::ProductId};
    RecordingUsbListener owner;
    QStringList lines;
    TraceSink sink{[this](const QString& line) { lines << line; }};
    UsbCarrier carrier{bus, owner, &sink};
    RecordingListener listener;
    std::unique_ptr<LUsbProc> link = std::make_unique<LUsbProc>(listener, 1, carrier);
};
