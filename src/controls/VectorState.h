#pragma once

// Qt's drawing code uses 256- and 512-bit instructions and may leave the upper halves of the
// vector registers in use; on many processors every 128-bit (SSE-encoded) instruction after that
// runs slowly until they are cleared. Call this before a long stretch of plain scalar arithmetic
// that follows Qt's drawing. Does nothing on processors without AVX.
void ClearUpperVectorState();
