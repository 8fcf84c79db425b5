/*
 * Turns names into fixed GBK fields and back: text is encoded by ToAnsiBuffer, cut to its longest
 * prefix that ends between characters, and padded with zeros or blanks; a field is decoded up to
 * its first zero byte.
 */
#include "protocol/NameBytes.h"

#include "protocol/AnsiText.h"

#include <algorithm>

namespace {

bool IsGbkLeadByte(std::uint8_t byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

// The longest prefix of at most limit bytes that ends between two characters.
std::size_t WholeCharacterLength(const BSTM& bytes, std::size_t limit)
{
    // Steps one character at a time, two bytes per lead byte: bytes 41 B0 A1 with limit 2 stop at
    // 1, as the pair would end at 3; min undoes a step past a trailing lead byte.
    std::size_t length = 0;
    while (length < bytes.size()) {
        const std::size_t width = IsGbkLeadByte(bytes[length]) ? 2 : 1;
        if (length + width > limit)
            break;
        length += width;
    }
    return std::min(length, bytes.size());
}

template <std::size_t Size>
std::array<std::uint8_t, Size> NameField(const QString& text, std::uint8_t padding)
{
    const BSTM bytes = ToAnsiBuffer(text);
    std::array<std::uint8_t, Size> field;
    field.fill(padding);
    std::copy_n(bytes.begin(), WholeCharacterLength(bytes, Size), field.begin());
    return field;
}

} // namespace

ChannelNameBytes ToChannelNameBytes(const QString& text)
{
    return NameField<std::tuple_size_v<ChannelNameBytes>>(text, 0);
}

PresetNameBytes ToPresetNameBytes(const QString& text)
{
    return NameField<std::tuple_size_v<PresetNameBytes>>(text, ' ');
}

QString NameText(std::span<const std::uint8_t> field)
{
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return FromAnsiBytes(field.first(static_cast<std::size_t>(end - field.begin())));
}
