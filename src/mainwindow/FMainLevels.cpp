// Level polling and the read-outs of the processor's meters and registers.

#include "mainwindow/TfmMain.h"

#include "dialogs/FAec.h"
#include "protocol/CommandCode.h"
#include "protocol/Commands.h"

void TfmMain::tmInLevelDetTimer()
{
    // Unforced: a poll still waiting is replaced by the next instead of piling up.
    SendCommand(CM_MCS_CMD(GetDeviceId(), CommandCode::CM_MCS_LEVELS), false);
}

void TfmMain::ShowLevels(std::span<const std::uint8_t>)
{
    // The meters and lamps this reply drives come with the level display.
}

void TfmMain::ShowGateLevels(std::span<const std::uint8_t>)
{
    // The gate page's meters come with the level display.
}

void TfmMain::ClearLevelMeters()
{
    // The meters to clear come with the level display.
}

void TfmMain::ShowAecReadValue(std::span<const std::uint8_t> payload)
{
    if (dialogs.fmAec)
        dialogs.fmAec->ShowDspRegister(static_cast<std::uint16_t>(payload[0] | payload[1] << 8));
}
