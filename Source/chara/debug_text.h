// The batch of engine text lines that the characters' debug dumps draw into.
#pragma once

namespace PelurianDll {
class CText2D;
}

// Open and close a batch on the engine's text object; nothing happens without one.
void DebugTextBegin(PelurianDll::CText2D* text);
void DebugTextEnd(PelurianDll::CText2D* text);
