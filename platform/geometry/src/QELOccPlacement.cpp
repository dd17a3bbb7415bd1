/*
 * Turns the axis system of a line, conic or elementary surface into its raw bytes and back, so
 * that a saved placement returns bit for bit instead of being normalised again. Writing picks the
 * placement by downcasting to the first kind that matches. Reading checks the byte count, then
 * that the axes are finite, unit and pairwise perpendicular within 1e-9. Only then does it set the
 * placement on the existing object or, for 2D circles and ellipses, build a new curve around it.
 * Curves and surfaces of any other kind round-trip only through empty bytes.
 */
#include "QELOccPlacement.h"

#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Conic.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_Line.hxx>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace {

// Placements are plain values: their bytes are the values, copied as they are.
template <class Placement>
std::string BytesOf(const Placement& placement) {
  // The static_assert refuses at compile time any placement type that is not trivially copyable,
  // for which a byte copy would not be its value.
  static_assert(std::is_trivially_copyable_v<Placement>);
  std::string bytes(sizeof(Placement), '\0');
  std::memcpy(bytes.data(), &placement, sizeof(Placement));
  return bytes;
}

template <class Placement>
bool FromBytes(const std::string& bytes, Placement& placement) {
  static_assert(std::is_trivially_copyable_v<Placement>);
  // A length other than the target's size means the bytes were written for another kind, e.g. a
  // gp_Ax1 of a line cannot fill a gp_Ax2. The read then fails with the placement untouched.
  if (bytes.size() != sizeof(Placement)) return false;
  std::memcpy(static_cast<void*>(&placement), bytes.data(), sizeof(Placement));
  return true;
}

// Tolerance on unit length and on dot products between axes. Restored bytes should hold the very
// values written, so only values off by more than rounding fail.
constexpr double kTolerance = 1e-9;

// The modulus is checked because bytes copied into a gp_Dir bypass the normalisation its
// constructor would apply.
bool IsUnit(const gp_Dir& d) { return std::abs(d.XYZ().Modulus() - 1.0) < kTolerance; }
bool IsUnit(const gp_Dir2d& d) { return std::abs(d.XY().Modulus() - 1.0) < kTolerance; }
bool IsFinite(const gp_Pnt& p) {
  return std::isfinite(p.X()) && std::isfinite(p.Y()) && std::isfinite(p.Z());
}
bool IsFinite(const gp_Pnt2d& p) { return std::isfinite(p.X()) && std::isfinite(p.Y()); }

bool IsValid(const gp_Ax1& a) { return IsFinite(a.Location()) && IsUnit(a.Direction()); }
bool IsValid(const gp_Ax2d& a) { return IsFinite(a.Location()) && IsUnit(a.Direction()); }
// Both directions must be unit and perpendicular; handedness is not checked, so indirect
// (clockwise) 2D frames are accepted.
bool IsValid(const gp_Ax22d& a) {
  return IsFinite(a.Location()) && IsUnit(a.XDirection()) && IsUnit(a.YDirection()) &&
         std::abs(a.XDirection().Dot(a.YDirection())) < kTolerance;
}
// Checks the location, the three directions and their three pairwise dot products. N=(0,0,1),
// X=(1,0,0), Y=(0,1,0) passes; an X tilted so that N·X is 1e-6 fails.
template <class Ax>  // gp_Ax2 and gp_Ax3
bool IsValidFrame(const Ax& a) {
  const gp_Dir &n = a.Direction(), &x = a.XDirection(), &y = a.YDirection();
  return IsFinite(a.Location()) && IsUnit(n) && IsUnit(x) && IsUnit(y) &&
         std::abs(n.Dot(x)) < kTolerance && std::abs(n.Dot(y)) < kTolerance &&
         std::abs(x.Dot(y)) < kTolerance;
}

template <class Ax, class Check>
bool Read(const std::string& bytes, Ax& placement, Check check) {
  return FromBytes(bytes, placement) && check(placement);
}

}  // namespace

std::string QELOccPlacementBytes(const Handle(Geom_Curve) & curve) {
  // Lines are tried before conics. A line writes a gp_Ax1 and a conic a gp_Ax2, so the byte length
  // also tells which kind wrote them.
  if (auto line = Handle(Geom_Line)::DownCast(curve)) return BytesOf(line->Position());
  if (auto conic = Handle(Geom_Conic)::DownCast(curve)) return BytesOf(conic->Position());
  return {};
}

std::string QELOccPlacementBytes(const Handle(Geom2d_Curve) & curve) {
  if (auto line = Handle(Geom2d_Line)::DownCast(curve)) return BytesOf(line->Position());
  if (auto circle = Handle(Geom2d_Circle)::DownCast(curve)) return BytesOf(circle->Position());
  if (auto ellipse = Handle(Geom2d_Ellipse)::DownCast(curve)) return BytesOf(ellipse->Position());
  return {};
}

std::string QELOccPlacementBytes(const Handle(Geom_Surface) & surface) {
  if (auto s = Handle(Geom_ElementarySurface)::DownCast(surface)) return BytesOf(s->Position());
  return {};
}

bool QELOccRestorePlacement(Handle(Geom_Curve) & curve, const std::string& bytes) {
  if (auto line = Handle(Geom_Line)::DownCast(curve)) {
    gp_Ax1 a;
    if (!Read(bytes, a, [](const gp_Ax1& x) { return IsValid(x); })) return false;
    line->SetPosition(a);
    return true;
  }
  if (auto conic = Handle(Geom_Conic)::DownCast(curve)) {
    gp_Ax2 a;
    if (!Read(bytes, a, [](const gp_Ax2& x) { return IsValidFrame(x); })) return false;
    conic->SetPosition(a);
    return true;
  }
  // A curve of another kind accepts only empty bytes, which is what QELOccPlacementBytes writes
  // for it; non-empty bytes there mean a mismatch.
  return bytes.empty();
}

bool QELOccRestorePlacement(Handle(Geom2d_Curve) & curve, const std::string& bytes) {
  auto valid = [](const gp_Ax22d& x) { return IsValid(x); };
  if (auto line = Handle(Geom2d_Line)::DownCast(curve)) {
    gp_Ax2d a;
    if (!Read(bytes, a, [](const gp_Ax2d& x) { return IsValid(x); })) return false;
    line->SetPosition(a);
    return true;
  }
  gp_Ax22d a;
  if (auto circle = Handle(Geom2d_Circle)::DownCast(curve)) {
    if (!Read(bytes, a, valid)) return false;
    // Replaces the caller's handle with a new circle of the old radius around the read frame; the
    // previous curve object itself is not changed.
    curve = new Geom2d_Circle(a, circle->Radius());
    return true;
  }
  if (auto ellipse = Handle(Geom2d_Ellipse)::DownCast(curve)) {
    if (!Read(bytes, a, valid)) return false;
    curve = new Geom2d_Ellipse(a, ellipse->MajorRadius(), ellipse->MinorRadius());
    return true;
  }
  return bytes.empty();
}

bool QELOccRestorePlacement(Handle(Geom_Surface) & surface, const std::string& bytes) {
  if (auto s = Handle(Geom_ElementarySurface)::DownCast(surface)) {
    gp_Ax3 a;
    if (!Read(bytes, a, [](const gp_Ax3& x) { return IsValidFrame(x); })) return false;
    s->SetPosition(a);
    return true;
  }
  return bytes.empty();
}
