#pragma once

#include <QColor>
#include <QWidget>

// A titled box that groups controls. Children are placed by their own geometry; the title takes
// the top strip when there is one.
class LGroupBox : public QWidget {
    Q_OBJECT
public:
    explicit LGroupBox(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString GetCaption() const { return caption; }
    // The width the title is drawn in (in the group title font); a longer title is cut.
    int CaptionWidth() const;
    // The pixel row of the line under the title; the box's controls belong below it.
    int TitleLineRow() const;
    // A box in colours of its own instead of the panel look (a form that documents its colours).
    void SetColors(const QColor& face, const QColor& border, const QColor& title);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int TitleHeight() const;

    QString caption;
    QColor faceColor;
    QColor borderColor;
    QColor titleColor;
};
