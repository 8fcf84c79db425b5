#pragma once

#include <QStringList>

// The serial ports the system knows, as device paths (/dev/ttyS0, /dev/ttyUSB1, ...),
// in the order SortSerialPorts gives.
QStringList SystemSerialPorts();

// Orders device paths by the number their names end in (ttyS2 before ttyS10), then by name;
// a path without a number comes first.
void SortSerialPorts(QStringList& paths);
