#pragma once

#include "dialogs/EditorForm.h"
#include "platform/core/Timer.h"

class LComboBox;
class QProgressBar;

// The scan dialog: tries the USB device, or else the processor's network address, and then
// every serial port, one attempt at a time until a processor answers. It opens no link
// itself: each attempt is the main window's open operation, which reports the outcome back
// with ReportAttempt or ReportLinkBroken.
class TfmNetwork : public EditorForm {
    Q_OBJECT
public:
    static constexpr int SerialAttemptMs = 10000;
    static constexpr int UsbOrNetworkAttemptMs = 6000;

    explicit TfmNetwork(EditorHost& host);

    void RestartScan();
    // succeeded: the processor's identity arrived; otherwise the attempt failed.
    void ReportAttempt(bool succeeded);
    bool AttemptSucceeded() const { return result == 1; }
    void ReportLinkBroken();
    void ResetScanProgress();
    // A line about the attempt under way, such as the TCP connection's state.
    void ShowStatus(const QString& text);

    void btnOKClick();
    void btnIdClick();
    void btnExitClick();

    QString StatusText() const;
    QString AttemptText() const;
    bool ButtonsEnabled() const;

protected:
    void FormShow() override;

private:
    void StartScan();
    void EnableButtons(bool enabled);
    void ShowSerialAttempt(const QString& port);
    void tmConnectTimer();
    void tmLinkBrokenTimer();
    void tmWatchDogTimer();
    void tmRunComConnectTimer();
    void tmRunUsbConnectTimer();
    void tmRunNetConnectTimer();
    void StartWatchDog(int ms);

    LLabel* lblScan;
    LLabel* lblDeviceID;
    LComboBox* cbCOM;
    QProgressBar* pbScan;
    LBitmapButton* btnOK;
    LBitmapButton* btnId;
    LBitmapButton* btnExit;
    Timer tmConnect{100};
    Timer tmLinkBroken{100};
    Timer tmWatchDog{SerialAttemptMs};
    Timer tmRunComConnect{100};
    Timer tmRunUsbConnect{100};
    Timer tmRunNetConnect{100};

    int result = 0;
    int attempt = 0;
    // 1 when the scan began with the USB or the network attempt.
    int extraAttempts = 0;
};
