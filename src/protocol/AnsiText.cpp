#include "protocol/AnsiText.h"

#include <QList>

#include <cerrno>
#include <iconv.h>

namespace {

// One iconv conversion descriptor for the length of a call.
class Converter {
public:
    Converter(const char* to, const char* from) : descriptor(iconv_open(to, from)) {}
    ~Converter()
    {
        if (IsOpen())
            iconv_close(descriptor);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool IsOpen() const { return descriptor != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of [in, in + inSize) as possible into out; returns false on a
    // sequence the target or source cannot represent (errno tells which).
    bool Convert(const char*& in, std::size_t& inSize, char*& out, std::size_t& outSize)
    {
        return iconv(descriptor, const_cast<char**>(&in), &inSize, &out, &outSize) != static_cast<std::size_t>(-1);
    }

    void Reset() { iconv(descriptor, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t descriptor;
};

constexpr char Unknown = '?';

} // namespace

BSTM ToAnsiBuffer(const QString& text)
{
    BSTM bytes;
    Converter converter("GBK", "UTF-32LE");
    for (char32_t codePoint : text.toUcs4()) {
        if (codePoint == 0)
            break;
        const char unit[4] = {static_cast<char>(codePoint & 0xFF), static_cast<char>((codePoint >> 8) & 0xFF),
                              static_cast<char>((codePoint >> 16) & 0xFF), static_cast<char>(codePoint >> 24)};
        char encoded[8];
        const char* in = unit;
        std::size_t inSize = sizeof unit;
        char* out = encoded;
        std::size_t outSize = sizeof encoded;
        if (converter.IsOpen() && converter.Convert(in, inSize, out, outSize)) {
            bytes.insert(bytes.end(), encoded, out);
        } else {
            converter.Reset();
            bytes.push_back(Unknown);
        }
    }
    return bytes;
}

QString FromAnsiBytes(std::span<const std::uint8_t> bytes)
{
    Converter converter("UTF-8", "GBK");
    if (!converter.IsOpen())
        return QString(static_cast<qsizetype>(bytes.size()), QChar(Unknown));

    std::string utf8;
    const char* in = reinterpret_cast<const char*>(bytes.data());
    std::size_t inSize = bytes.size();
    while (inSize > 0) {
        char buffer[64];
        char* out = buffer;
        std::size_t outSize = sizeof buffer;
        const bool complete = converter.Convert(in, inSize, out, outSize);
        utf8.append(buffer, out);
        if (complete || errno == E2BIG)
            continue;
        // Not GBK here (EILSEQ) or cut off at the end (EINVAL): mark one byte and go on.
        converter.Reset();
        utf8.push_back(Unknown);
        ++in;
        --inSize;
    }
    return QString::fromStdString(utf8);
}
