// Hears which effect sounds the game plays: every slot gets a short silent wave on the
// headless mixer, whose clock stands still, so a played slot stays busy until cleared.
#pragma once

#include <vector>

namespace harness {

class SoundRecorder {
 public:
  SoundRecorder();
  ~SoundRecorder();
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  // The slots played since the last Clear, in slot order.
  std::vector<int> Heard() const;
  bool Heard(int slot) const;
  // Stops every voice of every slot.
  void Clear();
};

}  // namespace harness
