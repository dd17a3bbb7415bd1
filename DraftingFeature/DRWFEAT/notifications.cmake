# Model-change notifications and drawing utilities.
list(APPEND QEL_DRWFEAT_SOURCES)
list(APPEND QEL_DRWFEAT_TESTS)
