#pragma once

#include "protocol/LCmd.h"

#include <optional>

// How the USB link's frames travel in HID reports: one frame per report, from the first
// data byte on; the frame's length byte (data byte 4) tells how many bytes belong to it.

// Report ID 0, the frame, then padding up to the device's output report length; empty when
// the frame does not fit.
BSTM OutputReport(const BSTM& frame, int reportLength);

// The frame an input report carries. None for a report too short for a frame or for the
// frame its length byte announces, and for a length byte of 0, which announces no frame.
std::optional<BSTM> FrameOfInputReport(const BSTM& data);

// The data bytes the traffic log shows for an input report: those of the announced frame
// that the report holds.
BSTM LoggedReportBytes(const BSTM& data);
