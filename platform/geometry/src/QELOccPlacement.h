// The placements (axis systems) of canonical curves and surfaces, kept bit for bit.
// OpenCASCADE's readers build directions again from their coordinates, which
// normalises them once more and may move them by a unit in the last place; a saved
// factory keeps the placements beside OpenCASCADE's bytes and puts them back on read.
#pragma once

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <string>

// The placement of a line, conic or elementary surface as bytes; empty for other kinds.
std::string QELOccPlacementBytes(const Handle(Geom_Curve) & curve);
std::string QELOccPlacementBytes(const Handle(Geom2d_Curve) & curve);
std::string QELOccPlacementBytes(const Handle(Geom_Surface) & surface);
// Puts back the placement bytes gave (a 2D conic is made again around it); false when
// they do not fit the kind or hold no orthonormal axis system.
bool QELOccRestorePlacement(Handle(Geom_Curve) & curve, const std::string& bytes);
bool QELOccRestorePlacement(Handle(Geom2d_Curve) & curve, const std::string& bytes);
bool QELOccRestorePlacement(Handle(Geom_Surface) & surface, const std::string& bytes);
