/*
 * A sizeable window with a plain-text box, first showing the word Memo, above a right-aligned
 * Clear button that empties the box.
 */
#include "dialogs/FMemo.h"

#include "platform/LBitmapButton.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TfmMemo::TfmMemo(EditorHost& host) : EditorForm(host, "fmMemo", {480, 320}, Border::Sizeable), Memo(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Message List"));
    Memo->setObjectName("Memo");
    Memo->setPlainText(QStringLiteral("Memo"));
    auto* bnClearMemo = new LBitmapButton(this);
    bnClearMemo->setObjectName("bnClearMemo");
    bnClearMemo->SetCaption(QStringLiteral("Clear"));
    bnClearMemo->setFixedSize(96, 28);
    bnClearMemo->OnClick = [this](QObject*) { bnClearMemoClick(); };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo);
    // The button keeps its fixed 96 by 28 size at the right, so resizing the window grows the text
    // box.
    layout->addWidget(bnClearMemo, 0, Qt::AlignRight);
}

void TfmMemo::bnClearMemoClick()
{
    Memo->clear();
}
