/*
 * A resizable traffic log made of a list and a Clear button in a vertical layout. The sink's
 * callback appends each incoming line through AddLine. Showing the window enables the sink, and a
 * hide the program asks for disables it, so lines are recorded only while the window is open or
 * minimised. AddLine caps the list at MaxLines and keeps the newest line selected. Lines returns
 * copies of every row's text.
 */
#include "dialogs/FHidData.h"

#include "platform/LBitmapButton.h"

#include <QHideEvent>
#include <QListWidget>
#include <QVBoxLayout>

TfmHidData::TfmHidData(EditorHost& host)
    : EditorForm(host, "fmHidData", {560, 400}, Border::Sizeable),
      hbHidData(new QListWidget(this)),
      sink([this](const QString& line) { AddLine(line); })
{
    setWindowTitle(QStringLiteral("Hid Data"));
    hbHidData->setObjectName("hbHidData");
    hbHidData->setUniformItemSizes(true);
    auto* bnClear = new LBitmapButton(this);
    bnClear->setObjectName("bnClear");
    bnClear->SetCaption(QStringLiteral("Clear"));
    bnClear->setFixedSize(96, 28);
    bnClear->OnClick = [this](QObject*) { bnClearClick(); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hbHidData);
    layout->addWidget(bnClear, 0, Qt::AlignRight);
}

void TfmHidData::showEvent(QShowEvent* event)
{
    EditorForm::showEvent(event);
    // The sink is enabled only after the base class has handled the show.
    sink.SetEnabled(true);
}

void TfmHidData::hideEvent(QHideEvent* event)
{
    // Minimised, the log goes on recording.
    if (!event->spontaneous())
        sink.SetEnabled(false);
    EditorForm::hideEvent(event);
}

void TfmHidData::AddLine(const QString& line)
{
    // At the cap, the oldest item is taken out of the list and freed, so the count never exceeds
    // MaxLines.
    if (hbHidData->count() >= MaxLines)
        delete hbHidData->takeItem(0);
    hbHidData->addItem(line);
    // Selecting the last row scrolls the newest line into view.
    hbHidData->setCurrentRow(hbHidData->count() - 1);
}

void TfmHidData::bnClearClick()
{
    // Clearing only empties the list and leaves the sink's enabled state unchanged.
    hbHidData->clear();
}

QStringList TfmHidData::Lines() const
{
    QStringList lines;
    for (int row = 0; row < hbHidData->count(); ++row)
        lines.append(hbHidData->item(row)->text());
    return lines;
}
