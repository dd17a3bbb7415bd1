// The undo engine of an editor. Commands bracket work that must undo as one step in a
// manual block (ManualCommand(-10) ... ManualCommand(10)); a closed outermost block is
// one step of the undo history. Some operations (a sheet paste) empty the history.
#pragma once

#include <string>
#include <vector>

class QELDiaNoEngine {
 public:
  static constexpr int OpenManualBlock = -10;
  static constexpr int CloseManualBlock = 10;

  // -10 opens a manual block, 10 closes the innermost open one. Every code given is
  // journaled in order; a close without an open block and any other code change
  // nothing else.
  void ManualCommand(int code);
  const std::vector<int>& GetManualCommands() const { return _journal; }
  // Blocks opened and not closed yet.
  int GetOpenBlockCount() const { return _openBlocks; }

  // Records an undoable step (inside an open block, the block is the step).
  void AddStep(const char* name);
  // The steps that can be undone, oldest first.
  const std::vector<std::string>& GetUndoSteps() const { return _steps; }

  // Forgets every undoable step; open blocks stay open.
  void Empty();
  // How many times the history was emptied.
  int GetEmptyCount() const { return _emptyCount; }

 private:
  std::vector<int> _journal;
  std::vector<std::string> _steps;
  int _openBlocks = 0;
  int _emptyCount = 0;
};
