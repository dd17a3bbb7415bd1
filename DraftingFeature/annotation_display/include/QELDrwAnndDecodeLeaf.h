// The part of a picked dimension: put in the pick's path beside the dimension, it
// carries the engine's reference code of the primitive picked and what the Elder engine
// reads from that code (sub-part, sub-index and the two words after them).
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELDrwAnndDecodeLeaf : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Asks the engine (tcvakg) for the four values of the code.
  explicit QELDrwAnndDecodeLeaf(int code);

  int GetCode() const { return _code; }
  int GetKind() const { return _kind; }
  int GetSecond() const { return _second; }
  int GetThird() const { return _third; }
  int GetFourth() const { return _fourth; }

 private:
  int _code = 0;
  int _kind = 0;
  int _second = 0;
  int _third = 0;
  int _fourth = 0;
};
