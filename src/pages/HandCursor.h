#pragma once

class LLabel;

// The pointer turns into a hand over a label that takes clicks, and back to the default
// cursor when it leaves. Assigns the label's OnMouseMove and OnMouseLeave.
void BindHandCursor(LLabel& label);
