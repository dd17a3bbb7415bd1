/*
 * Base of geometry operators: holds a counted reference on the factory for the operator's
 * lifetime.
 */
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"

QELGeoOperator::QELGeoOperator(QELGeoFactory* factory, QELVexoJournalList* journal)
    : _factory(factory), _journal(journal) {
  if (_factory) _factory->AddRef();
}

QELGeoOperator::~QELGeoOperator() {
  if (_factory) _factory->Release();
}
