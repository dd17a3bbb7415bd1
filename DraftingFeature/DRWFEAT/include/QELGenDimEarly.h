// The record of the dimensions generated from a 3D model: the root feature they were
// generated from, the model's singular elements and the flags kept for each, in one
// compiled data block of a light-weight feature.
#pragma once

#include "QELEarlyData.h"
#include "QELEarlySpecAttr.h"
#include "QELIDrwGenDim.h"

// The flags of a root or singular element: bit k of its flags integer. Flag 0 marks
// the entry as in use; the generated dimensions give the others their meaning.
enum GenAttt : int {
  GenAttInUse = 0,
  GenAtt1 = 1,
  GenAtt2 = 2,
  GenAtt3 = 3,
  GenAtt4 = 4,
  GenAtt5 = 5,
};

// The record's block: integer, octet and external-object lists of its own; the other
// categories are the base's, which keeps none.
class QELEarlyDataQELGenDimEarlyData final : public QELEasyEarlyData {
 public:
  // Null when memory is exhausted.
  static QELEarlyData* Create();
  // Nothing for a null block.
  static void Erase(QELEarlyData* block) { delete block; }
  QELEarlyData* Copy(QELEarlySpecAttr* targetFeature, QELEarlyAttribute* targetAttribute,
                     int copyMode) override;
  const char* GetName() override { return "QELGenDimEarlyData"; }
  int GetSizeInBytes() override;

 protected:
  int AllocateInteger() override;
  int GetIntegerListRef(int*& values, int& count) override;
  int SetIntegerListRef(int* values, int count) override;
  int IntegerAsList() override { return 1; }
  int AllocateOctet() override;
  int GetOctetListRef(unsigned char*& values, int& count) override;
  int SetOctetListRef(unsigned char* values, int count) override;
  int AllocateExternal() override;
  int GetExternalListRef(QELListPtrQELBaseUnknown*& list) override;
  int SetExternalListRef(QELListPtrQELBaseUnknown* list) override;
  int ExternalAsList() override { return 1; }

 private:
  struct Bare {};
  QELEarlyDataQELGenDimEarlyData() { AllocateAll(); }
  explicit QELEarlyDataQELGenDimEarlyData(Bare) {}
  ~QELEarlyDataQELGenDimEarlyData() override { FreeAll(); }

  int* _integers = nullptr;
  int _integerCount = 0;
  unsigned char* _octets = nullptr;
  int _octetCount = 0;
  QELListPtrQELBaseUnknown* _externals = nullptr;
};

class QELEarlyDataFactoryQELGenDimEarlyData : public QELEarlyDataFactory {
  QEL_DECLARE_CLASS
 public:
  QELEarlyData* CreateData() override { return QELEarlyDataQELGenDimEarlyData::Create(); }
};

// Found by the block's name: QELICreateInstance makes the block's factory.
class QELEarlyDataFactoryExtQELGenDimEarlyData : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** instance);
};

class QELGenDimEarly : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  explicit QELGenDimEarly(QELEarlyFeatContainer* container = nullptr);

  // A new record in a light-weight container made on container, marked up to date;
  // the caller owns its one reference. Every call makes another record.
  static QELGenDimEarly* GetInstance(QELBaseUnknown* container);

  QELEarlySpecAttr* Copy(int copyMode) override;
  QELEarlySpecDescription* GetDescription() override;
  int IsVolatil() override { return 0; }
  // Writes the root and every singular element with its flags to the trace.
  void Dump();

  // QELIDrwGenDim. Singular elements are numbered from 1 to GetNbSingularity; other
  // numbers, and flag numbers outside 0..5, answer E_FAIL and change nothing.
  HRESULT SetRootSpec(QELBaseUnknown* rootSpec);
  HRESULT GetRootSpec(QELBaseUnknown*& rootSpec);
  HRESULT SetRootAttribute(GenAttt attribute, unsigned char value);
  HRESULT GetRootAttribute(GenAttt attribute, unsigned char& value);
  HRESULT GetNbSingularity(int& count);
  HRESULT AddSingularity(QELBaseUnknown* singularity, int& index);
  HRESULT RemoveSingularity(QELBaseUnknown* singularity);
  HRESULT RemoveSingularity(int index);
  HRESULT GetSingularitySpec(int index, QELBaseUnknown*& singularity);
  HRESULT SetSingularityAttr(int index, GenAttt attribute, unsigned char value);
  HRESULT GetSingularityAttr(int index, GenAttt attribute, unsigned char& value);

  // QELICreateInstance: a new record without a container.
  HRESULT CreateInstance(void** instance);

 private:
  QELGenDimEarly(const QELGenDimEarly& source, int copyMode) : QELEarlySpecAttr(source, copyMode) {}
  int Count();
  HRESULT SetFlag(int position, int attribute, unsigned char value);
  HRESULT GetFlag(int position, int attribute, unsigned char& value);
  HRESULT GetObjectAt(int position, QELBaseUnknown*& object);
};

// Code extension of "QELGenDimEarly": creation by type name.
class QELGenDimEarlyCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** instance);
};
