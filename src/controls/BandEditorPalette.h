#pragma once

#include <QString>

#include <vector>

class LPeqBandEditor;
class QWidget;

// The band editors a form designer may place, by class name, all under one palette page.
inline constexpr const char* BandEditorPalettePage = "ZPT-550 EQ";

struct BandEditorClass {
    QString name;
    LPeqBandEditor* (*create)(QWidget* parent);
};

const std::vector<BandEditorClass>& BandEditorClasses();

// A new editor of the named class (the name in any case); null for a name not on the palette.
LPeqBandEditor* CreateBandEditor(const QString& className, QWidget* parent);
