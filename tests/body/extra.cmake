# The flat-oval shells at every resolution, each checked with exact Booleans: the
# program's longest table, in shards of its own (five, so that the two 64-facet bullhead
# tees, a third of its time, fall into different ones).
aerodux_test_shards(${TEST_TARGET} shells "EveryResolution/MvFlatOvalShells.*" 5)
