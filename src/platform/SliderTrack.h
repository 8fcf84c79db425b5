#pragma once

// Where a slider's thumb stands for a position, and which position a point on the track means.
// Pixels run along the direction of travel; the thumb covers thumbLength of them.
struct SliderTrack {
    int length = 0;
    int thumbLength = 0;
    int minimum = 0;
    int maximum = 0;
    bool maximumFirst = false; // vertical faders: the maximum at the top

    // The first pixel the thumb covers at a position (held inside the range).
    int ThumbStart(int position) const;
    // The position whose thumb is centred nearest the pixel.
    int PositionAt(double pixel) const;
};
