/*
 * Owns one Elder model document created at a fixed temporary path and closes and releases it on
 * destruction; the container and geometry factory are fetched from the document on each call, and
 * AddBox builds its boxes through that factory.
 */
#include "QELGenDrwTestModel.h"

#include "QELCell.h"
#include "QELDocument.h"
#include "QELElderModelDocument.h"
#include "QELGeoFactory.h"

QELGenDrwTestModel::QELGenDrwTestModel()
    : _document(QELElderModelDocument::Create("/tmp/QELGenDrwTestModel.gim")) {}

QELGenDrwTestModel::~QELGenDrwTestModel() {
  _document->Close();
  _document->Release();
}

QELIContainer_var QELGenDrwTestModel::Container() const {
  return QELIContainer_var(QELElderModelDocument::GetModelContainer(_document));
}

QELGeoFactory* QELGenDrwTestModel::Factory() const {
  return QELElderModelDocument::GetGeometryFactory(_document);
}

QELBaseUnknown_var QELGenDrwTestModel::AddBox(double x, int shown, QELBody** body) {
  QELBody* box = Factory()->CreateBox(QELMathPoint(x, 0, 0), 1, 2, 3);
  if (body) *body = box;
  return QELElderModelDocument::AddSolid(_document, box, shown);
}
