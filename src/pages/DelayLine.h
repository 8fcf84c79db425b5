#pragma once

#include "platform/LLabel.h"

#include <QWidget>

// A delay row's dash line: a label whose caption is a run of dashes, drawn on a fixed pitch so
// that the run ends where the row's marker stands whatever the font's own dash width.
class DelayLineLabel : public LLabel {
    Q_OBJECT
public:
    explicit DelayLineLabel(QWidget* parent = nullptr);

    static constexpr int DashPitch = 6;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A delay row's marker: the handle the dash line leads up to. The pointer passes through it
// to the dash line below, which does the dragging.
class DelayMarker : public QWidget {
    Q_OBJECT
public:
    explicit DelayMarker(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
