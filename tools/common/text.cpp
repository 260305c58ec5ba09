/*
 * Turns UTF-8 text into the bytes of a game text file. GameText chains the two steps, encoding and
 * then line ends; WriteText converts nothing and expects finished bytes.
 */
#include "common/text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <vector>

#include "common/bmp.h"

namespace gen {

std::string ToCp932(const std::string& utf8, const std::string& where) {
  iconv_t cd = iconv_open("CP932", "UTF-8");
  if (cd == iconv_t(-1)) throw std::runtime_error("iconv has no CP932");
  std::string out;
  std::vector<char> in(utf8.begin(), utf8.end());
  char* src = in.data();
  size_t left = in.size();
  char buf[4096];
  while (left > 0) {
    char* dst = buf;
    size_t room = sizeof buf;
    size_t r = iconv(cd, &src, &left, &dst, &room);
    out.append(buf, size_t(dst - buf));
    // E2BIG only means buf is full: src and left have moved on, so the next pass converts the
    // rest. On other errors src stops at the offending bytes, which gives the line number.
    if (r == size_t(-1) && errno != E2BIG) {
      size_t done = size_t(src - in.data());
      size_t lineNo = 1;
      for (size_t i = 0; i < done; ++i) lineNo += in[i] == '\n';
      iconv_close(cd);
      throw std::runtime_error(where + ":" + std::to_string(lineNo) + ": text not representable in CP932");
    }
  }
  iconv_close(cd);
  return out;
}

std::string WithCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // Every CR is dropped, even a lone one, so CR LF input does not end up with two.
    if (c == '\r') continue;
    if (c == '\n')
      out += "\r\n";
    else
      out += c;
  }
  if (!out.empty() && (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0)) out += "\r\n";
  return out;
}

// Scanning bytes after encoding works because the second byte of a CP932 character is never CR or
// LF.
std::string GameText(const std::string& utf8, const std::string& where) { return WithCrLf(ToCp932(utf8, where)); }

void WriteText(const std::string& path, const std::string& bytes) {
  WriteFileIfChanged(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace gen
