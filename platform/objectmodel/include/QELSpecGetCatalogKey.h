// The key of an attribute as a feature catalog declares it, so that code reading one
// attribute on features of many types looks it up once and shares one key object.
#pragma once

class QELISpecAttrAccess;
class QELISpecAttrKey;

// The catalog is the one the given feature was made from (its start-up's catalog), or
// else one loaded into the feature's container; its name may leave out the ".feat" of
// its file. With a start-up type, the key is that start-up's attribute of that name;
// without, the first start-up of the catalog (in catalog order) that declares it.
// Answers the key with a reference for the caller; null when the feature reaches no
// such catalog, or the catalog has no such start-up or attribute.
QELISpecAttrKey* QELSpecGetCatalogKey(QELISpecAttrAccess* access, const char* catalogName,
                                      const char* attrName, const char* startUpType = nullptr);
