/*
 * Formats frames as hex lines for the traffic log. In sent lock and unlock frames, the password
 * bytes and, when present, the last byte are shown as "** " instead of their values.
 */
#include "protocol/TrafficLine.h"

#include "protocol/CommandCode.h"

#include <cstddef>

namespace {

using namespace FrameLayout;

constexpr std::size_t PasswordLength = 4;

struct ByteRange {
    std::size_t first = 0;
    std::size_t end = 0;
    bool Holds(std::size_t index) const { return index >= first && index < end; }
};

// Where a frame carries a password: after the leading byte of an unlock, at the start of a lock.
ByteRange PasswordBytes(const BSTM& frame)
{
    // A frame too short to hold a command code gets no mask.
    if (frame.size() <= CodeOffset)
        return {};
    switch (frame[CodeOffset]) {
    case CommandCode::CM_MCS_PASS_SUBMIT:
        // The unlock password starts one byte into the payload; the lock password starts at the
        // payload's first byte.
        return {PayloadOffset + 1, PayloadOffset + 1 + PasswordLength};
    case CommandCode::CM_MCS_SET_LOCK:
        return {PayloadOffset, PayloadOffset + PasswordLength};
    default:
        return {};
    }
}

QString TrafficLine(const QString& prefix, const BSTM& frame, ByteRange masked, bool maskCheckByte)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    QString line = prefix;
    line.reserve(prefix.size() + 3 * static_cast<qsizetype>(frame.size()));
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // A masked byte takes the same three characters as a shown one, so columns still line up.
        if (masked.Holds(i) || (maskCheckByte && i + 1 == frame.size())) {
            line += QStringLiteral("** ");
            continue;
        }
        line += QChar(Digits[frame[i] >> 4]);
        line += QChar(Digits[frame[i] & 0x0F]);
        line += QChar(' ');
    }
    return line;
}

} // namespace

QString ReceivedTrafficLine(const QString& prefix, const BSTM& frame)
{
    return TrafficLine(prefix, frame, {}, false);
}

QString SentTrafficLine(const QString& prefix, const BSTM& frame)
{
    const ByteRange password = PasswordBytes(frame);
    // The last byte is masked only for a frame that has a password and extends more than two bytes
    // past it; other frames show every byte.
    const bool checkByteFollows = password.end > password.first && frame.size() > password.end + 2;
    return TrafficLine(prefix, frame, password, checkByteFollows);
}
