# Drafting errors and bounding boxes.
list(APPEND QEL_DRWFEAT_SOURCES)
list(APPEND QEL_DRWFEAT_TESTS)
