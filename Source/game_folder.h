// Finding the game folder at start-up: the data is read relative to the working folder.
#pragma once

#include <string>

// Makes the folder that holds "system.txt" the working folder: the current one if it
// has it, else `executableFolder` (as a desktop shortcut's start-in folder would). When
// neither has it, says in one line on the log what was found in each folder looked in
// and what to do, and returns false.
bool EnterGameFolder(const std::string& executableFolder);
