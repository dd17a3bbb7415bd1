# Model-change notifications and drawing utilities.
list(APPEND QEL_DRWFEAT_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/src/QELDrwModelNotifications.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/QELDrwModelUtilities.cpp
)
list(APPEND QEL_DRWFEAT_TESTS
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/QELDrwModelNotificationsTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/QELDrwModelUtilitiesTest.cpp
)
