/*
 * Formats and reads numbers without regard to the user's locale: every printf call runs under a
 * per-thread switch to the C locale, and reading uses from_chars. FloatToStrF rounds through a
 * Decimal taken from a 40-decimal %e rendering. General and Exponent lay out those digits
 * themselves, while Fixed and Number go back to printf unless the integer part has more digits
 * than the precision.
 */
#include "platform/core/CFormat.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <string>
#include <vector>

namespace {

// Switches the calling thread to the C locale for the lifetime of the object.
class CLocaleScope {
public:
    // uselocale changes only the calling thread's locale and returns the one in force, which the
    // destructor puts back.
    CLocaleScope() : previous(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t CLocale()
    {
        // Created once and kept for the program's life; a base of locale_t{} makes newlocale build
        // a fresh object.
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        return c;
    }
    locale_t previous;
};

std::string VFormat(const char* format, va_list args)
{
    CLocaleScope scope;
    va_list copy;
    // The first vsnprintf only measures and uses up its va_list, so it gets a copy and the second
    // pass still has args.
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0)
        return {};
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(static_cast<std::size_t>(size));
    return text;
}

std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = VFormat(format, args);
    va_end(args);
    return text;
}

// A value rounded to a number of significant digits: its digits and decimal exponent
// (value = 0.d1d2d3... x 10^(exponent + 1)).
struct Decimal {
    bool negative = false;
    std::string digits; // significant digits, no point
    int exponent = 0;   // exponent of the first digit
};

// Rounds half away from zero on the decimal digits, as the displays always have.
Decimal ToDecimal(double value, int precision)
{
    // %.40e gives one digit, the point and 40 more, so there are 41 digits; precision is at most
    // 15, so the digit after the kept ones exists.
    const std::string text = Printf("%.40e", std::fabs(value));
    Decimal decimal;
    decimal.negative = std::signbit(value) && value != 0;
    decimal.exponent = std::stoi(text.substr(text.find('e') + 1));
    std::string all;
    for (char c : text.substr(0, text.find('e')))
        if (c != '.')
            all.push_back(c);
    decimal.digits = all.substr(0, static_cast<std::size_t>(precision));
    // Only the first dropped digit decides: 9.996 at precision 3 keeps 999, the carry turns it
    // into 000, and the lost carry becomes a leading 1 with the exponent raised, giving 1.00 x
    // 10^1.
    if (all[static_cast<std::size_t>(precision)] >= '5') {
        int i = precision - 1;
        for (; i >= 0 && decimal.digits[static_cast<std::size_t>(i)] == '9'; --i)
            decimal.digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++decimal.digits[static_cast<std::size_t>(i)];
        } else {
            decimal.digits.insert(decimal.digits.begin(), '1');
            decimal.digits.pop_back();
            ++decimal.exponent;
        }
    }
    return decimal;
}

std::string StripTrailingZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

std::string ExponentText(int exponent, int minimumDigits)
{
    std::string magnitude = std::to_string(std::abs(exponent));
    if (static_cast<int>(magnitude.size()) < minimumDigits)
        magnitude.insert(magnitude.begin(), static_cast<std::size_t>(minimumDigits) - magnitude.size(), '0');
    std::string text = exponent < 0 ? "E-" : "E+";
    text += magnitude;
    return text;
}

std::string Scientific(const Decimal& decimal, const std::string& mantissaDigits, int exponentDigits)
{
    std::string text = decimal.negative ? "-" : "";
    text += mantissaDigits.substr(0, 1);
    if (mantissaDigits.size() > 1) {
        text += '.';
        text += mantissaDigits.substr(1);
    }
    return text + ExponentText(decimal.exponent, exponentDigits);
}

std::string General(double value, int precision, int digits)
{
    if (value == 0)
        return "0";
    const Decimal decimal = ToDecimal(value, precision);
    const std::string significant = StripTrailingZeros(decimal.digits);
    // Fixed only when every integer digit is significant and the value is not below 0.00001:
    // 1234.5 at precision 3 has exponent 3, and 3 + 1 > 3 gives 1.23E+3 at exponent width 0.
    const bool fixed = decimal.exponent + 1 <= precision && std::fabs(value) >= 0.00001;
    if (!fixed)
        return Scientific(decimal, significant, digits);

    std::string text = decimal.negative ? "-" : "";
    if (decimal.exponent < 0) {
        text += "0.";
        // A negative exponent puts -exponent - 1 zeros after the point: 0.00123 has exponent -3,
        // which gives 0.00 followed by 123.
        text.append(static_cast<std::size_t>(-decimal.exponent - 1), '0');
        text += significant;
        return text;
    }
    const std::size_t integerDigits = static_cast<std::size_t>(decimal.exponent) + 1;
    std::string integerPart = significant.substr(0, std::min(integerDigits, significant.size()));
    // Integer digits beyond the significant ones become zeros: 1200 keeps 12 and pads it back to
    // 1200.
    integerPart.append(integerDigits - integerPart.size(), '0');
    text += integerPart;
    if (significant.size() > integerDigits) {
        text += '.';
        text += significant.substr(integerDigits);
    }
    return text;
}

std::string WithThousands(const std::string& fixed)
{
    const std::size_t start = fixed[0] == '-' ? 1 : 0;
    const std::size_t point = std::min(fixed.find('.'), fixed.size());
    std::string text = fixed;
    // Inserts leftward from the point, so positions still to the left do not move: -1234567.89
    // becomes -1234,567.89 and then -1,234,567.89.
    for (std::size_t i = point; i > start + 3; i -= 3)
        text.insert(i - 3, 1, ',');
    return text;
}

std::string FixedOrNumber(double value, int precision, int digits, bool thousands)
{
    const Decimal decimal = ToDecimal(value, precision);
    // With more integer digits than the precision allows, the result is scientific, keeping all
    // precision digits at the shortest exponent width.
    if (decimal.exponent + 1 > precision)
        return Scientific(decimal, decimal.digits, 0);
    const std::string text = Printf("%.*f", std::clamp(digits, 0, 18), value);
    return thousands ? WithThousands(text) : text;
}

template <typename Number>
std::optional<Number> ParseNumber(const QString& text)
{
    const std::string trimmed = text.trimmed().toStdString();
    // from_chars takes a minus sign but no plus sign; a plus sign may lead an unsigned number.
    const bool plus = !trimmed.empty() && trimmed[0] == '+';
    const char* begin = trimmed.data() + (plus ? 1 : 0);
    const char* end = trimmed.data() + trimmed.size();
    // Without this check, "+-5" would reach from_chars as "-5" and be read as -5.
    if (begin == end || (plus && *begin == '-'))
        return std::nullopt;
    Number value{};
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Trailing characters, or a value outside the type's range, refuse the whole text.
    if (error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

QString FormatC(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = VFormat(format, args);
    va_end(args);
    return QString::fromStdString(text);
}

QString FloatToStrF(double value, FloatFormat format, int precision, int digits)
{
    // Infinite and NaN values are handled first, because ToDecimal reads the exponent after an 'e'
    // that %e prints only for finite values.
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    precision = std::clamp(precision, 1, 15);
    // digits is clamped here only as the exponent width; Fixed and Number receive it unclamped, as
    // a count of decimals.
    const int exponentDigits = std::clamp(digits, 0, 4);
    std::string text;
    switch (format) {
    case FloatFormat::General:
        text = General(value, precision, exponentDigits);
        break;
    case FloatFormat::Exponent:
    {
        const Decimal decimal = ToDecimal(value, precision);
        text = Scientific(decimal, decimal.digits, exponentDigits);
        break;
    }
    case FloatFormat::Fixed:
        text = FixedOrNumber(value, precision, digits, false);
        break;
    case FloatFormat::Number:
        text = FixedOrNumber(value, precision, digits, true);
        break;
    }
    return QString::fromStdString(text);
}

std::optional<double> ParseFloatC(const QString& text)
{
    return ParseNumber<double>(text);
}

std::optional<int> ParseIntC(const QString& text)
{
    return ParseNumber<int>(text);
}
