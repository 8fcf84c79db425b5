/*
 * Shows the RS232 code document as rich text in a scrollable, sizeable window. A scroll area fills
 * the window, and its page holds one fixed-width label whose HTML is set on the first showing.
 * FitPage sizes the page to the label plus margins, and resizing moves the column toward the
 * centre of wider windows. Keys and the wheel move the scroll bars directly, and closing resets
 * the window's size for its next showing.
 */
#include "dialogs/Rs232Document.h"

#include "dialogs/Rs232CodeLayout.h"
#include "dialogs/Rs232DocumentText.h"
#include "platform/Colors.h"
#include "platform/ControlLook.h"


#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace Layout = Rs232CodeLayout;

Rs232Document::Rs232Document(EditorHost& host, const QString& formName, Rs232CodeTypes::Language language,
                             QSize designSize, int textTop)
    : EditorForm(host, formName, designSize, Border::Sizeable),
      language(language),
      textTop(textTop),
      area(new QScrollArea(this)),
      page(new QWidget),
      RTFLabel(new QLabel(page))
{
    setFocusPolicy(Qt::StrongFocus);
    // The window takes every key itself, so that the scroll steps are its own.
    area->setFocusPolicy(Qt::NoFocus);
    area->setFrameShape(QFrame::NoFrame);
    // The viewport filter catches wheel events before the scroll area applies its own step.
    area->viewport()->installEventFilter(this);
    QPalette colors = page->palette();
    colors.setColor(QPalette::Window, Palette::WindowBackground);
    colors.setColor(QPalette::WindowText, Palette::Text);
    page->setPalette(colors);
    page->setAutoFillBackground(true);
    // A window wider than the page shows the same colour beside it.
    area->viewport()->setPalette(colors);
    area->viewport()->setAutoFillBackground(true);
    RTFLabel->setObjectName("RTFLabel");
    RTFLabel->setPalette(colors);
    RTFLabel->setFont(ControlFont());
    RTFLabel->setTextFormat(Qt::RichText);
    RTFLabel->setWordWrap(true);
    RTFLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With a fixed width, word wrap leaves adjustSize only the height to work out.
    RTFLabel->setFixedWidth(Layout::ColumnWidth);
    RTFLabel->move(Layout::ColumnLeft, textTop);
    area->setWidget(page);
    area->setGeometry(rect());
    FitPage();
}

QScrollBar* Rs232Document::VerticalBar() const
{
    return area->verticalScrollBar();
}

QScrollBar* Rs232Document::HorizontalBar() const
{
    return area->horizontalScrollBar();
}

void Rs232Document::FormShow()
{
    // Laying out the document costs more than the rest of start-up, so the first showing does it.
    if (!built) {
        RTFLabel->setText(Rs232DocumentHtml(language));
        // adjustSize gives the label the height of its wrapped text, and FitPage then grows the
        // page to hold it.
        RTFLabel->adjustSize();
        built = true;
        FitPage();
    }
    setWindowTitle(Sid("SID_RS232_CODE"));
}

void Rs232Document::FormResize()
{
    // For example, an outer width of 850 puts the column at 50 + 50 = 100; any width below 750
    // keeps it at 50.
    RTFLabel->move(Layout::ColumnLeftFor(frameGeometry().width()), textTop);
    FitPage();
}

void Rs232Document::FitPage()
{
    area->setGeometry(rect());
    const QRect column = RTFLabel->geometry();
    // The right margin equals ColumnLeft. For example, with the column at 50, the page is 50 + 630
    // + 50 = 730 wide.
    page->resize(column.right() + 1 + Layout::ColumnLeft, column.bottom() + 1 + Layout::BottomMargin);
}

void Rs232Document::FormKeyDown(int key)
{
    QScrollBar* bar = nullptr;
    int change = 0;
    switch (key) {
    case Qt::Key_PageUp:
        bar = VerticalBar();
        // Page Up and Page Down move by one viewport height.
        change = -area->viewport()->height();
        break;
    case Qt::Key_PageDown:
        bar = VerticalBar();
        change = area->viewport()->height();
        break;
    case Qt::Key_Up:
        bar = VerticalBar();
        change = -Layout::ScrollStep;
        break;
    case Qt::Key_Down:
        bar = VerticalBar();
        change = Layout::ScrollStep;
        break;
    case Qt::Key_Left:
        bar = HorizontalBar();
        change = -Layout::ScrollStep;
        break;
    case Qt::Key_Right:
        bar = HorizontalBar();
        change = Layout::ScrollStep;
        break;
    default:
        return;
    }
    // QScrollBar clamps the value to its range, so scrolling past either end stops there.
    bar->setValue(bar->value() + change);
}

void Rs232Document::FormMouseWheel(int delta)
{
    // The remainder keeps partial wheel turns. For example, two deltas of 60 make one step on the
    // second, scrolling 30 pixels up.
    wheelRemainder += delta;
    const int steps = wheelRemainder / Layout::WheelStep;
    wheelRemainder -= steps * Layout::WheelStep;
    VerticalBar()->setValue(VerticalBar()->value() - steps * Layout::ScrollStep);
}

void Rs232Document::resizeEvent(QResizeEvent* event)
{
    EditorForm::resizeEvent(event);
    // The base class handles the resize first, then the column and page follow the new size.
    FormResize();
}

void Rs232Document::keyPressEvent(QKeyEvent* event)
{
    FormKeyDown(event->key());
    event->accept();
}

void Rs232Document::wheelEvent(QWheelEvent* event)
{
    FormMouseWheel(event->angleDelta().y());
    event->accept();
}

bool Rs232Document::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == area->viewport() && event->type() == QEvent::Wheel) {
        FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    return EditorForm::eventFilter(watched, event);
}

void Rs232Document::closeEvent(QCloseEvent* event)
{
    EditorForm::closeEvent(event);
    // The frame's thickness is measured so that ReopenSize sets the outer size. The window state
    // is cleared first so that a maximised window also takes that size.
    const QSize frame = frameGeometry().size() - size();
    setWindowState(Qt::WindowNoState);
    resize(Layout::ReopenSize - frame);
}
