// The interfaces the knowledge engine's objects offer.
#include "QELFormula.h"
#include "QELWskMagnitude.h"
#include "QELWskParm.h"
#include "QELWskParmFactory.h"
#include "QELWskUnit.h"
#include "TIE_QELIParmAsStored.h"
#include "TIE_QELILinkableObject.h"
#include "TIE_QELIParmRestore.h"
#include "TIE_QELISpecObject.h"
#include "TIE_QELIWskInst.h"
#include "TIE_QELIWskMagnitude.h"
#include "TIE_QELIWskParm.h"
#include "TIE_QELIWskParmFactory.h"
#include "TIE_QELIWskRelation.h"
#include "TIE_QELIWskRelationExp.h"
#include "TIE_QELIWskUnit.h"

QEL_TIE(QELIWskUnit, QELWskUnit, 6);
QEL_TIE(QELIWskMagnitude, QELWskMagnitude, 6);
QEL_TIE(QELIWskParm, QELWskParm, 6);
QEL_TIE(QELIWskInst, QELWskParm, 6);
QEL_TIE(QELIParmAsStored, QELWskParm, 6);
// Knowledge parameters are literal features of their owner, in its document.
QEL_TIE(QELISpecObject, QELWskParm, 6);
QEL_TIE(QELILinkableObject, QELWskParm, 6);
QEL_TIE(QELIWskRelation, QELFormula, 6);
QEL_TIE(QELIWskRelationExp, QELFormula, 6);
QEL_TIE(QELIParmRestore, QELFormula, 6);
// A code extension serves many containers: a new tie per request.
QEL_TIE(QELIWskParmFactory, QELWskParmFactory, 5);
