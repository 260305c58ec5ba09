/*
 * Backs the stage loader's sound and message-box needs. A path can be identified before it is
 * read, so a second sound on the same file can reuse the samples of the first. Sounds made here
 * enter g_stageSounds only through a separate append, and release undoes both steps.
 */
#include "stage/stage_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/effect_sound.h"
#include "engine/sound_globals.h"
#include "platform/files.h"
#include "platform/user32.h"

std::optional<StageSoundFile> FindStageSoundFile(const std::string& path) {
  const int fd = plat::OpenRegularFile(path);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  // The result is kept so that the descriptor is closed whether or not fstat succeeds.
  const bool known = ::fstat(fd, &info) == 0;
  ::close(fd);
  if (!known) return std::nullopt;
  return StageSoundFile{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::uint64_t>(info.st_size)};
}

EffectSound* CreateStageSound(const std::string& path) { return new EffectSound(path.c_str()); }

EffectSound* CreateStageSound(const std::string& path, const EffectSound& sameFile) {
  return new EffectSound(path.c_str(), sameFile);
}

void AppendGlobalStageSound(EffectSound* sound) { g_stageSounds.push_back(sound); }

void ReleaseStageSounds(std::vector<EffectSound*>& sounds) {
  while (!sounds.empty()) {
    EffectSound* sound = sounds.back();
    sounds.pop_back();
    // Each sound is its own object, so its entry is found by its pointer.
    auto it = std::find(g_stageSounds.rbegin(), g_stageSounds.rend(), sound);
    // The base of a reverse iterator lies one past its element, so stepping once first gives the
    // forward iterator of the match itself.
    if (it != g_stageSounds.rend()) g_stageSounds.erase(std::next(it).base());
    delete sound;
  }
}

void ShowStageMessageBox(const char* text, const char* caption) { MessageBoxA(nullptr, text, caption, MB_OK); }
