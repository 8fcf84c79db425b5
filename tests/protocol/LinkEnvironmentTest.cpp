/*
 * Checks how the link settings are parsed. Dotted IPv4 text becomes a 32-bit value with the first
 * octet in the top byte, and back again. Ports must lie between 1 and 65535, and serial port lists
 * are separated by "::". LinkEnvironment::BuiltIn gives the defaults. FromProcess lays the
 * ZPT550_* environment variables over them: a value that fails to parse keeps its default, and a
 * set but empty serial list counts as an explicit empty list.
 */
#include "protocol/LinkEnvironment.h"

#include <gtest/gtest.h>

TEST(LinkEnvironment, ReadsDottedAddressesAndRefusesAnythingElse)
{
    EXPECT_EQ(ParseDottedIp("127.0.0.1"), 0x7F000001u);
    EXPECT_EQ(ParseDottedIp("0.0.0.0"), 0u);
    EXPECT_EQ(ParseDottedIp("255.255.255.255"), 0xFFFFFFFFu);
    // Each string fails for its own reason: too few or too many fields, an octet above 255 or
    // below zero, non-digits, an empty field, or a blank inside a field.
    for (const char* text : {"", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1.2.3.-1", "a.b.c.d", "1..2.3", "1.2.3. 4"})
        EXPECT_FALSE(ParseDottedIp(text)) << text;
    EXPECT_EQ(DottedIpText(0x7F000001u), "127.0.0.1");
}

TEST(LinkEnvironment, ReadsPortsAndSerialPortLists)
{
    // 0 and 65536 fall just outside 1 to 65535, and a trailing non-digit makes the whole port text
    // fail.
    EXPECT_EQ(ParseTcpPort("9761"), 9761);
    EXPECT_FALSE(ParseTcpPort("0"));
    EXPECT_FALSE(ParseTcpPort("65536"));
    EXPECT_FALSE(ParseTcpPort("97x"));
    // A double colon separates entries, so the single slashes inside device paths stay part of
    // each entry.
    EXPECT_EQ(ParseSerialPortList("/dev/pts/3::/dev/ttyS0"), (QStringList{"/dev/pts/3", "/dev/ttyS0"}));
    EXPECT_TRUE(ParseSerialPortList("").isEmpty());
}

TEST(LinkEnvironment, TheProcessEnvironmentOverridesTheBuiltInPlaces)
{
    const LinkEnvironment builtIn = LinkEnvironment::BuiltIn();
    EXPECT_EQ(DottedIpText(builtIn.deviceIp), "192.168.1.101");
    EXPECT_EQ(builtIn.devicePort, 9761);
    // serialPorts is optional, and the built-in settings leave it unset. An unset list is
    // different from an empty one.
    EXPECT_FALSE(builtIn.serialPorts);

    // The variables are set just before FromProcess and removed right after it, so later tests see
    // only the built-in values.
    qputenv("ZPT550_DEVICE_IP", "0.0.0.0");
    qputenv("ZPT550_DEVICE_PORT", "not a port");
    qputenv("ZPT550_SERIAL_PORTS", "");
    const LinkEnvironment overridden = LinkEnvironment::FromProcess();
    qunsetenv("ZPT550_DEVICE_IP");
    qunsetenv("ZPT550_DEVICE_PORT");
    qunsetenv("ZPT550_SERIAL_PORTS");
    EXPECT_EQ(overridden.deviceIp, 0u) << "no known address";
    EXPECT_EQ(overridden.devicePort, 9761) << "a value that does not parse keeps the built-in one";
    ASSERT_TRUE(overridden.serialPorts);
    EXPECT_TRUE(overridden.serialPorts->isEmpty()) << "set but empty means no serial port at all";
}
