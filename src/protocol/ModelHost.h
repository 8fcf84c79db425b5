#pragma once

#include "protocol/LCmd.h"

#include <cstdint>

// What the parameter model needs of the main window: the device ID for the commands it
// builds, whether the window is filling its controls (then most setters only store), the
// door to the open link, and the curve redraw of an edited channel.
class ModelHost {
public:
    virtual std::uint8_t GetDeviceId() const = 0;
    virtual bool IsRefreshing() const = 0;
    // Unforced commands may replace a waiting command of the same code; forced ones never do.
    virtual void SendCommand(const LCmd& command, bool force) = 0;
    virtual void MarkCurveDirty(int channel) = 0;

protected:
    ModelHost() = default;
    ~ModelHost() = default;
    ModelHost(const ModelHost&) = default;
    ModelHost& operator=(const ModelHost&) = default;
};
