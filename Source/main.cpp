// The program's entry: the static start-up, WinMain, the static exit.
#include "WinMain.h"

int main(int, char**) {
  ConstructGlobals();
  int result = WinMain(nullptr, nullptr, nullptr, 1);
  DestroyGlobals();
  return result;
}
