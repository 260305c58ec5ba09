// What a fighter's pose choice can pick: every pose number the reaction, take,
// technique and movement tables name, for the data-set checks.
#pragma once

#include <vector>

// Every pose number the choice can set, ascending; each must have a primary row.
const std::vector<int>& SelectablePoses();
