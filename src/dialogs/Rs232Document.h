#pragma once

#include "dialogs/EditorForm.h"
#include "protocol/Rs232CodeTypes.h"

class QLabel;
class QScrollArea;
class QScrollBar;

// A read-only page with the control-code table, scrolled by keys and the wheel in fixed steps.
// One implementation for both languages; the windows differ in their document and design size.
class Rs232Document : public EditorForm {
    Q_OBJECT
public:
    Rs232Document(EditorHost& host, const QString& formName, Rs232CodeTypes::Language language, QSize designSize,
                  int textTop);

    QScrollBar* VerticalBar() const;
    QScrollBar* HorizontalBar() const;
    // The text block, whose left edge is the column's.
    QLabel* TextBlock() const { return RTFLabel; }

    void FormResize();
    void FormKeyDown(int key);
    // A turn of the wheel in its units (120 a step, up positive); parts of a step add up.
    void FormMouseWheel(int delta);

protected:
    void FormShow() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FitPage();

    Rs232CodeTypes::Language language;
    int textTop;
    QScrollArea* area;
    QWidget* page;
    QLabel* RTFLabel;
    bool built = false;
    int wheelRemainder = 0;
};
