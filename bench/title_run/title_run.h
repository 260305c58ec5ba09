// What the modes of the title run share: clocks, medians, the real program run in this
// process, and this program run again as a child for one figure.
#pragma once

#include <time.h>

#include <memory>
#include <string>
#include <vector>

namespace plat {
class Clock;
}
namespace e2e {
class GameFolder;
}

namespace titlerun {

double NowMs(clockid_t id);
double Median(std::vector<double> v);
// The game from WinMain to its end, headless, on `clock` (the real one when null).
int RunGame(plat::Clock* clock);
// Runs this program again with `args` and gives what it printed; false when it could not
// be started. `status` gets its wait status.
bool ChildOutput(const char* self, std::vector<const char*> args, std::string& out, int* status = nullptr);
// The last line a child printed.
const char* LastLine(const std::string& out);
// A game folder of its own (see e2e::GameFolder) with the build's start-up settings and its
// tables without saves or totals.
std::unique_ptr<e2e::GameFolder> FreshGameFolder(const std::string& name);

// The hostile stage files beside a shipped stage: load, peak memory and play frames.
int HostileStages(const char* self, int runs, const std::string& only = "");
// One of them in this process, in the game folder `dir`; prints its figures.
int HostileStageRun(const char* dir);
// The start-up catalogue read in the game folder `dir`, then the same files read whole;
// prints both times.
int CatalogueRun(const char* dir);

}  // namespace titlerun
