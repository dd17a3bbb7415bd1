// The data block behind every block of a dimension's compiled sub-features: one block
// keeps all eight value kinds at once, each as a list addressed by 1-based position,
// so that a block's layout is decided by the tables that address it, not by its class.
#pragma once

#include "QELEarlyData.h"

class QELEarlySpecDescription;

class QELEarlyDataBasicEasy final : public QELEasyEarlyData {
 public:
  // A new empty block (every list absent, counts 0); null when memory is exhausted.
  static QELEarlyData* Create();
  // Nothing for a null block.
  static void Erase(QELEarlyData* block) { delete block; }

  QELEarlyData* Copy(QELEarlySpecAttr* targetFeature, QELEarlyAttribute* targetAttribute,
                     int copyMode) override;
  const char* GetName() override { return "BasicEasy"; }
  int GetSizeInBytes() override;

  // Describes a block kept under name: the name, then one list per kind, named name
  // followed by the kind's suffix.
  static void StoreValueDescriptions(const QELUnicodeString& name,
                                     QELEarlySpecDescription& description);

  // The storage hooks, public so that a caller holding the block may move whole lists;
  // the values are reached through the typed accessors of the base.
  int AllocateInteger() override;
  int GetIntegerListRef(int*& values, int& count) override;
  int SetIntegerListRef(int* values, int count) override;
  int IntegerAsList() override { return 1; }
  int AllocateDouble() override;
  int GetDoubleListRef(double*& values, int& count) override;
  int SetDoubleListRef(double* values, int count) override;
  int DoubleAsList() override { return 1; }
  int AllocateString() override;
  int GetStringListRef(QELListValQELUnicodeString*& list) override;
  int SetStringListRef(QELListValQELUnicodeString* list) override;
  int StringAsList() override { return 1; }
  int AllocateOctet() override;
  int GetOctetListRef(unsigned char*& values, int& count) override;
  int SetOctetListRef(unsigned char* values, int count) override;
  int OctetAsList() override { return 1; }
  int AllocateBoolean() override;
  int GetBooleanListRef(unsigned char*& values, int& count) override;
  int SetBooleanListRef(unsigned char* values, int count) override;
  int BooleanAsList() override { return 1; }
  int AllocateExternal() override;
  int GetExternalListRef(QELListPtrQELBaseUnknown*& list) override;
  int SetExternalListRef(QELListPtrQELBaseUnknown* list) override;
  int ExternalAsList() override { return 1; }
  int AllocateSpecObject() override;
  int GetSpecObjectListRef(QELListValQELISpecObject_var*& list) override;
  int SetSpecObjectListRef(QELListValQELISpecObject_var* list) override;
  int SpecObjectAsList() override { return 1; }
  int AllocateComponent() override;
  int GetComponentListRef(QELListValQELISpecObject_var*& list) override;
  int SetComponentListRef(QELListValQELISpecObject_var* list) override;
  int ComponentAsList() override { return 1; }

 private:
  struct Bare {};
  QELEarlyDataBasicEasy() { AllocateAll(); }
  explicit QELEarlyDataBasicEasy(Bare) {}
  ~QELEarlyDataBasicEasy() override { FreeAll(); }

  int* _integers = nullptr;
  int _integerCount = 0;
  double* _doubles = nullptr;
  int _doubleCount = 0;
  QELListValQELUnicodeString* _strings = nullptr;
  unsigned char* _octets = nullptr;
  int _octetCount = 0;
  QELListValQELISpecObject_var* _components = nullptr;
  QELListValQELISpecObject_var* _features = nullptr;
  QELListPtrQELBaseUnknown* _externals = nullptr;
  unsigned char* _booleans = nullptr;
  int _booleanCount = 0;
};

class QELEarlyDataFactoryBasicEasy : public QELEarlyDataFactory {
  QEL_DECLARE_CLASS
 public:
  QELEarlyData* CreateData() override { return QELEarlyDataBasicEasy::Create(); }
};

// Found by the block's name ("QELEarlyDataFactory" + "BasicEasy"): makes the factory.
class QELEarlyDataFactoryExtBasicEasy : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** instance);
};
