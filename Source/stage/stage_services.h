// What the stage loader needs of the sound and message-box services.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class EffectSound;

// A sound file as the loader sees it before reading it: which file it is, however its
// path is spelt, and how large.
struct StageSoundFile {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t bytes = 0;
};
// The regular file that `path` opens, or nothing (a missing file, a folder, a pipe).
std::optional<StageSoundFile> FindStageSoundFile(const std::string& path);

// A stage sound on `path` (second argument 0); an empty path gives a silent sound.
EffectSound* CreateStageSound(const std::string& path);
// A stage sound on `path` that plays the samples of `sameFile`, made earlier on the same file.
EffectSound* CreateStageSound(const std::string& path, const EffectSound& sameFile);
// Appends one entry to g_stageSounds.
void AppendGlobalStageSound(EffectSound* sound);
// Takes the given sounds out of g_stageSounds, last first, and deletes each. Entries that
// other stages added stay where they are.
void ReleaseStageSounds(std::vector<EffectSound*>& sounds);
// The message box of a stage file that cannot be opened.
void ShowStageMessageBox(const char* text, const char* caption);
