#include "FuzzEditor.h"
#include "WholeRefresh.h"
#include "support/QtPrinting.h"

#include <QApplication>
#include <QMetaProperty>
#include <QWidget>

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every widget's readable properties, and the main window as drawn, once the events the refresh
// queued have run.
QStringList Snapshot(TfmMain& main)
{
    FuzzEditor::Settle();
    QStringList lines;
    for (QWidget* widget : QApplication::allWidgets()) {
        QString path;
        for (QObject* o = widget; o; o = o->parent())
            path.prepend(o->objectName() + "/" + o->metaObject()->className() + ">");
        const QMetaObject* meta = widget->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QVariant value = meta->property(i).read(widget);
            if (value.canConvert<QString>())
                lines << path + "." + meta->property(i).name() + "=" + value.toString();
        }
    }
    lines.sort();
    const QImage image = main.grab().toImage();
    lines << QString::number(qHashBits(image.constBits(), static_cast<std::size_t>(image.sizeInBytes())));
    return lines;
}

Bytes Random(unsigned seed, std::size_t size)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random());
    return bytes;
}

// A fuzz input run twice must leave the same window whatever ran between: otherwise a finding
// would depend on the inputs before it and not reproduce from its own file. The inputs between
// set links, overlays and settings a short or default input leaves alone.
TEST(WholeRefreshInput, SameInputGivesTheSameWindowWhateverRanBefore)
{
    FuzzEditor editor;
    ASSERT_TRUE(editor.StartOffline());
    TfmMain& main = editor.Main();
    // The window's first drawing lays out its scroll bars once; that is no input's doing.
    Snapshot(main);
    const Bytes full = Random(1, 1400);
    const Bytes short_ = Random(3, 700);
    const Bytes allSet(1400, 0xFF);
    struct Case {
        const char* name;
        const Bytes& input;
        const Bytes& between;
    };
    for (const Case& c : {Case{"short after all set", short_, allSet}, Case{"short after random", short_, full},
                          Case{"random after all set", full, allSet}}) {
        RefreshFromReadOutBytes(main, c.input);
        const QStringList first = Snapshot(main);
        RefreshFromReadOutBytes(main, c.between);
        RefreshFromReadOutBytes(main, c.input);
        const QStringList second = Snapshot(main);
        ASSERT_EQ(first.size(), second.size()) << c.name;
        for (qsizetype line = 0; line < first.size(); ++line)
            ASSERT_EQ(first[line], second[line]) << c.name;
    }
}

} // namespace
