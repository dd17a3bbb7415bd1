# Drafting errors and bounding boxes.
list(APPEND QEL_DRWFEAT_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/src/QELDrwError.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/QELDrwUpdateError.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/QELDraftingBox.cpp)
list(APPEND QEL_DRWFEAT_TESTS
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/QELDrwErrorTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/QELDraftingBoxTest.cpp)
