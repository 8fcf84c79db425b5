#pragma once

#include "platform/core/WakeEvent.h"
#include "protocol/LCmd.h"

#include <QString>

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A stand-in processor on the far side of a pty pair. The link under test opens Path();
// the peer cuts the frames written there (with its own cutting, not the editor's) and
// writes whatever its script answers to each. It can also write raw bytes, flood the link
// with one frame, or hang up.
class ScriptedPeer {
public:
    using Script = std::function<std::vector<BSTM>(const BSTM& request)>;

    // A reply frame as the processor sends it: its own ID in byte 2, then as a command.
    static BSTM Reply(std::uint8_t code, const BSTM& payload, std::uint8_t deviceId = 1);
    // An acknowledgement (code 0x01).
    static BSTM Ack(std::uint8_t deviceId = 1);
    // Answers every request with Ack().
    static std::vector<BSTM> AckEverything(const BSTM& request);

    explicit ScriptedPeer(Script script = AckEverything);
    ~ScriptedPeer();

    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    bool IsValid() const { return master >= 0; }
    const QString& Path() const { return path; }

    void SetScript(Script newScript);
    std::vector<BSTM> Received() const;
    std::size_t ReceivedCount() const;

    void WriteRaw(const BSTM& bytes);
    // Writes the frame over and over from a thread of its own until StopFlood.
    void StartFlood(BSTM frame);
    void StopFlood();
    // Stops answering and closes the far side, as a device that goes away.
    void HangUp();

private:
    void Serve();
    void Flood(BSTM frame);
    bool WriteAll(const BSTM& bytes, int abortFd);
    void Cut(const std::uint8_t* data, std::size_t count);

    int master = -1;
    int slave = -1;
    QString path;

    mutable std::mutex mutex;
    Script script;
    std::vector<BSTM> received;
    BSTM pending;
    std::mutex writeMutex;

    WakeEvent stopServing;
    WakeEvent stopFlooding;
    std::thread server;
    std::thread flooder;
};
