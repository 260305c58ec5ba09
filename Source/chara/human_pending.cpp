// Bodies still to be written, kept empty so the game links meanwhile.
#include "chara/human.h"

// bodies-core

// body-motion

// body-drawing
