/*
 * Maps the five band editor class names to factory functions. CreateBandEditor walks the table,
 * which is built once on first use, and creates the first name that matches.
 */
#include "controls/BandEditorPalette.h"

#include "controls/MyPEQ.h"
#include "controls/MyPEQAllpass.h"
#include "controls/MyPEQGain.h"
#include "controls/MyPEQHpLp.h"
#include "controls/MyPEQType8.h"

namespace {

template <typename Editor>
LPeqBandEditor* Create(QWidget* parent)
{
    return new Editor(parent);
}

} // namespace

const std::vector<BandEditorClass>& BandEditorClasses()
{
    static const std::vector<BandEditorClass> classes = {
        {"TMyPEQAllpass", Create<TMyPEQAllpass>},
        {"TMyPEQGain", Create<TMyPEQGain>},
        {"TMyPEQHpLp", Create<TMyPEQHpLp>},
        {"TMyPEQType8", Create<TMyPEQType8>},
        {"TMyPEQ", Create<TMyPEQ>},
    };
    return classes;
}

LPeqBandEditor* CreateBandEditor(const QString& className, QWidget* parent)
{
    for (const BandEditorClass& editorClass : BandEditorClasses()) {
        // The names are compared whole, ignoring case, so "TMyPEQ" does not match "TMyPEQGain". A
        // name with no match falls through to null.
        if (editorClass.name.compare(className, Qt::CaseInsensitive) == 0)
            return editorClass.create(parent);
    }
    return nullptr;
}
