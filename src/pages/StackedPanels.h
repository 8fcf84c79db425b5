#pragma once

#include <QLatin1String>

class QWidget;

// Panels stacked in one place of a page, named alike, one of them on view. The one brought
// forward is shown and raised; its stacked siblings (their names start with `namePrefix`) are
// hidden, not only covered, so that what changes on them repaints nothing over it.
void ShowStackedPanel(QWidget& panel, QLatin1String namePrefix);
