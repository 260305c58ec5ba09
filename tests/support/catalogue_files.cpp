/*
 * Builds stage file texts of about a requested size, from orderly rows to random markers, for
 * tests and benchmarks to feed to a reader. Kinds() holds a table pairing each name with a
 * function of the shipped text, the size and a seed, and Named() finds an entry in it. Most
 * entries go through a few helpers that repeat a piece, draw pieces at random or frame rows with
 * section markers. The helpers add whole pieces only, so a text can end a little short of the
 * size. Only the padded kind reads the shipped text, and only the random kinds use the seed.
 */
#include "support/catalogue_files.h"

#include <iterator>
#include <random>
#include <stdexcept>
#include <string_view>

#include "support/stage_bloat.h"

namespace CatalogueFiles {

namespace {

// `piece` over and over up to `bytes`.
std::string repeated(std::string_view piece, std::size_t bytes) {
  // Only whole pieces go in: "#\r\n" up to 10 bytes gives three of them, 9 bytes. The piece must
  // not be empty, or the loop would never end.
  std::string text;
  text.reserve(bytes);
  while (text.size() + piece.size() <= bytes) text += piece;
  return text;
}

// Pieces drawn at random from `pieces` (seeded with `seed`) up to `bytes`, the last one
// whole.
template <std::size_t N>
std::string drawn(const std::string (&pieces)[N], unsigned seed, std::size_t bytes) {
  // The standard fixes the numbers this generator yields for a seed, and the plain remainder below
  // adds nothing library-dependent, so a seed gives the same text everywhere.
  std::mt19937 random(seed);
  std::string text;
  text.reserve(bytes);
  for (;;) {
    const std::string& piece = pieces[random() % N];
    // The first piece that does not fit ends the text, even if a shorter one would still have
    // fitted.
    if (text.size() + piece.size() > bytes) return text;
    text += piece;
  }
}

// A CONNECT section, then a COUNTRYNAME section of `name` rows and an INTRODUCE section of
// as many `introduction` rows, up to `bytes`, every line ended by `end`.
std::string namesAndIntroductions(std::string_view name, std::string_view introduction, std::string_view end,
                                  std::size_t bytes) {
  const auto line = [&](std::string_view text) { return std::string(text) + std::string(end); };
  std::string text = line("#CONNECTSTART#") + line("c,1,-1,-1,-1,") + line("#CONNECTEND#") + line("#COUNTRYNAMESTART#");
  const std::string closing = line("#COUNTRYNAMEEND#") + line("#INTRODUCESTART#");
  const std::string last = line("#INTRODUCEEND#");
  const std::size_t pair = name.size() + introduction.size() + 2 * end.size();
  // With "ab", "cd" and CR LF the markers and the CONNECT row take 117 bytes and a pair of rows 8,
  // so 1000 bytes give 883 / 8 = 110 rows of each and a text of 997 bytes. `bytes` must cover the
  // fixed part, as the unsigned subtraction would otherwise wrap to a huge count.
  const std::size_t rows = (bytes - text.size() - closing.size() - last.size()) / pair;
  text.reserve(bytes);
  for (std::size_t i = 0; i < rows; ++i) text += line(name);
  text += closing;
  for (std::size_t i = 0; i < rows; ++i) text += line(introduction);
  return text + last;
}

// Both texts' sections open around rows of `row`, every one of them a row of each.
std::string sharedRows(std::string_view row, std::size_t bytes) {
  // INTRODUCE opens before COUNTRYNAME is closed, which is what puts each row inside both. `bytes`
  // must be at least the head and tail together, or the size passed to repeated() wraps.
  const std::string head =
      "#CONNECTSTART#\r\nc,1,-1,-1,-1,\r\n#CONNECTEND#\r\n#COUNTRYNAMESTART#\r\n#INTRODUCESTART#\r\n";
  const std::string tail = "#COUNTRYNAMEEND#\r\n#INTRODUCEEND#\r\n";
  return head + repeated(row, bytes - head.size() - tail.size()) + tail;
}

const std::string kMarkers[] = {"#CONNECTSTART#",   "#CONNECTEND#",     "#COUNTRYNAMESTART#",
                                "#COUNTRYNAMEEND#", "#INTRODUCESTART#", "#INTRODUCEEND#"};

// The six markers in a random order, each ended by `end`, with a zero byte after its
// second byte when `zero`.
std::string markersDrawn(std::string_view end, bool zero, unsigned seed, std::size_t bytes) {
  std::string lines[std::size(kMarkers)];
  for (std::size_t k = 0; k < std::size(kMarkers); ++k) {
    lines[k] = kMarkers[k] + std::string(end);
    // "#CONNECTSTART#" becomes "#C", a zero byte, then "ONNECTSTART#", so the marker is broken
    // inside its name and not at its end.
    if (zero) lines[k].insert(2, 1, '\0');
  }
  return drawn(lines, seed, bytes);
}

}  // namespace

// Made on first use: the benchmarks register theirs while the program starts.
const std::vector<Kind>& Kinds() {
  // The table lives until the program ends, so references handed out by Kinds() and Named() stay
  // valid. Named() returns the first match, so each name must be unique.
  static const std::vector<Kind> kinds = {
      {"padded with empty lines",
       [](const std::string& shipped, std::size_t bytes, unsigned) { return StageBloat::Padded(shipped, bytes); }},
      {"of name rows", [](const std::string&, std::size_t bytes,
                          unsigned) { return namesAndIntroductions("ab", "cd", "\r\n", bytes); }},
      {"of comma rows",
       [](const std::string&, std::size_t bytes, unsigned) { return namesAndIntroductions(",", ",", "\r\n", bytes); }},
      {"of comment lines", [](const std::string&, std::size_t bytes, unsigned) { return repeated("#\r\n", bytes); }},
      {"of a random mix",
       [](const std::string&, std::size_t bytes, unsigned seed) {
         // The pieces mix whole markers, bare line ends and fragments, so markers can land
         // mid-line or run together. The zero byte is built by count because a "\0" literal would
         // convert to an empty string.
         const std::string pieces[] = {"#CONNECTSTART#",
                                       "#COUNTRYNAMESTART#",
                                       "#COUNTRYNAMEEND#",
                                       "#INTRODUCESTART#",
                                       "#INTRODUCEEND#",
                                       "\r\n",
                                       "\n",
                                       "\r",
                                       std::string(1, '\0'),
                                       "#",
                                       "#C",
                                       ",",
                                       "a,",
                                       "ab",
                                       std::string(40, 'x')};
         // Each random kind adds an offset of its own, so one seed starts them differently: seed 0
         // gives 58 here and 59, 60 and 61 in the marker kinds below.
         return drawn(pieces, 58 + seed, bytes);
       }},
      {"of lone CRs", [](const std::string&, std::size_t bytes, unsigned) { return std::string(bytes, '\r'); }},
      {"of zero-byte lines",
       [](const std::string&, std::size_t bytes, unsigned) {
         // The length is given because a view made from the literal alone would stop at its first
         // zero byte and be empty, and repeated() would then never finish.
         return repeated({"\0\r\n", 3}, bytes);
       }},
      {"of lines of lone CRs and a zero byte",
       [](const std::string&, std::size_t bytes, unsigned) {
         // The 15 bytes are eleven CRs, the zero byte, "T" and the closing CR LF.
         return repeated({"\r\r\r\r\r\r\r\r\r\r\r\0T\r\n", 15}, bytes);
       }},
      {"of marker lines",
       [](const std::string&, std::size_t bytes, unsigned) {
         // No end marker appears, so every section is opened again and again and never closed.
         return repeated("#CONNECTSTART#\r\n#COUNTRYNAMESTART#\r\n#INTRODUCESTART#\r\n", bytes);
       }},
      {"of marker pairs",
       [](const std::string&, std::size_t bytes, unsigned) {
         // Since the group is only added whole, every section opened in this text is also closed,
         // up to its last line.
         return repeated(
             "#CONNECTSTART#\r\nc,1,2,3,4,\r\n#CONNECTEND#\r\n#COUNTRYNAMESTART#\r\nn,ab,\r\n#COUNTRYNAMEEND#\r\n"
             "#INTRODUCESTART#\r\ni,cd,\r\n#INTRODUCEEND#\r\n",
             bytes);
       }},
      {"of markers in a random order", [](const std::string&, std::size_t bytes,
                                          unsigned seed) { return markersDrawn("\r\n", false, 59 + seed, bytes); }},
      {"of CONNECT start markers",
       [](const std::string&, std::size_t bytes, unsigned) { return repeated("#CONNECTSTART#\r\n", bytes); }},
      {"of name rows ended by LF alone",
       [](const std::string&, std::size_t bytes, unsigned) { return namesAndIntroductions("ab", "cd", "\n", bytes); }},
      {"of comment lines ended by LF alone",
       [](const std::string&, std::size_t bytes, unsigned) { return repeated("#\n", bytes); }},
      {"of markers in a random order ended by LF alone",
       [](const std::string&, std::size_t bytes, unsigned seed) {
         return markersDrawn("\n", false, 60 + seed, bytes);
       }},
      {"of markers holding zero bytes", [](const std::string&, std::size_t bytes,
                                           unsigned seed) { return markersDrawn("\r\n", true, 61 + seed, bytes); }},
      {"of rows without a field 0",
       [](const std::string&, std::size_t bytes, unsigned) { return sharedRows("T,\r\n", bytes); }},
      {"of rows holding zero bytes",
       [](const std::string&, std::size_t bytes, unsigned) {
         // The 5 bytes are "T", the comma, the zero byte and CR LF; without the length the row
         // would be cut to "T," and lose its line end.
         return sharedRows({"T,\0\r\n", 5}, bytes);
       }},
  };
  return kinds;
}

// The name must match exactly. An unknown one throws, so a misspelt kind stops the caller instead
// of passing with no text made.
const Kind& Named(const std::string& name) {
  for (const Kind& kind : Kinds())
    if (name == kind.name) return kind;
  throw std::invalid_argument("no stage file kind " + name);
}

}  // namespace CatalogueFiles
