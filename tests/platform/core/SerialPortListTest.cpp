/*
 * Checks that SortSerialPorts orders paths by their trailing number, with a path that has none
 * placed first.
 */
#include "platform/core/SerialPortList.h"

#include <gtest/gtest.h>

TEST(SerialPortList, OrdersPathsByTheirTrailingNumber)
{
    QStringList ports = {"/dev/ttyS10", "/dev/ttyUSB3", "/dev/ttyS1", "/dev/pts/12", "/dev/rfcomm", "/dev/ttyS3"};
    SortSerialPorts(ports);
    EXPECT_EQ(ports, (QStringList{"/dev/rfcomm", "/dev/ttyS1", "/dev/ttyS3", "/dev/ttyUSB3", "/dev/ttyS10", "/dev/pts/12"}));
}
