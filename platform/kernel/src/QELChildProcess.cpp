/*
 * Runs a piece of work in a forked child and collects its answer through an anonymous memory file
 * the two processes share. Start forks after noting the start time; Wait polls the child with
 * growing pauses, kills it when it outlives the limit, and reads the answer only after a clean
 * exit. Stop kills and reaps a running child. One child runs at a time, and each Start makes a new
 * memory file.
 */
#include "QELChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

// Retries writes cut short by a signal; a write of zero bytes counts as failure so the loop cannot
// spin.
bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Reads from offset 0 with pread, sized by the file: after fork the child's writes moved the
// shared file position to the end, so a plain read would see nothing.
bool ReadAll(int fd, std::string& bytes) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || info.st_size < 0) return false;
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The child's side: the work, its answer into the memory file, and out without
// running anything of the parent's.
[[noreturn]] void RunChild(const QELChildProcess::Work& work, int output, bool quiet) {
  // Standard output and error are sent nowhere; if the null device cannot be opened they are left
  // as they are.
  if (quiet) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
    }
  }
  bool done = false;
  try {
    std::string answer;
    // A false return from the work, a short write or any exception all end the child with status
    // 1.
    done = work(answer) && WriteAll(output, answer);
  } catch (...) {
    done = false;
  }
  // _exit skips the parent's atexit handlers, static destructors and stdio buffers copied into the
  // child.
  _exit(done ? 0 : 1);
}

}  // namespace

QELChildProcess::~QELChildProcess() {
  Stop();
  if (_output >= 0) close(_output);
}

// Refused while a child is running or when no work is given.
bool QELChildProcess::Start(const Work& work, bool quiet) {
  if (_child > 0 || !work) return false;
  if (_output >= 0) close(_output);
  // Close-on-exec keeps the memory file out of any program the child might execute.
  _output = memfd_create("QELChildProcess", MFD_CLOEXEC);
  if (_output < 0) return false;
  // Taken before fork, so the limit in Wait counts from the start, not from when Wait is called.
  _start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) return false;
  // The child never returns from here.
  if (child == 0) RunChild(work, _output, quiet);
  _child = child;
  return true;
}

QELChildProcess::Outcome QELChildProcess::Wait(double limitSeconds) {
  Outcome outcome;
  if (_child <= 0) return outcome;
  // A limit of zero or below means no limit at all.
  const auto deadline = _start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     std::chrono::duration<double>(limitSeconds));
  // Short pauses first: much work ends within a millisecond.
  long pauseNs = 50000;
  int status = 0;
  for (;;) {
    // Pauses double from 50 microseconds: 50, 100, 200, 400, 800, 1600, 3200, then 5000
    // microseconds for every later round.
    const pid_t done = waitpid(_child, &status, WNOHANG);
    if (done == _child) break;
    if (done < 0 && errno != EINTR) {
      _child = -1;
      outcome.status = Failed;
      return outcome;
    }
    if (limitSeconds > 0.0 && std::chrono::steady_clock::now() >= deadline) {
      Stop();
      outcome.status = OutOfTime;
      return outcome;
    }
    const timespec pause = {0, pauseNs};
    nanosleep(&pause, nullptr);
    pauseNs = std::min(pauseNs * 2, 5000000L);
  }
  _child = -1;
  // A killed child, including one killed by Stop, is Crashed; a nonzero exit or an unreadable
  // answer is Failed.
  if (WIFSIGNALED(status)) {
    outcome.status = Crashed;
    outcome.signal = WTERMSIG(status);
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && ReadAll(_output, outcome.output)) {
    outcome.status = Done;
  } else {
    outcome.status = Failed;
  }
  close(_output);
  _output = -1;
  return outcome;
}

void QELChildProcess::Stop() {
  if (_child <= 0) return;
  // SIGKILL cannot be caught, and the blocking wait that follows reaps the child, retrying when a
  // signal interrupts it.
  kill(_child, SIGKILL);
  int status = 0;
  while (waitpid(_child, &status, 0) < 0 && errno == EINTR) {
  }
  _child = -1;
}
