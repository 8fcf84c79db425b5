#include "support/EditorFixture.h"

#include "controls/MyPEQAllpass.h"
#include "platform/LButtonBase.h"
#include "platform/LComboBox.h"
#include "platform/LEdit.h"
#include "platform/LGroupBox.h"
#include "platform/LLabel.h"
#include "platform/LMarkedButton.h"
#include "platform/LSlider.h"

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

struct Caption {
    QString text;
    QFont font;
    int room;
};

// QLineEdit keeps 2 px inside its text margins on each side and needs one pixel more than the
// text for its cursor; a longer text scrolls, cutting its first characters.
int EditTextRoom(const LEdit& edit)
{
    return edit.contentsRect().marginsRemoved(edit.textMargins()).width() - 2 * 2 - 1;
}

std::vector<Caption> CaptionsOf(QWidget& control)
{
    if (auto* button = qobject_cast<LButtonBase*>(&control))
        return {{button->GetCaption(), button->font(), button->CaptionWidth()}};
    if (auto* marked = qobject_cast<LMarkedButton*>(&control))
        return {{marked->GetCaption(), marked->font(), marked->CaptionWidth()}};
    if (auto* box = qobject_cast<LGroupBox*>(&control))
        return {{box->GetCaption(), GroupTitleFont(), box->CaptionWidth()}};
    if (auto* label = qobject_cast<LLabel*>(&control); label && !label->wordWrap())
        return {{label->text(), label->font(), label->contentsRect().width()}};
    if (auto* edit = qobject_cast<LEdit*>(&control))
        return {{edit->text(), edit->font(), EditTextRoom(*edit)}};
    if (auto* list = qobject_cast<LComboBox*>(&control)) {
        std::vector<Caption> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back({list->itemText(i).trimmed(), list->font(), list->TextWidth()});
        return items;
    }
    return {};
}

// Trailing blanks draw nothing; leading ones push the text right.
int DrawnWidth(const Caption& caption)
{
    int widest = 0;
    for (QString line : caption.text.split(QLatin1Char('\n'))) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        widest = std::max(widest, QFontMetrics(caption.font).horizontalAdvance(line));
    }
    return widest;
}

// Whether the text of a label shorter than its font's line keeps its ascenders and descenders:
// the label cuts its painting at its own edges. Drawn unclipped, the rows the text inks are
// compared with the label's.
bool TextRowsFit(const LLabel& label)
{
    const QRect room = label.contentsRect();
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    if (QFontMetrics(label.font()).boundingRect(room, flags, label.text()).height() <= room.height())
        return true;
    const int spare = room.height();
    QImage canvas(label.width(), label.height() + 2 * spare, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(room.translated(0, spare), flags | Qt::TextDontClip, label.text());
    }
    // Faint edge pixels of antialiasing are no part of a letter.
    constexpr int Inked = 64;
    for (int y = 0; y < canvas.height(); ++y) {
        if (y >= spare + room.top() && y <= spare + room.bottom())
            continue;
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(canvas.pixel(x, y)) > Inked)
                return false;
    }
    return true;
}

QString Where(const QWidget& window, const QWidget& control, const QString& text)
{
    return QStringLiteral("%1.%2 \"%3\"").arg(window.objectName(), control.objectName(), text);
}

// Every caption and value of the window, its pages and boxes included, that its control cuts.
QStringList CutCaptions(QWidget& window)
{
    QStringList cut;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->isHidden())
            continue;
        for (const Caption& caption : CaptionsOf(*control)) {
            if (caption.text.isEmpty())
                continue;
            const int drawn = DrawnWidth(caption);
            if (drawn > caption.room)
                cut << Where(window, *control, caption.text) + QStringLiteral(" %1 > %2").arg(drawn).arg(caption.room);
        }
        if (auto* label = qobject_cast<LLabel*>(control); label && !label->text().isEmpty() && !TextRowsFit(*label))
            cut << Where(window, *control, label->text()) + QStringLiteral(" taller than %1").arg(label->height());
    }
    return cut;
}

// Every control of a titled box that the line under the title runs through or over.
QStringList ControlsOnTitleLines(QWidget& window)
{
    QStringList crossed;
    for (LGroupBox* box : window.findChildren<LGroupBox*>()) {
        if (box->isHidden() || box->GetCaption().isEmpty())
            continue;
        for (QWidget* control : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isHidden() && control->y() <= box->TitleLineRow())
                crossed << Where(window, *box, box->GetCaption()) +
                                   QStringLiteral(": %1 at row %2, line at %3")
                                       .arg(control->objectName())
                                       .arg(control->y())
                                       .arg(box->TitleLineRow());
    }
    return crossed;
}

constexpr const char* PageButtons[] = {"rzbMenuInA",    "rzbMenuOut1",   "rzbMenuComp", "rzbMenuDelay",
                                       "rzbMenuEff",    "rzbMenuMatrix", "rzbMenuGate", "rzbMenuGain"};

class CaptionRoom : public EditorFixture {
protected:
    void Choose(const char* language) { main->FindComponentAs<QAction>(language)->trigger(); }

    // What the check finds on every page of the main window and in every dialog, shown.
    QStringList EveryWindow(QStringList (*check)(QWidget&))
    {
        QStringList found;
        for (const char* page : PageButtons) {
            main->FindComponentAs<LBitmapButton>(page)->Click();
            found << check(*main);
        }
        for (LForm* dialog : main->Dialogs().All()) {
            dialog->show();
            found << check(*dialog);
            dialog->hide();
        }
        found.removeDuplicates();
        return found;
    }

    // The check finds nothing anywhere, in Chinese and in English.
    void ExpectNothingInBothLanguages(QStringList (*check)(QWidget&))
    {
        for (const char* language : {"ChineseSimplified", "English"}) {
            Choose(language);
            const QStringList found = EveryWindow(check);
            EXPECT_TRUE(found.isEmpty()) << language << ":\n" << found.join('\n').toStdString();
        }
    }

    // Every slider of the main window and of the dialogs at one end of its travel, its read-out
    // showing that value.
    void EverySliderTo(bool highest)
    {
        std::vector<QWidget*> windows{main.get()};
        for (LForm* dialog : main->Dialogs().All())
            windows.push_back(dialog);
        for (QWidget* window : windows)
            for (LSlider* slider : window->findChildren<LSlider*>())
                slider->SetPosition(highest ? slider->GetMax() : slider->GetMin());
    }
};

TEST_F(CaptionRoom, EveryCaptionFitsItsControlInBothLanguages)
{
    StartInDemoMode();
    ExpectNothingInBothLanguages(CutCaptions);
}

// The widest texts of a read-out are at the ends of its slider: "-60.0dB", "+12.0dB", "+20.0dB".
TEST_F(CaptionRoom, EveryReadOutHoldsTheValuesAtBothEndsOfItsSlider)
{
    StartInDemoMode();
    for (const bool highest : {false, true}) {
        EverySliderTo(highest);
        const QStringList cut = EveryWindow(CutCaptions);
        EXPECT_TRUE(cut.isEmpty()) << (highest ? "highest" : "lowest") << ":\n" << cut.join('\n').toStdString();
    }
}

TEST_F(CaptionRoom, NoTitleLineOfABoxRunsThroughItsControlsInBothLanguages)
{
    StartInDemoMode();
    ExpectNothingInBothLanguages(ControlsOnTitleLines);
}

// Where each word of a band editor's column header sits, against the centre of the column under it.
struct HeaderWord {
    QString word;
    int wordCentre;
    int columnCentre;
};

std::vector<HeaderWord> HeaderOverColumns(const LLabel& header, TMyPEQAllpass& editor)
{
    const QWidget* window = header.window();
    const int headerLeft = header.mapTo(window, header.contentsRect().topLeft()).x();
    const auto centreOf = [&](const QWidget* column) {
        return column->mapTo(window, QPoint(0, 0)).x() + column->width() / 2;
    };
    const QWidget* columns[] = {editor.NumberLabel(0), editor.FrequencyBox(0), editor.QBox(0),
                                editor.GainBox(0),     editor.TypeList(0),     editor.BypassButton(0)};
    const QFontMetrics metrics(header.font());
    const QString text = header.text();
    std::vector<HeaderWord> words;
    qsizetype at = 0;
    for (const QWidget* column : columns) {
        while (at < text.size() && text[at] == QLatin1Char(' '))
            ++at;
        qsizetype end = at;
        while (end < text.size() && text[end] != QLatin1Char(' '))
            ++end;
        const QString word = text.mid(at, end - at);
        const int centre = headerLeft + metrics.horizontalAdvance(text.left(at)) + metrics.horizontalAdvance(word) / 2;
        words.push_back({word, centre, centreOf(column)});
        at = end;
    }
    return words;
}

TEST_F(CaptionRoom, EachChineseColumnHeaderWordIsCentredOverItsColumn)
{
    StartInDemoMode();
    Choose("ChineseSimplified");
    constexpr int Tolerance = 3;
    for (const char* page : {"rzbMenuInA", "rzbMenuOut1", "rzbMenuEff"}) {
        main->FindComponentAs<LBitmapButton>(page)->Click();
        // The first channel of each side is on its shared page, whose suffix it carries.
        const QString suffix = QString::fromLatin1(page).mid(7);
        const auto* header = main->FindComponentAs<LLabel>("lbEq" + suffix);
        auto* editor = main->FindComponentAs<TMyPEQAllpass>("peqPeq" + suffix);
        ASSERT_TRUE(header && editor) << page;
        for (const HeaderWord& word : HeaderOverColumns(*header, *editor))
            EXPECT_NEAR(word.wordCentre, word.columnCentre, Tolerance)
                << page << " \"" << word.word.toStdString() << "\" in \"" << header->text().toStdString() << '"';
    }
}

} // namespace
