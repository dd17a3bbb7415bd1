// The all-kinds data block of the dimension sub-features, its factory and the code
// extension through which a saved block is re-created from its name.
#include "QELEarlyDataBasicEasy.h"

#include <new>

#include "QELEarlySpecAttr.h"
#include "QELICreateInstance.h"
#include "QELTie.h"
#include "TIE_QELICreateInstance.h"

// QELICreateInstance is tied to the code extension, whose CreateInstance below builds the factory.
QEL_IMPLEMENT_CLASS(QELEarlyDataFactoryBasicEasy, QELEarlyDataFactory, Implementation,
                    "DraftingFeature", "QELNULL")
QEL_IMPLEMENT_CLASS(QELEarlyDataFactoryExtBasicEasy, QELBaseUnknown, CodeExtension,
                    "DraftingFeature", "QELEarlyDataFactoryBasicEasy")
QEL_TIE(QELICreateInstance, QELEarlyDataFactoryExtBasicEasy, 5);

// An allocation failure yields null rather than an exception.
QELEarlyData* QELEarlyDataBasicEasy::Create() {
  try {
    return new QELEarlyDataBasicEasy();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The copy modes are the platform's (shared or copied features, copied, shared or
// dropped components): the base applies them list by list.
QELEarlyData* QELEarlyDataBasicEasy::Copy(QELEarlySpecAttr* targetFeature,
                                          QELEarlyAttribute* targetAttribute, int copyMode) {
  try {
    // The copy is built through the Bare constructor and given this block's state bit. Only then
    // does the base copy the content lists into it, for the target feature and attribute and under
    // copyMode.
    auto* copy = new QELEarlyDataBasicEasy(Bare{});
    copy->TakeStateBitOf(*this);
    CopyContentTo(*copy, targetFeature, targetAttribute, copyMode);
    return copy;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The base's own size figure already counts the base object, which the sizeof of this class also
// covers. The base object's cost is therefore taken out once so it is not counted twice.
int QELEarlyDataBasicEasy::GetSizeInBytes() {
  return RealMemCost(sizeof(QELEarlyDataBasicEasy)) + QELEasyEarlyData::GetSizeInBytes() -
         RealMemCost(sizeof(QELEasyEarlyData));
}

void QELEarlyDataBasicEasy::StoreValueDescriptions(const QELUnicodeString& name,
                                                   QELEarlySpecDescription& description) {
  // Kind codes are the platform's type codes of each list's elements.
  static const struct {
    int kind;
    const char* suffix;
  } lists[] = {{23, "liste_specobj"},  {26, "liste_comp"},  {28, "liste_int"},
               {7, "liste_double"},    {10, "liste_octet"}, {18, "liste_string"},
               {24, "liste_external"}, {8, "liste_boolean"}};
  // Registers the name, then one value description per list in table order, each named by the name
  // plus the list's suffix: a name "Dim" gives "Dimliste_int" with kind 28.
  description.AddAttributeName(name);
  for (const auto& list : lists)
    description.AddValueDescription(name, list.kind, 1,
                                    QELUnicodeString(name.ToUTF8() + list.suffix), 1);
}

// Every list starts absent: the accessors make it when a value of its kind is first
// written.
int QELEarlyDataBasicEasy::AllocateInteger() { return SetIntegerListRef(nullptr, 0); }
// Each Allocate call returns what its setter returns, which is always 1.
int QELEarlyDataBasicEasy::AllocateDouble() { return SetDoubleListRef(nullptr, 0); }
int QELEarlyDataBasicEasy::AllocateString() { return SetStringListRef(nullptr); }
int QELEarlyDataBasicEasy::AllocateOctet() { return SetOctetListRef(nullptr, 0); }
int QELEarlyDataBasicEasy::AllocateBoolean() { return SetBooleanListRef(nullptr, 0); }
int QELEarlyDataBasicEasy::AllocateExternal() { return SetExternalListRef(nullptr); }
int QELEarlyDataBasicEasy::AllocateSpecObject() { return SetSpecObjectListRef(nullptr); }
int QELEarlyDataBasicEasy::AllocateComponent() { return SetComponentListRef(nullptr); }

// Each accessor pair only hands out or replaces the stored pointer, with a count for the arrays.
// Nothing is copied or freed here, and each accessor returns 1.
int QELEarlyDataBasicEasy::GetIntegerListRef(int*& values, int& count) {
  values = _integers, count = _integerCount;
  return 1;
}
int QELEarlyDataBasicEasy::SetIntegerListRef(int* values, int count) {
  _integers = values, _integerCount = count;
  return 1;
}
int QELEarlyDataBasicEasy::GetDoubleListRef(double*& values, int& count) {
  values = _doubles, count = _doubleCount;
  return 1;
}
int QELEarlyDataBasicEasy::SetDoubleListRef(double* values, int count) {
  _doubles = values, _doubleCount = count;
  return 1;
}
// Octets and booleans share an element type but keep separate pointers and counts.
int QELEarlyDataBasicEasy::GetOctetListRef(unsigned char*& values, int& count) {
  values = _octets, count = _octetCount;
  return 1;
}
int QELEarlyDataBasicEasy::SetOctetListRef(unsigned char* values, int count) {
  _octets = values, _octetCount = count;
  return 1;
}
int QELEarlyDataBasicEasy::GetBooleanListRef(unsigned char*& values, int& count) {
  values = _booleans, count = _booleanCount;
  return 1;
}
int QELEarlyDataBasicEasy::SetBooleanListRef(unsigned char* values, int count) {
  _booleans = values, _booleanCount = count;
  return 1;
}
// The string, external, feature and component lists carry no separate count.
int QELEarlyDataBasicEasy::GetStringListRef(QELListValQELUnicodeString*& list) {
  list = _strings;
  return 1;
}
int QELEarlyDataBasicEasy::SetStringListRef(QELListValQELUnicodeString* list) {
  _strings = list;
  return 1;
}
int QELEarlyDataBasicEasy::GetExternalListRef(QELListPtrQELBaseUnknown*& list) {
  list = _externals;
  return 1;
}
int QELEarlyDataBasicEasy::SetExternalListRef(QELListPtrQELBaseUnknown* list) {
  _externals = list;
  return 1;
}
int QELEarlyDataBasicEasy::GetSpecObjectListRef(QELListValQELISpecObject_var*& list) {
  list = _features;
  return 1;
}
int QELEarlyDataBasicEasy::SetSpecObjectListRef(QELListValQELISpecObject_var* list) {
  _features = list;
  return 1;
}
// Components use the same list type as the features but are kept in their own field.
int QELEarlyDataBasicEasy::GetComponentListRef(QELListValQELISpecObject_var*& list) {
  list = _components;
  return 1;
}
int QELEarlyDataBasicEasy::SetComponentListRef(QELListValQELISpecObject_var* list) {
  _components = list;
  return 1;
}

HRESULT QELEarlyDataFactoryExtBasicEasy::CreateInstance(void** instance) {
  // A null out-pointer fails before anything is allocated.
  if (!instance) return E_FAIL;
  auto* factory = new (std::nothrow) QELEarlyDataFactoryBasicEasy;
  *instance = static_cast<QELBaseUnknown*>(factory);
  // With nothrow new a failed allocation leaves factory null, so *instance is set to null and
  // E_FAIL is returned. On success the caller receives the factory through its QELBaseUnknown
  // base.
  return factory ? S_OK : E_FAIL;
}
