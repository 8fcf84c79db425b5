/*
 * Builds the control-code table as one HTML string per language. Rs232DocumentHtml joins a title
 * and intro, the nine-byte layout table, and one section per command type from Rs232CodeTypes.
 * Each type section shows its command byte, what V1 to V3 take, and an example code built with
 * Rs232ControlCode. All fixed wording comes from the two DocumentTexts tables, while item names,
 * values and volume labels come from the code-type catalog, so the document follows the catalog
 * when it changes. Values are printed as upper-case hex inside a fixed-font span.
 */
#include "dialogs/Rs232DocumentText.h"

#include "platform/Colors.h"
#include "protocol/Rs232ControlCode.h"

#include <QStringList>


using Rs232CodeTypes::CodeType;
using Rs232CodeTypes::Language;
using Rs232CodeTypes::Selector;
using Field = Rs232ControlCode::Field;

namespace {

// The fixed wording of the document in one language, as UTF-8 literals read with fromUtf8.
// frameRows holds the field name and value of each of the nine code bytes in order. volumeRule has
// ten placeholders, which VolumeRule fills, and whenV1Is has one, which takes a V1 item name.
struct DocumentTexts {
    const char* title;
    const char* intro;
    const char* layoutHeading;
    const char* byteColumn;
    const char* fieldColumn;
    const char* valueColumn;
    const char* frameRows[9][2];
    const char* typesHeading;
    const char* choiceColumn;
    const char* rowNames[3];
    const char* notUsed;
    const char* fixed;
    const char* whenV1Is;
    const char* volumeRule;
    const char* gridRule;
    const char* example;
};

// Both tables are function-local statics built on first use; English gets the English table and
// every other language gets the Chinese one.
const DocumentTexts& TextsOf(Language language)
{
    static const DocumentTexts english{
            "RS-232 Control Code Table",
            "An external control system (a touch panel or a room controller) drives the processor over RS-232 with one "
            "control code per command. A code is 9 bytes, written here as 18 hexadecimal characters; it has no length "
            "byte and no checksum. The builder in the Help menu composes any code of this table.",
            "Code layout",
            "Byte",
            "Field",
            "Value",
            {{"Start mark", "7B"},
             {"Start mark", "7D"},
             {"Device ID", "01 … FA (ID 1 … 250)"},
             {"Command (CMD)", "by type, see below"},
             {"V1", "first value, by type"},
             {"V2", "second value, by type"},
             {"V3", "third value, by type"},
             {"End mark", "7D"},
             {"End mark", "7B"}},
            "Command types",
            "Choices and values",
            {"V1", "V2", "V3"},
            "not used",
            "fixed",
            "when V1 is %1: ",
            "%1 … %2 in 0.5 dB steps = %3 … %4; %5 … %6 in 0.1 dB steps = %7 … %8; %9 = %10 (V2 the high byte, V3 the low byte)",
            "In1 … In8, each ticked input sets its bit: In1 = 01, In2 = 02, … In8 = 80; In1 and In8 together = 81",
            "Example"};
    static const DocumentTexts chinese{
            "232通讯协议代码表",
            "外部控制系统（触摸屏或中控主机）通过 RS-232 以控制码操作处理器，每条命令一个控制码。控制码共 9 "
            "个字节，本表以 18 个十六进制字符表示；没有长度字节，也没有校验和。帮助菜单中的代码生成窗口可组成本表的任何控制码。",
            "控制码格式",
            "字节",
            "字段",
            "数值",
            {{"起始码", "7B"},
             {"起始码", "7D"},
             {"设备位址", "01 … FA（位址 1 … 250）"},
             {"命令 (CMD)", "依类别，见下文"},
             {"V1", "数值1，依类别"},
             {"V2", "数值2，依类别"},
             {"V3", "数值3，依类别"},
             {"结束码", "7D"},
             {"结束码", "7B"}},
            "命令类别",
            "选项与数值",
            {"V1", "V2", "V3"},
            "不使用",
            "固定",
            "数值1 为 %1 时：",
            "%1 … %2，每步 0.5 dB = %3 … %4；%5 … %6，每步 0.1 dB = %7 … %8；%9 = %10（V2 为高字节，V3 为低字节）",
            "In1 … In8，每个选中的输入设置其位：In1 = 01，In2 = 02，… In8 = 80；In1 与 In8 同时选中 = 81",
            "示例"};
    return language == Language::English ? english : chinese;
}

// The volume code and input-grid bits used in every example code; 0x81 sets the bits of In1 (01)
// and In8 (80), as gridRule states.
constexpr int ExampleVolume = 280;
constexpr int ExampleInputs = 0x81;

// Upper-case hex padded with zeros to the digit count: Hex(10) is "0A" and Hex(280, 4) is "0118".
QString Hex(int value, int digits = 2)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

QString Code(const QString& text)
{
    return QStringLiteral("<span style=\"font-family:'Noto Sans Mono CJK SC'\">%1</span>").arg(text);
}

// An item's label from the catalog, trimmed and HTML-escaped so that names containing < or & keep
// the markup intact; the caller must pass an index below the list's size.
QString Item(Selector selector, Language language, int index)
{
    return QString::fromStdString(Rs232CodeTypes::Items(selector, language)[static_cast<std::size_t>(index)])
            .trimmed()
            .toHtmlEscaped();
}

// Shows the volume range as two spans split after code 80: codes 0 to 80 in 0.5 dB steps, then 81
// to the last code in 0.1 dB steps. Each span gets its VolumeText labels and four-digit codes, and
// ExampleVolume adds a worked pair. The first arg call fills %1 to %9; %10 is then the lowest
// remaining placeholder, so the second call fills it.
QString VolumeRule(Language language)
{
    const auto text = [](int code) { return QString::fromStdString(Rs232CodeTypes::VolumeText(code)); };
    constexpr int halfStepsEnd = 80;
    return QString::fromUtf8(TextsOf(language).volumeRule)
            .arg(text(0), text(halfStepsEnd), Code(Hex(0, 4)), Code(Hex(halfStepsEnd, 4)), text(halfStepsEnd + 1),
                 text(Rs232CodeTypes::VolumeCodeCount - 1), Code(Hex(halfStepsEnd + 1, 4)),
                 Code(Hex(Rs232CodeTypes::VolumeCodeCount - 1, 4)), text(ExampleVolume))
            .arg(Code(Hex(ExampleVolume, 4)));
}

// What a list offers and the value each item writes; long lists as their ends.
QString Choices(Selector selector, Language language, int startValue)
{
    const DocumentTexts& texts = TextsOf(language);
    // The cases are tried in this order: the volume and grid rules, an empty list, a list whose
    // first item has no value, a long list, and finally every item listed.
    if (selector == Selector::cb2Volume)
        return VolumeRule(language);
    if (selector == Selector::InputGrid)
        return QString::fromUtf8(texts.gridRule);
    const int count = static_cast<int>(Rs232CodeTypes::Items(selector, language).size());
    // An empty list writes nothing of its own, so the byte's start value is shown instead; only
    // the V1 row passes something other than 0 here, its v1Start.
    if (count == 0)
        return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(texts.notUsed), Code(Hex(startValue)));
    // Only item 0 is checked. A list whose first item has no value is shown as that one item,
    // fixed at the start value.
    if (!Rs232CodeTypes::ItemValue(selector, 0))
        return QStringLiteral("%1 (%2, %3)").arg(Item(selector, language, 0), QString::fromUtf8(texts.fixed),
                                                 Code(Hex(startValue)));
    const auto itemAndValue = [&](int index) {
        return QStringLiteral("%1 = %2").arg(Item(selector, language, index),
                                             Code(Hex(*Rs232CodeTypes::ItemValue(selector, index))));
    };
    // More than five items print as a range of the first and last item with their values; twelve
    // items valued 0 to 11 give "first … last = 00 … 0B". Five or fewer are listed pair by pair,
    // for example "a = 00, b = 01, c = 02".
    constexpr int listedInFull = 5;
    if (count > listedInFull)
        return QStringLiteral("%1 … %2 = %3 … %4")
                .arg(Item(selector, language, 0), Item(selector, language, count - 1),
                     Code(Hex(*Rs232CodeTypes::ItemValue(selector, 0))),
                     Code(Hex(*Rs232CodeTypes::ItemValue(selector, count - 1))));
    QStringList pairs;
    for (int index = 0; index < count; ++index)
        pairs << itemAndValue(index);
    return pairs.join(QStringLiteral(", "));
}

// Row V2 follows the V1 choice for the preset, input/output and input/output/aux types.
QString Row2Choices(const CodeType& type, Language language)
{
    // varies turns true as soon as any V1 item shows a different V2 list than item 0. With zero or
    // one V1 item it stays false, and the list for item 0 is shown once.
    const int v1Count = static_cast<int>(Rs232CodeTypes::Items(type.v1, language).size());
    const Selector first = Rs232CodeTypes::ShownInRow2(type, 0);
    bool varies = false;
    for (int index = 1; index < v1Count; ++index)
        varies = varies || Rs232CodeTypes::ShownInRow2(type, index) != first;
    if (!varies)
        return Choices(first, language, 0);
    // Otherwise there is one line per V1 item: the whenV1Is text with that item's name, then that
    // item's V2 choices. The lines are separated by <br>.
    QStringList variants;
    for (int index = 0; index < v1Count; ++index)
        variants << QString::fromUtf8(TextsOf(language).whenV1Is).arg(Item(type.v1, language, index)) +
                            Choices(Rs232CodeTypes::ShownInRow2(type, index), language, 0);
    return variants.join(QStringLiteral("<br>"));
}

// The item each example takes. For the volume this is the index ExampleVolume, passed to ItemValue
// as for any list; otherwise it is the second item, or the first when the list has one item or
// none.
int ExampleIndex(Selector selector, Language language)
{
    if (selector == Selector::cb2Volume)
        return ExampleVolume;
    const int count = static_cast<int>(Rs232CodeTypes::Items(selector, language).size());
    return count > 1 ? 1 : 0;
}

// One code of the type with the second item of every list, the volume at +0.0dB and inputs 1
// and 8 on the grid, and the choices that make it.
QString Example(const CodeType& type, Language language)
{
    // Starts from a code for device 1 with the command byte, V1 at its start value and V2, V3 at
    // zero, then overwrites one field for each row whose item has a value.
    std::string code = Rs232ControlCode::Text(1, type.command, type.v1Start, 0, 0);
    QStringList chosen;
    const int v1Index = ExampleIndex(type.v1, language);
    // The V2 list is the one shown for the V1 item the example picks, so V1 and V2 agree as they
    // do in Row2Choices.
    const Selector rows[] = {type.v1, Rs232CodeTypes::ShownInRow2(type, v1Index), Rs232CodeTypes::ShownInRow3(type)};
    constexpr Field fields[] = {Field::V1, Field::V2, Field::V3};
    for (int row = 0; row < 3; ++row) {
        const Selector selector = rows[row];
        const int index = ExampleIndex(selector, language);
        // A row whose item has no value adds neither a name nor a field, and the byte from the
        // starting code stays.
        const std::optional<int> value = Rs232CodeTypes::ItemValue(selector, index);
        if (!value)
            continue;
        chosen << Item(selector, language, index);
        // A volume writes Field::Volume instead of the row's own field, because the volume row
        // covers V2 and V3 together (V2 the high byte, V3 the low byte, per the document text).
        code = Rs232ControlCode::WithField(code, selector == Selector::cb2Volume ? Field::Volume : fields[row], *value);
    }
    // The input grid then sets V3 to 0x81, whatever row 3 wrote.
    if (type.v3 == Selector::InputGrid) {
        chosen << QStringLiteral("In1 + In8");
        code = Rs232ControlCode::WithField(code, Field::V3, ExampleInputs);
    }
    // With nothing chosen, the example shows the bare code with no arrow.
    const QString choices = chosen.isEmpty() ? QString() : chosen.join(QStringLiteral(", ")) + QStringLiteral(" → ");
    return QStringLiteral("<p>%1 (ID 1): %2%3</p>")
            .arg(QString::fromUtf8(TextsOf(language).example), choices, Code(QString::fromStdString(code)));
}

// Every table is 630 pixels wide, with collapsed one-pixel borders in the disabled-text colour.
QString TableStart()
{
    return QStringLiteral("<table width=\"630\" cellspacing=\"0\" cellpadding=\"4\" border=\"1\" "
                          "style=\"border-collapse:collapse; border-color:%1; border-style:solid\">")
            .arg(Palette::DisabledText.name());
}

// A table row; the header row shaded, the first column narrow.
QString Row(const QStringList& cells, bool header = false)
{
    // The header row uses th cells with the panel colour behind them; only column 0 gets a fixed
    // width of 64 pixels.
    const QString cell = header ? QStringLiteral("th") : QStringLiteral("td");
    QString html = header ? QStringLiteral("<tr style=\"background-color:%1\">").arg(Palette::Panel.name())
                          : QStringLiteral("<tr>");
    for (int column = 0; column < cells.size(); ++column)
        html += QStringLiteral("<%1 align=\"left\"%2>%3</%1>")
                        .arg(cell, column == 0 ? QStringLiteral(" width=\"64\"") : QString(), cells[column]);
    return html + QStringLiteral("</tr>");
}

QString LayoutSection(Language language)
{
    const DocumentTexts& texts = TextsOf(language);
    QString html = QStringLiteral("<h3>%1</h3>").arg(QString::fromUtf8(texts.layoutHeading)) + TableStart() +
                   Row({QString::fromUtf8(texts.byteColumn), QString::fromUtf8(texts.fieldColumn),
                        QString::fromUtf8(texts.valueColumn)},
                       true);
    // One row per code byte, numbered 0 to 8, taken from frameRows in order.
    for (int byte = 0; byte < 9; ++byte)
        html += Row({QString::number(byte), QString::fromUtf8(texts.frameRows[byte][0]),
                     QString::fromUtf8(texts.frameRows[byte][1])});
    return html + QStringLiteral("</table>");
}

QString TypeSection(int index, Language language)
{
    const DocumentTexts& texts = TextsOf(language);
    const CodeType& type = Rs232CodeTypes::Type(index);
    const QString name = QString::fromUtf8(Rs232CodeTypes::NameOf(type, language)).trimmed().toHtmlEscaped();
    // arg(int) fills the index first. The second call fills %2 and %3 with the name and the
    // two-digit command byte, giving for example "3. Name  CMD 1A".
    QString html = QStringLiteral("<h4>%1. %2 &nbsp; CMD %3</h4>").arg(index).arg(name, Code(Hex(type.command)));
    html += TableStart() + Row({QString::fromUtf8(texts.byteColumn), QString::fromUtf8(texts.choiceColumn)}, true);
    const auto byteName = [&](int row) { return QString::fromUtf8(texts.rowNames[row]); };
    html += Row({byteName(0), Choices(type.v1, language, type.v1Start)});
    // A volume type shows V2 and V3 as one row, since the volume spans both bytes; every other
    // type gets separate V2 and V3 rows.
    if (type.v2 == Selector::cb2Volume) {
        html += Row({byteName(1) + QStringLiteral(", ") + byteName(2), Choices(type.v2, language, 0)});
    } else {
        html += Row({byteName(1), Row2Choices(type, language)});
        // An input-grid V3 is shown by the grid rule; any other V3 shows the list that ShownInRow3
        // gives for the type.
        const Selector v3 = type.v3 == Selector::InputGrid ? type.v3 : Rs232CodeTypes::ShownInRow3(type);
        html += Row({byteName(2), Choices(v3, language, 0)});
    }
    return html + QStringLiteral("</table>") + Example(type, language);
}

} // namespace

QString Rs232DocumentHtml(Language language)
{
    const DocumentTexts& texts = TextsOf(language);
    // The sections follow a fixed order: title and intro, the layout table, the types heading,
    // then every type from index 0 to TypeCount − 1.
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                           .arg(QString::fromUtf8(texts.title), QString::fromUtf8(texts.intro));
    html += LayoutSection(language);
    html += QStringLiteral("<h3>%1</h3>").arg(QString::fromUtf8(texts.typesHeading));
    for (int index = 0; index < Rs232CodeTypes::TypeCount; ++index)
        html += TypeSection(index, language);
    return html;
}
