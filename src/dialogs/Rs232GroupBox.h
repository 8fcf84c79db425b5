#pragma once

#include "platform/core/TColor.h"

#include <QWidget>

// A group box of the control-code builder: light grey with dark text whatever the application's
// palette, the builder's own colours.
class Rs232GroupBox : public QWidget {
    Q_OBJECT
public:
    explicit Rs232GroupBox(QWidget* parent, const QString& name, const QRect& geometry);

    void SetCaption(const QString& caption);
    QString GetCaption() const { return caption; }

    static constexpr TColor Face = 0xD8D8D8;
    static constexpr TColor Ink = 0x202020;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption;
};
