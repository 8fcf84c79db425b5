#pragma once

#include "controls/FilterSection.h"
#include "protocol/EditorConstants.h"
#include "protocol/PackedRecords.h"
#include "protocol/ValueCoding.h"

#include <algorithm>

// The plot section type that draws an EQ band type; a type beyond the list draws nothing.
inline int SectionTypeOfBand(int bandType)
{
    const auto& types = EditorConstants::EqTypeToSection;
    if (bandType < 0 || bandType >= static_cast<int>(types.size()))
        return SectionType::Unity;
    return types[static_cast<std::size_t>(bandType)];
}

// A band as the model stores it: gain and frequency codes, Q code and type.
inline WordAndHalf BandRecord(double gainDb, double frequencyHz, double q, int type)
{
    constexpr int HighestFrequencyCode = 300;
    const auto frequencyCode = static_cast<std::uint32_t>(std::min(EncodeFrequency(frequencyHz), HighestFrequencyCode));
    return {static_cast<std::uint32_t>(EncodeGain(gainDb)) | frequencyCode << 16,
            static_cast<std::uint16_t>(EncodeQ(q) | type << 8)};
}
