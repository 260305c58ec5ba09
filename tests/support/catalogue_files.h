// Stage files at the stage size limit made of one kind of line each, such as a hostile file
// may hold: the start-up catalogue reads folders of them in its benchmark and in the
// hostile stages, against reading the same files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace CatalogueFiles {

struct Kind {
  const char* name;  // "of comment lines": what the files are made of
  // The file's bytes, `bytes` of them or a little fewer, made from `shipped` (the text of a
  // shipped stage file) where the kind pads a stage. A kind whose pieces are drawn at random
  // draws them from `seed` (another seed, another file of the kind); the others lay theirs
  // in one order whatever it is.
  std::string (*make)(const std::string& shipped, std::size_t bytes, unsigned seed);
};

// Every kind: the lines the catalogue passes by the block, the lines it looks at one by
// one, markers of every section in every order, lone CRs and LFs, lines ended by LF alone,
// zero bytes, and rows that the readings hand over to add nothing.
const std::vector<Kind>& Kinds();
// The kind of that name.
const Kind& Named(const std::string& name);

}  // namespace CatalogueFiles
