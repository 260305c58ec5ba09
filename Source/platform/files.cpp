#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <set>

namespace plat {

namespace {

FileFault faultOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return FileFault::kMissing;
    case ENXIO:  // a socket, or a device without its driver
    case ENODEV: return FileFault::kNotAFile;
    default: return FileFault::kUnreadable;
  }
}

bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// The folder part of `path` ("." for a bare name).
std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The folder's entries on disk, so that the renamed file survives a power cut.
void syncFolder(const std::string& path) {
  const std::string folder = folderOf(path);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) LogOnce("cannot flush the folder " + folder + " to disk");
  if (fd >= 0) ::close(fd);
}

}  // namespace

const char* FileFaultText(FileFault fault) {
  switch (fault) {
    case FileFault::kNone: return "can be read";
    case FileFault::kMissing: return "is missing";
    case FileFault::kNotAFile: return "is not a file";
    case FileFault::kUnreadable: return "cannot be read";
    case FileFault::kTooLarge: return "is too large";
  }
  return "cannot be read";
}

std::string FileFaultText(FileFault fault, std::size_t maxBytes) {
  if (fault != FileFault::kTooLarge || maxBytes == kNoSizeLimit) return FileFaultText(fault);
  // Whole mebibytes or kibibytes where the limit is one, else bytes.
  const std::size_t kib = std::size_t{1} << 10, mib = std::size_t{1} << 20;
  std::string size = maxBytes >= mib && maxBytes % mib == 0   ? std::to_string(maxBytes / mib) + " MiB"
                     : maxBytes >= kib && maxBytes % kib == 0 ? std::to_string(maxBytes / kib) + " KiB"
                                                              : std::to_string(maxBytes) + " bytes";
  return "is larger than " + size;
}

int OpenRegularFile(const std::string& path, FileFault* fault, std::size_t* size) {
  FileFault ignored;
  FileFault& why = fault ? *fault : ignored;
  why = FileFault::kNone;
  // O_NONBLOCK: the open of a pipe with no writer returns at once instead of waiting.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    why = faultOfErrno(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    why = FileFault::kNotAFile;
    ::close(fd);
    return -1;
  }
  if (size) *size = static_cast<std::size_t>(info.st_size);
  // A regular file never blocks; reads go on in the ordinary mode.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::size_t ReadFileAt(int fd, std::size_t at, void* out, std::size_t n) {
  auto* p = static_cast<char*>(out);
  std::size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd, p + done, n - done, static_cast<off_t>(at + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

std::optional<std::string_view> ReadFileBytesInto(const std::string& path, std::size_t maxBytes, std::string& buffer,
                                                  FileFault* fault) {
  FileFault ignored;
  FileFault& why = fault ? *fault : ignored;
  std::size_t size = 0;
  int fd = OpenRegularFile(path, &why, &size);
  if (fd < 0) return std::nullopt;
  if (size > maxBytes) {
    ::close(fd);
    why = FileFault::kTooLarge;
    return std::nullopt;
  }
  // Straight into the buffer, at least the file's size and one byte more, so the end of a
  // file that keeps its size is read without growing it; one that grows meanwhile grows it.
  std::size_t used = 0;
  if (size > 0 && buffer.size() <= size) buffer.resize(size + 1);
  for (;;) {
    if (used == buffer.size()) buffer.resize(used + 65536);
    ssize_t n = ::read(fd, buffer.data() + used, buffer.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      why = FileFault::kUnreadable;
      break;
    }
    if (n == 0) break;
    if (static_cast<std::size_t>(n) > maxBytes - used) {  // grown while being read
      why = FileFault::kTooLarge;
      break;
    }
    used += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (why != FileFault::kNone) return std::nullopt;
  return std::string_view(buffer.data(), used);
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes, FileFault* fault) {
  std::string bytes;
  const std::optional<std::string_view> read = ReadFileBytesInto(path, maxBytes, bytes, fault);
  if (!read) return std::nullopt;
  bytes.resize(read->size());
  return bytes;
}

bool CanReadFile(const std::string& path) {
  int fd = OpenRegularFile(path);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
  std::string temp = path + ".tmpXXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // mkostemp makes the file for its owner only; a save is as readable as any other file.
  mode_t mask = ::umask(0);
  ::umask(mask);
  bool ok = ::fchmod(fd, 0644 & ~mask) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  syncFolder(path);
  return true;
}

void LogOnce(const std::string& message) {
  static std::mutex guard;
  static std::set<std::string> said;
  std::lock_guard<std::mutex> lock(guard);
  if (!said.insert(message).second) return;
  std::fprintf(stderr, "vantorile: %s\n", message.c_str());
}

std::string ExecutableFolder() {
  char buffer[4096];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string path(buffer, static_cast<std::size_t>(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace plat
