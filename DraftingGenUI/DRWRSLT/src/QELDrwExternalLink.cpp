/*
 * A light-weight feature attribute that keeps a link to a product in an external-data attribute
 * named by ExternalData, plus the factory the reader uses to make empty instances. The container
 * constructor adds that attribute and selects it, while the default constructor leaves it to the
 * reader. SetProduct writes the product's implementation into the attribute and caches the handle.
 * GetProduct returns the cache, or on first use after reading loads it from the attribute. Both
 * select ExternalData first, since the external-object calls act on the current attribute.
 */
#include "QELDrwExternalLink.h"

#include <new>

#include "QELEarlyDataQELEarlyExternalData.h"
#include "QELICreateInstance.h"
#include "QELTie.h"
#include "TIE_QELICreateInstance.h"

namespace {
const QELUnicodeString ExternalData("DrwExternalData");
}  // namespace

QEL_IMPLEMENT_CLASS(QELDrwExternalLink, QELEarlySpecAttr, Implementation, "DraftingGenUI",
                    "QELDrwExternalLink")

QELDrwExternalLink::QELDrwExternalLink(int, QELEarlyFeatContainer* container)
    : QELEarlySpecAttr("QELDrwExternalLink", container) {
  QELEarlyData* block = QELEarlyDataQELEarlyExternalData::Create();
  // When the attribute cannot be added, the block is erased here because nothing else holds it;
  // the name is still made current below.
  if (block && FAILED(AddAttribute(block, ExternalData, 1, 0, 1)))
    QELEarlyDataQELEarlyExternalData::Erase(block);
  SetCurrentAttribute(ExternalData);
}

// The reader names the feature and gives it its saved attributes; its late type must
// be the class's from the start.
QELDrwExternalLink::QELDrwExternalLink() : QELEarlySpecAttr("QELDrwExternalLink", nullptr) {}

QELDrwExternalLink::QELDrwExternalLink(const QELDrwExternalLink& source, int copyMode)
    : QELEarlySpecAttr(source, copyMode) {}

QELDrwExternalLink::~QELDrwExternalLink() = default;

QELEarlySpecAttr* QELDrwExternalLink::Copy(int copyMode) {
  return new (std::nothrow) QELDrwExternalLink(*this, copyMode);
}

int QELDrwExternalLink::GetSizeInBytes() {
  // Swaps the base's own object size for this class's, and keeps whatever the base counts beyond
  // its own object.
  return RealMemCost(sizeof(QELDrwExternalLink)) + QELEarlySpecAttr::GetSizeInBytes() -
         RealMemCost(sizeof(QELEarlySpecAttr));
}

QELEarlySpecDescription* QELDrwExternalLink::GetDescription() {
  // Built once, on the first call, and shared by every instance; ExternalData is its only
  // attribute name.
  static QELEarlySpecDescription* description = [] {
    auto* d = new QELEarlySpecDescription;
    d->AddAttributeName(ExternalData);
    return d;
  }();
  return description;
}

// The platform records no undo of light-weight features: nothing to suspend here.
void QELDrwExternalLink::SetProduct(const QELIProduct_var& product) {
  SetCurrentAttribute(ExternalData);
  SetExternalObject(product ? product->GetImpl() : nullptr, 1);
  _product = product;
}

QELIProduct_var QELDrwExternalLink::GetProduct() {
  if (_product) return _product;
  SetCurrentAttribute(ExternalData);
  QELBaseUnknown_var stored;
  if (SUCCEEDED(GetExternalObject(stored, 1)) && stored) _product = QELIProduct_var(stored);
  return _product;
}

// Makes a new product entry by its type name, as the reader asks.
class QELDrwExternalLinkCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** instance) {
    if (!instance) return E_FAIL;
    auto* link = new (std::nothrow) QELDrwExternalLink;
    *instance = link ? static_cast<QELBaseUnknown*>(link) : nullptr;
    return link ? S_OK : E_FAIL;
  }
};
QEL_IMPLEMENT_CLASS(QELDrwExternalLinkCreate, QELBaseUnknown, CodeExtension, "DraftingGenUI",
                    "QELDrwExternalLink")
QEL_TIE(QELICreateInstance, QELDrwExternalLinkCreate, 5);
