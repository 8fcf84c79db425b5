/*
 * Hides each direct sibling of the panel whose name has the prefix, then shows and raises the
 * panel.
 */
#include "pages/StackedPanels.h"

#include <QWidget>

void ShowStackedPanel(QWidget& panel, QLatin1String namePrefix)
{
    for (QWidget* other : panel.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != &panel && other->objectName().startsWith(namePrefix))
            other->hide();
    }
    panel.show();
    panel.raise();
}
