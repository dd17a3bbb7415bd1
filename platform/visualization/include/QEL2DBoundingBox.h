// The extent of 2D graphics in single precision: minimum and maximum x, then minimum
// and maximum y, the order in which drawing code reads and gives its parameters. A box
// is empty until it is given parameters or a point.
#pragma once

class QEL2DBoundingBox {
 public:
  QEL2DBoundingBox() = default;
  // Parameters that are not finite, or a minimum above its maximum, raise
  // std::invalid_argument.
  QEL2DBoundingBox(float xmin, float xmax, float ymin, float ymax);

  int IsEmpty() const { return _empty ? 1 : 0; }
  // The four parameters; those of an empty box are all 0.
  void GetParameters(float& xmin, float& xmax, float& ymin, float& ymax) const;
  void SetParameters(float xmin, float xmax, float ymin, float ymax);

  // Widens the box to hold the point (a point that is not finite raises
  // std::invalid_argument); an empty box becomes the point.
  void AddPoint(float x, float y);
  // Widens the box to hold the other; an empty other changes nothing.
  QEL2DBoundingBox& operator+=(const QEL2DBoundingBox& other);

 private:
  float _xmin = 0.f, _xmax = 0.f, _ymin = 0.f, _ymax = 0.f;
  bool _empty = true;
};
