// Writes a file whole or not at all, for every file the system writes (documents,
// drawn sheets): the bytes go to a temporary file beside it, each write checked, flushed
// to the disk and closed, then renamed over it. A run killed meanwhile leaves the file as
// it was, and its temporary file is removed by the next replacement beside it.
#pragma once

#include <string>

class QELFileReplacement {
 public:
  // True once path holds exactly bytes. False with the system's reason when it could
  // not: path is then as it was and no temporary file is left.
  static bool Replace(const std::string& path, const std::string& bytes, std::string& reason);
  // For tests: writes fail once that many bytes of a file are written, as a full disk
  // would; -1 (the default) never fails.
  static void SetFailureAfter(long bytes);
};
