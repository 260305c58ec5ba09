// The character base: fighters, bystanders, weapons and scenery are all characters,
// held in the screen's lists of Chara pointers and freed through this base.
#pragma once

class Chara {
 public:
  Chara() = default;
  Chara(const Chara&) = delete;
  Chara& operator=(const Chara&) = delete;
  virtual ~Chara() = default;
};
