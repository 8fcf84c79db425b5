#pragma once

#include "protocol/LCmd.h"

// A command as the wire frame the links carry.
inline BSTM Frame(const LCmd& command)
{
    return command.ToBytes(LCmd::ModeFrame);
}
