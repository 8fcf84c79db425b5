#pragma once

#include "protocol/LUnitControl.h"

#include "support/RecordingHost.h"

#include <gtest/gtest.h>

#include <string>

// A model on a recording host, with the image readable by offset.
class ModelFixture : public ::testing::Test {
protected:

    std::string ImageText(std::size_t offset, std::size_t size) const
    {
        const auto& image = model.GetImage();
        return std::string(image.begin() + static_cast<std::ptrdiff_t>(offset),
                           image.begin() + static_cast<std::ptrdiff_t>(offset + size));
    }

    // Sets a channel's stored link mask without sending anything.
    void StoreLinkMask(int channel, std::uint16_t mask)
    {
        host.refreshing = true;
        model.SetLinkGroup(channel, mask);
        host.refreshing = false;
    }

    RecordingHost host;
    RecordingPresetLists presetLists;
    LUnitControl model{host, presetLists};
};
