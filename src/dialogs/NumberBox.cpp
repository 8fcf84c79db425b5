#include "dialogs/NumberBox.h"

#include "platform/LEdit.h"

#include <QRegularExpressionValidator>
#include <QTimer>

LEdit* MakeNumberBox(QWidget* parent, const QString& name, int maxDigits,
                     std::function<QString(const QString&)> correct)
{
    auto* box = new LEdit(parent);
    box->setObjectName(name);
    box->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxDigits)), box));
    const auto applyCorrection = [box, correct] {
        box->setText(correct(box->text()));
        box->selectAll();
    };
    box->OnExit = [applyCorrection](QObject*) { applyCorrection(); };
    box->OnKeyDown = [applyCorrection](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        applyCorrection();
        // Enter corrects the box; it does not press a button of the dialog.
        key = 0;
    };
    // After the click has placed the cursor, which would otherwise undo the selection.
    box->OnMouseDown = [box](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    };
    return box;
}
