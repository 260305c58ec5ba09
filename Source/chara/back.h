// Scenery and trap objects of a stage.
#pragma once

#include "chara/chara.h"

class Back : public Chara {};
