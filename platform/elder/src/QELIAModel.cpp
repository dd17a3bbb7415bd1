/*
 * Registers the model class and builds a model that keeps the path it is given.
 */
#include "QELIAModel.h"

QEL_IMPLEMENT_CLASS(QELIAModel, QELBaseUnknown, Implementation, "ElderModeler")

QELIAModel::QELIAModel(const QELUnicodeString& path) : _path(path) {}
