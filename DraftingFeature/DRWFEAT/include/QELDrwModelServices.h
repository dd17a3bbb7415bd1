// Services on Elder model containers that view generation and the link analyser
// share: the scan of a model's solids and Fr domains and their copies for section
// cuts.
#pragma once

#include "QELIContainer.h"
#include "QELListValQELBaseUnknown_var.h"

// Alternating (solid, Fr domain) pairs: one pair per domain of dimension 3 of every
// Elder solid of the container; with filter 1 only the shown solids.
QELListValQELBaseUnknown_var GetSolidAndFrFromModelContainer(const QELIContainer_var& container,
                                                             int filter);
// Copies of the domains in the container's geometry, each reported in the current
// history journal; stops at the first domain that cannot be copied.
QELListValQELBaseUnknown_var DuplicateFrFromModel(const QELListValQELBaseUnknown_var& domains,
                                                  const QELIContainer_var& container);
// The master container of a model container: the container itself.
QELIContainer_var GetMasterContainerFromModel(const QELIContainer_var& container);
