// Frame choice of the scenery objects, shared by both renderers and the trap's pose.
#pragma once

class Back;

// Frame 0, 1 or 2 of a piece swayed by the water current: the thirds of the current's cycle.
int BackCurrentFrame(short strength, int cycle);
// The frame of a layer of draw type -2 to -6; advances the timed counters by one draw.
int BackLayerFrame(Back& b, short drawType);
// The frame of a scenery sprite of draw type 0 to 7; advances the long cycle by one draw.
int BackSpriteFrame(Back& b, short drawType);
// A sprung trap shows nothing while its count lies in 43-48 or 7-12.
bool BackTrapHidden(int count);
