// The heads of the face sheets: men's profiles, women's heads with their hair up, heads seen
// from above and fists. Skin, outline and eye whites are on the indices the game recolours.
#include "common/palette.h"
#include "gen_graphics/puppet.h"

namespace gen {

namespace {

// Fills the spans of a shape, one (y, x0, x1) row each.
struct Span {
  int y, x0, x1;
};

void Spans(Indexed& h, std::initializer_list<Span> spans, uint8_t color) {
  for (const Span& s : spans) h.fill(s.x0, s.y, s.x1 - s.x0 + 1, 1, color);
}

void Dots(Indexed& h, std::initializer_list<CellPoint> dots, uint8_t color) {
  for (const CellPoint& d : dots) h.set(d.x, d.y, color);
}

// The hair of a man's head, over the skull and behind it.
void ManHair(Indexed& h, const HeadLook& look) {
  const uint8_t c = look.hairColor, pate = Pal(176, 186, 204), cloth = Pal(236, 236, 236);
  switch (look.hair) {
    case 0:  // shaved pate with the topknot folded forward over it
      Spans(h, {{1, 5, 8}, {0, 6, 7}}, pate);
      Spans(h, {{0, 8, 11}, {1, 9, 12}, {2, 10, 12}, {3, 10, 12}, {4, 11, 12}, {5, 11, 12}}, c);
      Dots(h, {{7, 0}, {12, 0}}, c);
      break;
    case 1:  // tied back in a tail
      Spans(h, {{0, 6, 10}, {1, 5, 11}, {2, 8, 12}, {3, 10, 12}, {4, 10, 12}, {5, 11, 12}}, c);
      Spans(h, {{3, 13, 14}, {4, 13, 14}, {5, 14, 14}, {6, 14, 14}}, c);
      Dots(h, {{13, 2}}, Pal(176, 40, 36));
      break;
    case 2:  // shaved clean, a shine on the crown
      Dots(h, {{7, 1}, {8, 1}}, kEye);
      break;
    case 3:  // unkempt, locks sticking out
      Spans(h, {{0, 5, 12}, {1, 4, 13}, {2, 8, 12}, {3, 9, 13}, {4, 10, 12}, {5, 10, 13}, {6, 11, 12}}, c);
      Dots(h, {{4, 2}, {14, 2}, {14, 4}, {6, 2}}, c);
      break;
    case 4:  // a white headband knotted at the back
      Spans(h, {{0, 6, 11}, {2, 10, 12}, {3, 10, 12}, {4, 11, 12}, {5, 11, 12}}, c);
      Spans(h, {{1, 4, 12}}, cloth);
      Dots(h, {{13, 1}, {14, 2}, {14, 3}}, cloth);
      break;
    default:  // long and loose down the back
      Spans(h, {{0, 5, 11}, {1, 4, 12}, {2, 8, 13}, {3, 9, 13}, {4, 10, 13}, {5, 10, 13}, {6, 11, 13}, {7, 11, 13}}, c);
      Dots(h, {{4, 2}}, c);
      break;
  }
}

}  // namespace

void DrawHead(Indexed& img, int x, int y, const HeadLook& look, int expression) {
  Indexed h(16, 8, kKey);
  Spans(h, {{0, 6, 10}, {1, 5, 11}, {2, 4, 12}, {3, 4, 12}, {4, 3, 12}, {5, 4, 12}, {6, 4, 11}, {7, 5, 10}}, kSkin);
  ManHair(h, look);
  Dots(h, {{10, 4}}, kLine);  // the ear
  const uint8_t c = look.hairColor;
  switch (look.beard) {
    case 1: Dots(h, {{6, 7}, {8, 7}, {7, 6}, {9, 6}}, c); break;
    case 2: Spans(h, {{5, 4, 6}}, c); break;
    case 3: Spans(h, {{5, 5, 9}, {6, 5, 10}, {7, 5, 9}}, c); break;
    default: break;
  }
  if (look.scar) Dots(h, {{7, 3}, {8, 4}}, Pal(176, 40, 36));
  // Brows, eye and mouth by expression; the calm face keeps the row's own brows and mouth.
  int brows = expression == 2 ? 1 : expression == 1 ? 3 : look.brows;
  const uint8_t browColor = look.hair == 2 ? kLine : c;
  switch (brows) {
    case 1: Dots(h, {{4, 2}, {5, 2}, {6, 1}}, browColor); break;
    case 2: Spans(h, {{2, 4, 6}, {1, 5, 6}}, browColor); break;
    case 3: Dots(h, {{5, 1}, {6, 1}}, browColor); break;
    default: Spans(h, {{2, 4, 6}}, browColor); break;
  }
  if (expression == 1) {
    Spans(h, {{3, 5, 6}}, kLine);  // screwed shut
    Dots(h, {{4, 6}, {6, 6}}, kLine);
    Dots(h, {{5, 6}}, kEye);  // clenched teeth
  } else {
    Dots(h, {{5, 3}}, kLine);
    Dots(h, {{6, 3}}, kEye);
    if (expression == 2) {
      Spans(h, {{6, 4, 5}, {7, 5, 6}}, kLine);  // the jaw dropped in a yell
      Dots(h, {{4, 7}}, kSkin);
    } else if (look.mouth == 1) {
      Dots(h, {{4, 6}}, kEye);
      Dots(h, {{5, 6}, {6, 5}}, kLine);
    } else if (look.mouth == 2) {
      Dots(h, {{4, 6}, {5, 6}, {6, 7}}, kLine);
    } else {
      Spans(h, {{6, 4, 5}}, kLine);
    }
  }
  OutlineLayer(h);
  img.blit(h, x, y, kKey);
}

void DrawGirlHead(Indexed& img, int x, int y, int style, int expression, uint8_t hairColor) {
  Indexed h(16, 12, kKey);
  const uint8_t c = hairColor;
  const uint8_t pins[4] = {Pal(214, 80, 60), Pal(240, 200, 60), Pal(176, 120, 30), Pal(120, 170, 220)};
  const uint8_t pin = pins[(style / 4) % 4];
  Spans(h, {{4, 6, 10}, {5, 5, 11}, {6, 4, 12}, {7, 4, 12}, {8, 3, 12}, {9, 4, 12}, {10, 4, 11}, {11, 5, 9}}, kSkin);
  // Swept-up hair over the forehead and temples, tucked behind the ear.
  Spans(h, {{3, 6, 11}, {4, 5, 12}, {5, 4, 13}, {6, 9, 13}, {7, 10, 13}, {8, 11, 13}, {9, 11, 12}}, c);
  switch (style % 4) {
    case 0:  // a tall bun on the crown, a comb in front of it
      Spans(h, {{0, 8, 11}, {1, 7, 12}, {2, 7, 12}}, c);
      Spans(h, {{2, 5, 7}}, pin);
      break;
    case 1:  // a wide bun with side wings, a long pin through it
      Spans(h, {{1, 8, 12}, {2, 7, 14}, {6, 14, 14}, {7, 14, 14}}, c);
      h.line(6, 0, 15, 3, pin);
      break;
    case 2:  // a round bun low at the back, a flower pin
      Spans(h, {{5, 13, 14}, {6, 14, 15}, {7, 14, 15}, {8, 13, 14}}, c);
      Dots(h, {{12, 3}, {13, 2}, {11, 2}}, pin);
      break;
    default:  // tied in a tail with a ribbon
      Spans(h, {{2, 8, 11}}, c);
      Spans(h, {{6, 14, 14}, {7, 14, 15}, {8, 14, 15}, {9, 14, 15}, {10, 15, 15}}, c);
      Spans(h, {{5, 13, 15}}, pin);
      break;
  }
  // Fine brows, a long eye, a small mouth.
  Dots(h, {{5, 6}, {6, 6}}, c);
  if (expression == 1) {
    Spans(h, {{7, 5, 6}}, kLine);
    Dots(h, {{4, 10}, {5, 10}}, kLine);
  } else {
    Dots(h, {{5, 7}, {4, 7}}, kLine);
    Dots(h, {{6, 7}}, kEye);
    if (expression == 2)
      Spans(h, {{9, 4, 5}, {10, 4, 5}}, kLine);
    else
      Dots(h, {{4, 9}}, Pal(214, 80, 60));
  }
  Dots(h, {{6, 8}}, Pal(250, 160, 150));  // a touch of rouge
  OutlineLayer(h);
  img.blit(h, x, y, kKey);
}

void DrawSmallHead(Indexed& img, int x, int y, uint8_t hairColor, int hair) {
  // Seen from above: the crown, a parting or topknot, the ears either side.
  Indexed h(8, 8, kKey);
  h.disc(4, 4, 3, hair == 2 ? kSkin : hairColor);
  Dots(h, {{1, 4}, {7, 4}}, kSkin);
  if (hair == 0) Spans(h, {{2, 3, 5}, {3, 3, 5}}, Pal(176, 186, 204));
  if (hair == 0 || hair == 1) Spans(h, {{3, 4, 4}, {4, 4, 4}}, hair == 0 ? hairColor : Pal(176, 40, 36));
  if (hair == 4) Spans(h, {{6, 2, 6}}, Pal(236, 236, 236));
  Dots(h, {{4, 7}}, kSkin);
  OutlineLayer(h);
  img.blit(h, x, y, kKey);
}

void DrawFist(Indexed& img, int x, int y) {
  // A clenched fist seen from the side: knuckles forward, the thumb folded over. It keeps
  // within the first six columns: the map face, which starts two columns before the small
  // head beside it, must find them empty.
  Indexed h(8, 8, kKey);
  Spans(h, {{2, 1, 3}, {3, 0, 4}, {4, 0, 4}, {5, 0, 4}, {6, 2, 4}}, kSkin);
  Dots(h, {{2, 2}, {2, 3}, {3, 4}}, kLine);  // finger creases
  Spans(h, {{5, 1, 3}}, kLine);              // the thumb
  OutlineLayer(h);
  img.blit(h, x, y, kKey);
}

}  // namespace gen
