// The common base of the platform's typed collections: positions from 1, a size,
// and the memory modes of RemoveAll.
#pragma once

class QELCollecRoot {
 public:
  // Modes of RemoveAll: keep the storage for reuse, or give it back.
  static constexpr int KeepStorage = 0;
  static constexpr int FreeStorage = 1;

  virtual ~QELCollecRoot() = default;
  virtual int Size() const = 0;

 protected:
  QELCollecRoot() = default;
  QELCollecRoot(const QELCollecRoot&) = default;
  QELCollecRoot& operator=(const QELCollecRoot&) = default;
};
