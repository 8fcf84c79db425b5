#pragma once

#include "protocol/Rs232CodeTypes.h"

#include <QString>

// The control-code table as a document in the language, in rich text: the code's layout, then
// each type with its command byte, what V1 to V3 carry and one example code.
QString Rs232DocumentHtml(Rs232CodeTypes::Language language);
