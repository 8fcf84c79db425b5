/*
 * Each constructor hands LCmd the id and the class's code, then appends the payload fields through
 * AppendByte, AppendWord, AppendLong and AppendBytes. The order of these calls is the frame layout
 * the processor reads. TargetPayloadBytes also expects the target bytes first, so reordering
 * fields breaks both decoding and coalescing. Free-length data is cut to the class's MaxData
 * before any byte is appended.
 */
#include "protocol/Commands.h"

#include "protocol/CommandCode.h"

#include <algorithm>

namespace Code = CommandCode;

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t id, std::uint8_t code) : LCmd(id, code) {}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint32_t b0) : LCmd(id, code)
{
    AppendByte(b0);
}

// Each longer overload delegates to the one with one byte fewer, so the bytes land in argument
// order b0, b1, b2, b3.
CM_MCS_CMD::CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint32_t b0, std::uint32_t b1)
    : CM_MCS_CMD(id, code, b0)
{
    AppendByte(b1);
}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint32_t b0, std::uint32_t b1, std::uint32_t b2)
    : CM_MCS_CMD(id, code, b0, b1)
{
    AppendByte(b2);
}

CM_MCS_CMD::CM_MCS_CMD(std::uint8_t id, std::uint8_t code, std::uint32_t b0, std::uint32_t b1, std::uint32_t b2,
                       std::uint32_t b3)
    : CM_MCS_CMD(id, code, b0, b1, b2)
{
    AppendByte(b3);
}


namespace {

// Copies at most the limit; the classes that take free-length data document their limit.
std::span<const std::uint8_t> Limited(std::span<const std::uint8_t> data, std::size_t limit)
{
    // data.first never goes beyond the span, so shorter input passes whole. For example, 300 bytes
    // with limit 251 gives the first 251 and drops the rest.
    return data.first(std::min(data.size(), limit));
}

} // namespace

CM_MCS_MCU_RESET::CM_MCS_MCU_RESET(std::uint8_t id) : LCmd(id, Code::CM_MCS_MCU_RESET) {}

CM_MCS_DELAYUNIT::CM_MCS_DELAYUNIT(std::uint8_t id, std::uint32_t unit) : LCmd(id, Code::CM_MCS_DELAYUNIT)
{
    AppendByte(unit);
}

CM_MCS_READ_EEPROM::CM_MCS_READ_EEPROM(std::uint8_t id, std::uint32_t address, std::uint32_t count)
    : LCmd(id, Code::CM_MCS_READ_EEPROM)
{
    AppendWord(address);
    AppendByte(count);
}

CM_MCS_WRITE_EEPROM::CM_MCS_WRITE_EEPROM(std::uint8_t id, std::uint32_t address, std::span<const std::uint8_t> data)
    : LCmd(id, Code::CM_MCS_WRITE_EEPROM)
{
    // The count byte comes from the cut size, so it always matches the bytes that follow rather
    // than the caller's original length.
    const auto bytes = Limited(data, MaxData);
    AppendWord(address);
    AppendByte(static_cast<std::uint32_t>(bytes.size()));
    AppendBytes(bytes.data(), bytes.size());
}

CM_MCS_DOWNLOAD::CM_MCS_DOWNLOAD(std::uint8_t id, std::uint32_t presetIndex, std::uint32_t part,
                                 std::span<const std::uint8_t> data)
    : LCmd(id, Code::CM_MCS_DOWNLOAD)
{
    // No count byte is written here, unlike CM_MCS_WRITE_EEPROM. Part is appended before
    // presetIndex.
    const auto bytes = Limited(data, MaxData);
    AppendByte(part);
    AppendByte(presetIndex);
    AppendBytes(bytes.data(), bytes.size());
}

CM_MCS_PRESETNAME::CM_MCS_PRESETNAME(std::uint8_t id, const PresetNameBytes& name)
    : LCmd(id, Code::CM_MCS_PRESETNAME)
{
    // The fixed-size array means exactly PresetNameSize bytes go out, whatever the text.
    AppendBytes(name.data(), name.size());
}

CM_MCS_PASS_SUBMIT::CM_MCS_PASS_SUBMIT(std::uint8_t id, std::uint32_t leading, const PasswordBytes& password)
    : LCmd(id, Code::CM_MCS_PASS_SUBMIT)
{
    // The leading byte comes before the four password bytes.
    AppendByte(leading);
    AppendBytes(password.data(), password.size());
}

CM_MCS_SET_LOCK::CM_MCS_SET_LOCK(std::uint8_t id, const PasswordBytes& password) : LCmd(id, Code::CM_MCS_SET_LOCK)
{
    AppendBytes(password.data(), password.size());
}

CM_MCS_COMP::CM_MCS_COMP(std::uint8_t id, std::uint32_t channel, std::uint32_t w0, std::uint32_t w1)
    : LCmd(id, Code::CM_MCS_COMP)
{
    // The channel byte comes first because it is the coalescing target. The two packed words
    // follow.
    AppendByte(channel);
    AppendLong(w0);
    AppendLong(w1);
}

CM_MCS_LOW_PASS::CM_MCS_LOW_PASS(std::uint8_t id, std::uint32_t channel, std::uint32_t frequencyCode,
                                 std::uint32_t slopeType)
    : LCmd(id, Code::CM_MCS_LOW_PASS)
{
    AppendByte(channel);
    AppendWord(frequencyCode);
    AppendByte(slopeType);
}

CM_MCS_HIGH_PASS::CM_MCS_HIGH_PASS(std::uint8_t id, std::uint32_t channel, std::uint32_t frequencyCode,
                                   std::uint32_t slopeType)
    : LCmd(id, Code::CM_MCS_HIGH_PASS)
{
    AppendByte(channel);
    AppendWord(frequencyCode);
    AppendByte(slopeType);
}

CM_MCS_PEQ::CM_MCS_PEQ(std::uint8_t id, std::uint32_t channel, std::uint32_t band, std::uint32_t w,
                       std::uint32_t h, std::uint32_t bypass)
    : LCmd(id, Code::CM_MCS_PEQ)
{
    // Channel and band lead as the two target bytes. Then come w (gain and frequency codes), the
    // word h (Q code and type) and a separate bypass byte.
    AppendByte(channel);
    AppendByte(band);
    AppendLong(w);
    AppendWord(h);
    AppendByte(bypass);
}

CM_MCS_GAIN::CM_MCS_GAIN(std::uint8_t id, std::uint32_t channel, std::uint32_t gain) : LCmd(id, Code::CM_MCS_GAIN)
{
    AppendByte(channel);
    AppendWord(gain);
}

CM_MCS_MUTE::CM_MCS_MUTE(std::uint8_t id, std::uint32_t channel, std::uint32_t mute) : LCmd(id, Code::CM_MCS_MUTE)
{
    AppendByte(channel);
    AppendByte(mute);
}

CM_MCS_POLARITY::CM_MCS_POLARITY(std::uint8_t id, std::uint32_t channel, std::uint32_t polarity)
    : LCmd(id, Code::CM_MCS_POLARITY)
{
    AppendByte(channel);
    // Normalised, so a polarity of 2 or 0xFFFFFFFF is sent as 1.
    AppendByte(polarity != 0 ? 1 : 0);
}

CM_MCS_DELAY::CM_MCS_DELAY(std::uint8_t id, std::uint32_t channel, std::uint32_t delay)
    : LCmd(id, Code::CM_MCS_DELAY)
{
    AppendByte(channel);
    AppendWord(delay);
}

CM_MCS_WORK_MODE::CM_MCS_WORK_MODE(std::uint8_t id, std::uint32_t signalType, std::uint32_t sineIndex)
    : LCmd(id, Code::CM_MCS_WORK_MODE)
{
    AppendByte(signalType);
    AppendByte(sineIndex);
}

CM_MCS_MATRIX::CM_MCS_MATRIX(std::uint8_t id, std::uint32_t channel, std::uint32_t mask)
    : LCmd(id, Code::CM_MCS_MATRIX)
{
    AppendByte(channel);
    AppendWord(mask);
}

CM_MCS_CHANNEL_NAME::CM_MCS_CHANNEL_NAME(std::uint8_t id, std::uint32_t channel, const ChannelNameBytes& name)
    : LCmd(id, Code::CM_MCS_CHANNEL_NAME)
{
    AppendByte(channel);
    AppendBytes(name.data(), name.size());
}

CM_MCS_GATE::CM_MCS_GATE(std::uint8_t id, std::uint32_t channel, std::uint32_t w0, std::uint32_t h)
    : LCmd(id, Code::CM_MCS_GATE)
{
    AppendByte(channel);
    AppendLong(w0);
    AppendWord(h);
}

CM_MCS_DSP_SUB_CTRL::CM_MCS_DSP_SUB_CTRL(std::uint8_t id, std::uint32_t selector, std::uint32_t w)
    : LCmd(id, Code::CM_MCS_DSP_SUB_CTRL)
{
    AppendByte(selector);
    AppendLong(w);
}

// No target byte. Under AddressSameTarget every reverb frame counts as one setting, as does every
// echo frame below.
CM_MCS_RVB::CM_MCS_RVB(std::uint8_t id, std::uint32_t w0, std::uint32_t w1) : LCmd(id, Code::CM_MCS_RVB)
{
    AppendLong(w0);
    AppendLong(w1);
}

CM_MCS_ECHO::CM_MCS_ECHO(std::uint8_t id, std::uint32_t w0, std::uint32_t w1) : LCmd(id, Code::CM_MCS_ECHO)
{
    AppendLong(w0);
    AppendLong(w1);
}

CM_MCS_MIX_GATE::CM_MCS_MIX_GATE(std::uint8_t id, std::uint32_t block, std::uint32_t w0, std::uint32_t w1,
                                 std::uint32_t h)
    : LCmd(id, Code::CM_MCS_MIX_GATE)
{
    // Block first so automatic-mixer and camera-tracking frames coalesce separately.
    AppendByte(block);
    AppendLong(w0);
    AppendLong(w1);
    AppendWord(h);
}

CM_MCS_GROUP_CTRL::CM_MCS_GROUP_CTRL(std::uint8_t id, std::uint32_t group, std::uint32_t w)
    : LCmd(id, Code::CM_MCS_GROUP_CTRL)
{
    // The bytes of w go out low first as three single bytes rather than through AppendLong:
    // volume, mute, then members.
    AppendByte(group);
    AppendByte(w);
    AppendByte(w >> 8);
    AppendByte(w >> 16);
}
