// What the scenes of the stages share while painting one frame: the light and the picture.
#pragma once
#include "gen_stages/scene_parts.h"
#include "gen_stages/scenes.h"
#include "gen_stages/world.h"

namespace gen {

enum class Light { Day, Afternoon, Dusk, Night };

struct Sky3 {
  Rgb top, low, sun;
  Rgb ink;  // the deep shade printed over the top of the sky
};

inline Sky3 SkyOf(Light l) {
  switch (l) {
    case Light::Afternoon: return {{132, 170, 220}, {236, 214, 170}, {255, 236, 180}, {20, 22, 46}};
    case Light::Dusk: return {{70, 60, 120}, {240, 130, 80}, {255, 190, 110}, {22, 12, 38}};
    case Light::Night: return {{10, 14, 40}, {40, 50, 96}, {240, 236, 200}, {4, 6, 20}};
    default: return {{84, 150, 222}, {200, 226, 244}, {255, 250, 226}, {12, 20, 50}};
  }
}

Light LightOf(const AreaDesc& a);

// Distance haze: far things fade into the lower sky.
inline Rgb Far(Rgb c, const Sky3& s, double t) { return Mix(c, s.low, t); }

struct Ctx {
  Truecolor& img;
  const AreaDesc& a;
  int W, hz, frame;
  Light light;
  Sky3 sky;
  bool lit() const { return light == Light::Dusk || light == Light::Night; }
  // A place along the area, turned by the area so that neighbouring areas differ.
  int At(double t) const { return int(W * (a.area % 2 ? 1.0 - t : t)); }
};

// A row of town houses from x from to x to, standing on y.
void Street(Ctx& c, int y, int from, int to, int seed, Rgb curtain);
void Trees(Ctx& c, int y, int n, TreeKind k, Rgb leaf, int h, int seed);
void Petals(Ctx& c, Rgb col);
// The ten places of the story, by c.a.stage, and the three versus grounds, by c.a.area.
void StoryScene(Ctx& c);
void VersusScene(Ctx& c);

}  // namespace gen
