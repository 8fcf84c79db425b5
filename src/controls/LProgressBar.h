#pragma once

#include "controls/LevelMeterMath.h"
#include "platform/core/TColor.h"

#include <QWidget>

#include <vector>

// A vertical bar of coloured segments in three zones (top, middle, bottom) lit from the bottom
// up to the position: the level meter, and with one segment a lamp.
class LProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit LProgressBar(QWidget* parent = nullptr);

    void SetPosition(int value);
    int GetPosition() const;
    void SetMax(int value);
    int GetMax() const;
    void SetMin(int value);
    int GetMin() const;

    // A count change rebuilds the bar with every segment unlit.
    void SetFirstNum(int value);
    void SetSecondNum(int value);
    void SetThirdNum(int value);
    int GetFirstNum() const;
    int GetSecondNum() const;
    int GetThirdNum() const;

    // An unlit colour repaints its whole zone, lit or not; a lit colour repaints the zone's
    // segments that were lit.
    void SetFirstColor(TColor value);
    void SetSecondColor(TColor value);
    void SetThirdColor(TColor value);
    void SetLFirstColor(TColor value);
    void SetLSecondColor(TColor value);
    void SetLThirdColor(TColor value);
    const MeterColors& Colors() const;

    int SegmentCount() const;
    // Colour of segment k, counted from the top.
    TColor SegmentColor(int k) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    enum class Zone { First, Second, Third };
    Zone ZoneOf(int k) const;
    void Rebuild();
    void PaintZone(Zone zone, TColor color);
    void RepaintLitZone(Zone zone, TColor oldLit, TColor newLit);
    void SetZoneCount(int& count, int value);
    void ShowSegments(std::vector<TColor> next);

    MeterColors colors;
    int firstNum = 1;
    int secondNum = 1;
    int thirdNum = 3;
    int position = 0;
    int max = 100;
    int min = 0;
    std::vector<TColor> segments;
};
