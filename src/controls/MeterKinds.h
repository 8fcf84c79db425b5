#pragma once

class LProgressBar;

// The three meters the editor places: a bar built for a kind lights one segment per scale entry
// that a level passes, so its segment count and full scale match the scale it shows.
enum class MeterKind {
    Input,   // nine segments (1 + 2 + 6) on the nine-entry input scale: inputs, gate, effect bus
    Output,  // eight segments (1 + 3 + 4) on the eight-entry output scale: outputs, compressor
    Limiter, // one lamp segment, lit at 1
};

void MakeMeter(LProgressBar& bar, MeterKind kind);
