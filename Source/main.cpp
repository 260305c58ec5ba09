// The program's entry: the game folder, the static start-up, WinMain, the static exit.
#include "WinMain.h"
#include "game_folder.h"
#include "platform/files.h"

int main(int, char**) {
  if (!EnterGameFolder(plat::ExecutableFolder())) return 1;
  ConstructGlobals();
  int result = WinMain(nullptr, nullptr, nullptr, 1);
  DestroyGlobals();
  return result;
}
