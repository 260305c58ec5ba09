// The music of play: what plays is paused, the track is replaced and started, looping or
// once (the end of a fight).
#include <string>

#include "engine/sound.h"
#include "screen/screen_stage.h"

void CScreenStage::ChangePlayMusic(const std::string& name, bool loop) {
  if (music) music->Pause();
  if (battleMusic) battleMusic->Pause();
  delete music;
  pathBuffer = "Bgms/" + name + ".wav";
  pathBuffer2 = "Bgms/" + name + ".txt";
  music = new Sound(pathBuffer.c_str(), pathBuffer2.c_str());
  music->Play(loop);
}
