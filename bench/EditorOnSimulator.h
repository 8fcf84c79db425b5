#pragma once

#include "dialogs/FProcess.h"
#include "mainwindow/TfmMain.h"
#include "platform/ModalScript.h"

#include "simulator/Device.h"
#include "simulator/PresetStream.h"
#include "simulator/PtyServer.h"
#include "simulator/RealisticUnit.h"
#include "simulator/TcpServer.h"
#include "support/EditorStart.h"
#include "support/FakeHid.h"

#include "WireExchange.h"

#include <initializer_list>
#include <optional>

// The editor's main window, started as the tests start it, with the simulated processor on a
// pty pair and on a TCP port of 127.0.0.1 (left out of the start-up scan, which finds nothing),
// holding the realistic unit. Every modal window a transfer brings up is answered as a person
// would: the progress window is left to close by itself, a file dialog chooses `saveAs`,
// anything else is cancelled and counted.
class EditorOnSimulator {
public:
    // The processor holds the given presets (1 to 21), each a copy of its present settings.
    explicit EditorOnSimulator(std::initializer_list<int> storedPresets)
    {
        device.SetImage(zpt550sim::RealisticUnitImage());
        zpt550sim::Bytes stream = zpt550sim::RecordToStream(device.Image());
        stream[0] = zpt550sim::StoredFlag;
        for (const int preset : storedPresets)
            device.SetPresetSlot(preset, stream);
        path = QString::fromStdString(server.Start());
        main.CreateDialogs();
        main.show();
        started = AnswerStartUpScanWithDemo(modals);
        AnswerEveryTransferWindow();
    }

    // False when the editor did not come up idle in demo mode.
    bool Started() const { return started; }

    // Opens the link as the scan would; the read-out follows by itself.
    void OpenLink()
    {
        main.SetComPortName(path);
        main.OpenSerialLink();
    }

    // The same over the network, to the simulator's TCP port.
    void OpenNetworkLink()
    {
        main.SetDeviceAddress(Loopback);
        main.OpenNetworkLink();
    }

    // Bounds a run whose processor stopped answering; no timing expectation.
    static constexpr int GiveUpMs = 60000;

    // Waits for the keep-alive that ends the exchange the simulator's record began with: a
    // read-out or a unit upload. The record is copied only when a frame was added to it, so the
    // waiting takes no time from the editor on the same thread.
    std::optional<WireExchange> AwaitKeepAlive()
    {
        std::optional<WireExchange> exchange;
        std::size_t seen = 0;
        WaitFor(
            [&] {
                if (!device.WaitForReceivedFrames(seen + 1, std::chrono::milliseconds::zero()))
                    return false;
                const std::vector<zpt550sim::ReceivedFrame> record = device.ReceivedFrames();
                seen = record.size();
                return (exchange = ExchangeUpToKeepAlive(record)).has_value();
            },
            GiveUpMs);
        return exchange;
    }

    // True once no transfer is left running and the progress window is gone.
    bool Idle()
    {
        const TfmProcess& progress = *main.Dialogs().fmProcess;
        return !progress.IsRunning() && !progress.isVisible();
    }

    QString saveAs;
    int unexpectedWindows = 0;

    zpt550sim::Device device;
    zpt550sim::PtyServer server{device};
    zpt550sim::TcpServer tcpServer{device};
    ModalScript modals;
    FakeHidBackend hidBus;
    TfmMain main{WithPort(tcpServer.Start()), &hidBus};

private:
    static constexpr std::uint32_t Loopback = 0x7F000001;

    // No address yet, so the start-up scan leaves the network out.
    static LinkEnvironment WithPort(std::uint16_t port)
    {
        LinkEnvironment environment = NoDevices();
        environment.devicePort = port;
        return environment;
    }

    // One answer stands by at any time: each answer queues the next before it returns.
    void AnswerEveryTransferWindow()
    {
        modals.Answer([this](const ModalRequest& request) {
            AnswerEveryTransferWindow();
            if (request.fileName) {
                *request.fileName = saveAs;
                return int(mrOk);
            }
            if (request.formName == "fmProcess")
                return LetTheProgressWindowClose(request);
            ++unexpectedWindows;
            return int(mrCancel);
        });
    }

    QString path;
    bool started = false;
};
