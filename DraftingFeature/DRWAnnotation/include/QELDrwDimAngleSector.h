// Which of the eight sectors between two lines an angle dimension measures, or the
// automatic choice.
#pragma once

enum QELDrwDimAngleSector : int {
  QELDrwDimAngleSectorAuto = -1,
  QELDrwDimAngleSector0 = 0,
  QELDrwDimAngleSector1 = 1,
  QELDrwDimAngleSector2 = 2,
  QELDrwDimAngleSector3 = 3,
  QELDrwDimAngleSector4 = 4,
  QELDrwDimAngleSector5 = 5,
  QELDrwDimAngleSector6 = 6,
  QELDrwDimAngleSector7 = 7,
};
