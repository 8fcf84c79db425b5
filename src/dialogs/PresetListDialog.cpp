/*
 * These are the store and recall preset lists. The constructor fills the table from the list text.
 * A click, Enter or an arrow key passes the picked grid row to vledPresetNameSelectCell, which
 * loads the shared name dialog with that row's name, index, key and mode, then shows it over the
 * list. SetPresetName splices new name bytes into the text and redraws that row. Hiding the list
 * cancels an open name dialog, and the destructor detaches the dialog so that deleting the list
 * does not delete it.
 */
#include "dialogs/PresetListDialog.h"

#include "dialogs/FStoreName.h"
#include "dialogs/PresetDialogsLayout.h"
#include "platform/LBitmapButton.h"
#include "platform/LLabel.h"
#include "protocol/PresetListText.h"

#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QTableWidget>

#include <algorithm>

namespace Layout = PresetDialogsLayout;

PresetListDialog::PresetListDialog(EditorHost& host, const QString& formName, const char* titleKey,
                                   std::string initialText, int firstNumber, bool storeMode)
    : EditorForm(host, formName, Layout::ListClient),
      titleKey(titleKey),
      listText(std::move(initialText)),
      firstNumber(firstNumber),
      storeMode(storeMode),
      lPresetSelect(AddLabel("lPresetSelect", Layout::ListHeading)),
      vledPresetName(new QTableWidget(PresetListRowCount(listText), 2, this)),
      bnCancel(AddButton("bnCancel", Layout::ListCancel))
{
    RemoveCloseBox();
    vledPresetName->setObjectName("vledPresetName");
    vledPresetName->setGeometry(Layout::List);
    vledPresetName->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vledPresetName->setSelectionBehavior(QAbstractItemView::SelectRows);
    vledPresetName->setSelectionMode(QAbstractItemView::SingleSelection);
    vledPresetName->verticalHeader()->hide();
    vledPresetName->verticalHeader()->setDefaultSectionSize(Layout::RowHeight);
    vledPresetName->horizontalHeader()->setSectionsClickable(false);
    vledPresetName->horizontalHeader()->setStretchLastSection(true);
    vledPresetName->setColumnWidth(0, Layout::KeyColumnWidth);
    // The filter sees key presses before the table moves its own selection, so Enter and the
    // arrows can be turned into picks.
    vledPresetName->installEventFilter(this);
    // Every click is a pick, also of the row already selected: the name dialog may have been
    // cancelled since.
    connect(vledPresetName, &QTableWidget::cellClicked, this, [this](int row, int) { vledPresetNameSelectCell(row + 1); });
    for (int row = 0; row < vledPresetName->rowCount(); ++row)
        ShowRow(row);
    bnCancel->OnClick = [this](QObject*) { bnCancelClick(); };
    SetDialogButtons(nullptr, bnCancel);
}

PresetListDialog::~PresetListDialog()
{
    // The name dialog is only lent to the list it shows over; its owner deletes it.
    if (nameDialog && nameDialog->parentWidget() == this)
        nameDialog->setParent(nullptr, nameDialog->windowFlags());
}

void PresetListDialog::SetNameDialog(TfmStoreName& dialog)
{
    nameDialog = &dialog;
}

void PresetListDialog::FormShow()
{
    setWindowTitle(Sid(titleKey));
    lPresetSelect->SetCaption(Sid(titleKey));
    bnCancel->SetCaption(Sid("SID_CANCEL"));
    vledPresetName->setHorizontalHeaderLabels({Sid("SID_NUMBER"), Sid("SID_NAME")});
}

void PresetListDialog::hideEvent(QHideEvent* event)
{
    // The name dialog acts on this list only; it does not outlive the list's run. Minimised, the
    // list still runs.
    if (!event->spontaneous() && NameDialogOpen())
        nameDialog->bnCancelClick();
    EditorForm::hideEvent(event);
}

bool PresetListDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == vledPresetName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && vledPresetName->currentRow() >= 0) {
            // One is added because vledPresetNameSelectCell counts the title row as 0 and the
            // first preset as 1.
            vledPresetNameSelectCell(vledPresetName->currentRow() + 1);
            return true;
        }
        // Selecting a row by the keys picks it, as a click does.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int step = key == Qt::Key_Up ? -1 : 1;
            // Clamping keeps the pick on the list. For example, Up on row 0 picks row 0 again, and
            // Down on the last row stays there. A column of -1 (none current) becomes 0.
            const int row = std::clamp(vledPresetName->currentRow() + step, 0, vledPresetName->rowCount() - 1);
            vledPresetName->setCurrentCell(row, std::max(vledPresetName->currentColumn(), 0));
            vledPresetNameSelectCell(row + 1);
            return true;
        }
    }
    return EditorForm::eventFilter(watched, event);
}

// A click on the list leaves the name dialog in front, with the keys.
EditorForm* PresetListDialog::KeyboardTaker()
{
    return NameDialogOpen() ? nameDialog.data() : nullptr;
}

bool PresetListDialog::NameDialogOpen() const
{
    // The dialog counts as open over this list only while this list is its parent and it is
    // visible; otherwise it may be shown over another list or not at all.
    return nameDialog && nameDialog->parentWidget() == this && nameDialog->isVisible();
}

void PresetListDialog::SetPresetName(int row, const PresetNameBytes& name)
{
    SplicePresetName(listText, row, name);
    // The text is spliced first; the grid is redrawn only for rows it actually has.
    if (row >= 0 && row < vledPresetName->rowCount())
        ShowRow(row);
}

void PresetListDialog::ShowRow(int row)
{
    const PresetListCells cells = PresetListRowCells(listText, row);
    // The table takes ownership of each new item, so the row is rebuilt from the text rather than
    // edited in place.
    vledPresetName->setItem(row, 0, new QTableWidgetItem(cells.key));
    vledPresetName->setItem(row, 1, new QTableWidgetItem(cells.name));
}

void PresetListDialog::vledPresetNameSelectCell(int gridRow)
{
    const int row = gridRow - 1;
    // Nothing happens when no name dialog has been set, when the title row is picked, or when the
    // row lies beyond the rows in the list text.
    if (!nameDialog || row < 0 || row >= PresetListRowCount(listText))
        return;
    nameDialog->SetName(PresetNameOfRow(listText, row));
    nameDialog->SetPresetIndex(row);
    // For example, with firstNumber 1 and grid row 3, the row is 2 and the title is the key of
    // preset 3 followed by " : ".
    nameDialog->SetTitle(QString::fromStdString(PresetKey(firstNumber + row)) + QStringLiteral(" : "));
    nameDialog->SetStoreMode(storeMode);
    // Every field is set before ShowOver, so an already open dialog turns to the new preset
    // instead of keeping the old one.
    nameDialog->ShowOver(*this);
}

void PresetListDialog::bnCancelClick()
{
    vledPresetName->setFocus();
    CloseWith(mrCancel);
}
