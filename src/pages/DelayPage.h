#pragma once

#include "pages/ResizeRule.h"

#include <QObject>
#include <QPoint>

#include <optional>
#include <vector>

class LEdit;
class LLabel;
class LSlider;
class PageHost;
class QWidget;

// The delay page (page 17): every input's and output's delay as a slider with a typed-entry box,
// and as a marker on a row that the user drags; one display unit for the whole unit. The input
// rows are kept current but never shown. One handler serves each kind of control of all sixteen
// channels, which it takes from the control's Tag and whose siblings it finds by name.
class DelayPage {
public:
    explicit DelayPage(PageHost& host) : host(host) {}

    // The rows in the page's response box and the sliders, side selector and unit choice in its
    // parameter box, which the window has made.
    void Build();

    void isDelayInAChange(QObject* sender);
    // The button's Tag is the unit: 0 ms, 1 m, 2 ft.
    void rzbUnit0Click(QObject* sender);
    void lbDelayLineInAMouseDown(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pointer);
    void lbDelayLineInAMouseMove(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pointer);
    void lbDelayLineInAMouseUp(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint pointer);
    void cvdDelayInBKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers shift);
    void cvdDelayInAExit(QObject* sender);
    void rzbDelaySelInClick(QObject* sender);

    bool IsDragging() const { return delayDragging; }

    // The channel's time label beside its marker where the marker stands, and its dash line up to it.
    void DrawDelayLine(int channel);

    // The channel's row of the whole-window refresh: its slider from the model and its marker
    // from the slider; the texts follow with the unit.
    void RefreshRow(int channel);
    // The model's unit button pressed and clicked, rewriting every text in that unit.
    void ShowDelayUnit();

    static void AddHeightRules(std::vector<ResizeRule>& rules);
    static void AddWidthRules(std::vector<ResizeRule>& rules);
    // Every marker and time label placed from its slider; false when a row's control is missing.
    bool PlaceMarkers();

private:
    struct Row {
        LSlider* slider;
        LEdit* box;
        QWidget* marker;
        LLabel* line;
        LLabel* time;
    };
    // The channel's controls by name; nothing when any one is missing.
    std::optional<Row> FindRow(int channel) const;
    void BuildRows(QWidget& box, bool outputs);
    void BuildSliders(QWidget& box, bool outputs);
    void BuildChoices(QWidget& box);
    void ApplyTypedText(QObject* sender);
    void WriteTexts(int unit);

    PageHost& host;
    // A marker is being dragged: set by a press near it, ended by a release or by a move with no
    // button held (a release lost to a popup must not leave the pointer dragging).
    bool delayDragging = false;
};
