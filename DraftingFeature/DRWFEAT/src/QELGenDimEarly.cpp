// The generated-dimension record and its compiled data block.
#include "QELGenDimEarly.h"

#include <new>

#include "QELICreateInstance.h"
#include "QELILinkableObject.h"
#include "QELTrace.h"
#include "TIE_QELICreateInstance.h"
#include "TIE_QELIDrwGenDim.h"

QEL_IMPLEMENT_CLASS(QELEarlyDataFactoryQELGenDimEarlyData, QELEarlyDataFactory, Implementation,
                    "DraftingFeature", "QELNull")
QEL_IMPLEMENT_CLASS(QELEarlyDataFactoryExtQELGenDimEarlyData, QELBaseUnknown, CodeExtension,
                    "DraftingFeature", "QELEarlyDataFactoryQELGenDimEarlyData")
QEL_TIE(QELICreateInstance, QELEarlyDataFactoryExtQELGenDimEarlyData, 5);

QEL_IMPLEMENT_CLASS(QELGenDimEarly, QELEarlySpecAttr, Implementation, "DraftingFeature", "QELGenDimEarly")
QEL_TIE(QELIDrwGenDim, QELGenDimEarly, 6);
QEL_TIE(QELICreateInstance, QELGenDimEarly, 5);

QEL_IMPLEMENT_CLASS(QELGenDimEarlyCreate, QELBaseUnknown, CodeExtension, "DraftingFeature", "QELGenDimEarly")
QEL_TIE(QELICreateInstance, QELGenDimEarlyCreate, 5);

namespace {

const char* const MainSpecs = "MainSpecs";
// Flags are bits 0 to 5 of each position's integer; SetFlag and GetFlag reject any attribute
// outside that range.
constexpr int FlagCount = 6;
// The flag word a root or a new singularity starts with: only the in-use bit set.
constexpr int InUse = 1 << GenAttInUse;

// Built on first use. Dump prints only when it is active, while the root attribute methods print
// their enter and leave lines through it directly.
QELTrace& TaramboTrace() {
  static QELTrace trace("DrwTaramboTrace", "[DrwTaramboTrace] ", "STDERR", 1024);
  return trace;
}

}  // namespace

// ---------------------------------------------------------------------- the block

QELEarlyData* QELEarlyDataQELGenDimEarlyData::Create() {
  // Allocation failure gives a null block instead of an exception; the record's constructor checks
  // for it before adding the block.
  try {
    return new QELEarlyDataQELGenDimEarlyData();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The copy starts bare, takes this block's state bit, then gets the content copied for the target
// feature and attribute in the given mode. Null when memory runs out.
QELEarlyData* QELEarlyDataQELGenDimEarlyData::Copy(QELEarlySpecAttr* targetFeature,
                                                   QELEarlyAttribute* targetAttribute, int copyMode) {
  try {
    auto* copy = new QELEarlyDataQELGenDimEarlyData(Bare{});
    copy->TakeStateBitOf(*this);
    CopyContentTo(*copy, targetFeature, targetAttribute, copyMode);
    return copy;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

// The base count includes the base object's own size; that share is taken out and this class's
// size put in, so the extra list members are counted.
int QELEarlyDataQELGenDimEarlyData::GetSizeInBytes() {
  return RealMemCost(sizeof(QELEarlyDataQELGenDimEarlyData)) + QELEasyEarlyData::GetSizeInBytes() -
         RealMemCost(sizeof(QELEasyEarlyData));
}

// Starts the integer list with one zeroed value, so a fresh list has size 1, which Count reads as
// no singularities.
int QELEarlyDataQELGenDimEarlyData::AllocateInteger() {
  _integers = new int[1]();
  _integerCount = 1;
  return 1;
}

// Hands out the stored array and count as they are, without copying; SetIntegerListRef below takes
// a caller's array the same way.
int QELEarlyDataQELGenDimEarlyData::GetIntegerListRef(int*& values, int& count) {
  values = _integers;
  count = _integerCount;
  return 1;
}

int QELEarlyDataQELGenDimEarlyData::SetIntegerListRef(int* values, int count) {
  _integers = values;
  _integerCount = count;
  return 1;
}

int QELEarlyDataQELGenDimEarlyData::AllocateOctet() {
  _octets = new unsigned char[1]();
  _octetCount = 1;
  return 1;
}

int QELEarlyDataQELGenDimEarlyData::GetOctetListRef(unsigned char*& values, int& count) {
  values = _octets;
  count = _octetCount;
  return 1;
}

int QELEarlyDataQELGenDimEarlyData::SetOctetListRef(unsigned char* values, int count) {
  _octets = values;
  _octetCount = count;
  return 1;
}

// The external list likewise starts with one null entry, the slot of the root's object.
int QELEarlyDataQELGenDimEarlyData::AllocateExternal() {
  _externals = new QELListPtrQELBaseUnknown;
  _externals->Append(nullptr);
  return 1;
}

int QELEarlyDataQELGenDimEarlyData::GetExternalListRef(QELListPtrQELBaseUnknown*& list) {
  list = _externals;
  return 1;
}

int QELEarlyDataQELGenDimEarlyData::SetExternalListRef(QELListPtrQELBaseUnknown* list) {
  _externals = list;
  return 1;
}

// On allocation failure *instance is set to null and E_FAIL returned.
HRESULT QELEarlyDataFactoryExtQELGenDimEarlyData::CreateInstance(void** instance) {
  if (!instance) return E_FAIL;
  auto* factory = new (std::nothrow) QELEarlyDataFactoryQELGenDimEarlyData;
  *instance = static_cast<QELBaseUnknown*>(factory);
  return factory ? S_OK : E_FAIL;
}

// --------------------------------------------------------------------- the record

QELGenDimEarly::QELGenDimEarly(QELEarlyFeatContainer* container)
    : QELEarlySpecAttr("QELGenDimEarly", container) {
  QELEarlyData* block = QELEarlyDataQELGenDimEarlyData::Create();
  // When the block cannot be added it is erased here; the current attribute is set to MainSpecs
  // either way.
  if (block && FAILED(AddAttribute(block, MainSpecs, 1, 1, 0))) QELEarlyDataQELGenDimEarlyData::Erase(block);
  SetCurrentAttribute(MainSpecs);
}

// The container is wrapped only for the constructor's call. The new record is marked up to date,
// and null is returned when allocation fails.
QELGenDimEarly* QELGenDimEarly::GetInstance(QELBaseUnknown* container) {
  QELEarlyFeatContainer early(container);
  auto* record = new (std::nothrow) QELGenDimEarly(&early);
  if (record) record->SetUpToDate(1, 1);
  return record;
}

QELEarlySpecAttr* QELGenDimEarly::Copy(int copyMode) {
  return new (std::nothrow) QELGenDimEarly(*this, copyMode);
}

QELEarlySpecDescription* QELGenDimEarly::GetDescription() {
  // The description, naming the single MainSpecs attribute, is built on the first call and shared
  // by every record.
  static QELEarlySpecDescription* description = [] {
    auto* d = new QELEarlySpecDescription;
    d->AddAttributeName(MainSpecs);
    return d;
  }();
  return description;
}

// Position 1 of each list is the root, so the singularities are the integer list's size minus one:
// a root and two singularities give size 3 and a count of 2. Removed singularities keep their slot
// and stay counted.
int QELGenDimEarly::Count() {
  QELEarlyAttribute* main = GetAttribute(MainSpecs);
  auto* data = main ? dynamic_cast<QELEasyEarlyData*>(main->GetData()) : nullptr;
  int size = data ? data->GetListSize(QELEarlyCategory::Integer) : 0;
  return size > 0 ? size - 1 : 0;
}

// Any value other than 1 clears the bit. Example: flags 1, attribute 2, value 1 gives 5. An
// attribute outside 0 to 5 writes the word back unchanged and returns E_FAIL.
HRESULT QELGenDimEarly::SetFlag(int position, int attribute, unsigned char value) {
  int flags = 0;
  if (FAILED(GetInteger(flags, position))) return E_FAIL;
  HRESULT hr = S_OK;
  if (attribute >= 0 && attribute < FlagCount) {
    int bit = 1 << attribute;
    flags = value == 1 ? flags | bit : flags & ~bit;
  } else {
    hr = E_FAIL;  // written back unchanged
  }
  SetInteger(flags, position);
  return hr;
}

HRESULT QELGenDimEarly::GetFlag(int position, int attribute, unsigned char& value) {
  // value is 0 on every failure, so a failed read looks like a cleared flag.
  value = 0;
  int flags = 0;
  if (attribute < 0 || attribute >= FlagCount || FAILED(GetInteger(flags, position))) return E_FAIL;
  value = (flags & (1 << attribute)) ? 1 : 0;
  return S_OK;
}

// On success the caller gets its own reference and must release it. An empty slot, as left by a
// removal, fails.
HRESULT QELGenDimEarly::GetObjectAt(int position, QELBaseUnknown*& object) {
  object = nullptr;
  QELBaseUnknown_var held;
  if (FAILED(GetExternalObject(held, position)) || !held) return E_FAIL;
  object = held;
  object->AddRef();
  return S_OK;
}

// Prints the root at position 1 and each singularity i at position i plus one; values are reset
// before each read, so a failed read prints zero and a null object.
void QELGenDimEarly::Dump() {
  QELTrace& trace = TaramboTrace();
  if (!trace.IsActive()) return;
  int flags = 0;
  GetInteger(flags, 1);
  QELBaseUnknown_var object;
  GetExternalObject(object, 1);
  trace.TraPrint("root %p flags %d", static_cast<void*>(static_cast<QELBaseUnknown*>(object)), flags);
  for (int i = 1, n = Count(); i <= n; ++i) {
    flags = 0;
    object = nullptr;
    GetInteger(flags, i + 1);
    GetExternalObject(object, i + 1);
    trace.TraPrint("singularity %d %p flags %d", i, static_cast<void*>(static_cast<QELBaseUnknown*>(object)),
                   flags);
  }
}

// Only objects that answer the linkable interface are kept. The root's flags become just the
// in-use bit, dropping any set before.
HRESULT QELGenDimEarly::SetRootSpec(QELBaseUnknown* rootSpec) {
  QELILinkableObject_var linkable(rootSpec);
  if (!linkable) return E_INVALIDARG;
  if (FAILED(SetExternalObject(linkable, 1))) return E_FAIL;
  SetInteger(InUse, 1);
  return S_OK;
}

// The caller releases the returned root; E_FAIL when none is set.
HRESULT QELGenDimEarly::GetRootSpec(QELBaseUnknown*& rootSpec) {
  Dump();
  return GetObjectAt(1, rootSpec);
}

HRESULT QELGenDimEarly::SetRootAttribute(GenAttt attribute, unsigned char value) {
  TaramboTrace().TraPrint("===> QELGenDimEarly::SetRootAttribute");
  Dump();
  HRESULT hr = SetFlag(1, attribute, value);
  TaramboTrace().TraPrint("<=== QELGenDimEarly::SetRootAttribute");
  Dump();
  return hr;
}

HRESULT QELGenDimEarly::GetRootAttribute(GenAttt attribute, unsigned char& value) {
  TaramboTrace().TraPrint("===> QELGenDimEarly::GetRootAttribute");
  Dump();
  HRESULT hr = GetFlag(1, attribute, value);
  TaramboTrace().TraPrint("<=== QELGenDimEarly::GetRootAttribute");
  Dump();
  return hr;
}

HRESULT QELGenDimEarly::GetNbSingularity(int& count) {
  count = Count();
  return S_OK;
}

HRESULT QELGenDimEarly::AddSingularity(QELBaseUnknown* singularity, int& index) {
  index = 0;
  QELILinkableObject_var linkable(singularity);
  if (!linkable) return E_INVALIDARG;
  // The new singularity goes one past the last slot: with a count of 2 it gets index 3 at position
  // 4. If the object can't be stored its flags are zeroed, but the integer list has already grown,
  // so the slot stays counted like a removed one.
  int next = Count() + 1;
  // The flags first: the count follows the integer list.
  if (FAILED(SetInteger(InUse, next + 1))) return E_FAIL;
  if (FAILED(SetExternalObject(linkable, next + 1))) {
    SetInteger(0, next + 1);
    return E_FAIL;
  }
  index = next;
  return S_OK;
}

// Scans positions 2 to count plus one of the feature's objects and removes only the first equal
// one, mapping position p to index p minus 1.
HRESULT QELGenDimEarly::RemoveSingularity(QELBaseUnknown* singularity) {
  if (!singularity) return E_FAIL;
  QELListValQELBaseUnknown_var objects;
  if (FAILED(ListSpecObjects(objects))) return E_FAIL;
  int n = Count();
  for (int position = 2; position <= objects.Size() && position <= n + 1; ++position) {
    const QELBaseUnknown_var& object = objects[position];
    // Empty entries are removed elements: never equal to a feature.
    if (object && object->IsEqual(singularity)) return RemoveSingularity(position - 1);
  }
  return E_FAIL;
}

// Clears the object and flags but keeps the slot, so Count and the indices of later singularities
// don't change.
HRESULT QELGenDimEarly::RemoveSingularity(int index) {
  if (index < 1 || index > Count()) return E_FAIL;
  SetExternalObject(nullptr, index + 1);
  SetInteger(0, index + 1);
  return S_OK;
}

// index runs from 1 to Count; the object lives one position further on, after the root.
HRESULT QELGenDimEarly::GetSingularitySpec(int index, QELBaseUnknown*& singularity) {
  singularity = nullptr;
  if (index < 1 || index > Count()) return E_FAIL;
  return GetObjectAt(index + 1, singularity);
}

HRESULT QELGenDimEarly::SetSingularityAttr(int index, GenAttt attribute, unsigned char value) {
  if (index < 1 || index > Count()) return E_FAIL;
  return SetFlag(index + 1, attribute, value);
}

HRESULT QELGenDimEarly::GetSingularityAttr(int index, GenAttt attribute, unsigned char& value) {
  value = 0;
  if (index < 1 || index > Count()) return E_FAIL;
  return GetFlag(index + 1, attribute, value);
}

HRESULT QELGenDimEarly::CreateInstance(void** instance) {
  if (!instance) return E_FAIL;
  *instance = static_cast<QELBaseUnknown*>(new (std::nothrow) QELGenDimEarly());
  return S_OK;
}

// Returns E_FAIL with *instance null when the record cannot be allocated.
HRESULT QELGenDimEarlyCreate::CreateInstance(void** instance) {
  if (!instance) return E_FAIL;
  auto* record = new (std::nothrow) QELGenDimEarly();
  *instance = static_cast<QELBaseUnknown*>(record);
  return record ? S_OK : E_FAIL;
}
