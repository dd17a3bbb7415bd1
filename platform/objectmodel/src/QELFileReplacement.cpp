#include "QELFileReplacement.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace {

namespace fs = std::filesystem;

std::atomic<long> failureAfter{-1};

// Temporary files are named ".<file>.tmp<process>.<random>" beside their file.
std::string TemporaryPrefix(const fs::path& target) {
  return "." + target.filename().string() + ".tmp";
}

std::string TemporaryBeside(const fs::path& target) {
  std::random_device device;
  std::string name = TemporaryPrefix(target);
  name += std::to_string(::getpid());
  name += '.';
  name += std::to_string(device());
  return (target.parent_path() / name).string();
}

// The process that writes a temporary file of that name: 0 when the name is none.
pid_t WriterOf(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return 0;
  const std::size_t dot = name.find('.', prefix.size());
  if (dot == std::string::npos || dot == prefix.size()) return 0;
  pid_t writer = 0;
  for (std::size_t i = prefix.size(); i < dot; ++i) {
    if (name[i] < '0' || name[i] > '9' || writer > 100000000) return 0;
    writer = writer * 10 + (name[i] - '0');
  }
  return writer;
}

// Temporary files of the target that processes no longer running left (killed while
// writing); those of running ones are theirs to finish.
void RemoveLeftovers(const fs::path& target) {
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string prefix = TemporaryPrefix(target);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const pid_t writer = WriterOf(it->path().filename().string(), prefix);
    if (writer > 0 && ::kill(writer, 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

// Writes everything or reports why not; the test hook stops it as a full disk would.
bool WriteAll(int fd, const std::string& bytes, std::string& reason) {
  std::size_t limit = bytes.size();
  long fail = failureAfter.load();
  bool failing = fail >= 0 && static_cast<std::size_t>(fail) < bytes.size();
  if (failing) limit = static_cast<std::size_t>(fail);
  std::size_t done = 0;
  while (done < limit) {
    ssize_t n = ::write(fd, bytes.data() + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = std::strerror(errno);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (failing) reason = "no space left on the device";
  return !failing;
}

void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);  // the rename itself reaches the disk
  ::close(fd);
}

}  // namespace

bool QELFileReplacement::Replace(const std::string& path, const std::string& bytes,
                                 std::string& reason) {
  const fs::path target(path);
  RemoveLeftovers(target);
  const std::string temporary = TemporaryBeside(target);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes, reason);
  if (ok && ::fsync(fd) != 0) ok = false, reason = std::strerror(errno);
  if (::close(fd) != 0 && ok) ok = false, reason = std::strerror(errno);
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0)
    ok = false, reason = std::strerror(errno);
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolder(target.parent_path());
  return true;
}

void QELFileReplacement::SetFailureAfter(long bytes) { failureAfter = bytes; }
