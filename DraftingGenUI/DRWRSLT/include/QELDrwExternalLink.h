// A product entry of a generative view: the light-weight feature, listed in the view
// feature's "ProductList", that links one product met by the generation so that the
// generated items made from its geometry can give it back.
#pragma once

#include "QELEarlySpecAttr.h"
#include "QELIProduct.h"

class QELDrwExternalLink : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  // In a container: declares "DrwExternalData" holding a new external-data block. flag
  // is not read.
  QELDrwExternalLink(int flag, QELEarlyFeatContainer* container);
  // For the reader, which gives the feature its attributes.
  QELDrwExternalLink();
  QELDrwExternalLink(const QELDrwExternalLink& source, int copyMode = 1);
  ~QELDrwExternalLink() override;

  QELEarlySpecAttr* Copy(int copyMode) override;
  int GetSizeInBytes() override;
  QELEarlySpecDescription* GetDescription() override;

  // Stores the product's link as external link 1 and keeps the product.
  void SetProduct(const QELIProduct_var& product);
  // The product of external link 1, read once and kept; empty when none is stored.
  QELIProduct_var GetProduct();

 private:
  QELIProduct_var _product;
};
