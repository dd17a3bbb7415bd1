// Small objects, features and extensions that the kernel tests query.
#pragma once

#include <string>

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELVar.h"

// An implementation class: its late type is its class name.
class KTPlain : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  explicit KTPlain(int number = 0) : number(number) {}
  int GetNumber() { return number; }
  HRESULT SetNumber(int value) {
    number = value;
    return S_OK;
  }
  int GetValue() { return number * 10; }
  HRESULT get_Count(long& count) {
    count = number;
    return S_OK;
  }
  int number;
};

// Inherits what its base class offers.
class KTDerivedPlain : public KTPlain {
  QEL_DECLARE_CLASS
 public:
  using KTPlain::KTPlain;
};

// An object with a late type of its own, as a feature has.
class KTFeature : public QELBaseUnknown {
 public:
  explicit KTFeature(std::string lateType, int number = 0)
      : number(number), _lateType(std::move(lateType)) {}
  HRESULT QueryInterface(const IID& iid, void** out) override {
    return QueryByLateType(_lateType.c_str(), iid, out);
  }
  using QELBaseUnknown::QueryInterface;
  int number;

 private:
  std::string _lateType;
};

// Data extension of "KTView" and "KTSheet": one per feature.
class KTNameExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  KTNameExt() { ++alive; }
  ~KTNameExt() override { --alive; }
  std::string GetName() { return name; }
  void SetName(std::string value) { name = std::move(value); }
  std::string name;
  static int alive;
};

// Code extensions: shared by every feature they extend.
class KTBaseItemExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  KTBaseItemExt() { ++made; }
  int GetNumber() { return static_cast<KTFeature*>(GetImpl())->number; }
  HRESULT SetNumber(int value) {
    static_cast<KTFeature*>(GetImpl())->number = value;
    return S_OK;
  }
  static int made;
};

class KTViewItemExt : public KTBaseItemExt {
  QEL_DECLARE_CLASS
 public:
  int GetNumber() { return 1000 + KTBaseItemExt::GetNumber(); }
};

// Data extension of "KTCycle" that holds a handle on its own object once numbered, as
// extensions caching their neighbours do.
class KTSelfHoldingExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  KTSelfHoldingExt() { ++alive; }
  ~KTSelfHoldingExt() override { --alive; }
  int GetNumber() { return self ? 1 : 0; }
  HRESULT SetNumber(int) {
    self = GetImpl();
    return S_OK;
  }
  QELBaseUnknown_var self;
  static int alive;
};

// Data extension of "KTEdgeType" offering the derived interface only.
class KTEdgeExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  int GetNumber() { return 7; }
  int GetNumber(int offset) { return 7 + offset; }
  HRESULT SetNumber(int) { return E_FAIL; }
  double GetLength() const { return 2.5; }
};

// Code extension of "KTFiltered" that serves only features of even number; the others
// fall back to what "KTBase" offers.
class KTEvenItemExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  int GetNumber() { return 2000 + static_cast<const KTFeature*>(GetImpl())->number; }
  int GetNumber(int offset) { return GetNumber() + offset; }
  HRESULT SetNumber(int) { return E_FAIL; }
  static bool IsEven(const QELBaseUnknown* object);
};
