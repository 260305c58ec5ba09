#include "gen_graphics/side_characters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/palette.h"
#include "gen_graphics/cells.h"
#include "gen_graphics/faces.h"
#include "gen_graphics/puppet.h"

namespace gen {

namespace {

// Who a cell of subcharacter.bmp shows and how: person, mouth, eyes, bow and what the hands do.
struct Look {
  int who = 0;  // 0 token keeper, 1 hostess, 2 gambling host, 3-4 tipsters, 5 home, 6 shop, 7 mystery
  bool woman = false, open = false;
  int eyes = 0;  // 0 open, 1 half, 2 shut
  int bow = 0;   // 0-4, the head sinks with it
  enum Hands { Folded, CupLeft, CupRight, CupDown, Deal0, Deal1, Deal2 } hands = Folded;
};

bool has(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

Look LookOf(const std::string& name) {
  Look k;
  k.open = has(name, "Open");
  k.eyes = has(name, "Half") ? 1 : has(name, "Shut") ? 2 : 0;
  if (has(name, "Bow")) k.bow = name.back() >= '1' && name.back() <= '4' ? name.back() - '0' : 2;
  if (name.rfind("Token", 0) == 0) k.who = 0;
  if (name.rfind("Hostess", 0) == 0) k.who = 1, k.woman = true;
  if (name.rfind("HostA", 0) == 0 || name.rfind("DiceCup", 0) == 0 || name.rfind("CardHost", 0) == 0 ||
      name.rfind("CardDeal", 0) == 0)
    k.who = 2, k.woman = true;
  if (name.rfind("HostB", 0) == 0) k.who = 3;
  if (name.rfind("HostC", 0) == 0) k.who = 4, k.woman = true;
  if (name.rfind("HomeHost", 0) == 0) k.who = 5;
  if (name.rfind("InnHost", 0) == 0 || name.rfind("ShopHost", 0) == 0) k.who = 6, k.woman = true;
  if (name == "MysteryHost") k.who = 7;
  if (name == "DiceCupLeft") k.hands = Look::CupLeft;
  if (name == "DiceCupRight") k.hands = Look::CupRight;
  if (name == "DiceCupDown") k.hands = Look::CupDown;
  if (name.rfind("CardDeal", 0) == 0) k.hands = static_cast<Look::Hands>(Look::Deal0 + (name.back() - '0'));
  return k;
}

// A playing card of the table: white with a red mark.
void PaintCard(Indexed& img, const CellDesc& c) {
  img.fill(c.x, c.y, c.w, c.h, Pal(246, 242, 230));
  img.set(c.x + c.w / 2, c.y + c.h / 2, Pal(196, 52, 40));
}

}  // namespace

Indexed SubCharacters() {
  // Each faces the player: a round face with eyes, brows and mouth under their own hair, a
  // kimono with a crossed collar and sash, the hands folded in front or busy with the game.
  // These sheets are never recoloured, so the skin is a colour of its own.
  const uint8_t skin = Pal(240, 196, 160), cupColor = Pal(60, 40, 28), cardColor = Pal(246, 242, 230);
  Indexed img = Indexed(Sheet("subcharacter.bmp").width, Sheet("subcharacter.bmp").height, kKey);
  const uint8_t robes[8] = {Pal(52, 72, 132), Pal(176, 40, 36), Pal(92, 58, 34),   Pal(62, 110, 60),
                            Pal(150, 72, 90), Pal(70, 70, 80),  Pal(200, 120, 60), Pal(120, 30, 110)};
  const uint8_t sashes[8] = {Pal(240, 200, 60), Pal(236, 236, 236), Pal(34, 34, 34),  Pal(222, 196, 150),
                             Pal(240, 200, 60), Pal(176, 150, 96),  Pal(52, 72, 132), Pal(240, 200, 60)};
  const int hairs[8] = {0, 0, 4, 7, 0, 0, 4, 0};
  for (const auto& c : Cells()) {
    if (std::string(c.sheet) != "subcharacter.bmp") continue;
    const std::string name = c.name;
    if (name == "Card") {
      PaintCard(img, c);
      continue;
    }
    const Look k = LookOf(name);
    const bool bald = k.who == 7;
    const uint8_t robe = robes[k.who], hair = HairColor(hairs[k.who]);
    Indexed f(c.w, c.h, kKey);
    const int narrow = k.hands == Look::CupLeft || k.hands == Look::CupRight ? c.w / 2 : c.w;
    int r = std::clamp(narrow / 5, 4, 7), cx = k.hands == Look::CupLeft    ? c.w * 5 / 8
                                               : k.hands == Look::CupRight ? c.w * 3 / 8
                                                                           : c.w / 2;
    int cy = r + 2 + k.bow * 2 + (k.woman ? 2 : 0);
    // The body: a robe widening to the hem, collar, sash and sleeves.
    int top = cy + r - k.bow, bottom = c.h - 1;
    for (int y = top; y <= bottom; ++y) {
      int half = std::min(narrow / 2 - 1, r + 1 + (y - top) / 4);
      f.fill(cx - half, y, 2 * half + 1, 1, robe);
    }
    f.line(cx - 2, top, cx, top + 4, skin, 2);
    f.line(cx + 2, top, cx, top + 4, skin, 2);
    f.line(cx - 3, top + 1, cx + 1, top + 6, kEye);
    int sashY = top + (bottom - top) / 3;
    f.fill(cx - r - 2, sashY, 2 * r + 5, 3, sashes[k.who]);
    // The hands: folded, the cup raised to one side or set down, a card dealt out.
    switch (k.hands) {
      case Look::CupLeft:
      case Look::CupRight: {
        const int side = k.hands == Look::CupLeft ? -1 : 1, hx = cx + side * (r + 5);
        f.line(cx + side * r, sashY - 2, hx, cy - 2, robe, 3);
        f.disc(hx, cy - 3, 2, skin);
        f.fill(hx - 2, cy - 9, 5, 6, cupColor);
        break;
      }
      case Look::CupDown:
        f.disc(cx, sashY + 6, 2, skin);
        f.fill(cx - 3, bottom - 5, 7, 5, cupColor);
        break;
      case Look::Deal0:
      case Look::Deal1:
      case Look::Deal2: {
        const int reach = (k.hands - Look::Deal0) * 3, hx = cx - r - 1 - reach;
        f.line(cx - r, sashY - 1, hx, sashY + 3 + reach / 2, robe, 3);
        f.disc(hx, sashY + 3 + reach / 2, 2, skin);
        f.fill(hx - 1, sashY + 6 + reach / 2, 3, 4, cardColor);
        break;
      }
      default: f.disc(cx, sashY + 6, 2, skin); break;
    }
    // The head: face, ears, hair by person, features by mood.
    f.disc(cx, cy, r, skin);
    f.set(cx - r - 1, cy + 1, skin);
    f.set(cx + r + 1, cy + 1, skin);
    if (bald) {  // an old man: bald crown, grey fringe at the sides, a white beard
      f.fill(cx - r, cy - 1, 2, 3, hair);
      f.fill(cx + r - 1, cy - 1, 2, 3, hair);
      for (int y = cy + 2; y <= cy + r + 2; ++y) f.fill(cx - 2, y, 5, 1, Pal(236, 236, 236));
      if (k.who == 7) f.fill(cx - r + 1, cy - r - 1, 2 * r - 1, 2, Pal(120, 30, 110));  // a round cap
    } else {
      for (int y = cy - r; y <= cy - r / 3; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
          if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + r) f.set(x, y, hair);
      if (k.woman) {
        f.disc(cx, cy - r - 1, r / 2 + 1, hair);  // the bun
        f.line(cx - r, cy - r - 2, cx + r, cy - r, Pal(240, 200, 60));
      } else {
        f.fill(cx - 1, cy - r - 3, 3, 3, hair);  // the topknot
      }
    }
    int eyeY = cy + (k.bow > 0 ? 1 : 0), dx = std::max(2, r / 2);
    for (int side : {-1, 1}) {
      f.fill(cx + side * dx - 1, eyeY - 2, 3, 1, bald ? Pal(236, 236, 236) : hair);  // brow
      if (k.bow > 1 || k.eyes == 2) {
        f.fill(cx + side * dx - 1, eyeY, 3, 1, kLine);  // eyes shut
      } else if (k.eyes == 1) {
        f.fill(cx + side * dx - 1, eyeY, 3, 1, kLine);
        f.set(cx + side * dx, eyeY, kEye);
      } else {
        f.set(cx + side * dx, eyeY, kLine);
        f.set(cx + side * dx - side, eyeY, kEye);
      }
    }
    f.fill(cx - 1, cy + r / 2 + 1, 3, k.open ? 2 : 1, kLine);
    if (k.woman) f.set(cx - dx, cy + 2, Pal(250, 160, 150));
    OutlineLayer(f);
    img.blit(f, c.x, c.y, kKey);
  }
  return img;
}

Indexed Narrator() {
  Indexed img(Sheet("qelvorntei.bmp").width, Sheet("qelvorntei.bmp").height, kKey);
  const uint8_t skin = Pal(240, 196, 160), grey = Pal(184, 184, 184), white = Pal(236, 236, 236);
  const uint8_t haori = Pal(34, 34, 34), kimono = Pal(52, 72, 132), desk = Pal(150, 100, 56);
  const uint8_t deskTop = Pal(198, 160, 110), fanRed = Pal(196, 52, 40);
  for (int k = 0; k < 3; ++k) {
    const CellDesc& c = Cell("qelvorntei.bmp", ("Narrator" + std::to_string(k)).c_str());
    Indexed f(c.w, c.h, kKey);
    // Shoulders in a black coat over a blue kimono, a white collar.
    for (int y = 17; y < 30; ++y) f.fill(19 - (y - 13) / 2 - 5, y, 2 * ((y - 13) / 2 + 5) + 1, 1, haori);
    f.fill(16, 17, 7, 13, kimono);
    f.line(16, 17, 19, 24, white);
    f.line(22, 17, 19, 24, white);
    // The head: bald crown, grey hair at the sides and a thin beard, white brows.
    f.disc(19, 10, 7, skin);
    f.set(11, 11, skin);
    f.set(27, 11, skin);
    f.fill(12, 8, 2, 5, grey);
    f.fill(25, 8, 2, 5, grey);
    f.fill(17, 15 + (k > 0), 5, 2, grey);
    f.set(19, 18, grey);
    f.set(18, 4, Pal(252, 236, 220));  // the shine on the crown
    for (int side : {-1, 1}) {
      f.fill(19 + side * 3 - 1, 8, 3, 1, white);
      f.set(19 + side * 3, 10, kLine);
      f.set(19 + side * 3 - side, 10, kEye);
      f.set(19 + side * 5, 12, Pal(230, 150, 130));
    }
    f.fill(18, 13, 3, 1 + k, kLine);  // shut, half open, open
    // The fan: closed and raised, half open, spread wide; the hand holding it.
    int hx = 27, hy = 24;
    double spread = 0.2 + 0.7 * k, mid = 0.45;  // radians from the vertical, leaning out
    for (int j = -10; j <= 0; ++j)
      for (int i = -10; i <= 10; ++i) {
        double d = std::hypot(i, j), a = std::atan2(double(i), double(-j)) - mid;
        if (d < 3 || d > 9.5 || std::abs(a) > spread / 2 + 0.12) continue;
        f.set(hx + i, hy + j, d > 7.5 ? fanRed : white);
      }
    f.disc(hx, hy, 2, skin);
    // The desk in front, its top lit.
    f.fill(4, 29, 31, 8, desk);
    f.fill(3, 28, 33, 2, deskTop);
    f.fill(7, 31, 1, 6, Pal(92, 58, 34));
    f.fill(31, 31, 1, 6, Pal(92, 58, 34));
    OutlineLayer(f);
    img.blit(f, c.x, c.y, kKey);
  }
  return img;
}

}  // namespace gen
