#include "QELEarlyTransfo.h"

#include <new>

#include "QELEarlyDataQELTransfoData.h"
#include "QELICreateInstance.h"
#include "QELMathTransformation.h"
#include "QELTie.h"
#include "TIE_QELICreateInstance.h"

namespace {
const QELUnicodeString TransfoData("DrwTransfoData");
}  // namespace

QEL_IMPLEMENT_CLASS(QELEarlyTransfo, QELEarlySpecAttr, Implementation, "DraftingGenUI",
                    "QELEarlyTransfo")

QELEarlyTransfo::QELEarlyTransfo(QELEarlyFeatContainer* container)
    : QELEarlySpecAttr("QELEarlyTransfo", container) {
  QELEarlyData* block = QELEarlyDataQELTransfoData::Create();
  if (block && FAILED(AddAttribute(block, TransfoData, 1, 0, 1)))
    QELEarlyDataQELTransfoData::Erase(block);
  SetCurrentAttribute(TransfoData);
}

// The reader names the feature and gives it its saved attributes; its late type must
// be the class's from the start.
QELEarlyTransfo::QELEarlyTransfo() : QELEarlySpecAttr("QELEarlyTransfo", nullptr) {}

QELEarlyTransfo::QELEarlyTransfo(const QELEarlyTransfo& source, int copyMode)
    : QELEarlySpecAttr(source, copyMode) {}

QELEarlyTransfo::~QELEarlyTransfo() = default;

QELEarlySpecAttr* QELEarlyTransfo::Copy(int copyMode) {
  return new (std::nothrow) QELEarlyTransfo(*this, copyMode);
}

int QELEarlyTransfo::GetSizeInBytes() {
  return RealMemCost(sizeof(QELEarlyTransfo)) + QELEarlySpecAttr::GetSizeInBytes() -
         RealMemCost(sizeof(QELEarlySpecAttr));
}

QELEarlySpecDescription* QELEarlyTransfo::GetDescription() {
  static QELEarlySpecDescription* description = [] {
    auto* d = new QELEarlySpecDescription;
    d->AddAttributeName(TransfoData);
    return d;
  }();
  return description;
}

// Doubles 1 to 9: the matrix, row by row as GetCoef reads it; 10 to 12: the translation.
// The platform records no undo of light-weight features: nothing to suspend here.
void QELEarlyTransfo::SetTransformation(const QELMathTransformation& transformation) {
  _transformation = std::make_unique<QELMathTransformation>(transformation);
  SetCurrentAttribute(TransfoData);
  const QELMath3x3Matrix& matrix = transformation.GetMatrix();
  for (int i = 0; i < 9; ++i) SetDouble(matrix.GetCoef(i / 3 + 1, i % 3 + 1), i + 1);
  const QELMathVector& vector = transformation.GetVector();
  SetDouble(vector.GetX(), 10);
  SetDouble(vector.GetY(), 11);
  SetDouble(vector.GetZ(), 12);
}

QELMathTransformation* QELEarlyTransfo::GetTransformation() {
  if (_transformation) return _transformation.get();
  SetCurrentAttribute(TransfoData);
  double v[12] = {};
  for (int i = 0; i < 12; ++i) GetDouble(v[i], i + 1);
  QELMath3x3Matrix matrix(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
  _transformation =
      std::make_unique<QELMathTransformation>(matrix, QELMathVector(v[9], v[10], v[11]));
  return _transformation.get();
}

// Makes a new transformation feature by its type name, as the reader asks.
class QELEarlyTransfoCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** instance) {
    if (!instance) return E_FAIL;
    auto* transfo = new (std::nothrow) QELEarlyTransfo;
    *instance = transfo ? static_cast<QELBaseUnknown*>(transfo) : nullptr;
    return transfo ? S_OK : E_FAIL;
  }
};
QEL_IMPLEMENT_CLASS(QELEarlyTransfoCreate, QELBaseUnknown, CodeExtension, "DraftingGenUI",
                    "QELEarlyTransfo")
QEL_TIE(QELICreateInstance, QELEarlyTransfoCreate, 5);
