#pragma once

#include <QString>

#include <vector>

// How one control of the main window takes its caption from the language table.
struct CaptionStep {
    enum class Rule {
        Key,         // the key's text
        WhileOnline, // the key's text while online, else the other key's
        WhileDown,   // the key's text while the button is down, else the other key's
        BandTypes,   // the band-type and bypass captions of an EQ band editor
        GateHeading, // "In " + the gate page's input + "  " + the text of SID_GATE
        CompHeading, // "Out " + the compressor page's output + "  " + the text of SID_COMP
    };

    QString control;
    Rule rule = Rule::Key;
    const char* key = nullptr;
    const char* otherKey = nullptr;
};

// Every caption of the main window in the order a language change applies them.
const std::vector<CaptionStep>& MainWindowCaptionPlan();
