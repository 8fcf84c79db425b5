#pragma once

#include "protocol/LCmd.h"
#include "protocol/ModelHost.h"
#include "protocol/PresetNameLists.h"

#include <cstdint>
#include <utility>
#include <vector>

// A main window stand-in that keeps every command handed to it, in order.
class RecordingHost : public ModelHost {
public:
    struct Sent {
        LCmd command;
        bool force;
    };

    std::uint8_t GetDeviceId() const override { return deviceId; }
    bool IsRefreshing() const override { return refreshing; }
    void SendCommand(const LCmd& command, bool force) override { sent.push_back({command, force}); }
    void MarkCurveDirty(int channel) override { dirtyCurves.push_back(channel); }

    std::vector<std::uint8_t> SentCodes() const
    {
        std::vector<std::uint8_t> codes;
        for (const Sent& s : sent)
            codes.push_back(s.command.GetCode());
        return codes;
    }

    std::uint8_t deviceId = 1;
    bool refreshing = false;
    std::vector<Sent> sent;
    std::vector<int> dirtyCurves;
};

// The store and recall preset lists, as the rows the model set, in order.
class RecordingPresetLists : public PresetNameLists {
public:
    using Row = std::pair<int, PresetNameBytes>;

    void SetRecallPresetName(int row, const PresetNameBytes& name) override { recall.emplace_back(row, name); }
    void SetStorePresetName(int row, const PresetNameBytes& name) override { store.emplace_back(row, name); }

    std::vector<Row> recall;
    std::vector<Row> store;
};
