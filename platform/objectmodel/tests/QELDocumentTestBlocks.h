// The light-weight feature and data blocks the document tests save and read: a block
// of integers and features, its older form that upgrades to it (each integer times
// ten), and light-weight features of type "OMDocLight" declaring "Main" (a current
// block); both kinds are made again by name, as a reader asks.
#pragma once

#include "QELEarlyData.h"
#include "QELEarlySpecAttr.h"

class OMDocBlock : public QELEasyEarlyData {
 public:
  OMDocBlock() { AllocateAll(); }
  ~OMDocBlock() override { FreeAll(); }
  QELEarlyData* Copy(QELEarlySpecAttr* feature, QELEarlyAttribute* attribute, int mode) override;
  const char* GetName() override { return "OMDocBlock"; }

 protected:
  int GetIntegerListRef(int*& v, int& n) override { v = _ints, n = _nInts; return 1; }
  int SetIntegerListRef(int* v, int n) override { _ints = v, _nInts = n; return 1; }
  int IntegerAsList() override { return 1; }
  int GetSpecObjectListRef(QELListValQELISpecObject_var*& l) override { l = _features; return 1; }
  int SetSpecObjectListRef(QELListValQELISpecObject_var* l) override { _features = l; return 1; }

 private:
  int* _ints = nullptr;
  int _nInts = 0;
  QELListValQELISpecObject_var* _features = nullptr;
};

class OMDocOldBlock : public OMDocBlock {
 public:
  const char* GetName() override { return "OMDocOldBlock"; }
  QELEarlyData* Upgrade() override;
};

class OMDocLight : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  explicit OMDocLight(QELEarlyFeatContainer* container = nullptr);
  OMDocLight(const OMDocLight& source, int mode) : QELEarlySpecAttr(source, mode) {}
  QELEarlySpecAttr* Copy(int mode) override { return new OMDocLight(*this, mode); }
};
