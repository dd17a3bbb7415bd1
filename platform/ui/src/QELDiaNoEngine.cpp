#include "QELDiaNoEngine.h"

void QELDiaNoEngine::ManualCommand(int code) {
  _journal.push_back(code);
  if (code == OpenManualBlock) {
    ++_openBlocks;
  } else if (code == CloseManualBlock && _openBlocks > 0) {
    // What the outermost block did undoes as one step.
    if (--_openBlocks == 0) _steps.emplace_back("Manual block");
  }
}

void QELDiaNoEngine::AddStep(const char* name) {
  if (_openBlocks > 0) return;  // part of the block's step
  _steps.emplace_back(name ? name : "");
}

void QELDiaNoEngine::Empty() {
  _steps.clear();
  ++_emptyCount;
}
